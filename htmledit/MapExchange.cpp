#include "htmledit/MapExchange.h"

#include <algorithm>
#include <memory>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include "htmledit/HtmlMapOpener.h"
#include "htmledit/PageEditing.h"
#include "htmledit/PageWriteBack.h"
#include "htmledit/SystemClipboard.h"
#include "htmledit/TextFileIo.h"
#include "htmledit/TextWindow.h"
#include "model/AppSettings.h"
#include "model/FileNameOf.h"
#include "model/HtmlMapReader.h"
#include "model/HtmlMapWriter.h"
#include "model/ImageMap.h"
#include "model/MapWriteBack.h"
#include "workspace/MapChild.h"
#include "workspace/Prompts.h"
#include "workspace/Workspace.h"

namespace {

// The pauses between the steps of "File". The steps are all on this thread and bringing a window
// to the front is immediate, so a short pause keeps the order and lets the user see the text
// window come up before its text changes.
constexpr int kExchangeStepMs = 100;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The text window of the exchange while it is open and still the one the map window is linked
// to; none otherwise.
TextWindow* StillLinked(const QPointer<TextWindow>& textWindow, const MapChild& mapWindow)
{
    if (!textWindow || textWindow->IsBeingDestroyed() || mapWindow.LinkedTextWindow() != textWindow.data())
        return nullptr;
    return textWindow.data();
}

void TitleWithHtmlFile(MapChild& mapWindow, const ImageMap& map)
{
    mapWindow.SetTitle(Text(MapWindowTitle(map)));
    mapWindow.repaint();
}

QString PasteRequest(const std::string& path)
{
    return QCoreApplication::translate("MapExchange",
                                       "Please paste (control-v) the map data into the window <%1>")
        .arg(Text(FileNameOf(path, true)));
}

bool HasAreas(MapChild& mapWindow, const ImageMap& map)
{
    if (map.AreaCount() > 0)
        return true;
    mapWindow.Desk().SetStatusText(QCoreApplication::translate("MapExchange", "No Selection Areas"));
    return false;
}

// The map onto the clipboard in the style of page (PageStyle; the chosen style for an empty one);
// the window's title then shows the map as written.
bool CopyToClipboardFor(MapChild& mapWindow, ImageMap& map, bool withHeader, std::string_view page)
{
    SystemClipboard clipboard;
    HtmlStyle style = HtmlStyleFromNumber(appSettings.htmlStyle);
    if (!page.empty())
        style = PageStyle(ScanPageMaps(page).spelling, style);
    const bool copied = CopyMapToClipboard(map, withHeader, clipboard, style);
    mapWindow.RefreshChangedMark();
    return copied;
}

// The map of mapWindow onto the clipboard. A map on its way into a page's text (into) is spelt as
// that page spells its tags, since it may go in there at the caret as this text.
bool CopyToClipboard(MapChild& mapWindow, ImageMap& map, bool withHeader, TextWindow* into = nullptr)
{
    std::string page;
    if (into != nullptr && into->Edit() != nullptr)
        page = DocumentText(*into->Edit());
    return CopyToClipboardFor(mapWindow, map, withHeader, page);
}

// Calls the caller's saved once, whatever road the save takes: a step that never runs (its window
// went) answers false as it is dropped.
class SaveEnd {
public:
    explicit SaveEnd(std::function<void(bool)> saved) : saved_(std::move(saved)) {}
    SaveEnd(const SaveEnd&) = delete;
    SaveEnd& operator=(const SaveEnd&) = delete;
    ~SaveEnd() { Say(false); }
    void Say(bool saved)
    {
        std::function<void(bool)> once = std::move(saved_);
        saved_ = nullptr;
        if (once)
            once(saved);
    }

private:
    std::function<void(bool)> saved_;
};
using SharedSaveEnd = std::shared_ptr<SaveEnd>;

// The third step: the paste, once the block is selected, queued to the text window. The save is
// over once the text window has handled the paste, which is queued behind it.
void PasteStep(const QPointer<MapChild>& mapWindow, const QPointer<TextWindow>& textWindow, SharedSaveEnd end)
{
    if (!mapWindow || mapWindow->IsBeingDestroyed() || mapWindow->OwnedMap() == nullptr)
        return;
    TextWindow* text = StillLinked(textWindow, *mapWindow);
    if (text == nullptr)
        return;
    QMetaObject::invokeMethod(
        text, [text] { text->PasteLinkedMap(); }, Qt::QueuedConnection);
    QTimer::singleShot(0, text, [mapWindow, end] {
        end->Say(mapWindow && mapWindow->OwnedMap() != nullptr &&
                 !mapWindow->OwnedMap()->changedSinceWritten);
    });
}

// The second step: the copy and the selection of the old block, once the text window is in front.
void SelectStep(const QPointer<MapChild>& mapWindow, const QPointer<TextWindow>& textWindow,
                SharedSaveEnd end)
{
    if (!mapWindow || mapWindow->IsBeingDestroyed())
        return;
    ImageMap* map = mapWindow->OwnedMap();
    if (map == nullptr)
        return;
    // Every map with areas is copied, read from its page or not. Copying only maps read from the
    // page left a new map (or one whose picture was missing when the page was opened) pasting
    // whatever the clipboard held into the page, its own block never updated.
    if (CopyToClipboard(*mapWindow, *map, false, StillLinked(textWindow, *mapWindow)))
        map->replaceBlock = 1;
    if (TextWindow* text = StillLinked(textWindow, *mapWindow))
        text->SelectLinkedMapBlock();
    QTimer::singleShot(kExchangeStepMs, mapWindow.data(),
                       [mapWindow, textWindow, end] { PasteStep(mapWindow, textWindow, end); });
}

}  // namespace

void SaveMapToClipboard(MapChild& mapWindow, ImageMap& map)
{
    if (!HasAreas(mapWindow, map))
        return;
    CopyToClipboard(mapWindow, map, true);
}

void SaveMapToFile(MapChild& mapWindow, ImageMap& map, std::function<void(bool)> saved)
{
    const auto end = std::make_shared<SaveEnd>(std::move(saved));
    if (!HasAreas(mapWindow, map))
        return;
    Workspace& workspace = mapWindow.Desk();

    // A map without a file has no text window.
    if (auto* tw = qobject_cast<TextWindow*>(workspace.TextWindowOfPage(map.htmlFile))) {
        mapWindow.LinkTextWindow(tw);
        workspace.BringToFront(*tw, false);
        tw->LinkForExchange(mapWindow);
        const QPointer<MapChild> guard(&mapWindow);
        const QPointer<TextWindow> text(tw);
        QTimer::singleShot(kExchangeStepMs, &mapWindow, [guard, text, end] { SelectStep(guard, text, end); });
        return;
    }

    map.newTextMode = NewTextMode::BuildNewPage;
    const std::optional<std::string> chosen = SaveHtmlFileDialog(&mapWindow, std::string(), false);
    if (!chosen)
        return;

    if (auto* tw2 = qobject_cast<TextWindow*>(workspace.TextWindowOfPage(*chosen))) {
        mapWindow.LinkTextWindow(tw2);
        map.SetHtmlFile(*chosen);
        workspace.BringToFront(*tw2, false);
        CopyToClipboard(mapWindow, map, true, tw2);
        TitleWithHtmlFile(mapWindow, map);
        tw2->LinkForExchange(mapWindow);
        CurrentPrompts().MessageBox(&mapWindow, PasteRequest(*chosen),
                                    QCoreApplication::translate("MapExchange", "New Map Save"));
        return;
    }

    const bool exists = QFileInfo::exists(Text(*chosen));
    map.SetHtmlFile(*chosen);
    if (exists)
        map.newTextMode = NewTextMode::LoadAndAskToPaste;
    // The title names the page, now that the map has one. The new text window links itself to
    // this window.
    TitleWithHtmlFile(mapWindow, map);
    TextChild* opened = workspace.OpenTextWindow(&map, false);
    // An existing file waits for the user to paste the map, which is on the clipboard before the
    // window asks (it asks once the event loop is back), spelt as the page the window read spells
    // its tags. A new page holds the map now.
    if (exists)
        CopyToClipboard(mapWindow, map, true, qobject_cast<TextWindow*>(opened));
    end->Say(opened != nullptr && !exists && !map.changedSinceWritten);
}

void SelectMapBlock(TextWindow& textWindow)
{
    ImageMap* map = textWindow.LinkedMap();
    QPlainTextEdit* edit = textWindow.Edit();
    if (map == nullptr || edit == nullptr)
        return;
    edit->setFocus();
    SelectElementOfMap(textWindow, *map);
}

namespace {

bool AutoSaveHtml(const TextWindowRecord& record)
{
    return record.settings != nullptr && record.settings->autoSaveHtml;
}

}  // namespace

std::vector<MapChild*> WriteMapsInOnClose(TextWindow& textWindow)
{
    std::vector<MapChild*> kept;
    TextWindowRecord* record = textWindow.Record();
    if (record == nullptr || !AutoSaveHtml(*record))
        return kept;
    const QList<MapChild*> windows = textWindow.Desk().MapWindowsOfPage(record->path);
    std::vector<MapChild*> notFound;
    int written = WriteMapsIntoText(textWindow, windows, notFound, kept);
    // A map the page holds no element for goes in at the caret, as the clipboard text. One whose
    // text could not reach the clipboard is not pasted: the paste would put whatever the
    // clipboard held into the page.
    for (MapChild* mapWindow : notFound) {
        ImageMap* map = mapWindow->OwnedMap();
        if (map == nullptr || !CopyToClipboard(*mapWindow, *map, false, &textWindow))
            continue;
        textWindow.LinkMapWindow(mapWindow);
        textWindow.ScrollToStartWithoutSelection();
        const size_t at = CaretOffset(textWindow);
        textWindow.PasteMapText();
        AdoptPastedMap(textWindow, *map, at);
        EmptyClipboard();
        ++written;
    }
    textWindow.LinkMapWindow(nullptr);
    // The flag stays set until the save clears it, so a save that fails still leaves the text
    // marked modified and the window asks before it goes. Maps that changed nothing write nothing:
    // the file keeps its bytes and its time.
    if (written > 0)
        textWindow.SaveAndReport(record->path);
    return kept;
}

void ClosingExchange(TextWindow& textWindow)
{
    TextWindowRecord* record = textWindow.Record();
    if (record == nullptr)
        return;
    const std::vector<MapChild*> kept = WriteMapsInOnClose(textWindow);
    textWindow.LinkMapWindow(nullptr);
    for (MapChild* mapWindow : textWindow.Desk().MapWindowsOfPage(record->path)) {
        // A new map the user would not put over the page's map of its name stays open.
        if (std::find(kept.begin(), kept.end(), mapWindow) == kept.end())
            mapWindow->DestroyWindow();
    }
}

namespace {

// A map drawn on since it was last written loses that work with its window: the user is asked
// over the window whether it goes all the same.
bool KeepsUnwrittenChanges(MapChild& mapWindow)
{
    const ImageMap* map = mapWindow.OwnedMap();
    if (map == nullptr || !map->changedSinceWritten)
        return false;
    mapWindow.Desk().BringToFront(mapWindow, true);
    const QString name = map->name.empty() ? mapWindow.Title() : QString::fromStdString(map->name);
    const PromptAnswer answer = CurrentPrompts().MessageBox(
        &mapWindow,
        QCoreApplication::translate("MapExchange",
                                    "The changes to map %1 are not in the page yet and are lost when it is "
                                    "reloaded. Reload it all the same?")
            .arg(name),
        QCoreApplication::translate("MapExchange", "Map Reload"), PromptButtons::YesNo, PromptIcon::Question);
    return answer != PromptAnswer::Yes;
}

}  // namespace

void ReloadMaps(TextWindow& textWindow)
{
    TextWindowRecord* record = textWindow.Record();
    if (record == nullptr)
        return;
    const std::string path = record->path;
    // An unchanged text is the file as it stands: it is not written again.
    if (!path.empty() && textWindow.IsModified())
        textWindow.SaveAndReport(path);
    // The title must not keep a "*" the save has just made untrue.
    textWindow.RefreshTitle();

    const PromptAnswer answer = CurrentPrompts().MessageBox(
        &textWindow, QCoreApplication::translate("MapExchange", "Do you wish to Reload ALL maps?"),
        QCoreApplication::translate("MapExchange", "Map Reload"), PromptButtons::YesNo, PromptIcon::Question);
    if (answer == PromptAnswer::Yes) {
        textWindow.LinkMapWindow(nullptr);
        for (MapChild* mapWindow : textWindow.Desk().MapWindowsOfPage(path)) {
            // A window kept open is not opened a second time by the reload.
            if (KeepsUnwrittenChanges(*mapWindow))
                continue;
            mapWindow->DestroyWindow();
        }
    }
    ReloadMapWindowsFromFile(textWindow.Desk(), path, textWindow.Desk().FrameWidget());
}
