// The map window's right-button menu as built from the window's state, and what running it
// answers.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "dialogs/AreaPopupMenu.h"
#include "editor/AreaClipboard.h"
#include "editor/MapWindowState.h"
#include "workspace/Commands.h"

namespace {

// Builds the right-button menu from a MapWindowState and compares it with the expected entries,
// then runs it and checks what it answers. Shown flattens a QMenu into ShownItem values, so a
// whole menu can be compared in one step, and the stream operator keeps a mismatch readable. The
// fixture supplies the owner widget and the state, and empties the area clipboard after each test,
// because that clipboard lives outside the fixture and would otherwise decide whether Paste is
// greyed in the next test.
struct ShownItem {
    QString text;
    int command;
    bool checked;
    bool enabled;
    friend bool operator==(const ShownItem&, const ShownItem&) = default;
};

std::ostream& operator<<(std::ostream& out, const ShownItem& item)
{
    return out << item.text.toStdString() << " " << item.command << (item.checked ? " checked" : "")
               << (item.enabled ? "" : " greyed");
}

// Every entry in order; a separator shows as an empty text with command 0.
std::vector<ShownItem> Shown(QMenu& menu)
{
    std::vector<ShownItem> items;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            items.push_back({"", 0, false, true});
        else
            items.push_back(
                {action->text(), action->data().toInt(), action->isChecked(), action->isEnabled()});
    }
    return items;
}

class AreaPopupMenuTest : public ::testing::Test {
protected:
    void TearDown() override { ClearAreaClipboard(); }
    QWidget owner;
    MapWindowState state;
};

TEST_F(AreaPopupMenuTest, NothingSelectedAndEmptyClipboardGreysDeleteAndPaste)
{
    // The current tool decides which of the three shape entries is checked, so only "C&ircle" is
    // expected with a check mark.
    state.tool = AreaShape::Circle;
    std::unique_ptr<QMenu> menu = BuildAreaPopupMenu(state, &owner);
    const std::vector<ShownItem> want = {
        {"&Rectangle", CMD_POPUP_RECTANGLE, false, true},   {"C&ircle", CMD_POPUP_CIRCLE, true, true},
        {"&Polygon", CMD_POPUP_POLYGON, false, true},       {"", 0, false, true},
        {"&Delete", CMD_POPUP_DELETE, false, false},        {"&Copy", CMD_POPUP_COPY, false, true},
        {"P&aste", CMD_POPUP_PASTE, false, false},          {"", 0, false, true},
        {"Pr&operties", CMD_POPUP_PROPERTIES, false, true},
    };
    EXPECT_EQ(Shown(*menu), want);
}

TEST_F(AreaPopupMenuTest, SelectionAndClipboardEnableDeleteAndPaste)
{
    MapArea area;
    area.shape = AreaShape::Rect;
    state.selected = 0;
    state.tool = AreaShape::Poly;
    CopyToAreaClipboard(&area);
    std::unique_ptr<QMenu> menu = BuildAreaPopupMenu(state, &owner);
    const std::vector<ShownItem> items = Shown(*menu);
    // Fatal, because the fixed indexes below need the full list. With separators at 3 and 7, index
    // 2 is Polygon, 4 is Delete and 6 is Paste.
    ASSERT_EQ(items.size(), 9u);
    EXPECT_TRUE(items[2].checked) << items[2];
    EXPECT_FALSE(items[0].checked || items[1].checked);
    EXPECT_TRUE(items[4].enabled) << items[4];
    EXPECT_TRUE(items[6].enabled) << items[6];
}

TEST_F(AreaPopupMenuTest, RunningAnswersTheChosenCommandOrNone)
{
    const struct {
        const char* choose;  // text of the item to trigger, or none to dismiss the menu
        std::optional<int> want;
    } cases[] = {{"&Copy", CMD_POPUP_COPY}, {"Pr&operties", CMD_POPUP_PROPERTIES}, {nullptr, std::nullopt}};
    for (const auto& c : cases) {
        // Running the menu blocks until it closes, so the user's action has to be queued
        // beforehand; the zero timer fires once the menu's own event loop is running.
        QTimer::singleShot(0, [&c] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << "no menu up";
            EXPECT_EQ(menu->pos(), QPoint(40, 30))
                << "the menu's top-left corner is where the button went down";
            if (c.choose == nullptr) {
                menu->close();
                return;
            }
            // Making the entry active only highlights it; the Return key sent afterwards is what
            // triggers it and ends the run with that entry's command.
            for (QAction* action : menu->actions())
                if (action->text() == c.choose)
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        const std::optional<int> have = RunAreaPopupMenu(state, &owner, QPoint(40, 30));
        EXPECT_EQ(have, c.want) << (c.choose ? c.choose : "dismissed");
    }
}

}  // namespace
