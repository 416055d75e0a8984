/*
 * Builds the closing button row shared by the dialogs.
 */
#include "dialogs/DialogButtons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace {
constexpr int SpaceAboveButtons = 12;
}

void AddOkCancelRow(QBoxLayout* layout, QDialog* dialog, const QString& okText, const QString& cancelText)
{
    auto* row = new QHBoxLayout;
    // This stretch and the one after the buttons share the spare width, which centres them.
    row->addStretch();
    auto* ok = new QPushButton(okText, dialog);
    ok->setObjectName("okButton");
    ok->setDefault(true);
    // accept is virtual, so a dialog's own override, such as that of AreaPropertiesDialog, runs
    // and may keep the dialog open.
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    row->addWidget(ok);
    if (!cancelText.isEmpty()) {
        auto* cancel = new QPushButton(cancelText, dialog);
        cancel->setObjectName("cancelButton");
        QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
        row->addWidget(cancel);
    }
    row->addStretch();
    layout->addSpacing(SpaceAboveButtons);
    layout->addLayout(row);
}
