// The Area Properties dialog: its fields and caption, what OK stores and what it keeps.

#include <gtest/gtest.h>

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <string>
#include <utility>

#include "dialogs/AreaPropertiesDialog.h"
#include "model/MapArea.h"
#include "tests/dialogs/DialogControls.h"
#include "tests/support/ScriptedPrompts.h"

namespace {

// Opens the Area Properties dialog on a MapArea, types into its controls by object name, presses a
// button and checks the result. Most tests build the dialog directly and read its Edited() copy,
// while the last two go through EditAreaProperties, with ScriptedPrompts standing in for the user.
// FillArea gives the five texts known old values, so a test can tell a stored text from one that
// was kept.
void FillArea(MapArea& area)
{
    area.SetUrl("http://example.org/a.html");
    area.SetAlt("old alt");
    area.SetTarget("_top");
    area.SetTitle("old title");
    area.SetOther("onclick=\"go()\"");
}

TEST(AreaPropertiesDialogTest, ShowsTheAreaTextsInTheFields)
{
    MapArea area;
    FillArea(area);
    AreaPropertiesDialog dialog(area, nullptr);
    EXPECT_EQ(Field(dialog, "urlEdit")->text(), "http://example.org/a.html");
    EXPECT_EQ(Field(dialog, "altEdit")->text(), "old alt");
    EXPECT_EQ(Field(dialog, "targetEdit")->text(), "_top");
    EXPECT_EQ(Field(dialog, "titleEdit")->text(), "old title");
    EXPECT_EQ(Field(dialog, "otherEdit")->text(), "onclick=\"go()\"");
}

TEST(AreaPropertiesDialogTest, FieldsStandInOrderBesideTheirLabels)
{
    MapArea area;
    AreaPropertiesDialog dialog(area, nullptr);
    auto* form = dialog.findChild<QFormLayout*>();
    ASSERT_NE(form, nullptr);
    // ShownAs puts "label " before a label's text and gives a line edit's object name, so each
    // pair ties one caption to the field beside it.
    const std::pair<std::string, std::string> want[] = {{"label URL:", "urlEdit"},
                                                        {"label ALT:", "altEdit"},
                                                        {"label Target:", "targetEdit"},
                                                        {"label Title (IE 4+):", "titleEdit"},
                                                        {"label Other:", "otherEdit"}};
    // The loop looks at five rows only, so the count is what catches an additional row.
    ASSERT_EQ(form->rowCount(), 5);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(ShownAs(form->itemAt(row, QFormLayout::LabelRole)), want[row].first) << "row " << row;
        EXPECT_EQ(ShownAs(form->itemAt(row, QFormLayout::FieldRole)), want[row].second) << "row " << row;
    }
    EXPECT_EQ(Child<QPushButton>(dialog, "okButton")->text(), "OK");
    EXPECT_EQ(Child<QPushButton>(dialog, "cancelButton")->text(), "Cancel");
}

TEST(AreaPropertiesDialogTest, CaptionNamesOnlyTheDefaultArea)
{
    const struct {
        AreaShape shape;
        const char* want;
    } cases[] = {
        {AreaShape::None, "Area Properties"},
        {AreaShape::Rect, "Area Properties"},
        {AreaShape::Circle, "Area Properties"},
        {AreaShape::Poly, "Area Properties"},
        {AreaShape::Default, "Area Properties - Map Default"},
    };
    for (const auto& c : cases) {
        MapArea area;
        area.shape = c.shape;
        AreaPropertiesDialog dialog(area, nullptr);
        EXPECT_EQ(dialog.windowTitle(), c.want) << "shape " << int(c.shape);
    }
}

// A text in the fields, what the area holds after OK.
struct StoreCase {
    const char* field;
    std::string typed;
    // A pointer to the member lets one loop check different texts of the area: each case names the
    // field typed into and the member that OK must fill from it.
    CompactText MapArea::*member;
    std::string want;
};

TEST(AreaPropertiesDialogTest, OkStoresEachFieldCutToItsCapacity)
{
    // The capacities count characters, not bytes: 300 of these typed into the URL field leave 260
    // of them, which is 520 bytes.
    const std::string e = "\xC3\xA9";  // one character, two bytes: a cut must not split it
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    const StoreCase cases[] = {
        {"urlEdit", std::string(300, 'u'), &MapArea::url, std::string(260, 'u')},
        {"urlEdit", repeat(e, 300), &MapArea::url, repeat(e, 260)},
        {"altEdit", "new alt", &MapArea::alt, "new alt"},
        {"targetEdit", std::string(100, 't'), &MapArea::target, std::string(80, 't')},
        {"titleEdit", std::string(261, 'i'), &MapArea::title, std::string(260, 'i')},
        // The field is read into room for 1099 characters, below the 1100 the area could hold.
        {"otherEdit", std::string(1500, 'o'), &MapArea::other, std::string(1099, 'o')},
        {"otherEdit", repeat(e, 1100), &MapArea::other, repeat(e, 1099)},
    };
    for (const StoreCase& c : cases) {
        MapArea area;
        // The area starts with old texts, so a field that OK failed to store would show its old
        // value here and not an empty one.
        FillArea(area);
        AreaPropertiesDialog dialog(area, nullptr);
        Field(dialog, c.field)->setText(QString::fromStdString(c.typed));
        Click(dialog, "okButton");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // The result is read from the dialog's edited copy; the area passed to the constructor is
        // not where OK stores.
        const CompactText& have = dialog.Edited().*c.member;
        EXPECT_EQ(have, c.want) << c.field << ": have " << have.size() << " bytes, want " << c.want.size();
    }
}

TEST(AreaPropertiesDialogTest, EmptiedFieldsKeepTheOldTexts)
{
    MapArea area;
    FillArea(area);
    AreaPropertiesDialog dialog(area, nullptr);
    // An empty field means "leave as it was", so clearing a field and pressing OK does not erase
    // the text. The title is changed in the same run to show that OK still stores the fields that
    // do hold something.
    Field(dialog, "altEdit")->clear();
    Field(dialog, "otherEdit")->clear();
    Field(dialog, "titleEdit")->setText("new title");
    Click(dialog, "okButton");
    EXPECT_EQ(dialog.Edited().alt, "old alt");
    EXPECT_EQ(dialog.Edited().other, "onclick=\"go()\"");
    EXPECT_EQ(dialog.Edited().title, "new title");
}

// The coordinates beside the five fields: typed ones that fit are taken with the fields; ones
// that do not are refused with a message and the dialog stays open with the area unchanged.
TEST(AreaPropertiesDialogTest, TypedCoordinatesAreTakenOrRefusedWithAMessage)
{
    // The picture limits what may be typed: in "10,20,400,40" the right edge 400 lies beyond the
    // picture's 300, so it is refused although it reads as four numbers.
    const Rect picture{0, 0, 300, 200};
    const struct {
        const char* typed;
        bool taken;
        Rect want;
    } cases[] = {
        {"10,20,30,40", true, {10, 20, 30, 40}},
        {"1,2,30,40", true, {1, 2, 30, 40}},  // unchanged text: nothing to read
        {"10,20,400,40", false, {1, 2, 30, 40}},
        {"10,20,30", false, {1, 2, 30, 40}},
        {"a,b,c,d", false, {1, 2, 30, 40}},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so the message count below starts from zero: none for
        // coordinates that are taken, one for those refused.
        ScriptedPrompts prompts;
        MapArea area;
        FillArea(area);
        area.shape = AreaShape::Rect;
        area.bounds = Rect{1, 2, 30, 40};
        AreaPropertiesDialog dialog(area, nullptr, picture);
        ASSERT_NE(Field(dialog, "coordsEdit"), nullptr);
        EXPECT_EQ(Field(dialog, "coordsEdit")->text(), "1,2,30,40");
        Field(dialog, "coordsEdit")->setText(c.typed);
        Field(dialog, "urlEdit")->setText("b.html");
        Click(dialog, "okButton");
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.taken) << c.typed;
        EXPECT_EQ(prompts.Messages().size(), c.taken ? 0u : 1u) << c.typed;
        EXPECT_EQ(dialog.Edited().bounds, c.want) << c.typed;
        EXPECT_EQ(dialog.Edited().url, c.taken ? "b.html" : "http://example.org/a.html") << c.typed;
    }
}

TEST(AreaPropertiesDialogTest, OkAnswersTheEditedCopyAndCancelNothing)
{
    ScriptedPrompts prompts;
    MapArea area;
    FillArea(area);
    area.shape = AreaShape::Rect;
    area.bounds = Rect{1, 2, 30, 40};
    // The answers are queued before the dialogs open and are used in order: the first call of
    // EditAreaProperties gets the one that presses OK, the second the one that presses Cancel.
    prompts.AnswerDialog([](QDialog& dialog) {
        Field(dialog, "urlEdit")->setText("b.html");
        Click(dialog, "okButton");
    });
    prompts.AnswerDialog([](QDialog& dialog) {
        for (const char* name : {"urlEdit", "altEdit", "targetEdit", "titleEdit", "otherEdit"})
            Field(dialog, name)->setText("changed");
        Click(dialog, "cancelButton");
    });
    const std::optional<MapArea> accepted = EditAreaProperties(nullptr, area);
    ASSERT_TRUE(accepted.has_value());
    // Starting from a full copy and changing the URL alone makes the comparison cover every
    // compared part of the area, the bounds and shape included.
    MapArea want = area;
    want.SetUrl("b.html");
    EXPECT_EQ(*accepted, want) << "only the typed field changes; the geometry stays";
    EXPECT_EQ(EditAreaProperties(nullptr, area), std::nullopt);
    EXPECT_EQ(area.url, "http://example.org/a.html") << "the area handed in is never written";
    EXPECT_EQ(prompts.Dialogs().size(), 2u);
}

TEST(AreaPropertiesDialogTest, AViewThatCannotBeShownAnswersNothing)
{
    ScriptedPrompts prompts;
    MapArea area;
    FillArea(area);
    // Makes the dialog fail to come up. The caller then gets the same empty answer as after
    // Cancel, and the message is the only thing that tells the two apart.
    prompts.FailDialog();
    EXPECT_EQ(EditAreaProperties(nullptr, area), std::nullopt);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "Unable to display view");
}
}  // namespace
