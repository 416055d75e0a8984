#include "workspace/ChildWindow.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "workspace/Workspace.h"

ChildWindow::ChildWindow(Workspace& workspace, QWidget* parent) : QWidget(parent), workspace_(workspace)
{
}

ChildWindow::~ChildWindow() = default;

void ChildWindow::HandleCommand(int, int)
{
}

void ChildWindow::ActivationChanged(bool active)
{
    if (active)
        workspace_.RefreshToolbar();
}

bool ChildWindow::CloseRequested()
{
    return true;
}

QList<ChildWindow*> ChildWindow::WindowsClosingWithIt() const
{
    return {};
}

bool ChildWindow::WritesItsMapsAsItCloses() const
{
    return false;
}

void ChildWindow::SaveMapBeforeClose(std::function<void(bool)> saved)
{
    saved(false);
}

void ChildWindow::RequestClose()
{
    if (!destroying_)
        workspace_.CloseWindow(*this);
}

void ChildWindow::WindowDestroying()
{
}

std::optional<CommandShown> ChildWindow::ShownCommand(int) const
{
    return std::nullopt;
}

int ChildWindow::CountedWindows() const
{
    return 1;
}

QMdiSubWindow* ChildWindow::SubWindow() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

QString ChildWindow::Title() const
{
    return title_;
}

void ChildWindow::SetTitle(const QString& title)
{
    title_ = title;
    ShowTitle();
}

QString ChildWindow::ShownTitle() const
{
    return changedMark_ ? title_ + QLatin1Char('*') : title_;
}

void ChildWindow::SetChangedMark(bool changed)
{
    if (changed == changedMark_)
        return;
    changedMark_ = changed;
    ShowTitle();
}

// A title here is literal text (a text window marks changes with a plain "*"), while Qt reads
// "[*]" in a window title as the place of the modified mark; "[*][*]" shows one literal "[*]".
void ChildWindow::ShowTitle()
{
    QString escaped = ShownTitle();
    escaped.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(escaped);
}

void ChildWindow::Minimize()
{
    QMdiSubWindow* sub = SubWindow();
    if (sub == nullptr) {
        showMinimized();
        return;
    }
    QMdiArea* area = sub->mdiArea();
    const bool wasActive = area != nullptr && area->activeSubWindow() == sub;
    sub->showMinimized();
    if (!wasActive)
        return;
    // A minimised child hands activation to the next window below it that is not minimised, as an
    // MDI child does; Qt would keep the icon active, and the menu and tool buttons would go to it.
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (*it != sub && !(*it)->isMinimized()) {
            area->setActiveSubWindow(*it);
            break;
        }
    }
}

bool ChildWindow::IsMinimized() const
{
    if (QMdiSubWindow* sub = SubWindow())
        return sub->isMinimized();
    return isMinimized();
}

void ChildWindow::DestroyWindow()
{
    if (destroying_)
        return;
    destroying_ = true;
    WindowDestroying();
    QMdiSubWindow* sub = SubWindow();
    if (sub != nullptr) {
        // Out of the area by a move to another widget of the same window (the area lets go of a
        // sub-window that leaves it): taken out of the window altogether, Qt would walk the focus
        // order of every widget in it, each time, and Close All of many windows would cost the
        // square of their number.
        // A sub-window measures its title again for every part of its frame as it hides and as it
        // changes parent; going away, it needs none (the window's own title stays for those who
        // ask it).
        sub->setWindowTitle(QString());
        // A sub-window leaving sets the frame's modified mark off as it hides and again as it
        // changes parent, each time having the window system write the frame's title anew. One
        // that is not maximised has nothing of its own on the frame to take back: for that moment
        // the frame counts as one that draws maximised title bars itself, which skips the writes.
        QWidget* frame = sub->window();
        const bool skipMark =
            frame != sub && !sub->isMaximized() && !frame->testAttribute(Qt::WA_CanHostQMdiSubWindowTitleBar);
        if (skipMark)
            frame->setAttribute(Qt::WA_CanHostQMdiSubWindowTitleBar, true);
        sub->hide();
        if (QMdiArea* area = sub->mdiArea(); area != nullptr && area->window() != area)
            sub->setParent(area->window());
        else if (area != nullptr)
            area->removeSubWindow(sub);
        if (skipMark)
            frame->setAttribute(Qt::WA_CanHostQMdiSubWindowTitleBar, false);
        sub->deleteLater();
    } else {
        hide();
        deleteLater();
    }
}

void ChildWindow::closeEvent(QCloseEvent* event)
{
    // The sub-window must not close (and delete) itself behind DestroyWindow's back.
    event->ignore();
    RequestClose();
}
