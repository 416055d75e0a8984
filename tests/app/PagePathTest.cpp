// A page is known by its file: the spelling of the path matters only where the file system says so.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "workspace/PagePath.h"

namespace {

TEST(PagePath, TwoPathsNameOnePageWhenTheyLeadToOneFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto path = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)).toStdString(); };
    for (const char* name : {"page.htm", "PAGE.htm"}) {
        QFile file(QString::fromStdString(path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(
        QFile::link(QString::fromStdString(path("page.htm")), QString::fromStdString(path("link.htm"))));
    // One file under two names differing in letter case, as a file system that folds case shows it.
    std::error_code error;
    std::filesystem::create_hard_link(path("page.htm"), path("Page.htm"), error);
    ASSERT_FALSE(error) << error.message();

    const struct {
        std::string a, b;
        bool same;
    } cases[] = {
        {path("page.htm"), path("page.htm"), true},
        {path("page.htm"), path("sub/../page.htm"), true},
        {path("link.htm"), path("page.htm"), true},
        {path("page.htm"), path("Page.htm"), true},
        {path("page.htm"), path("PAGE.htm"), false},  // two files
        {path("gone.htm"), path("gone.htm"), true},   // not written yet: as written
        {path("gone.htm"), path("GONE.htm"), false},
        {path("page.htm"), "", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SamePagePath(c.a, c.b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(SamePagePath(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
}

}  // namespace
