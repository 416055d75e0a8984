/*
 * Writes the maps of map windows back into the text of their page and ties each map to the element
 * that now holds it. A single map is written against a fresh copy and scan of the text. A batch is
 * planned on one copy first, and the maps the plan leaves over then go one by one, as the text has
 * changed by that time. Maps without an element are handed back to the caller, which can paste one
 * and then have AdoptPastedMap tie it to the pasted element.
 */
#include "htmledit/PageWriteBack.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "htmledit/PageEditing.h"
#include "htmledit/TextWindow.h"
#include "model/AppSettings.h"
#include "model/AreaTagParser.h"
#include "model/FileNameOf.h"
#include "model/HtmlMapWriter.h"
#include "model/ImageMap.h"
#include "model/MapWriteBack.h"
#include "model/Utf16Positions.h"
#include "workspace/MapChild.h"
#include "workspace/Prompts.h"

namespace {

// Read from the settings at each call, so a style changed in between applies from the next write
// on.
HtmlStyle Style()
{
    return HtmlStyleFromNumber(appSettings.htmlStyle);
}

bool AskToReplace(TextWindow& window, const ImageMap& map)
{
    const QString page = QString::fromStdString(FileNameOf(window.Path(), true));
    const PromptAnswer answer = CurrentPrompts().MessageBox(
        &window,
        QCoreApplication::translate("PageWriteBack", "%1 already has a map named %2. Replace it?")
            .arg(page, QString::fromStdString(map.name)),
        QCoreApplication::translate("PageWriteBack", "Save Map"), PromptButtons::YesNo, PromptIcon::Question);
    return answer == PromptAnswer::Yes;
}

// The edit for map, or none when the page holds no element of it. A map from elsewhere takes over
// the page's first map of its name, every AREA tag of which is then its to replace.
std::optional<MapWriteBack> EditFor(TextWindow& window, std::string_view text, const PageMaps& scan,
                                    ImageMap& map, bool& declined)
{
    declined = false;
    // A map that still has its own element in the page is written there without a question.
    if (const MapElement* element = ElementOfMap(scan, map))
        return WriteBackMap(text, scan, *element, map, Style());
    // A map read from a page whose element is gone is not matched by name, so it cannot take over
    // another map that happens to share the name.
    const MapElement* named = map.source.fromPage ? nullptr : scan.Find(map.name, 0);
    if (named == nullptr)
        return std::nullopt;
    const MapSource kept = map.source;
    const std::string keptBlockName = map.blockName;
    // The map is tied to the element before the edit is worked out, because WriteBackMap is given
    // the map as the owner of that element. A page map with three areas gives 0, 3 and true here.
    map.source = MapSource{0, named->areas.size(), true};
    map.blockName = std::string(named->name);
    MapWriteBack edit = WriteBackMap(text, scan, *named, map, Style());
    // The user is asked only when the edit would alter the text. A refusal puts both fields back,
    // so the map counts as one from elsewhere again and the question can come up at the next
    // write.
    if (edit.Changes(text) && !AskToReplace(window, map)) {
        map.source = kept;
        map.blockName = keptBlockName;
        declined = true;
        return std::nullopt;
    }
    return edit;
}

}  // namespace

// The way back from DocumentPosition: a caret behind a leading é is at position 1 and gives byte
// offset 2. With a selection its start counts, which is where a paste puts its text.
size_t CaretOffset(TextWindow& window)
{
    QPlainTextEdit* edit = window.Edit();
    if (edit == nullptr)
        return 0;
    const QTextCursor cursor = edit->textCursor();
    const std::string text = DocumentText(*edit);
    // The text's characters up to the caret, in UTF-8.
    return QString::fromStdString(text).left(cursor.selectionStart()).toStdString().size();
}

WriteInResult WriteMapIntoText(TextWindow& window, MapChild& mapWindow)
{
    QPlainTextEdit* edit = window.Edit();
    ImageMap* owned = mapWindow.OwnedMap();
    if (edit == nullptr || owned == nullptr)
        return WriteInResult::NotFound;
    ImageMap& map = *owned;
    // Text and scan are taken anew in each call, so maps can be written one after another although
    // every write shifts the offsets behind it.
    const std::string text = DocumentText(*edit);
    const PageMaps scan = ScanPageMaps(text);
    bool declined = false;
    const std::optional<MapWriteBack> written = EditFor(window, text, scan, map, declined);
    // EditFor answers none both for a refusal and for a missing element, so the flag has to be
    // looked at first; otherwise a refused map would be reported as not found and pasted in by the
    // caller.
    if (declined)
        return WriteInResult::Declined;
    if (!written)
        return WriteInResult::NotFound;
    const bool changes = written->Changes(text);
    if (changes)
        ReplaceInDocument(*edit, text, written->replaced, written->text);
    // Done for an unchanged text too: the page already holds the map as it stands, so the map is
    // tied to that element all the same.
    AdoptWrittenSource(map, *written);
    mapWindow.RefreshChangedMark();
    return changes ? WriteInResult::Written : WriteInResult::Unchanged;
}

int WriteFoundMapsIntoDocument(QPlainTextEdit& edit, const std::vector<ImageMap*>& maps,
                               std::vector<ImageMap*>& later)
{
    const std::string text = DocumentText(edit);
    Utf16Positions positions(text);
    int count = 0;
    // The planned spans all refer to the text as it was before the first edit. That works because
    // the edits run from the end to the start: replacing bytes 500 to 540 leaves a span at 100
    // where it was.
    for (const MapEdit& planned : PlanWriteBacks(text, maps, Style(), later)) {
        ReplaceInDocument(edit, text, positions, planned.written.replaced, planned.written.text);
        AdoptWrittenSource(*planned.map, planned.written);
        ++count;
    }
    return count;
}

int WriteMapsIntoText(TextWindow& window, const QList<MapChild*>& mapWindows,
                      std::vector<MapChild*>& notFound, std::vector<MapChild*>& declined)
{
    QPlainTextEdit* edit = window.Edit();
    if (edit == nullptr)
        return 0;
    std::vector<ImageMap*> maps;
    // The plan deals in maps only; this leads from a map it hands back to the window that owns it.
    std::unordered_map<const ImageMap*, MapChild*> windowOf;
    for (MapChild* mapWindow : mapWindows) {
        if (ImageMap* map = mapWindow->OwnedMap()) {
            maps.push_back(map);
            windowOf.emplace(map, mapWindow);
        }
    }
    std::vector<ImageMap*> later;  // maps of another page's name, and of nested elements
    int count = WriteFoundMapsIntoDocument(*edit, maps, later);
    // These run after the batch because each one reads the text again and may stop to ask the
    // user. A map that comes back Unchanged is neither counted nor put on a list.
    for (ImageMap* map : later) {
        MapChild* mapWindow = windowOf.at(map);
        const WriteInResult result = WriteMapIntoText(window, *mapWindow);
        if (result == WriteInResult::Written)
            ++count;
        if (result == WriteInResult::NotFound)
            notFound.push_back(mapWindow);
        if (result == WriteInResult::Declined)
            declined.push_back(mapWindow);
    }
    // The plan also counts a map the page already holds as it is as written.
    for (MapChild* mapWindow : mapWindows)
        mapWindow->RefreshChangedMark();
    return count;
}

void AdoptPastedMap(TextWindow& window, ImageMap& map, size_t pastedAt)
{
    QPlainTextEdit* edit = window.Edit();
    if (edit == nullptr)
        return;
    const std::string text = DocumentText(*edit);
    const PageMaps scan = ScanPageMaps(text);
    const std::string folded = FoldedName(map.name);
    for (const MapElement& element : scan.maps) {
        // Elements before the paste are passed over, so an earlier map of the same name is not
        // mistaken for the pasted one. pastedAt must therefore be the caret offset taken before
        // the paste.
        if (element.span.begin < pastedAt || FoldedName(element.name) != folded)
            continue;
        // The pasted element holds the writer's tag of each area, in order, spelt as the page
        // spells its tags (as the text for the paste was written).
        const HtmlStyle style = PageStyle(scan.spelling, Style());
        std::vector<std::string> tags;
        for (const MapArea& area : map.Areas())
            tags.push_back(FormatAreaTag(area, style).value_or(std::string()));
        map.SetAreaSourceTags(tags);
        map.blockName = map.name;
        // The element's own ordinal is used, not 0, since the page may hold another map of this
        // name further up.
        map.source = MapSource{element.ordinal, element.areas.size(), true};
        return;
    }
}

void SelectElementOfMap(TextWindow& window, const ImageMap& map)
{
    QPlainTextEdit* edit = window.Edit();
    if (edit == nullptr)
        return;
    const std::string text = DocumentText(*edit);
    const PageMaps scan = ScanPageMaps(text);
    const MapElement* element = ElementOfMap(scan, map);
    // The same fallback by name as in EditFor, again only for a map that was not read from a page.
    // When this finds nothing either, cursor and selection stay as they are.
    if (element == nullptr && !map.source.fromPage)
        element = scan.Find(map.name, 0);
    if (element != nullptr)
        SelectInDocument(*edit, text, element->span);
}
