// The program speaks the language of the desktop's locale where it has a translation, and is
// English, exactly as written, where it has none. The normal run has no translation installed;
// the test "app_menus_in_german" runs these cases again under a German locale, with the
// translation chosen from the locale as the program chooses it.

#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTranslator>

#include "app/MdiFrame.h"
#include "app/Translations.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/AreaPopupMenu.h"
#include "editor/MapWindowState.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestFrame.h"

namespace {

QStringList BarTitles(MdiFrame& frame, MenuKind kind)
{
    QStringList titles;
    for (QMenu* popup : frame.Menus()->Popups(kind))
        titles << popup->title();
    return titles;
}

QStringList FileItems(MdiFrame& frame, MenuKind kind)
{
    QStringList texts;
    for (QAction* action : frame.Menus()->Popups(kind).first()->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

}  // namespace

TEST(Translations, MenusAreInTheLanguageOfTheLocale)
{
    ScriptedPrompts prompts;
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
    if (QLocale::system().language() == QLocale::German && qEnvironmentVariableIsSet("ZW_TEST_TRANSLATE")) {
        EXPECT_EQ(BarTitles(*frame, MenuKind::Text),
                  (QStringList{"&Datei", "&Bearbeiten", "&Kartenaktionen", "&Fenster", "&Hilfe"}));
        EXPECT_EQ(FileItems(*frame, MenuKind::Frame),
                  (QStringList{"&Neue Karte", "HTML-Datei ö&ffnen...", "&Zuletzt geöffnet",
                               "Einste&llungen...", "Fehler/Verbesserung &melden", "&Beenden"}));
        MapWindowState map;
        QWidget owner;
        EXPECT_EQ(BuildAreaPopupMenu(map, &owner)->actions().first()->text(), "&Rechteck");
        EXPECT_EQ(AboutDialog(nullptr).windowTitle(), "Über Zonewright");
    } else {
        EXPECT_EQ(BarTitles(*frame, MenuKind::Text),
                  (QStringList{"&File", "&Edit", "&Map Actions", "&Window", "&Help"}));
        EXPECT_EQ(FileItems(*frame, MenuKind::Frame),
                  (QStringList{"&New Map", "&Open Html File...", "Recent &Files", "&Properties...",
                               "&Log Bug_Enhancement", "E&xit"}));
        EXPECT_EQ(AboutDialog(nullptr).windowTitle(), "About Zonewright");
    }
}

// Both languages are built into the program; the shortcut keys stay what they are.
TEST(Translations, FrenchIsBuiltInAndKeepsTheKeys)
{
    QTranslator french;
    ASSERT_TRUE(french.load(QLocale(QLocale::French, QLocale::France), "zonewright", "_", ":/i18n"));
    QCoreApplication::installTranslator(&french);
    {
        ScriptedPrompts prompts;
        std::unique_ptr<MdiFrame> frame = MakeTestFrame();
        EXPECT_EQ(BarTitles(*frame, MenuKind::Map),
                  (QStringList{"&Fichier", "É&dition", "Affic&hage", "Fe&nêtre", "&Aide"}));
        QAction* saveAs = frame->Menus()->FindAction(MenuKind::Text, 3003);
        ASSERT_NE(saveAs, nullptr);
        EXPECT_EQ(saveAs->text(), "Enregistrer &sous...");
        EXPECT_EQ(saveAs->shortcut(), QKeySequence("Ctrl+Shift+S"));
    }
    QCoreApplication::removeTranslator(&french);
    QTranslator german;
    EXPECT_TRUE(german.load(QLocale(QLocale::German, QLocale::Germany), "zonewright", "_", ":/i18n"));
    EXPECT_FALSE(QTranslator().load(QLocale(QLocale::Japanese), "zonewright", "_", ":/i18n"))
        << "no Japanese translation: the program stays English";
}
