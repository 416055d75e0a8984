/*
 * Turns one Qt slider action into a scroll code by a plain switch that keeps no state.
 */
#include "editor/qt/ScrollBarActions.h"

ScrollAction ScrollActionFor(QAbstractSlider::SliderAction action, bool thumbHeld)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ScrollAction::LineBack;
    case QAbstractSlider::SliderSingleStepAdd: return ScrollAction::LineForward;
    case QAbstractSlider::SliderPageStepSub: return ScrollAction::PageBack;
    case QAbstractSlider::SliderPageStepAdd: return ScrollAction::PageForward;
    case QAbstractSlider::SliderMove: return thumbHeld ? ScrollAction::ThumbTrack : ScrollAction::Other;
    // Jumps to either end have no code of their own: they leave the switch and come out as Other.
    case QAbstractSlider::SliderToMinimum:
    case QAbstractSlider::SliderToMaximum:
    case QAbstractSlider::SliderNoAction: break;
    }
    return ScrollAction::Other;
}
