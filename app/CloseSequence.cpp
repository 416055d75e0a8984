#include "app/CloseSequence.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <algorithm>
#include <memory>

#include "model/ClosePlan.h"
#include "model/ImageMap.h"
#include "workspace/MapChild.h"
#include "workspace/Prompts.h"
#include "workspace/WindowBatch.h"
#include "workspace/Workspace.h"

namespace {

using Windows = QList<QPointer<ChildWindow>>;

bool Holds(const Windows& windows, const ChildWindow* window)
{
    return std::any_of(windows.begin(), windows.end(),
                       [window](const QPointer<ChildWindow>& w) { return w == window; });
}

// The question is asked over the map it is about, so the user sees which one.
PromptAnswer AskToSaveMap(ChildWindow& window, const ImageMap& map)
{
    window.Desk().BringToFront(window, true);
    const QString name = map.name.empty() ? window.Title() : QString::fromStdString(map.name);
    return CurrentPrompts().MessageBox(
        &window, QCoreApplication::translate("CloseSequence", "Save changes to map %1?").arg(name),
        QStringLiteral("Zonewright"), PromptButtons::YesNoCancel, PromptIcon::Question);
}

class CloseSequence {
public:
    CloseSequence(Workspace& workspace, const QList<ChildWindow*>& windows, bool everyChild,
                  std::function<void(bool)> ended)
        : workspace_(workspace), everyChild_(everyChild), ended_(std::move(ended))
    {
        for (ChildWindow* window : windows)
            roots_ << window;
    }

    // Takes the steps until the windows are closed, the user cancels or a save is to be waited for.
    CloseOutcome Run();
    // The save of mapWindow's map ended well: a page it was written into is asked again.
    CloseOutcome AfterSave(const QPointer<ChildWindow>& mapWindow);
    void End(bool closed)
    {
        if (ended_)
            ended_(closed);
    }

private:
    // The windows the close takes now, each once: those given (or every child, in the order of the
    // MDI area), then those closing with them.
    QList<ChildWindow*> Closing() const;

    Workspace& workspace_;
    Windows roots_;
    bool everyChild_;
    std::function<void(bool)> ended_;
    Windows answeredNo_;
    Windows prepared_;
};

// The one close that waits for a save, if any. While it waits no other close starts: a second one
// could close the map window whose save is still on its way into the page.
std::unique_ptr<CloseSequence> waiting;

void ResumeAfterSave(bool saved, const QPointer<ChildWindow>& mapWindow)
{
    if (!waiting)
        return;
    std::unique_ptr<CloseSequence> sequence = std::move(waiting);
    const CloseOutcome outcome = saved ? sequence->AfterSave(mapWindow) : CloseOutcome::Kept;
    if (outcome == CloseOutcome::Waiting) {
        waiting = std::move(sequence);
        return;
    }
    sequence->End(outcome == CloseOutcome::Closed);
}

QList<ChildWindow*> CloseSequence::Closing() const
{
    QList<ChildWindow*> closing;
    QSet<ChildWindow*> taken;
    const auto add = [&closing, &taken](ChildWindow* window) {
        if (window == nullptr || window->IsBeingDestroyed() || taken.contains(window))
            return;
        taken.insert(window);
        closing << window;
    };
    if (everyChild_) {
        for (ChildWindow* child : workspace_.Windows())
            add(child);
    } else {
        for (const QPointer<ChildWindow>& root : roots_)
            add(root.data());
    }
    for (qsizetype i = 0; i < closing.size(); ++i) {
        for (ChildWindow* follower : closing[i]->WindowsClosingWithIt())
            add(follower);
    }
    return closing;
}

CloseOutcome CloseSequence::Run()
{
    for (;;) {
        QList<MapChild*> maps;
        QList<ChildWindow*> pages;
        QList<ChildWindow*> others;  // map windows without a map: nothing to ask
        for (ChildWindow* window : Closing()) {
            auto* mapWindow = qobject_cast<MapChild*>(window);
            if (mapWindow == nullptr)
                pages << window;
            else if (mapWindow->OwnedMap() != nullptr)
                maps << mapWindow;
            else
                others << window;
        }

        std::vector<ClosingPage> plannedPages;
        for (ChildWindow* page : pages)
            plannedPages.push_back(ClosingPage{Holds(prepared_, page)});
        // Asked once for each page, not once for each of its maps: a page may have thousands.
        std::vector<QSet<ChildWindow*>> writtenByPage;
        for (ChildWindow* page : pages) {
            QSet<ChildWindow*> written;
            if (page->WritesItsMapsAsItCloses())
                for (ChildWindow* follower : page->WindowsClosingWithIt())
                    written.insert(follower);
            writtenByPage.push_back(std::move(written));
        }
        std::vector<ClosingMap> plannedMaps;
        for (MapChild* window : maps) {
            const ImageMap& map = *window->OwnedMap();
            ClosingMap planned;
            planned.changed = map.changedSinceWritten;
            planned.hasAreas = map.AreaCount() > 0;
            planned.answeredNo = Holds(answeredNo_, window);
            for (size_t p = 0; p < writtenByPage.size(); ++p) {
                if (writtenByPage[p].contains(window))
                    planned.writtenBy = p;
            }
            plannedMaps.push_back(planned);
        }

        const CloseStep step = NextCloseStep(plannedMaps, plannedPages);
        if (step.kind == CloseStep::Kind::CloseAll) {
            // Text windows first: one destroyed without its exchange having run still finds the
            // map windows of its page. As one batch, the area left by many windows measures
            // what stays once.
            const WindowBatch batch(workspace_);
            for (ChildWindow* window : pages)
                window->DestroyWindow();
            for (ChildWindow* window : maps)
                window->DestroyWindow();
            for (ChildWindow* window : others)
                window->DestroyWindow();
            return CloseOutcome::Closed;
        }
        if (step.kind == CloseStep::Kind::PreparePage) {
            ChildWindow* page = pages[qsizetype(step.index)];
            if (!page->CloseRequested())
                return CloseOutcome::Kept;
            prepared_ << page;
            continue;
        }
        MapChild* window = maps[qsizetype(step.index)];
        const PromptAnswer answer = AskToSaveMap(*window, *window->OwnedMap());
        if (answer == PromptAnswer::No) {
            answeredNo_ << window;
            continue;
        }
        if (answer != PromptAnswer::Yes)
            return CloseOutcome::Kept;
        // The save may end at once or after its queued steps; either way the close goes on from
        // the event loop, once the save is over.
        const QPointer<ChildWindow> guarded(window);
        window->SaveMapBeforeClose([guarded](bool saved) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [saved, guarded] { ResumeAfterSave(saved, guarded); },
                Qt::QueuedConnection);
        });
        return CloseOutcome::Waiting;
    }
}

CloseOutcome CloseSequence::AfterSave(const QPointer<ChildWindow>& mapWindow)
{
    for (qsizetype i = prepared_.size() - 1; i >= 0; --i) {
        ChildWindow* page = prepared_[i].data();
        if (page == nullptr || (mapWindow && page->WindowsClosingWithIt().contains(mapWindow.data())))
            prepared_.removeAt(i);
    }
    return Run();
}

}  // namespace

CloseOutcome CloseWindows(Workspace& workspace, const QList<ChildWindow*>& windows, bool everyChild,
                          std::function<void(bool)> ended)
{
    if (waiting)
        return CloseOutcome::Kept;
    auto sequence = std::make_unique<CloseSequence>(workspace, windows, everyChild, std::move(ended));
    const CloseOutcome outcome = sequence->Run();
    if (outcome == CloseOutcome::Waiting)
        waiting = std::move(sequence);
    return outcome;
}
