#pragma once
// What a Qt scroll bar action means to the map window's scroll arithmetic. Qt reports the
// thumb's drag as moves and its release separately; the arithmetic wants the classic codes,
// where a drag only tracks and the release names the position.

#include <QAbstractSlider>

#include "editor/ScrollTypes.h"

// The action triggered on a bar; a move while the thumb is held is tracking, any other move
// (the wheel over the bar, for one) is a code the arithmetic ignores.
ScrollAction ScrollActionFor(QAbstractSlider::SliderAction action, bool thumbHeld);
