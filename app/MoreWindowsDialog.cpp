/*
 * Runs a modal list and answers with the chosen row, which equals the index in titles because the
 * list is filled in order and left unsorted.
 */
#include "app/MoreWindowsDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

std::optional<int> ChooseWindow(QWidget* owner, const QStringList& titles, int current)
{
    QDialog dialog(owner);
    dialog.setWindowTitle(QCoreApplication::translate("MoreWindowsDialog", "Select Window"));
    auto* list = new QListWidget(&dialog);
    list->addItems(titles);
    // With three titles, -1 or 3 falls back to row 0.
    list->setCurrentRow(current >= 0 && current < titles.size() ? current : 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    // An empty list has no current row (-1), so even OK then answers none.
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return std::nullopt;
    return list->currentRow();
}
