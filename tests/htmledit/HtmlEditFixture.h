#pragma once
// A frame with its MDI area, the scripted prompts and a temporary folder for the pages the tests write.
// Map windows are stand-ins that own a map and do what a map window does toward its text window
// (link, ClipBoard, File, telling it when they go), so these tests see only the text window's side.

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "model/AppSettings.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"
#include "tests/support/ScriptedPrompts.h"
#include "workspace/MapChild.h"
#include "workspace/Prompts.h"

#include "app/MdiFrame.h"
#include "app/StatusLine.h"
#include "htmledit/MapExchange.h"

class TextWindow;

// A page in the layout the program writes, with the maps nav (one area) and logo (one area).
inline const std::string kNavAndLogoPage =
    "<HTML>\r\n<BODY>\r\n"
    "<IMG SRC=\"nav.gif\" USEMAP=\"#nav\" BORDER=0>\r\n"
    "<MAP NAME=\"nav\" >\r\n"
    "<AREA SHAPE=RECT COORDS=\"1,1,9,9\" HREF=\"old.htm\" >\r\n"
    "</MAP>\r\n"
    "<IMG SRC=\"logo.gif\" USEMAP=\"#logo\" BORDER=0>\r\n"
    "<MAP NAME=\"logo\" >\r\n"
    "<AREA SHAPE=RECT COORDS=\"2,2,8,8\" HREF=\"logo.htm\" >\r\n"
    "</MAP>\r\n"
    "</BODY>\r\n</HTML>\r\n";

class StandInMapWindow : public MapChild {
    Q_OBJECT
public:
    explicit StandInMapWindow(Workspace& workspace);
    ImageMap* OwnedMap() const override { return document_ ? &document_->Record() : nullptr; }
    void HandleCommand(int id, int detail = 0) override;
    void WindowDestroying() override;
    void SaveMapBeforeClose(std::function<void(bool)> saved) override
    {
        SaveMapToFile(*this, Map(), std::move(saved));
    }
    ImageMap& Map() { return document_->Record(); }
    MapDocument& Document() { return *document_; }
    // One more rectangle, linked to url, as drawing it would add: the map is changed since it was
    // last written.
    void Draw(const std::string& url);

private:
    std::unique_ptr<MapDocument> document_ = std::make_unique<MapDocument>();
};

class HtmlEditTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A file in the temporary folder holding bytes exactly; its path.
    std::string WriteFile(const std::string& name, const std::string& bytes);
    std::string PathOf(const std::string& name) const;
    // A page in folders nested so deep that its path is longer than a map's htmlFile holds.
    std::string WriteLongPathPage(const std::string& bytes);
    static std::string ReadFile(const std::string& path);

    // A map window stand-in with the map named name, of the HTML file htmlFile, with one Rect area
    // per (left, top) given, titled "%s - %s" as a map window read from a page is. With a file it
    // is as its page holds it (not changed since written); without one it is a new, changed map.
    StandInMapWindow* AddMapWindow(const std::string& name, const std::string& htmlFile, int areaCount);
    // A text window made the way the frame makes one.
    TextWindow* OpenTextWindow(ImageMap* map);
    // A text window showing the file at path (mode 0), linked to no map.
    TextWindow* OpenTextWindowOnFile(const std::string& path);

    // Runs the event loop until the exchange steps, queued messages and deferred deletions are done.
    static void Settle(int ms = 400);

    static std::string Text(const TextWindow& window);
    // The open map windows and text windows.
    static int MapWindowCount();
    static int TextWindowCount();

    // The requests of the Save dialogs asked so far.
    std::vector<FileDialogRequest> SaveDialogs() const;

    QTemporaryDir dir_;
    std::unique_ptr<MdiFrame> frame_;
    ScriptedPrompts prompts_;
    AppSettings settingsBefore_;  // what each test finds, put back after it
};
