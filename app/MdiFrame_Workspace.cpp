// The frame as the workspace of its children: making them, finding them, and what they ask of the
// toolbar and the status line.
#include <QCoreApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QMoveEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "app/FrameToolbar.h"
#include "app/MdiFrame.h"
#include "app/MdiPlacement.h"
#include "app/PixelIcon.h"
#include "app/RecentFiles.h"
#include "app/StatusLine.h"
#include "app/SubWindowAdder.h"
#include "model/AppSettings.h"
#include "model/ImageMap.h"
#include "workspace/MapChild.h"
#include "workspace/PagePath.h"
#include "workspace/Prompts.h"
#include "workspace/TextChild.h"

namespace {

constexpr int kRecountDelayMs = 200;

ChildWindow* ChildOf(QMdiSubWindow* sub)
{
    auto* child = qobject_cast<ChildWindow*>(sub->widget());
    return (child != nullptr && !child->IsBeingDestroyed()) ? child : nullptr;
}

void CannotCreate(QWidget* owner, const char* kind)
{
    CurrentPrompts().MessageBox(owner, QCoreApplication::translate("MdiFrame", "Unable to create MDI window"),
                                QString::fromLatin1(kind), PromptButtons::Ok, PromptIcon::None);
}

// A new map window is told its size at once, so that its scroll bars are right before the first
// paint.
void DeliverSize(QWidget& window)
{
    QResizeEvent resize(window.size(), window.size());
    QCoreApplication::sendEvent(&window, &resize);
    window.update();
}

}  // namespace

QList<ChildWindow*> MdiFrame::Windows() const
{
    QList<ChildWindow*> children;
    for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::CreationOrder))
        if (ChildWindow* child = ChildOf(sub))
            children << child;
    return children;
}

// A new child goes one step below and to the right of the one made before it. (The area's own
// placement looks for the least overlap at the sub-window's first, tiny size and leaves the
// enlarged window hanging out of the area.) The count and the toolbar follow once the event loop
// is back, or, in a batch, once it ends. A disabled sub-window does not make itself active as it
// is shown (which deactivates, and repaints the title of, every other one); the batch enables it
// again when all are shown.
// The icons of the window kinds, made at the first window of each: a page for text windows, the
// program's own for map windows.
const QIcon& MdiFrame::KindIcon(const ChildWindow& child)
{
    const bool text = qobject_cast<const TextChild*>(&child) != nullptr;
    QIcon& icon = text ? textWindowIcon_ : mapWindowIcon_;
    if (icon.isNull())
        icon = text ? PixelIcon(QStringLiteral(":/zonewright/icons/new-file.rgba"), QSize(16, 16))
                    : PixelIcon(QStringLiteral(":/zonewright/icons/zonewright.rgba"), QSize(64, 64));
    return icon;
}

void MdiFrame::AddToArea(ChildWindow& child)
{
    const int slot = NextPlacementSlot();
    QMdiSubWindow* sub = AddSubWindow(*area_, &child);
    sub->setWindowIcon(KindIcon(child));
    PlaceStaggered(*sub, slot);
    if (batchDepth_ > 0) {
        sub->setEnabled(false);
        batchWindows_ << QPointer<QMdiSubWindow>(sub);
        return;
    }
    sub->show();
    QMetaObject::invokeMethod(this, &MdiFrame::RecountAndRefresh, Qt::QueuedConnection);
}

// Each sub-window shown is moved and sized into place, and each one that leaves the area is
// looked for in its list; either way the area measures all its windows again for its scroll bars,
// each time. Without scroll bars it does not, so they are off for the whole batch and the windows
// are measured once at its end.
void MdiFrame::BeginWindowBatch()
{
    if (batchDepth_++ > 0)
        return;
    batchBars_ = {area_->horizontalScrollBarPolicy(), area_->verticalScrollBarPolicy()};
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void MdiFrame::EndWindowBatch()
{
    if (batchDepth_ == 0 || --batchDepth_ > 0)
        return;
    QMdiSubWindow* last = ShowBatch();
    area_->setHorizontalScrollBarPolicy(batchBars_.first);
    area_->setVerticalScrollBarPolicy(batchBars_.second);
    // The area measures its windows for the scroll bars when one of them moves; with none left
    // there is nothing to scroll to.
    const QList<QMdiSubWindow*> remaining = area_->subWindowList();
    if (QMdiSubWindow* measured =
            last != nullptr ? last : (remaining.isEmpty() ? nullptr : remaining.back())) {
        QMoveEvent moved(measured->pos(), measured->pos());
        QCoreApplication::sendEvent(measured, &moved);
    } else {
        area_->horizontalScrollBar()->setRange(0, 0);
        area_->verticalScrollBar()->setRange(0, 0);
    }
    if (last != nullptr)
        area_->setActiveSubWindow(last);
    RecountAndRefresh();
}

QMdiSubWindow* MdiFrame::ShowBatch()
{
    const QList<QPointer<QMdiSubWindow>> subs = std::exchange(batchWindows_, {});
    QMdiSubWindow* last = nullptr;
    for (const QPointer<QMdiSubWindow>& sub : subs) {
        if (!sub || sub->mdiArea() != area_)
            continue;
        sub->show();
        last = sub;
    }
    for (const QPointer<QMdiSubWindow>& sub : subs)
        if (sub)
            sub->setEnabled(true);
    return last;
}

MapChild* MdiFrame::OpenMapWindow(ImageMap* map, QWidget* owner)
{
    MapChild* child = factories_.newMapWindow ? factories_.newMapWindow(*this, map) : nullptr;
    if (child == nullptr) {
        CannotCreate(owner, "OneMap");
        return nullptr;
    }
    AddToArea(*child);
    DeliverSize(*child);
    return child;
}

TextChild* MdiFrame::OpenTextWindow(ImageMap* map, bool minimize)
{
    TextChild* child = factories_.newTextWindow ? factories_.newTextWindow(*this, map) : nullptr;
    if (child == nullptr) {
        CannotCreate(area_, "EditHtm");
        return nullptr;
    }
    AddToArea(*child);
    if (minimize)
        child->Minimize();
    return child;
}

// The map window asks while it is being made, before it is in the area; its page's text window
// comes after it.
void MdiFrame::OpenTextWindowLater(MapChild& mapWindow)
{
    QPointer<MapChild> window(&mapWindow);
    QMetaObject::invokeMethod(
        this,
        [this, window] {
            if (!window || window->IsBeingDestroyed() || window->OwnedMap() == nullptr)
                return;
            ImageMap* map = window->OwnedMap();
            const bool minimize = appSettings.minimizeEditWindows != 0;
            if (TextChild* existing = TextWindowOfPage(map->htmlFile)) {
                if (minimize)
                    existing->Minimize();
            } else {
                OpenTextWindow(map, minimize);
            }
        },
        Qt::QueuedConnection);
}

void MdiFrame::OpenPage(const QString& path, QWidget* owner)
{
    if (factories_.openPage)
        factories_.openPage(*this, path, owner);
}

// A page has one text window, so the one found last answers for its page without a search.
TextChild* MdiFrame::TextWindowOfPage(const std::string& path) const
{
    if (path.empty())
        return nullptr;
    if (lastTextWindow_ && !lastTextWindow_->IsBeingDestroyed() &&
        SamePagePath(lastTextWindow_->Path(), path))
        return lastTextWindow_;
    for (ChildWindow* child : Windows()) {
        if (auto* text = qobject_cast<TextChild*>(child);
            text != nullptr && SamePagePath(text->Path(), path)) {
            lastTextWindow_ = text;
            return text;
        }
    }
    return nullptr;
}

// A page is its file: two paths that differ only in letter case name two pages here, and a path
// through a link names the page it leads to.
QList<MapChild*> MdiFrame::MapWindowsOfPage(const std::string& path) const
{
    QList<MapChild*> found;
    if (path.empty())
        return found;
    for (ChildWindow* child : Windows()) {
        auto* mapWindow = qobject_cast<MapChild*>(child);
        const ImageMap* map = mapWindow != nullptr ? mapWindow->OwnedMap() : nullptr;
        if (map != nullptr && SamePagePath(map->htmlFile, path))
            found << mapWindow;
    }
    return found;
}

void MdiFrame::BringToFront(ChildWindow& window, bool restore)
{
    QMdiSubWindow* sub = window.SubWindow();
    if (sub == nullptr)
        return;
    if (restore && sub->isMinimized())
        sub->showNormal();
    area_->setActiveSubWindow(sub);
    sub->raise();
}

// Called while the window is still in the area: the count waits until its sub-window has gone.
void MdiFrame::WindowClosed()
{
    QMetaObject::invokeMethod(
        this, [this] { recountTimer_.start(kRecountDelayMs); }, Qt::QueuedConnection);
}

int MdiFrame::CountWindows()
{
    int count = 0;
    for (ChildWindow* child : Windows())
        count += child->CountedWindows();
    windowCount_ = count;
    return count;
}

void MdiFrame::RecountAndRefresh()
{
    CountWindows();
    RefreshToolbar();
}

// By the count last taken: a window on its way out still counts until the recount after it.
void MdiFrame::RefreshToolbar()
{
    ChildWindow* active = ActiveChild();
    toolbar_->Refresh(qobject_cast<MapChild*>(active) != nullptr, windowCount_);
    toolbar_->RefreshUndoRedo(active);
}

void MdiFrame::SetToolButtons(int tool)
{
    toolbar_->SetToolButtons(tool);
}

void MdiFrame::SetStatusText(const QString& text)
{
    status_->SetMessage(text);
}

void MdiFrame::SetViewPanes(const QString& zoom, const QString& position, const QString& size)
{
    status_->SetViewPanes(zoom, position, size);
}

CloseOutcome MdiFrame::CloseAllChildren(std::function<void(bool)> ended)
{
    return CloseWindows(*this, Windows(), true, std::move(ended));
}

void MdiFrame::CloseWindow(ChildWindow& window)
{
    CloseWindows(*this, {&window}, false);
}

void MdiFrame::FileOpened(const QString& path)
{
    NoteRecentFile(path);
}
