// The frame's command table; everything it does not handle goes to the active child.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

#include "app/HelpPage.h"
#include "app/MdiFrame.h"
#include "app/MdiPlacement.h"
#include "app/RecentFiles.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/ProgramPropertiesDialog.h"
#include "workspace/ChildWindow.h"
#include "workspace/ChoosePage.h"
#include "workspace/Commands.h"
#include "workspace/Prompts.h"
#include "workspace/StringTable.h"
#include "workspace/VersionText.h"

void MdiFrame::Command(int id, int detail)
{
    switch (id) {
    case CMD_NEW_MAP: OpenMapWindow(nullptr, area_); break;
    case CMD_OPEN_HTML_FILE: OpenHtmlFile(); break;
    case CMD_PROPERTIES: ShowProgramProperties(this); break;
    case CMD_LOG_BUG: LogBugEnhancement(); break;
    case CMD_EXIT: close(); break;
    case CMD_CASCADE: Cascade(); break;
    case CMD_TILE: Tile(); break;
    case CMD_ARRANGE_ICONS: ArrangeIcons(); break;
    case CMD_CLOSE_ALL: CloseAllChildren(); break;
    case CMD_HELP_CONTENTS: OpenHelpContents(); break;
    case CMD_ABOUT: ShowAboutBox(this); break;
    case CMD_REMOVE_MISSING_RECENT_FILES: RemoveMissingRecentFiles(); break;
    default:
        if (id >= CMD_RECENT_FILE_FIRST && id <= CMD_RECENT_FILE_LAST)
            OpenRecentFile(*this, id - CMD_RECENT_FILE_FIRST, this);
        else
            ForwardToActiveChild(id, detail);
        break;
    }
}

// A window-list number then activates the chosen child, after the active one has seen it.
void MdiFrame::ForwardToActiveChild(int id, int detail)
{
    if (ChildWindow* child = ActiveChild())
        child->HandleCommand(id, detail);
    if (id < CMD_WINDOW_LIST_FIRST || id > CMD_WINDOW_LIST_LAST)
        return;
    const QList<ChildWindow*> children = Windows();
    const int index = id - CMD_WINDOW_LIST_FIRST;
    if (index >= children.size())
        return;
    if (QMdiSubWindow* sub = children.at(index)->SubWindow()) {
        if (sub->isMinimized())
            sub->showNormal();
        area_->setActiveSubWindow(sub);
    }
}

void MdiFrame::OpenHtmlFile()
{
    const std::optional<QString> path = ChooseHtmlFile(*this, this);
    if (path)
        OpenPage(*path, this);
}

void MdiFrame::LogBugEnhancement()
{
    QUrl address(StringTableText(STR_BUG_REPORT_PAGE));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("vrsn"), GetProductVersionText());
    query.addQueryItem(QStringLiteral("bld"), GetFileVersionText());
    address.setQuery(query);
    OpenInBrowser(address.toString());
}

// The wait cursor covers the hand-over to the help viewer only; it is taken down again at once.
void MdiFrame::OpenHelpContents()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CurrentPrompts().OpenUrl(QUrl::fromLocalFile(HelpPagePath()));
    QApplication::restoreOverrideCursor();
}

// The open children staggered from the top-left corner, the top one last, above the row of
// minimised ones. (The area's own cascade sizes each window by its size hint, which leaves our
// children a few pixels wide.)
void MdiFrame::Cascade()
{
    const QList<QMdiSubWindow*> subs = area_->subWindowList(QMdiArea::StackingOrder);
    int iconRow = 0;
    for (QMdiSubWindow* sub : subs)
        if (sub->isMinimized())
            iconRow = std::max(iconRow, sub->height());
    int slot = 0;
    for (QMdiSubWindow* sub : subs)
        if (!sub->isMinimized())
            PlaceStaggered(*sub, slot++, iconRow);
}

// The area's tiling, with the windows of the bottom row shortened so that they end above the
// row of minimised windows, which the area's own tiling covers.
void MdiFrame::Tile()
{
    area_->tileSubWindows();
    int iconTop = area_->viewport()->height();
    bool anyIcon = false;
    const QList<QMdiSubWindow*> subs = area_->subWindowList();
    for (QMdiSubWindow* sub : subs) {
        if (!sub->isMinimized())
            continue;
        iconTop = std::min(iconTop, sub->y());
        anyIcon = true;
    }
    if (!anyIcon)
        return;
    for (QMdiSubWindow* sub : subs) {
        if (sub->isMinimized() || sub->y() >= iconTop || sub->geometry().bottom() < iconTop)
            continue;
        sub->resize(sub->width(), std::max(iconTop - sub->y(), sub->minimumSizeHint().height()));
    }
}

// Minimised children lined up along the bottom of the area, left to right, rows growing upwards.
void MdiFrame::ArrangeIcons()
{
    const QRect space = area_->viewport()->rect();
    int x = 0;
    int y = space.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized())
            continue;
        const QSize size = sub->size();
        if (x > 0 && x + size.width() > space.width()) {
            x = 0;
            y -= rowHeight;
            rowHeight = 0;
        }
        if (rowHeight == 0)
            rowHeight = size.height();
        sub->move(x, y - rowHeight);
        x += size.width();
    }
}
