#pragma once
// The three menu bars: "ZONFRM" (no child active), "onemap" (a map window active) and "edithtm"
// (an HTML text window active), built from tables of (number, text). Every item calls the
// dispatch it was built with, with its command number. Shortcut texts after a tab become bound
// shortcuts; the item's string-table text becomes its status tip. The frame's own menu is built
// with the frame; the other two when first asked for, so that start-up makes only what is shown.

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QWidget;
class Workspace;

enum class MenuKind { Frame, Map, Text };

class FrameMenus : public QObject {
    Q_OBJECT

public:
    using Dispatch = std::function<void(int command)>;
    // Shows the titles of every open child and answers the index chosen, or none.
    using WindowChooser =
        std::function<std::optional<int>(QWidget* owner, const QStringList& titles, int current)>;

    // The Window menu lists this many children; "More Windows..." opens a list of all of them.
    static constexpr int kListedWindows = 9;

    // The window lists show the windows of the workspace.
    FrameMenus(QWidget* owner, Workspace& workspace, Dispatch dispatch);

    // The popups of the menu bar of that kind, left to right.
    const QList<QMenu*>& Popups(MenuKind kind) const;
    // The "&Window" popup of that kind, which lists the open children.
    QMenu* WindowPopup(MenuKind kind) const;
    // The item with that number in the menu of that kind, or none.
    QAction* FindAction(MenuKind kind, int command) const;
    // Replaces the list "More Windows..." shows (ChooseWindow), for tests.
    void SetWindowChooser(WindowChooser chooser) { chooser_ = std::move(chooser); }

private:
    struct MenuSet {
        bool built = false;
        QList<QMenu*> popups;
        QMenu* windowPopup = nullptr;
    };

    // The set of that kind, built on first use.
    const MenuSet& Set(MenuKind kind) const;
    void Build(MenuKind kind, QWidget* owner) const;
    static void JoinZoomLevels(QMenu& menu, QAction& level);
    QAction* NewItem(QMenu* menu, int command, const char* text) const;
    void FillWindowList(QMenu* windowPopup) const;
    void FillRecentFiles(QMenu* menu) const;
    void ShowCommandStates(QMenu& popup) const;
    static void EnableCommandKeys(QMenu& popup);
    void ChooseFromEveryWindow(QWidget* owner) const;

    Workspace& workspace_;
    Dispatch dispatch_;
    QWidget* owner_;
    WindowChooser chooser_;
    mutable MenuSet sets_[3];
};
