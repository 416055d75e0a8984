// The keyboard in the menus: every menu the program shows (the three menu bars, the window
// list, the map window's and the text's right-button menus) gives each of its items a key of
// its own, and each shortcut a menu shows does what its item does where it is shown.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMap>
#include <QMenu>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "app/MdiFrame.h"
#include "dialogs/AreaPopupMenu.h"
#include "editor/MapWindowState.h"
#include "htmledit/TextEditMenu.h"
#include "tests/app/TestChildWindow.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestFrame.h"
#include "workspace/ChildWindow.h"
#include "workspace/Commands.h"

namespace {

// The key that chooses the item in its menu: the letter after its '&' ("&&" is a plain '&').
QChar MnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toUpper();
        ++i;
    }
    return QChar();
}

struct ShownMenu {
    std::string where;
    QStringList texts;  // the items' texts, submenus' titles included
};

void Collect(QMenu& menu, const std::string& where, std::vector<ShownMenu>& out)
{
    // The window list is filled in as the popup opens.
    QMetaObject::invokeMethod(&menu, "aboutToShow");
    ShownMenu shown{where, {}};
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        shown.texts << action->text();
        if (action->menu() != nullptr)
            Collect(*action->menu(), where + " > " + action->text().toStdString(), out);
    }
    out.push_back(shown);
}

class MenuKeys : public ::testing::Test {
protected:
    void Press(QKeySequence keys)
    {
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : frame.get();
        QTest::keySequence(target, keys);
        DrainEvents();
    }
    bool AskedFor(ScriptedPrompts::FileDialogKind kind) const
    {
        for (const auto& asked : prompts.Files())
            if (asked.kind == kind)
                return true;
        return false;
    }
    void ActivateFrame()
    {
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }

    ScriptedPrompts prompts;
    std::unique_ptr<MdiFrame> frame = MakeTestFrame();
};

}  // namespace

TEST_F(MenuKeys, NoMenuGivesOneKeyToTwoItems)
{
    // Nine children fill the window list with its numbers 1 to 9.
    for (int i = 0; i < 9; ++i)
        AddTestMap(QStringLiteral("map %1").arg(i));
    std::vector<ShownMenu> menus;
    const std::pair<MenuKind, const char*> kinds[] = {
        {MenuKind::Frame, "frame"}, {MenuKind::Map, "map window"}, {MenuKind::Text, "text window"}};
    for (const auto& [kind, name] : kinds) {
        ShownMenu bar{std::string(name) + " menu bar", {}};
        for (QMenu* popup : frame->Menus()->Popups(kind)) {
            bar.texts << popup->title();
            Collect(*popup, std::string(name) + " > " + popup->title().toStdString(), menus);
        }
        menus.push_back(bar);
    }
    MapWindowState map;
    QWidget owner;
    Collect(*BuildAreaPopupMenu(map, &owner), "map window's right-button menu", menus);
    QPlainTextEdit edit;
    Collect(*BuildTextEditMenu(edit), "text's right-button menu", menus);

    ASSERT_GE(menus.size(), 13u);
    for (const ShownMenu& menu : menus) {
        QMap<QChar, QStringList> byKey;
        for (const QString& text : menu.texts)
            if (const QChar key = MnemonicOf(text); !key.isNull())
                byKey[key] << text;
        for (auto it = byKey.begin(); it != byKey.end(); ++it)
            EXPECT_EQ(it.value().size(), 1) << "in " << menu.where << ", '" << QString(it.key()).toStdString()
                                            << "' is the key of " << it.value().join(" and ").toStdString();
    }
}

// Pressing an item's key in the right-button menu chooses that item, not the next one with the
// same key.
TEST_F(MenuKeys, EachKeyOfTheAreaPopupChoosesItsItem)
{
    MapWindowState map;
    QWidget owner;
    owner.show();
    const std::unique_ptr<QMenu> shown = BuildAreaPopupMenu(map, &owner);
    for (QAction* item : shown->actions()) {
        if (item->isSeparator() || !item->isEnabled())
            continue;
        const QChar key = MnemonicOf(item->text());
        QTimer::singleShot(0, [key] {
            QPointer<QWidget> menu = QApplication::activePopupWidget();
            if (menu.isNull())
                return;
            QTest::keyClick(menu, key.toLower().toLatin1());
            // A key shared by two items only moves the highlight and leaves the menu up.
            QTimer::singleShot(0, [menu] {
                if (!menu.isNull())
                    menu->close();
            });
        });
        const std::optional<int> chosen = RunAreaPopupMenu(map, &owner, QPoint(10, 10));
        EXPECT_EQ(chosen, item->data().toInt()) << "key " << QString(key).toStdString();
    }
}

TEST_F(MenuKeys, TheMapWindowsFileMenuKeysOpenANewMapAndAPage)
{
    ActivateFrame();
    frame->Command(CMD_NEW_MAP);
    DrainEvents();
    ASSERT_EQ(frame->ShownMenu(), MenuKind::Map);
    EXPECT_EQ(frame->Menus()->FindAction(MenuKind::Map, CMD_NEW_MAP)->shortcut(), QKeySequence("Ctrl+N"));
    Press(QKeySequence("Ctrl+N"));
    EXPECT_EQ(TheFrame()->Windows().size(), 2) << "Ctrl+N in a map window";
    Press(QKeySequence("Ctrl+O"));
    ASSERT_EQ(prompts.Files().size(), 1u) << "Ctrl+O in a map window";
    EXPECT_EQ(prompts.Files()[0].request.title, "Open HtmlFile");
}

// Ctrl+A selects all in the text, as the Edit menu's Select All says; Save As has a key of its
// own that asks for a name.
TEST_F(MenuKeys, TheTextWindowsKeysDoWhatTheirItemsSay)
{
    ActivateFrame();
    ChildWindow* text = TheFrame()->OpenTextWindow(nullptr, false);
    ASSERT_NE(text, nullptr);
    DrainEvents();
    ASSERT_EQ(frame->ShownMenu(), MenuKind::Text);
    auto* edit = text->findChild<QPlainTextEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->setPlainText(QStringLiteral("<HTML>\n<BODY>\n"));

    Press(QKeySequence("Ctrl+A"));
    EXPECT_EQ(edit->textCursor().selectedText().size(), edit->document()->characterCount() - 1) << "Ctrl+A";
    EXPECT_TRUE(prompts.Files().empty()) << "Ctrl+A asked for a file";
    EXPECT_EQ(frame->Menus()->FindAction(MenuKind::Text, CMD_SELECT_ALL)->shortcut(), QKeySequence("Ctrl+A"));

    const QKeySequence saveAs = frame->Menus()->FindAction(MenuKind::Text, CMD_SAVE_TEXT_AS)->shortcut();
    EXPECT_EQ(saveAs, QKeySequence("Ctrl+Shift+S"));
    Press(saveAs);
    EXPECT_TRUE(AskedFor(ScriptedPrompts::FileDialogKind::Save)) << "Save As's key asked no name";

    prompts.ClearRecords();
    Press(QKeySequence("Ctrl+N"));
    EXPECT_EQ(TheFrame()->Windows().size(), 2) << "Ctrl+N (Map Actions > New Map) in a text window";
}
