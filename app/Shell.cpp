/*
 * Offers the frame's services as free functions, so that callers need no pointer to the MdiFrame.
 * Functions that need the frame ask TheFrame() on each call and cope with its absence. Children
 * are found by walking the sub-windows of the MDI area, leaving out those being destroyed. New
 * children go through AddToArea, after which a posted UM_CHILDCREATED tells the owner or the
 * frame. Message boxes, file dialogs and URLs go through CurrentPrompts(), so an installed Prompts
 * object can answer them.
 */
#include "app/Shell.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QIcon>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QUrl>
#include <algorithm>

#include "app/ChildFactory.h"
#include "app/ChildWindow.h"
#include "app/FrameToolbar.h"
#include "app/MdiFrame.h"
#include "app/MdiPlacement.h"
#include "app/Prompts.h"
#include "app/StatusLine.h"
#include "app/VersionText.h"
#include "editor/PicturePath.h"
#include "model/AppSettings.h"
#include "model/ImageMap.h"

namespace {

// Answers none for a sub-window whose widget is missing, is not a ChildWindow or is already being
// destroyed, so the lists built from it hold only usable children.
ChildWindow* ChildOf(QMdiSubWindow* sub) {
    auto* child = qobject_cast<ChildWindow*>(sub->widget());
    return (child != nullptr && !child->IsBeingDestroyed()) ? child : nullptr;
}

QList<ChildWindow*> ChildrenInOrder(QMdiArea::WindowOrder order) {
    QList<ChildWindow*> children;
    MdiFrame* frame = TheFrame();
    if (frame == nullptr) return children;
    for (QMdiSubWindow* sub : frame->Area()->subWindowList(order))
        if (ChildWindow* child = ChildOf(sub)) children << child;
    return children;
}

// Top of the stack first, the order in which the window system walks a window's children.
QList<ChildWindow*> ChildrenTopFirst() {
    // Qt lists the stacking order from the bottom up, with the topmost window last, hence the
    // reversal.
    QList<ChildWindow*> children = ChildrenInOrder(QMdiArea::StackingOrder);
    std::reverse(children.begin(), children.end());
    return children;
}

// The icons of the window classes: the program's own for map windows, a page for text windows.
QIcon ClassIcon(const QString& className) {
    return QIcon(className == QLatin1String("EditHtm") ? QStringLiteral(":/zonewright/icons/new-file.png")
                                                       : QStringLiteral(":/zonewright/icons/zonewright.png"));
}

// A new child goes one step below and to the right of the one made before it. (The area's own
// placement looks for the least overlap at the sub-window's first, tiny size and leaves the
// enlarged window hanging out of the area.)
void AddToArea(MdiFrame& frame, ChildWindow* child) {
    const int slot = frame.NextPlacementSlot();
    QMdiSubWindow* sub = frame.Area()->addSubWindow(child);
    sub->setWindowIcon(ClassIcon(child->ClassName()));
    // The position is set before show(), so that the child first appears in its staggered place.
    PlaceStaggered(*sub, slot);
    sub->show();
}


// The class name serves as the caption, which tells the user which kind of window failed.
void CannotCreate(QWidget* owner, const char* className) {
    CurrentPrompts().MessageBox(owner, QStringLiteral("Unable to create MDI window"), QString::fromLatin1(className),
                                PromptButtons::Ok, PromptIcon::None);
}

}  // namespace

QWidget* FrameWindow() { return TheFrame(); }

QMdiArea* MdiClient() { return TheFrame() != nullptr ? TheFrame()->Area() : nullptr; }

ChildWindow* ActiveChild() { return TheFrame() != nullptr ? TheFrame()->ActiveChild() : nullptr; }

QList<ChildWindow*> ChildWindows() { return ChildrenInOrder(QMdiArea::CreationOrder); }

ChildWindow* FindChildWindow(const QString& className, const QString& title) {
    // When several children share class and title, the one nearest the top of the stack wins.
    for (ChildWindow* child : ChildrenTopFirst())
        if (child->ClassName() == className && child->Title() == title) return child;
    return nullptr;
}

ChildWindow* FindChildByTitle(const char* className, const std::string& path) {
    const QString wantedClass = QString::fromLatin1(className);
    const QString plain = QString::fromStdString(path);
    // Two full passes, so a plain title beats a starred one whatever the creation order: with
    // "a.htm*" made first and "a.htm" second, the second is returned. Within one pass the child
    // created first wins.
    for (const QString& wanted : {plain, plain + QLatin1Char('*')}) {
        for (ChildWindow* child : ChildWindows()) {
            if (!child->IsBeingDestroyed() && child->ClassName() == wantedClass && child->Title() == wanted)
                return child;
        }
    }
    return nullptr;
}

ChildWindow* CreateMapWindow(QWidget* owner, ImageMap* map) {
    MdiFrame* frame = TheFrame();
    // Without a frame there is no message box, just a null result, and NewMapWindow is not called,
    // so the map is untouched.
    if (frame == nullptr) return nullptr;
    ChildWindow* child = NewMapWindow(map);
    if (child == nullptr) {
        CannotCreate(owner, "OneMap");
        return nullptr;
    }
    AddToArea(*frame, child);
    SendNewSizeToChild(child);
    // Posted rather than sent, so the owner handles it from the event loop, after this function
    // has returned the finished child.
    PostMessage(owner, UM_CHILDCREATED);
    return child;
}

ChildWindow* CreateTextWindow(ImageMap* map, bool minimize) {
    MdiFrame* frame = TheFrame();
    if (frame == nullptr) return nullptr;
    ChildWindow* child = NewTextWindow(map);
    if (child == nullptr) {
        CannotCreate(frame->Area(), "EditHtm");
        return nullptr;
    }
    AddToArea(*frame, child);
    PostMessage(frame, UM_CHILDCREATED);
    // Minimised last, once AddToArea has given the child its sub-window and shown it.
    if (minimize) child->Minimize();
    return child;
}

void OpenTextWindowForMap(ImageMap* map) {
    if (map == nullptr) return;
    // This also finds a page with unsaved changes, whose title ends in "*", so no second window is
    // made for it. With minimizeEditWindows off, a window that is found is left as it is.
    ChildWindow* existing = FindChildByTitle("EditHtm", map->htmlFile);
    if (existing == nullptr) CreateTextWindow(map, appSettings.minimizeEditWindows != 0);
    else if (appSettings.minimizeEditWindows != 0) existing->Minimize();
}

void SendNewSizeToChild(QWidget* window) {
    if (window == nullptr) return;
    // The old and new sizes are the same; the event exists only to make the window run its resize
    // handling again. sendEvent delivers it before returning and does not take ownership, so it
    // can live on the stack.
    QResizeEvent resize(window->size(), window->size());
    QCoreApplication::sendEvent(window, &resize);
    window->update();
}

// Besides answering the count, this refreshes the number kept in the frame, which WindowCount()
// and RefreshToolbar() read without counting again. Call it after children come or go, or they
// work with the old number. Two text windows alone give 4.
int CountChildWindows() {
    int count = 0;
    for (ChildWindow* child : ChildWindows()) count += child->CountedWindows();
    if (MdiFrame* frame = TheFrame()) frame->SetWindowCount(count);
    return count;
}

int WindowCount() { return TheFrame() != nullptr ? TheFrame()->WindowCount() : 0; }

CloseOutcome CloseAllChildren(std::function<void(bool)> ended) {
    return CloseWindows(ChildWindows(), true, std::move(ended));
}

std::optional<QString> ChooseHtmlFile(QWidget* owner) {
    FileDialogRequest request;
    request.owner = owner;
    request.title = QStringLiteral("Open HtmlFile");
    request.filters = {kHtmlFilesFilter};
    // The folder of the page or picture the user is working on.
    if (ChildWindow* child = ActiveChild())
        if (const ImageMap* map = child->OwnedMap())
            request.initialFolder = QString::fromStdString(FolderForDialogs(*map));
    request.defaultExtension = QStringLiteral("htm");
    request.overwritePrompt = true;
    return CurrentPrompts().OpenFile(request);
}

void OpenInBrowser(const QString& text) {
    // A text without a scheme, such as "page.htm", becomes a file URL under the current folder
    // even if no such file exists. Without AssumeLocalFile a missing file would be taken for a web
    // address.
    CurrentPrompts().OpenUrl(QUrl::fromUserInput(text, QDir::currentPath(), QUrl::AssumeLocalFile));
}

QString GetProductVersionText() { return FormatVersionText(QString::fromLatin1(kProductVersion)); }

QString GetFileVersionText() { return FormatVersionText(QString::fromLatin1(kFileVersion)); }

void SetStatusText(const QString& text) {
    if (MdiFrame* frame = TheFrame()) frame->Status()->SetMessage(text);
}

void SetViewPanes(const QString& zoom, const QString& position, const QString& size) {
    if (MdiFrame* frame = TheFrame()) frame->Status()->SetViewPanes(zoom, position, size);
}

// Answers what the pane shows at the moment, which is a menu help text while one is displayed, not
// necessarily the last SetStatusText.
QString StatusText() { return TheFrame() != nullptr ? TheFrame()->Status()->PaneText() : QString(); }

// The first six characters of the class name, compared case-sensitively.
void RefreshToolbar() {
    MdiFrame* frame = TheFrame();
    if (frame == nullptr) return;
    ChildWindow* child = frame->ActiveChild();
    const bool mapActive = child != nullptr && child->ClassName().left(6) == QLatin1String("OneMap");
    // Uses the stored count, so CountChildWindows() has to run first when the set of windows has
    // changed.
    frame->Toolbar()->Refresh(mapActive, frame->WindowCount());
    frame->Toolbar()->RefreshUndoRedo(child);
}

void SetToolButtons(int tool) {
    if (MdiFrame* frame = TheFrame()) frame->Toolbar()->SetToolButtons(tool);
}

int ShowDialogView(QDialog* view) {
    if (view == nullptr) return 0;
    const int result = CurrentPrompts().RunDialog(*view);
    // -1 is the answer for a dialog that could not be shown. It is turned into the message below
    // and 0, so callers do not see -1.
    if (result != -1) return result;
    MessageBoxRequest request;
    request.text = QStringLiteral("Unable to display view");
    request.caption = QStringLiteral("System Error");
    request.icon = PromptIcon::Error;
    request.systemModal = true;
    CurrentPrompts().MessageBox(request);
    return 0;
}
