#include "htmledit/MapExchange.h"

#include <algorithm>
#include <memory>

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include "app/ChildWindow.h"
#include "app/Prompts.h"
#include "app/Shell.h"
#include "htmledit/HtmlMapOpener.h"
#include "htmledit/PageWriteBack.h"
#include "htmledit/SystemClipboard.h"
#include "htmledit/TextFileIo.h"
#include "htmledit/TextWindow.h"
#include "model/AppSettings.h"
#include "model/FileNameOf.h"
#include "model/HtmlMapReader.h"
#include "model/HtmlMapWriter.h"
#include "model/ImageMap.h"

namespace {

// The pauses between the steps of "File" (timers 501 and 502 of the map window). The steps are
// all on this thread and bringing a window to the front is immediate, so a short pause keeps the
// order and lets the user see the text window come up before its text changes.
constexpr int kExchangeStepMs = 100;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// window itself while it is an open child, none once it has gone (it is compared, not followed).
ChildWindow* OpenChild(const ChildWindow* window) {
    if (window == nullptr) return nullptr;
    for (ChildWindow* child : ChildWindows()) {
        if (child == window && !child->IsBeingDestroyed()) return child;
    }
    return nullptr;
}

void BringToFront(ChildWindow& window) {
    if (QMdiSubWindow* sub = window.SubWindow()) {
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
        sub->raise();
    }
}

void TitleWithHtmlFile(ChildWindow& mapWindow, const ImageMap& map) {
    mapWindow.SetTitle(Text(MapWindowTitle(map)));
    mapWindow.repaint();
}

QString PasteRequest(const std::string& path) {
    return QStringLiteral("Please paste (control-v) the map data into the window <%1>")
        .arg(Text(FileNameOf(path, true)));
}

bool HasAreas(const ImageMap& map) {
    if (map.AreaCount() > 0) return true;
    SetStatusText(QStringLiteral("No Selection Areas"));
    return false;
}

bool CopyToClipboard(ImageMap& map, bool withHeader) {
    SystemClipboard clipboard;
    const bool copied = CopyMapToClipboard(map, withHeader, clipboard, HtmlStyleFromNumber(appSettings.htmlStyle));
    ShowWrittenState(map);
    return copied;
}

// Calls the caller's saved once, whatever road the save takes: a step that never runs (its window
// went) answers false as it is dropped.
class SaveEnd {
public:
    explicit SaveEnd(std::function<void(bool)> saved) : saved_(std::move(saved)) {}
    SaveEnd(const SaveEnd&) = delete;
    SaveEnd& operator=(const SaveEnd&) = delete;
    ~SaveEnd() { Say(false); }
    void Say(bool saved) {
        std::function<void(bool)> once = std::move(saved_);
        saved_ = nullptr;
        if (once) once(saved);
    }

private:
    std::function<void(bool)> saved_;
};
using SharedSaveEnd = std::shared_ptr<SaveEnd>;

// Timer 502: the paste, once the block is selected. The save is over once the text window has
// handled the paste, which is queued behind it.
void PasteStep(QPointer<ChildWindow> mapWindow, SharedSaveEnd end) {
    if (!mapWindow || mapWindow->IsBeingDestroyed() || mapWindow->OwnedMap() == nullptr) return;
    ChildWindow* textWindow = OpenChild(mapWindow->OwnedMap()->textWindow);
    if (textWindow == nullptr) return;
    PostMessage(textWindow, UM_PASTEMAPTEXT);
    QTimer::singleShot(0, textWindow, [mapWindow, end] {
        end->Say(mapWindow && mapWindow->OwnedMap() != nullptr && !mapWindow->OwnedMap()->changedSinceWritten);
    });
}

// Timer 501: the copy and the selection of the old block, once the text window is in front.
void SelectStep(QPointer<ChildWindow> mapWindow, SharedSaveEnd end) {
    if (!mapWindow || mapWindow->IsBeingDestroyed()) return;
    ImageMap* map = mapWindow->OwnedMap();
    if (map == nullptr) return;
    // Every map with areas is copied, read from its page or not. Copying only maps read from the
    // page left a new map (or one whose picture was missing when the page was opened) pasting
    // whatever the clipboard held into the page, its own block never updated.
    if (CopyToClipboard(*map, false)) map->replaceBlock = 1;
    SendMessage(OpenChild(map->textWindow), UM_SENDMAPTOTEXT);
    QTimer::singleShot(kExchangeStepMs, mapWindow.data(), [mapWindow, end] { PasteStep(mapWindow, end); });
}

}  // namespace

void SaveMapToClipboard(ChildWindow&, ImageMap& map) {
    if (!HasAreas(map)) return;
    CopyToClipboard(map, true);
}

void SaveMapToFile(ChildWindow& mapWindow, ImageMap& map, std::function<void(bool)> saved) {
    const auto end = std::make_shared<SaveEnd>(std::move(saved));
    if (!HasAreas(map)) return;

    // A map without a file has no text window, whatever a text window without a file is titled.
    if (ChildWindow* tw = map.htmlFile.empty() ? nullptr : FindChildByTitle("EditHtm", map.htmlFile)) {
        map.textWindow = tw;
        BringToFront(*tw);
        SendMessage(tw, UM_LINKTEXTWINDOW, 0, reinterpret_cast<LParam>(&map));
        QPointer<ChildWindow> guard(&mapWindow);
        QTimer::singleShot(kExchangeStepMs, &mapWindow, [guard, end] { SelectStep(guard, end); });
        return;
    }

    map.newTextMode = NewTextMode::BuildNewPage;
    const std::optional<std::string> chosen = SaveHtmlFileDialog(&mapWindow, std::string(), false);
    if (!chosen) return;

    if (ChildWindow* tw2 = FindChildByTitle("EditHtm", *chosen)) {
        map.textWindow = tw2;
        map.SetHtmlFile(*chosen);
        BringToFront(*tw2);
        CopyToClipboard(map, true);
        TitleWithHtmlFile(mapWindow, map);
        SendMessage(tw2, UM_LINKTEXTWINDOW, 0, reinterpret_cast<LParam>(&map));
        CurrentPrompts().MessageBox(&mapWindow, PasteRequest(*chosen), QStringLiteral("New Map Save"));
        return;
    }

    const bool exists = QFileInfo::exists(Text(*chosen));
    map.SetHtmlFile(*chosen);
    if (exists) {
        map.newTextMode = NewTextMode::LoadAndAskToPaste;
        CopyToClipboard(map, true);
    }
    // The title the map reader and Re-Load look for, now that the map has a file.
    TitleWithHtmlFile(mapWindow, map);
    const bool opened = CreateTextWindow(&map, false) != nullptr;
    // A new page holds the map now; an existing file waits for the user to paste it.
    end->Say(opened && !exists && !map.changedSinceWritten);
}

std::vector<ChildWindow*> MapWindowsOfFile(const std::string& path) {
    std::vector<ChildWindow*> found;
    if (path.empty()) return found;
    const QString file = Text(path);
    for (ChildWindow* child : ChildWindows()) {
        if (child->IsBeingDestroyed() || !child->IsMapWindow()) continue;
        const ImageMap* map = child->OwnedMap();
        if (map != nullptr && Text(map->htmlFile).compare(file, Qt::CaseInsensitive) == 0) {
            found.push_back(child);
        }
    }
    return found;
}

void SelectMapBlock(TextWindow& textWindow) {
    ImageMap* map = textWindow.LinkedMap();
    QPlainTextEdit* edit = textWindow.Edit();
    if (map == nullptr || edit == nullptr) return;
    edit->setFocus();
    SelectElementOfMap(textWindow, *map);
}

namespace {

bool AutoSaveHtml(const TextWindowRecord& record) {
    return record.settings != nullptr && record.settings->autoSaveHtml;
}

}  // namespace

namespace {

std::vector<ImageMap*> MapsOf(const std::vector<ChildWindow*>& windows) {
    std::vector<ImageMap*> maps;
    for (ChildWindow* window : windows) {
        if (ImageMap* map = window->OwnedMap()) maps.push_back(map);
    }
    return maps;
}

}  // namespace

std::vector<ChildWindow*> WriteMapsInOnClose(TextWindow& textWindow) {
    std::vector<ChildWindow*> kept;
    TextWindowRecord* record = textWindow.Record();
    if (record == nullptr || !AutoSaveHtml(*record)) return kept;
    const std::vector<ChildWindow*> windows = MapWindowsOfFile(record->path);
    std::vector<ImageMap*> notFound;
    std::vector<ImageMap*> declined;
    int written = WriteMapsIntoText(textWindow, MapsOf(windows), notFound, declined);
    // A map the page holds no element for goes in at the caret, as the clipboard text. One whose
    // text could not reach the clipboard is not pasted: the paste would put whatever the
    // clipboard held into the page.
    for (ImageMap* map : notFound) {
        if (!CopyToClipboard(*map, false)) continue;
        record->map = map;
        textWindow.ScrollToStartWithoutSelection();
        const size_t at = CaretOffset(textWindow);
        textWindow.PasteMapText();
        AdoptPastedMap(textWindow, *map, at);
        EmptyClipboard();
        ++written;
    }
    record->pastedCount += written;
    record->map = nullptr;
    for (ChildWindow* window : windows) {
        if (std::find(declined.begin(), declined.end(), window->OwnedMap()) != declined.end()) kept.push_back(window);
    }
    // The flag stays set until the save clears it, so a save that fails still leaves the text
    // marked modified and the window asks before it goes. Maps that changed nothing write nothing:
    // the file keeps its bytes and its time.
    if (written > 0) textWindow.SaveAndReport(record->path);
    return kept;
}

void ClosingExchange(TextWindow& textWindow) {
    TextWindowRecord* record = textWindow.Record();
    if (record == nullptr) return;
    const std::vector<ChildWindow*> kept = WriteMapsInOnClose(textWindow);
    record->map = nullptr;
    for (ChildWindow* mapWindow : MapWindowsOfFile(record->path)) {
        // A new map the user would not put over the page's map of its name stays open.
        if (std::find(kept.begin(), kept.end(), mapWindow) == kept.end()) mapWindow->DestroyWindow();
    }
}

void UnlinkMapWindows(TextWindow& textWindow) {
    const std::string path = textWindow.Path();
    for (ChildWindow* child : ChildWindows()) {
        ImageMap* map = child->OwnedMap();
        if (map == nullptr) continue;
        const bool sameFile = !path.empty() && Text(map->htmlFile).compare(Text(path), Qt::CaseInsensitive) == 0;
        // Also a map linked while the window showed another file (before a Save As).
        if (sameFile || map->textWindow == &textWindow) map->textWindow = nullptr;
    }
}

void ReloadMaps(TextWindow& textWindow) {
    TextWindowRecord* record = textWindow.Record();
    if (record == nullptr) return;
    const std::string path = record->path;
    // An unchanged text is the file as it stands: it is not written again.
    if (!path.empty() && textWindow.IsModified()) textWindow.SaveAndReport(path);
    // The map windows about to open find the text window of their page by its title, which must
    // not keep a "*" the save has just made untrue.
    textWindow.RefreshTitle();

    const PromptAnswer answer = CurrentPrompts().MessageBox(
        &textWindow, QStringLiteral("Do you wish to Reload ALL maps?"), QStringLiteral("Map Reload"),
        PromptButtons::YesNo, PromptIcon::Question);
    if (answer == PromptAnswer::Yes) {
        record->map = nullptr;
        for (ChildWindow* mapWindow : MapWindowsOfFile(path)) mapWindow->DestroyWindow();
    }
    ReloadMapWindowsFromFile(path, FrameWindow());
}
