#pragma once
// The status line along the bottom of the frame: pane 101 for messages and menu help, then the
// three view panes 102 to 104 a map window fills (zoom, pointer position, size being shaped),
// all drawn sunken.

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

    // Panes 102, 103 and 104.
    void SetViewPanes(const QString& zoom, const QString& position, const QString& size);
    // What pane number (101 to 104) shows now; empty for another number.
    QString PaneText(int number) const;

private:
    QLabel* messagePane_;
    QLabel* viewPanes_[3] = {};
    QString message_;
};
