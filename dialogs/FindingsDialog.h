#pragma once
// The map checker's findings as a list beside the window that was checked: one row a finding
// (line, kind, message). Choosing a row (a click, the arrow keys, Enter) hands that finding to the
// window, which selects the area or the line. The list stays open while the user works; it closes
// with its window.

#include <QDialog>
#include <functional>
#include <vector>

#include "check/Finding.h"

class QTreeWidget;

class FindingsDialog : public QDialog {
    Q_OBJECT
public:
    using Choose = std::function<void(const Finding&)>;

    FindingsDialog(const QString& title, std::vector<Finding> findings, Choose choose, QWidget* owner);

    const std::vector<Finding>& Findings() const { return findings_; }

private:
    void RowChosen();

    std::vector<Finding> findings_;
    Choose choose_;
    QTreeWidget* list_;
};

// Shows the findings of a check in a new FindingsDialog that deletes itself when closed, or replaces
// the one owner already shows, so checking again refreshes the list instead of stacking lists.
FindingsDialog* ShowFindings(QWidget* owner, const QString& title, std::vector<Finding> findings,
                             FindingsDialog::Choose choose);
