#pragma once
// Sees every key and edit operation of a text window's edit control before the control handles it.
// A paste means the map text has reached its page, so the linked map's header counts as written; and
// a text already marked modified gets its "*" in the title. Because this runs before the control
// acts, the first change after a save shows in the title only with the next key or edit.

#include <QObject>

class TextWindow;

enum class EditKind { Key, Cut, Paste, Clear, Undo };

class EditFilter : public QObject {
    Q_OBJECT

public:
    explicit EditFilter(TextWindow& window);

    void BeforeEdit(EditKind kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TextWindow& window_;
};
