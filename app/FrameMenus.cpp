#include "app/FrameMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMenu>
#include <vector>

#include "app/MoreWindowsDialog.h"
#include "app/RecentFiles.h"
#include "workspace/ChildWindow.h"
#include "workspace/Commands.h"
#include "workspace/StringTable.h"
#include "workspace/Workspace.h"

namespace {

enum class EntryKind { Popup, Item, Separator, End, RecentFiles };

struct MenuEntry {
    EntryKind kind;
    int number;  // command of an item; string-table entry of a popup's help text (0: none)
    const char* text;
};

constexpr MenuEntry Popup(const char* text, int help = 0)
{
    return {EntryKind::Popup, help, text};
}
constexpr MenuEntry Item(int command, const char* text)
{
    return {EntryKind::Item, command, text};
}
constexpr MenuEntry Separator()
{
    return {EntryKind::Separator, 0, nullptr};
}
constexpr MenuEntry End()
{
    return {EntryKind::End, 0, nullptr};
}
// The "Recent &Files" popup, filled from the list each time it opens.
constexpr MenuEntry RecentFiles()
{
    return {EntryKind::RecentFiles, 0, QT_TRANSLATE_NOOP("FrameMenus", "Recent &Files")};
}

// A table text as the user's language has it (the English text is the key).
QString Shown(const char* text)
{
    return QCoreApplication::translate("FrameMenus", text);
}

// "&Window" and "&Help" are the same in all three menus.
const std::vector<MenuEntry> windowAndHelp{
    Popup(QT_TRANSLATE_NOOP("FrameMenus", "&Window"), STR_POPUP_WINDOW),
    Item(CMD_CASCADE, QT_TRANSLATE_NOOP("FrameMenus", "&Cascade")),
    Item(CMD_TILE, QT_TRANSLATE_NOOP("FrameMenus", "&Tile")),
    Item(CMD_ARRANGE_ICONS, QT_TRANSLATE_NOOP("FrameMenus", "Arrange &Icons")),
    Item(CMD_CLOSE_ALL, QT_TRANSLATE_NOOP("FrameMenus", "Close &All")),
    End(),
    Popup(QT_TRANSLATE_NOOP("FrameMenus", "&Help"), STR_POPUP_HELP),
    Item(CMD_HELP_CONTENTS, QT_TRANSLATE_NOOP("FrameMenus", "&Contents")),
    Separator(),
    Item(CMD_ABOUT, QT_TRANSLATE_NOOP("FrameMenus", "&About Zonewright...")),
    End(),
};

// "Save Map To..." in the map and text windows; a map window can also save its map as an SVG.
const std::vector<MenuEntry> saveMapToHead{
    Popup(QT_TRANSLATE_NOOP("FrameMenus", "Save Map &To..."), STR_POPUP_SAVE_MAP_TO),
    Item(CMD_SAVE_MAP_TO_CLIPBOARD, QT_TRANSLATE_NOOP("FrameMenus", "ClipBoard")),
    Item(CMD_SAVE_MAP_TO_FILE, QT_TRANSLATE_NOOP("FrameMenus", "File")),
};
const std::vector<MenuEntry> saveMapToSvg{
    Item(CMD_SAVE_MAP_TO_SVG, QT_TRANSLATE_NOOP("FrameMenus", "&SVG...")),
};
const std::vector<MenuEntry> popupEnd{End()};

const std::vector<MenuEntry> frameMenu{
    Popup(QT_TRANSLATE_NOOP("FrameMenus", "&File"), STR_POPUP_FILE),
    Item(CMD_NEW_MAP, QT_TRANSLATE_NOOP("FrameMenus", "&New Map\tCtrl+N")),
    Item(CMD_OPEN_HTML_FILE, QT_TRANSLATE_NOOP("FrameMenus", "&Open Html File...\tCtrl+O")),
    RecentFiles(),
    Separator(),
    Item(CMD_PROPERTIES, QT_TRANSLATE_NOOP("FrameMenus", "&Properties...")),
    Separator(),
    Item(CMD_LOG_BUG, QT_TRANSLATE_NOOP("FrameMenus", "&Log Bug_Enhancement")),
    Separator(),
    Item(CMD_EXIT, QT_TRANSLATE_NOOP("FrameMenus", "E&xit")),
    End(),
};

// The map window's File menu offers the frame's keys for the frame's two items.
const std::vector<MenuEntry> mapMenuHead{
    Popup(QT_TRANSLATE_NOOP("FrameMenus", "&File"), STR_POPUP_FILE),
    Item(CMD_NEW_MAP, QT_TRANSLATE_NOOP("FrameMenus", "&New Map\tCtrl+N")),
    Item(CMD_OPEN_HTML_FILE, QT_TRANSLATE_NOOP("FrameMenus", "&Open Html File...\tCtrl+O")),
    RecentFiles(),
};

// Undo and redo of the map's changes, each naming its step while the menu is up.
const std::vector<MenuEntry> mapEditMenu{
    Popup(QT_TRANSLATE_NOOP("FrameMenus", "&Edit"), STR_POPUP_EDIT),
    Item(CMD_UNDO, QT_TRANSLATE_NOOP("FrameMenus", "&Undo\tCtrl+Z")),
    Item(CMD_REDO, QT_TRANSLATE_NOOP("FrameMenus", "&Redo\tCtrl+Y")),
    End(),
};

const std::vector<MenuEntry> mapMenuTail{
    Separator(),
    Item(CMD_OPEN_IMAGE_FILE, QT_TRANSLATE_NOOP("FrameMenus", "Open &Image File...")),
    Item(CMD_MAP_PROPERTIES, QT_TRANSLATE_NOOP("FrameMenus", "&Map Properties...")),
    Item(CMD_CHECK_MAP, QT_TRANSLATE_NOOP("FrameMenus", "&Check Map")),
    Separator(),
    Item(CMD_PROPERTIES, QT_TRANSLATE_NOOP("FrameMenus", "&Properties...")),
    Item(CMD_LOG_BUG, QT_TRANSLATE_NOOP("FrameMenus", "&Log Bug_Enhancement")),
    Separator(),
    Item(CMD_EXIT, QT_TRANSLATE_NOOP("FrameMenus", "E&xit")),
    End(),
};

// The map window's zoom: each level, the steps between them, fitting the picture to the
// window, and the area list beside the windows.
const std::vector<MenuEntry> mapViewMenu{
    Popup(QT_TRANSLATE_NOOP("FrameMenus", "&View")),
    Item(CMD_ZOOM_IN, QT_TRANSLATE_NOOP("FrameMenus", "Zoom &In\tCtrl++")),
    Item(CMD_ZOOM_OUT, QT_TRANSLATE_NOOP("FrameMenus", "Zoom &Out\tCtrl+-")),
    Separator(),
    Item(CMD_ZOOM_LEVEL_FIRST + 0, QT_TRANSLATE_NOOP("FrameMenus", "&25 %")),
    Item(CMD_ZOOM_LEVEL_FIRST + 1, QT_TRANSLATE_NOOP("FrameMenus", "&50 %")),
    Item(CMD_ZOOM_LEVEL_FIRST + 2, QT_TRANSLATE_NOOP("FrameMenus", "&100 %\tCtrl+0")),
    Item(CMD_ZOOM_LEVEL_FIRST + 3, QT_TRANSLATE_NOOP("FrameMenus", "20&0 %")),
    Item(CMD_ZOOM_LEVEL_FIRST + 4, QT_TRANSLATE_NOOP("FrameMenus", "&400 %")),
    Item(CMD_ZOOM_LEVEL_FIRST + 5, QT_TRANSLATE_NOOP("FrameMenus", "&800 %")),
    Item(CMD_ZOOM_LEVEL_FIRST + 6, QT_TRANSLATE_NOOP("FrameMenus", "1&600 %")),
    Item(CMD_ZOOM_FIT, QT_TRANSLATE_NOOP("FrameMenus", "&Fit in Window\tCtrl+9")),
    Separator(),
    Item(CMD_VIEW_AREA_LIST, QT_TRANSLATE_NOOP("FrameMenus", "Area &List")),
    End(),
};

const std::vector<MenuEntry> textMenuHead{
    Popup(QT_TRANSLATE_NOOP("FrameMenus", "&File"), STR_POPUP_FILE),
    Item(CMD_OPEN_TEXT_FILE, QT_TRANSLATE_NOOP("FrameMenus", "&Open Text File...\tCtrl+O")),
    RecentFiles(),
    Item(CMD_SAVE_TEXT_FILE, QT_TRANSLATE_NOOP("FrameMenus", "&Save Text File...\tCtrl+S")),
    // Ctrl+A selects all in the text, so Save As takes the key desktop programs give it.
    Item(CMD_SAVE_TEXT_AS, QT_TRANSLATE_NOOP("FrameMenus", "Save Text &As...\tCtrl+Shift+S")),
    Item(CMD_CHECK_PAGE, QT_TRANSLATE_NOOP("FrameMenus", "C&heck Page")),
    Separator(),
    Item(CMD_PROPERTIES, QT_TRANSLATE_NOOP("FrameMenus", "&Properties...")),
    Item(CMD_LOG_BUG, QT_TRANSLATE_NOOP("FrameMenus", "&Log Bug_Enhancement")),
    Separator(),
    Item(CMD_CLOSE, QT_TRANSLATE_NOOP("FrameMenus", "&Close")),
    Item(CMD_EXIT, QT_TRANSLATE_NOOP("FrameMenus", "E&xit")),
    End(),
    Popup(QT_TRANSLATE_NOOP("FrameMenus", "&Edit")),
    Item(CMD_UNDO, QT_TRANSLATE_NOOP("FrameMenus", "&Undo\tCtrl+Z")),
    Separator(),
    Item(CMD_CUT, QT_TRANSLATE_NOOP("FrameMenus", "Cu&t\tCtrl+X")),
    Item(CMD_COPY, QT_TRANSLATE_NOOP("FrameMenus", "&Copy\tCtrl+C")),
    Item(CMD_PASTE, QT_TRANSLATE_NOOP("FrameMenus", "&Paste\tCtrl+V")),
    Item(CMD_DEL, QT_TRANSLATE_NOOP("FrameMenus", "&Del")),
    Separator(),
    Item(CMD_SELECT_ALL, QT_TRANSLATE_NOOP("FrameMenus", "Select &All\tCtrl+A")),
    End(),
    // Ctrl+O is the text's own Open here; New Map keeps the frame's key.
    Popup(QT_TRANSLATE_NOOP("FrameMenus", "&Map Actions")),
    Item(CMD_NEW_MAP, QT_TRANSLATE_NOOP("FrameMenus", "&New Map\tCtrl+N")),
    Item(CMD_OPEN_HTML_FILE, QT_TRANSLATE_NOOP("FrameMenus", "&Open Html File...")),
};

const std::vector<MenuEntry> textMenuTail{
    Item(CMD_RELOAD_MAPS, QT_TRANSLATE_NOOP("FrameMenus", "&Re-Load Maps")),
    Separator(),
    Item(CMD_MAP_PROPERTIES, QT_TRANSLATE_NOOP("FrameMenus", "&Map Properties...")),
    End(),
};

std::vector<MenuEntry> Joined(std::initializer_list<const std::vector<MenuEntry>*> parts)
{
    std::vector<MenuEntry> all;
    for (const auto* part : parts)
        all.insert(all.end(), part->begin(), part->end());
    return all;
}

std::vector<MenuEntry> TableOf(MenuKind kind)
{
    switch (kind) {
    case MenuKind::Frame: return Joined({&frameMenu, &windowAndHelp});
    case MenuKind::Map:
        return Joined({&mapMenuHead, &saveMapToHead, &saveMapToSvg, &popupEnd, &mapMenuTail, &mapEditMenu,
                       &mapViewMenu, &windowAndHelp});
    case MenuKind::Text:
        return Joined({&textMenuHead, &saveMapToHead, &popupEnd, &textMenuTail, &windowAndHelp});
    }
    return {};
}

// Keys that run a command besides the one its menu text shows.
QList<QKeySequence> AlternateKeys(int command)
{
    if (command == CMD_REDO)
        return {QKeySequence(QStringLiteral("Ctrl+Shift+Z"))};
    // Where "+" is a shifted key, Ctrl with the key that carries it (=) zooms in as well.
    if (command == CMD_ZOOM_IN)
        return {QKeySequence(QStringLiteral("Ctrl+="))};
    return {};
}

}  // namespace

FrameMenus::FrameMenus(QWidget* owner, Workspace& workspace, Dispatch dispatch)
    : QObject(owner), workspace_(workspace), dispatch_(std::move(dispatch)), owner_(owner)
{
    Set(MenuKind::Frame);
}

const FrameMenus::MenuSet& FrameMenus::Set(MenuKind kind) const
{
    if (!sets_[int(kind)].built)
        Build(kind, owner_);
    return sets_[int(kind)];
}

const QList<QMenu*>& FrameMenus::Popups(MenuKind kind) const
{
    return Set(kind).popups;
}

QMenu* FrameMenus::WindowPopup(MenuKind kind) const
{
    return Set(kind).windowPopup;
}

QAction* FrameMenus::FindAction(MenuKind kind, int command) const
{
    QList<QMenu*> pending = Popups(kind);
    while (!pending.isEmpty()) {
        QMenu* menu = pending.takeFirst();
        for (QAction* action : menu->actions()) {
            if (action->menu() != nullptr)
                pending << action->menu();
            else if (action->data().toInt() == command && !action->isSeparator())
                return action;
        }
    }
    return nullptr;
}

void FrameMenus::Build(MenuKind kind, QWidget* owner) const
{
    MenuSet& set = sets_[int(kind)];
    set.built = true;
    std::vector<QMenu*> open;
    for (const MenuEntry& entry : TableOf(kind)) {
        switch (entry.kind) {
        case EntryKind::Popup: {
            auto* menu = new QMenu(Shown(entry.text), open.empty() ? owner : open.back());
            if (entry.number != 0)
                menu->menuAction()->setStatusTip(StringTableText(entry.number));
            // The popup that lists the open children, wherever its menu bar puts it.
            if (entry.number == STR_POPUP_WINDOW)
                set.windowPopup = menu;
            if (open.empty())
                set.popups << menu;
            else
                open.back()->addMenu(menu);
            open.push_back(menu);
            break;
        }
        case EntryKind::Item: NewItem(open.back(), entry.number, entry.text); break;
        case EntryKind::Separator: open.back()->addSeparator(); break;
        case EntryKind::RecentFiles: {
            auto* menu = new QMenu(Shown(entry.text), open.back());
            open.back()->addMenu(menu);
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillRecentFiles(menu); });
            break;
        }
        case EntryKind::End: open.pop_back(); break;
        }
    }
    QMenu* windowPopup = set.windowPopup;
    connect(windowPopup, &QMenu::aboutToShow, this, [this, windowPopup] { FillWindowList(windowPopup); });
    for (QMenu* popup : set.popups) {
        connect(popup, &QMenu::aboutToShow, this, [this, popup] { ShowCommandStates(*popup); });
        connect(popup, &QMenu::aboutToHide, this, [popup] { EnableCommandKeys(*popup); });
    }
}

// An item the active child greys is greyed while its menu is up, with the text the child gives.
void FrameMenus::ShowCommandStates(QMenu& popup) const
{
    ChildWindow* child = workspace_.ActiveWindow();
    for (QAction* action : popup.actions()) {
        if (action->menu() != nullptr || action->isSeparator())
            continue;
        const std::optional<CommandShown> shown =
            child != nullptr ? child->ShownCommand(action->data().toInt()) : std::nullopt;
        if (!shown)
            continue;
        action->setEnabled(shown->enabled);
        action->setProperty("greyedByChild", !shown->enabled);
        if (!shown->text.isEmpty())
            action->setText(shown->text);
        if (shown->checked) {
            action->setCheckable(true);
            action->setChecked(*shown->checked);
        }
    }
}

// Closed, every item takes its key again: the window decides when the key comes whether there
// is anything to do, so a state read when the menu opened never holds a key back.
void FrameMenus::EnableCommandKeys(QMenu& popup)
{
    for (QAction* action : popup.actions()) {
        if (!action->property("greyedByChild").toBool())
            continue;
        action->setEnabled(true);
        action->setProperty("greyedByChild", false);
    }
}

QAction* FrameMenus::NewItem(QMenu* menu, int command, const char* text) const
{
    const QString full = Shown(text);
    const qsizetype tab = full.indexOf(QLatin1Char('\t'));
    auto* action = new QAction(tab < 0 ? full : full.left(tab), menu);
    if (tab >= 0)
        action->setShortcuts(QList<QKeySequence>{QKeySequence(full.mid(tab + 1))} + AlternateKeys(command));
    action->setData(command);
    action->setStatusTip(StringTableText(command));
    connect(action, &QAction::triggered, this, [this, command] { dispatch_(command); });
    menu->addAction(action);
    if (command >= CMD_ZOOM_LEVEL_FIRST && command <= CMD_ZOOM_LEVEL_LAST)
        JoinZoomLevels(*menu, *action);
    return action;
}

// The zoom levels are one choice, marked as one (a radio mark); at a fitted zoom between two
// levels none of them is marked.
void FrameMenus::JoinZoomLevels(QMenu& menu, QAction& level)
{
    const QString name = QStringLiteral("zoomLevels");
    auto* levels = menu.findChild<QActionGroup*>(name, Qt::FindDirectChildrenOnly);
    if (levels == nullptr) {
        levels = new QActionGroup(&menu);
        levels->setObjectName(name);
        levels->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    level.setCheckable(true);
    levels->addAction(&level);
}

// The children are listed after the fixed items as "&1 title", "&2 title" ..., numbered from
// CMD_WINDOW_LIST_FIRST in creation order, the active one checked: the first nine, then "More
// Windows...", so that a page of many maps does not fill the screen with a menu.
void FrameMenus::FillWindowList(QMenu* windowPopup) const
{
    for (QAction* action : windowPopup->actions())
        if (action->property("windowList").toBool())
            delete action;
    const QList<ChildWindow*> children = workspace_.Windows();
    if (children.isEmpty())
        return;
    QAction* separator = windowPopup->addSeparator();
    separator->setProperty("windowList", true);
    int index = 0;
    for (ChildWindow* child : children) {
        if (index == kListedWindows) {
            auto* more = new QAction(tr("&More Windows..."), windowPopup);
            more->setProperty("windowList", true);
            connect(more, &QAction::triggered, this,
                    [this, windowPopup] { ChooseFromEveryWindow(windowPopup); });
            windowPopup->addAction(more);
            break;
        }
        const int command = CMD_WINDOW_LIST_FIRST + index;
        ++index;
        QString label = child->ShownTitle();
        label.replace(QLatin1Char('&'), QLatin1String("&&"));
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(index).arg(label), windowPopup);
        action->setProperty("windowList", true);
        action->setData(command);
        action->setCheckable(true);
        action->setChecked(child == workspace_.ActiveWindow());
        connect(action, &QAction::triggered, this, [this, command] { dispatch_(command); });
        windowPopup->addAction(action);
    }
}

void FrameMenus::ChooseFromEveryWindow(QWidget* owner) const
{
    const QList<ChildWindow*> children = workspace_.Windows();
    QStringList titles;
    for (ChildWindow* child : children)
        titles << child->ShownTitle();
    const int current = static_cast<int>(children.indexOf(workspace_.ActiveWindow()));
    const std::optional<int> chosen =
        chooser_ ? chooser_(owner, titles, current) : ChooseWindow(owner, titles, current);
    if (chosen && *chosen >= 0 && *chosen < titles.size() &&
        CMD_WINDOW_LIST_FIRST + *chosen <= CMD_WINDOW_LIST_LAST)
        dispatch_(CMD_WINDOW_LIST_FIRST + *chosen);
}

// "&1 path" ... newest first; an entry whose file is gone is greyed, and the last item takes
// those entries out of the list.
void FrameMenus::FillRecentFiles(QMenu* menu) const
{
    menu->clear();
    const QStringList paths = RecentFilePaths();
    if (paths.isEmpty()) {
        menu->addAction(tr("(empty)"))->setEnabled(false);
        return;
    }
    bool anyMissing = false;
    for (int i = 0; i < paths.size(); ++i) {
        QString label = paths.at(i);
        label.replace(QLatin1Char('&'), QLatin1String("&&"));
        const int command = CMD_RECENT_FILE_FIRST + i;
        QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(label));
        action->setData(command);
        const bool present = QFileInfo(paths.at(i)).isFile();
        action->setEnabled(present);
        anyMissing = anyMissing || !present;
        connect(action, &QAction::triggered, this, [this, command] { dispatch_(command); });
    }
    menu->addSeparator();
    QAction* remove = menu->addAction(tr("&Remove Missing Files"));
    remove->setData(int(CMD_REMOVE_MISSING_RECENT_FILES));
    remove->setEnabled(anyMissing);
    connect(remove, &QAction::triggered, this, [this] { dispatch_(CMD_REMOVE_MISSING_RECENT_FILES); });
}
