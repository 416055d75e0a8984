/*
 * Checks which page HelpPagePathFrom picks for a program folder and a list of languages. Each test
 * builds a small install tree in a temporary directory, with bin as the program folder, and fills
 * it with empty pages, since only their presence counts.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/HelpPage.h"

namespace {

// Creates the parent folders first, because opening a QFile does not make them. A failed assertion
// here leaves only this helper, not the calling test.
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

}  // namespace

TEST(HelpPage, FoundInTheDataFolderBesideTheProgramThenBesideTheProgramItself)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString installed = prefix.filePath(QStringLiteral("share/zonewright/zonwr.html"));
    const QString beside = prefix.filePath(QStringLiteral("bin/zonwr.html"));
    QDir().mkpath(bin);

    EXPECT_EQ(HelpPagePathFrom(bin), installed) << "with no page anywhere, the installed place is named";
    // Created before the installed page, so the fallback is seen before the installed page
    // overrides it.
    Touch(beside);
    EXPECT_EQ(HelpPagePathFrom(bin), beside);
    Touch(installed);
    EXPECT_EQ(HelpPagePathFrom(bin), installed) << "the installed page comes first";
}

TEST(HelpPage, ThePageOfTheFirstLanguageThatHasOneElseEnglish)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString share = prefix.filePath(QStringLiteral("share/zonewright/"));
    QDir().mkpath(bin);
    Touch(share + QStringLiteral("zonwr.html"));
    Touch(share + QStringLiteral("zonwr_de.html"));
    Touch(bin + QStringLiteral("/zonwr_fr.html"));
    struct Case {
        QStringList languages;
        QString want;
    };
    // Language order outranks folder order: for es, fr, de there is no Spanish page, and the
    // French one beside the program beats the German one in share.
    const Case cases[] = {
        {{"de"}, share + "zonwr_de.html"},
        {{"es", "fr", "de"}, bin + "/zonwr_fr.html"},  // beside the program is good enough for French
        {{"es"}, share + "zonwr.html"},
        {{}, share + "zonwr.html"},
        {{"../../x", "d/e"}, share + "zonwr.html"},  // never a path made from the environment
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpPagePathFrom(bin, c.languages), QDir::cleanPath(c.want))
            << c.languages.join(',').toStdString();
}
