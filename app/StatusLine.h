#pragma once
// The status line along the bottom of the frame: pane 101 for messages and menu help, then three
// panes that stay empty, all drawn sunken.

#include <QStatusBar>

class QLabel;

class StatusLine : public QStatusBar {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    // A message for pane 101 (SetStatusText); it stays until the next one.
    void SetMessage(const QString& text);
    QString Message() const;

    // Help for a highlighted menu item; an empty text (the menu closed, or an item without help)
    // brings the last message back.
    void ShowMenuHelp(const QString& text);

    // What pane 101 shows now.
    QString PaneText() const;

private:
    QLabel* messagePane_;
    QString message_;
};
