// The program speaks the language of the desktop's locale where it has a translation, and is
// English, exactly as written, where it has none. The normal run has no translation installed;
// the test "app_menus_in_german" runs these cases again under a German locale, with the
// translation chosen from the locale as the program chooses it.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "app/HelpPage.h"
#include "app/MdiFrame.h"
#include "app/Translations.h"
#include "check/PageChecker.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/AreaPopupMenu.h"
#include "editor/MapWindowState.h"
#include "editor/ViewReadout.h"
#include "model/MapArea.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestFrame.h"
#include "workspace/Commands.h"
#include "workspace/QtPrompts.h"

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

bool German()
{
    return QLocale::system().language() == QLocale::German && qEnvironmentVariableIsSet("ZW_TEST_TRANSLATE");
}

// The buttons of a real message box as it comes up (closed again at once), in their order.
QStringList ButtonsOfARealMessageBox(PromptButtons buttons)
{
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (box == nullptr || !box->isVisible())
                continue;
            for (QAbstractButton* button : box->buttons())
                texts << button->text();
            box->reject();
        }
    });
    QtPrompts().MessageBox(nullptr, QStringLiteral("?"), QStringLiteral("Zonewright"), buttons,
                           PromptIcon::Question);
    texts.sort();
    return texts;
}

}  // namespace

// Beyond the menus: a new window's title, a file dialog's title and filter, the checker's findings
// as a window shows them, the size pane's count of a polygon's points, the help page, and Qt's own buttons;
// the English program says exactly what it always said.
TEST(Translations, TitlesDialogsFindingsAndQtsButtonsFollowTheLocale)
{
    ScriptedPrompts prompts;
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
    frame->Command(CMD_NEW_MAP, 0);
    prompts.AnswerFile(std::nullopt);
    frame->Command(CMD_OPEN_HTML_FILE, 0);
    DrainEvents();
    ASSERT_EQ(prompts.Files().size(), 1u);
    const FileDialogRequest& open = prompts.Files()[0].request;
    const std::vector<Finding> findings = CheckPageBytes(
        "<img src=a.gif usemap=#nav><map name=nav><area coords=0,0,10,10 href=a.htm></map>", "", nullptr);
    ASSERT_EQ(findings.size(), 2u);
    QTemporaryDir pages;
    ASSERT_TRUE(pages.isValid());
    for (const char* page : {"zonwr.html", "zonwr_de.html"})
        QFile(pages.filePath(page)).open(QIODevice::WriteOnly);
    // The help page follows the locale even where the program has no translation installed.
    EXPECT_EQ(QFileInfo(HelpPagePathFrom(pages.path(), HelpPageLanguages())).fileName(),
              QLocale::system().language() == QLocale::German ? "zonwr_de.html" : "zonwr.html");
    MapArea polygon;
    polygon.shape = AreaShape::Poly;
    polygon.points = {{0, 0}, {10, 0}, {0, 10}};
    MapArea point = polygon;
    point.points.resize(1);
    const QString title = German() ? "Unbenannt" : "Untitled";
    EXPECT_NE(WindowTitled(title), nullptr) << "no window titled " << title.toStdString();
    if (German()) {
        EXPECT_EQ(open.title, "HTML-Datei öffnen");
        EXPECT_EQ(open.filters.value(0).name, "HTML-Dateien (*.htm *.html)");
        EXPECT_EQ(findings[0].message, "das IMG, das die Karte \"nav\" nutzt, hat keinen ALT-Text");
        EXPECT_EQ(findings[1].message,
                  "Karte \"nav\", Bereich 1 (rect 0,0,10,10): kein ALT-Text: Ein "
                  "Bildschirmleser kann diesen Link nicht benennen");
        EXPECT_EQ(ButtonsOfARealMessageBox(PromptButtons::YesNoCancel),
                  (QStringList{"&Ja", "&Nein", "Abbrechen"}));
        EXPECT_EQ(SizeText(polygon), "3 Punkte") << "the size pane";
        EXPECT_EQ(SizeText(point), "1 Punkt");
    } else {
        EXPECT_EQ(open.title, "Open HtmlFile");
        EXPECT_EQ(open.filters.value(0).name, "HTML files (*.htm *.html)");
        EXPECT_EQ(findings[0].message, "IMG using map \"nav\" has no ALT text");
        EXPECT_EQ(findings[1].message,
                  "map \"nav\" area 1 (rect 0,0,10,10): no ALT text: a screen reader cannot name this link");
        EXPECT_EQ(ButtonsOfARealMessageBox(PromptButtons::YesNoCancel),
                  (QStringList{"&No", "&Yes", "Cancel"}));
        EXPECT_EQ(SizeText(polygon), "3 points") << "the size pane";
        EXPECT_EQ(SizeText(point), "1 point");
    }
}

TEST(Translations, MenusAreInTheLanguageOfTheLocale)
{
    ScriptedPrompts prompts;
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
    if (German()) {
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
