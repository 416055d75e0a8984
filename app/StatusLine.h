#pragma once
// The status line along the bottom of the frame: the message pane for messages and menu help,
// then the three view panes a map window fills (zoom, pointer position, size being shaped), all
// drawn sunken.

#include <QStatusBar>

class QLabel;

class StatusLine : public QStatusBar {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    // A message for the message pane; it stays until the next one.
    void SetMessage(const QString& text);
    QString Message() const;

    // Help for a highlighted menu item; an empty text (the menu closed, or an item without help)
    // brings the last message back.
    void ShowMenuHelp(const QString& text);

    // What the message pane shows now.
    QString PaneText() const;

    // The three view panes, left to right.
    void SetViewPanes(const QString& zoom, const QString& position, const QString& size);

private:
    QLabel* messagePane_;
    QLabel* viewPanes_[3] = {};
    QString message_;
};
