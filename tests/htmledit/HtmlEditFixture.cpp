/*
 * Gives each test a fresh frame, temporary folder and scripted prompts, and supplies the means to
 * fill the frame with windows and let queued work run. A test writes a page, opens a text window
 * on it, adds map windows, gives a command, calls Settle and then reads back the text, the file or
 * the prompts. Commands leave part of their work queued, so what is read before Settle is the
 * state halfway through. The global appSettings is shared with the code under test, so it is
 * copied in SetUp and put back once the frame is gone.
 */
#include "HtmlEditFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>

#include "app/MdiFrame.h"
#include "dialogs/MapPropertiesDialog.h"
#include "htmledit/MapExchange.h"
#include "htmledit/TextWindow.h"
#include "model/AppSettings.h"
#include "model/FileNameOf.h"
#include "tests/support/TestFrame.h"
#include "workspace/Commands.h"
#include "workspace/TextChild.h"

StandInMapWindow::StandInMapWindow(Workspace& workspace) : MapChild(workspace)
{
    SetTitle(QStringLiteral("Untitled"));
}

void StandInMapWindow::HandleCommand(int id, int)
{
    // WindowDestroying drops the document, and Map() would then dereference null; a command that
    // arrives later has to do nothing.
    if (!document_)
        return;
    if (id == CMD_SAVE_MAP_TO_CLIPBOARD)
        SaveMapToClipboard(*this, Map());
    if (id == CMD_SAVE_MAP_TO_FILE)
        SaveMapToFile(*this, Map());
    // The text window's Map Properties goes through the map's own window, as a real one does.
    if (id == CMD_MAP_PROPERTIES)
        ShowMapProperties(*this, *document_);
}

void StandInMapWindow::Draw(const std::string& url)
{
    MapArea area;
    area.shape = AreaShape::Rect;
    area.bounds = Rect{40, 40, 60, 60};
    area.SetUrl(url);
    document_->AppendArea(std::move(area));
}

void StandInMapWindow::WindowDestroying()
{
    // The workspace is told while the map still exists. After the reset OwnedMap gives null, so
    // the base class already meets a window without a map.
    Desk().WindowClosed();
    document_.reset();
    MapChild::WindowDestroying();
}

void HtmlEditTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    settingsBefore_ = appSettings;
    frame_ = MakeTestFrame();
}

void HtmlEditTest::TearDown()
{
    for (ChildWindow* child : TheFrame()->Windows())
        child->DestroyWindow();
    // Runs the deferred deletions of the windows while the frame they belong to is still there;
    // the second Settle does the same for what the frame leaves behind.
    Settle(0);
    frame_.reset();
    Settle(0);
    appSettings = settingsBefore_;
}

std::vector<FileDialogRequest> HtmlEditTest::SaveDialogs() const
{
    std::vector<FileDialogRequest> saves;
    for (const ScriptedPrompts::AskedFile& asked : prompts_.Files()) {
        if (asked.kind == ScriptedPrompts::FileDialogKind::Save)
            saves.push_back(asked.request);
    }
    return saves;
}

std::string HtmlEditTest::PathOf(const std::string& name) const
{
    return (dir_.path() + QLatin1Char('/') + QString::fromStdString(name)).toStdString();
}

std::string HtmlEditTest::WriteLongPathPage(const std::string& bytes)
{
    // Three names of 100 characters and two slashes make 302 characters, so the path passes a
    // limit of 260 however short the temporary folder's own path is.
    const std::string folder =
        std::string(100, 'a') + "/" + std::string(100, 'b') + "/" + std::string(100, 'c');
    EXPECT_TRUE(QDir(dir_.path()).mkpath(QString::fromStdString(folder)));
    return WriteFile(folder + "/page.htm", bytes);
}

std::string HtmlEditTest::WriteFile(const std::string& name, const std::string& bytes)
{
    const std::string path = PathOf(name);
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
    return path;
}

std::string HtmlEditTest::ReadFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll().toStdString();
}

StandInMapWindow* HtmlEditTest::AddMapWindow(const std::string& name, const std::string& htmlFile,
                                             int areaCount)
{
    auto* window = new StandInMapWindow(*frame_);
    ImageMap& map = window->Map();
    map.SetName(name);
    map.SetHtmlFile(htmlFile);
    if (!htmlFile.empty()) {
        // As if read from the page: the first MAP element of its name there, every AREA tag its own.
        map.blockName = name;
        map.source.fromPage = true;
        map.source.areasRead = SIZE_MAX;
    }
    for (int i = 0; i < areaCount; ++i) {
        MapArea area;
        area.shape = AreaShape::Rect;
        // Area 2, for example, is 20,20,25,25 with the link a2.htm: a step of 10 and a side of 5
        // keep the areas apart.
        area.bounds = Rect{10 * i, 10 * i, 10 * i + 5, 10 * i + 5};
        area.SetUrl("a" + std::to_string(i) + ".htm");
        window->Document().AppendArea(std::move(area));
    }
    if (!htmlFile.empty()) {
        // Has to follow the loop, because appending an area counts as a change.
        window->Document().MarkWritten();
        window->SetTitle(QString::fromStdString(name + " - " + FileNameOf(htmlFile, true)));
    }
    frame_->Area()->addSubWindow(window)->show();
    return window;
}

TextWindow* HtmlEditTest::OpenTextWindow(ImageMap* map)
{
    return dynamic_cast<TextWindow*>(TheFrame()->OpenTextWindow(map, false));
}

TextWindow* HtmlEditTest::OpenTextWindowOnFile(const std::string& path)
{
    // A map no window shows: the text window has no map window to link.
    ImageMap map;
    map.SetHtmlFile(path);
    return OpenTextWindow(&map);
}

void HtmlEditTest::Settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // The body runs before the time is looked at, so Settle(0) still makes one full pass.
    do {
        // processEvents called from plain test code leaves deferred deletions waiting, so they are
        // sent by name, before it and again after it for those it caused.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (ms > 0)
            QTest::qWait(10);
    } while (clock.elapsed() < ms);
}

std::string HtmlEditTest::Text(const TextWindow& window)
{
    return window.Edit()->toPlainText().toStdString();
}

int HtmlEditTest::MapWindowCount()
{
    int count = 0;
    for (ChildWindow* child : TheFrame()->Windows())
        count += qobject_cast<MapChild*>(child) != nullptr ? 1 : 0;
    return count;
}

int HtmlEditTest::TextWindowCount()
{
    int count = 0;
    for (ChildWindow* child : TheFrame()->Windows())
        count += qobject_cast<TextChild*>(child) != nullptr ? 1 : 0;
    return count;
}
