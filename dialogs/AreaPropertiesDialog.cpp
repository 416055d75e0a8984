/*
 * Edits a private copy of an area. The constructor fills the fields from it, accept checks the
 * coordinates and then carries the texts back into the copy, and EditAreaProperties hands the copy
 * out only when the dialog was accepted, so the caller's area is never touched.
 */
#include "dialogs/AreaPropertiesDialog.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogText.h"
#include "dialogs/PlainDialog.h"
#include "editor/AreaRowList.h"
#include "editor/CoordinateText.h"
#include "model/MapArea.h"
#include "model/TextLimits.h"
#include "workspace/Prompts.h"

namespace {

// A field is read into a buffer of the largest capacity, so no field yields more than this; the
// area's setters then cut each text to its own capacity.
constexpr size_t FieldReadLimit = TextCapacity::Other - 1;

QLineEdit* AddField(QFormLayout* form, QWidget* dialog, const char* objectName, const QString& label,
                    std::string_view text)
{
    auto* edit = new QLineEdit(ToQString(text), dialog);
    edit->setObjectName(objectName);
    edit->setMinimumWidth(300);
    form->addRow(label, edit);
    return edit;
}

// An emptied field leaves the old value: the dialog can change attributes, never remove them.
template <typename Setter>
void StoreIfNotEmpty(const QLineEdit* edit, MapArea& area, Setter setter)
{
    // setter is a pointer to one of MapArea's setters, so one function serves all five text
    // fields.
    const std::string text = CutToCapacity(ToStdString(edit->text()), FieldReadLimit);
    if (!text.empty())
        (area.*setter)(text);
}

}  // namespace

AreaPropertiesDialog::AreaPropertiesDialog(const MapArea& area, QWidget* owner, const Rect& limit)
    : QDialog(owner, kPlainDialogFlags), area_(area), limit_(limit)
{
    QString caption = tr("Area Properties");
    if (area.GetShape() == AreaShape::Default)
        caption += tr(" - Map Default");
    setWindowTitle(caption);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    url_ = AddField(form, this, "urlEdit", tr("URL:"), area.GetUrl());
    alt_ = AddField(form, this, "altEdit", tr("ALT:"), area.GetAlt());
    target_ = AddField(form, this, "targetEdit", tr("Target:"), area.GetTarget());
    // Replaces the minimum of 300 that AddField has just set; without this the maximum of 200
    // would lie below it.
    target_->setMinimumWidth(150);
    target_->setMaximumWidth(200);
    title_ = AddField(form, this, "titleEdit", tr("Title (IE 4+):"), area.GetTitle());
    other_ = AddField(form, this, "otherEdit", tr("Other:"), area.GetOther());
    const std::string coords = RowOf(area).coords;
    // coords_ stays null for an area whose row shows no coordinates, and accept tests for that.
    if (!coords.empty())
        coords_ = AddField(form, this, "coordsEdit", tr("Coordinates:"), coords);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    AddOkCancelRow(layout, this, tr("OK"), tr("Cancel"));
}

void AreaPropertiesDialog::accept()
{
    // Compared with the text the field was filled with. Coordinates left as they were are not
    // parsed again, so the other attributes can be changed even when the old coordinates would not
    // pass the check against limit_.
    if (coords_ != nullptr && ToStdString(coords_->text()) != RowOf(area_).coords) {
        const std::optional<MapArea> typed =
            WithTypedCoordinates(area_, ToStdString(coords_->text()), limit_);
        if (!typed) {
            CurrentPrompts().MessageBox(this,
                                        tr("The coordinates must be whole numbers inside the picture, as the "
                                           "shape needs them: x1,y1,x2,y2 for a rectangle, x,y,radius for a "
                                           "circle, at least three x,y pairs for a polygon."),
                                        windowTitle(), PromptButtons::Ok, PromptIcon::Warning);
            // Refused before any setter has run: area_ is still as it was, so the next OK compares
            // with the same old coordinates, and Cancel has nothing to undo.
            coords_->setFocus();
            return;
        }
        // Takes the geometry alone from the typed area; the texts follow from their own fields.
        area_.TakeGeometry(*typed);
    }
    StoreIfNotEmpty(url_, area_, &MapArea::SetUrl);
    StoreIfNotEmpty(alt_, area_, &MapArea::SetAlt);
    StoreIfNotEmpty(target_, area_, &MapArea::SetTarget);
    StoreIfNotEmpty(title_, area_, &MapArea::SetTitle);
    StoreIfNotEmpty(other_, area_, &MapArea::SetOther);
    QDialog::accept();
}

std::optional<MapArea> EditAreaProperties(QWidget* owner, const MapArea& area, const Rect& limit)
{
    AreaPropertiesDialog dialog(area, owner, limit);
    if (ShowDialogView(&dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Edited();
}
