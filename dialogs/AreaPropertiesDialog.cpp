#include "dialogs/AreaPropertiesDialog.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "workspace/Prompts.h"
#include "dialogs/DialogButtons.h"
#include "dialogs/DialogText.h"
#include "dialogs/PlainDialog.h"
#include "model/MapArea.h"
#include "model/TextLimits.h"

namespace {

// A field is read into a buffer of the largest capacity, so no field yields more than this; the
// area's setters then cut each text to its own capacity.
constexpr size_t FieldReadLimit = TextCapacity::Other - 1;

QLineEdit* AddField(QFormLayout* form, QWidget* dialog, const char* objectName, const QString& label,
                    std::string_view text) {
    auto* edit = new QLineEdit(ToQString(text), dialog);
    edit->setObjectName(objectName);
    edit->setMinimumWidth(300);
    form->addRow(label, edit);
    return edit;
}

// An emptied field leaves the old value: the dialog can change attributes, never remove them.
template <typename Setter>
void StoreIfNotEmpty(const QLineEdit* edit, MapArea& area, Setter setter) {
    const std::string text = CutToCapacity(ToStdString(edit->text()), FieldReadLimit);
    if (!text.empty()) (area.*setter)(text);
}

}  // namespace

AreaPropertiesDialog::AreaPropertiesDialog(const MapArea& area, QWidget* owner)
    : QDialog(owner, kPlainDialogFlags), area_(area) {
    QString caption = tr("Area Properties");
    if (area.GetShape() == AreaShape::Default) caption += tr(" - Map Default");
    setWindowTitle(caption);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    url_ = AddField(form, this, "urlEdit", tr("URL:"), area.GetUrl());
    alt_ = AddField(form, this, "altEdit", tr("ALT:"), area.GetAlt());
    target_ = AddField(form, this, "targetEdit", tr("Target:"), area.GetTarget());
    target_->setMinimumWidth(150);
    target_->setMaximumWidth(200);
    title_ = AddField(form, this, "titleEdit", tr("Title (IE 4+):"), area.GetTitle());
    other_ = AddField(form, this, "otherEdit", tr("Other:"), area.GetOther());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    AddOkCancelRow(layout, this, tr("OK"), tr("Cancel"));
}

void AreaPropertiesDialog::accept() {
    StoreIfNotEmpty(url_, area_, &MapArea::SetUrl);
    StoreIfNotEmpty(alt_, area_, &MapArea::SetAlt);
    StoreIfNotEmpty(target_, area_, &MapArea::SetTarget);
    StoreIfNotEmpty(title_, area_, &MapArea::SetTitle);
    StoreIfNotEmpty(other_, area_, &MapArea::SetOther);
    QDialog::accept();
}

std::optional<MapArea> EditAreaProperties(QWidget* owner, const MapArea& area) {
    AreaPropertiesDialog dialog(area, owner);
    if (ShowDialogView(&dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.Edited();
}
