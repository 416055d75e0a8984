/*
 * Lists findings in a tool window and reports the chosen one through a callback. The constructor
 * makes one row per finding, and RowChosen turns the current row's index back into an index of
 * findings_, so rows and findings must keep the same order. ShowFindings closes the owner's
 * earlier list, shows the new one without waiting for it, and leaves it to delete itself when
 * closed.
 */
#include "dialogs/FindingsDialog.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Summary(size_t count)
{
    if (count == 0)
        return QCoreApplication::translate("FindingsDialog", "No findings: every visitor can use this map.");
    return count == 1 ? QCoreApplication::translate("FindingsDialog", "1 finding. Choose one to go to it.")
                      : QCoreApplication::translate("FindingsDialog", "%1 findings. Choose one to go to it.")
                            .arg(count);
}

}  // namespace

FindingsDialog::FindingsDialog(const QString& title, std::vector<Finding> findings, Choose choose,
                               QWidget* owner)
    : QDialog(owner, Qt::Tool), findings_(std::move(findings)), choose_(std::move(choose))
{
    setWindowTitle(title);
    setObjectName("findingsDialog");
    // Read from the member: the parameter was moved from in the initialiser list and no longer
    // holds the findings.
    auto* summary = new QLabel(Summary(findings_.size()), this);
    summary->setObjectName("findingsSummary");
    list_ = new QTreeWidget(this);
    list_->setObjectName("findingsList");
    list_->setColumnCount(3);
    list_->setHeaderLabels({QCoreApplication::translate("FindingsDialog", "Line"),
                            QCoreApplication::translate("FindingsDialog", "Kind"),
                            QCoreApplication::translate("FindingsDialog", "Message")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    // Each row is appended in the order of findings_; sorting the list would make RowChosen report
    // the wrong finding.
    for (const Finding& finding : findings_) {
        auto* row = new QTreeWidgetItem(list_);
        row->setText(0, finding.line == 0 ? QString() : QString::number(finding.line));
        row->setText(1, Text(FindingKindName(finding.kind)));
        row->setText(2, Text(finding.message));
        row->setToolTip(2, row->text(2));
    }
    list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Connected after the rows are in, so filling the list chooses nothing. A change of the
    // current row covers arrow keys and clicks; activation lets the user go again to the row that
    // is already current. choose_ may therefore be called twice in a row with one finding.
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { RowChosen(); });
    connect(list_, &QTreeWidget::itemActivated, this, [this] { RowChosen(); });

    auto* close = new QPushButton(QCoreApplication::translate("FindingsDialog", "Close"), this);
    close->setObjectName("closeButton");
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(list_);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(720, 260);
}

void FindingsDialog::RowChosen()
{
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    // Without a current item the index is -1 and nothing happens; an empty choose_ is allowed as
    // well.
    if (row >= 0 && static_cast<size_t>(row) < findings_.size() && choose_)
        choose_(findings_[static_cast<size_t>(row)]);
}

FindingsDialog* ShowFindings(QWidget* owner, const QString& title, std::vector<Finding> findings,
                             FindingsDialog::Choose choose)
{
    if (owner != nullptr) {
        // Only the owner's direct children are closed, so lists of other windows stay. Without an
        // owner no earlier list is looked for.
        for (FindingsDialog* old :
             owner->findChildren<FindingsDialog*>(QString(), Qt::FindDirectChildrenOnly))
            old->close();
    }
    auto* dialog = new FindingsDialog(title, std::move(findings), std::move(choose), owner);
    // The box is deleted once closed, so the returned pointer must not be used after that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->raise();
    // The keys go to the list that was asked for (a tool window is not activated by being shown):
    // the arrows walk the findings instead of moving the map's chosen area, Escape closes it.
    dialog->activateWindow();
    return dialog;
}
