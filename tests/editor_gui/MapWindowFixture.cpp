/*
 * Resets the global settings and the area clipboard for each test, then opens a map window, builds
 * a mouse script on its view and brings the client area to an exact size. Both Open methods end in
 * ShowWindow, so the helpers that use the window or the mouse work only after one of them.
 */
#include "MapWindowFixture.h"

#include <QDir>
#include <QTest>

#include "editor/AreaClipboard.h"
#include "editor/qt/MapClientView.h"
#include "model/AppSettings.h"
#include "tests/support/TestFrame.h"
#include "workspace/Commands.h"

MapWindowFixture::MapWindowFixture()
{
    appSettings = AppSettings{};
    SetDefaultSettings();
    // Set after the defaults, which could otherwise overwrite it.
    appSettings.drawHandles = 1;
    ClearAreaClipboard();
}

MapWindowFixture::~MapWindowFixture()
{
    // The script was built on the window's view, so it goes before the window.
    mouse.reset();
    window.reset();
    DrainEvents();
    ClearAreaClipboard();
}

void MapWindowFixture::OpenNewWindow(int clientWidth, int clientHeight)
{
    window = std::make_unique<MapWindow>(workspace, nullptr);
    ShowWindow(clientWidth, clientHeight);
}

void MapWindowFixture::OpenPreparedWindow(std::unique_ptr<ImageMap> prepared, int clientWidth,
                                          int clientHeight)
{
    // release() gives the map up here, so the window has to own it from now on.
    window = std::make_unique<MapWindow>(workspace, prepared.release());
    ShowWindow(clientWidth, clientHeight);
}

void MapWindowFixture::ShowWindow(int clientWidth, int clientHeight)
{
    mouse = std::make_unique<MouseScript>(window->ClientView());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    SetClientSize(clientWidth, clientHeight);
}

void MapWindowFixture::SetClientSize(int width, int height)
{
    // Showing or hiding a bar changes the client area again, so a few rounds may be needed.
    for (int round = 0; round < 6; ++round) {
        DrainEvents();
        const QSize client = View().size();
        if (client == QSize(width, height))
            return;
        // Adds just the shortfall: a client of 280 by 190 that should be 300 by 200 makes the
        // window 20 wider and 10 taller.
        window->resize(window->size() + QSize(width - client.width(), height - client.height()));
    }
    DrainEvents();
    ASSERT_EQ(View().size(), QSize(width, height)) << "client area could not be sized";
}

QString MapWindowFixture::WritePicture(const QString& name, int width, int height, const ColourRecipe& recipe)
{
    const QString path = QDir(folder.path()).filePath(name);
    // A name with a subfolder needs that folder made before the file can be written.
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(WriteBmp(path, width, height, recipe)) << path.toStdString();
    return path;
}

void MapWindowFixture::OpenPictureFromMenu(const QString& path)
{
    // The answer must be waiting before the command asks for a file.
    prompts.AnswerFile(path);
    Command(CMD_OPEN_IMAGE_FILE);
}

void MapWindowFixture::Command(int id, int detail)
{
    window->HandleCommand(id, detail);
}

QImage MapWindowFixture::Screen() const
{
    return View().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void MapWindowFixture::DrawRect(QPoint from, QPoint to)
{
    mouse->Drag(from, to);
}
