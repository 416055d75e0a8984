// Files named on the command line: each opens by its kind, in the order given, after the frame
// is up; one that cannot be read is reported by name, stays out of Recent Files, and the others
// still open.

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/MdiFrame.h"
#include "app/OpenAnyFile.h"
#include "app/RecentFiles.h"
#include "app/RecentFilesStore.h"
#include "model/ImageMap.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestFrame.h"
#include "workspace/MapChild.h"
#include "workspace/TextChild.h"

TEST(OpenAnyFile, CommandLineFilesOpenByKindInOrderAndAMissingOneIsNamed)
{
    // The last check compares the whole stored list, so entries left by an earlier test would make
    // it fail.
    SaveRecentFiles(RecentFileList{});
    QTemporaryDir folder;
    for (const char* example : {"example.htm", "shapes.gif", "landscape.jpg"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZW_TEST_SOURCE_DIR "/examples/") + example,
                                folder.filePath(QString::fromLatin1(example))));
    // Declared before the frame, so it is destroyed after it and can still take a message while
    // the frame shuts down.
    ScriptedPrompts prompts;
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
    const QString picture = folder.filePath(QStringLiteral("landscape.jpg"));
    const QString page = folder.filePath(QStringLiteral("example.htm"));
    const QString missing = folder.filePath(QStringLiteral("gone.htm"));
    // A picture that stops after its header, and the page named through a link to it.
    const QString broken = folder.filePath(QStringLiteral("broken.gif"));
    QFile cut(broken);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write("GIF89a\x10\x00\x10\x00");
    // Closing flushes the bytes to disk before the frame reads the file by its path.
    cut.close();
    const QString link = folder.filePath(QStringLiteral("link.htm"));
    ASSERT_TRUE(QFile::link(page, link));

    // This call only schedules the work, which the test then runs with DrainEvents. The two bad
    // files stand between the good ones, so a failure that stopped the rest would leave the page
    // unopened.
    OpenFilesLater(*frame, {picture, missing, broken, link}, frame.get());
    EXPECT_TRUE(frame->Windows().isEmpty()) << "nothing opens before the frame is up";
    DrainEvents();

    // The windows are counted by kind, so the order in which the frame lists them does not matter.
    int maps = 0, texts = 0;
    bool pictureMap = false;
    for (ChildWindow* child : frame->Windows()) {
        if (auto* map = qobject_cast<MapChild*>(child)) {
            ++maps;
            // A match, once found, is kept. The map must name the picture, belong to no page and
            // have bounds that are not empty: a map that only carries the file name does not count
            // as loaded.
            pictureMap |= QString::fromStdString(map->OwnedMap()->imageFile) == picture &&
                          map->OwnedMap()->htmlFile.empty() && !map->OwnedMap()->imageBounds.IsEmpty();
        }
        texts += qobject_cast<TextChild*>(child) != nullptr;
    }
    EXPECT_TRUE(pictureMap) << "the picture is loaded in a new map of its own";
    // One for the picture, none for the missing file, one for the broken picture and two for the
    // page make four.
    EXPECT_EQ(maps, 4) << "the picture's map, the broken picture's empty one and the page's two";
    EXPECT_EQ(texts, 1);
    // Asserted, not just expected, because the next lines index both messages. They come in
    // command line order: the missing file was named before the broken one.
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_TRUE(prompts.Messages()[0].text.contains(QStringLiteral("gone.htm")))
        << prompts.Messages()[0].text.toStdString();
    EXPECT_TRUE(prompts.Messages()[1].text.contains(QStringLiteral("broken.gif")))
        << prompts.Messages()[1].text.toStdString();
    // The page was opened last, so it comes first. It was named as link.htm but is listed under
    // the canonical path of example.htm, while the picture keeps the path it was given. Joined
    // into one string, a mismatch prints readably.
    EXPECT_EQ(
        RecentFilePaths().join(QLatin1Char('\n')).toStdString(),
        (QStringList{QFileInfo(page).canonicalFilePath(), picture}).join(QLatin1Char('\n')).toStdString())
        << "the files that opened, newest first, the page once, as the page's windows know it";
}
