// The Area Properties dialog: its fields and caption, what OK stores and what it keeps.

#include <gtest/gtest.h>

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <string>
#include <utility>

#include "dialogs/AreaPropertiesDialog.h"
#include "model/ImageMap.h"
#include "model/MapArea.h"
#include "tests/dialogs/DialogControls.h"
#include "tests/support/ScriptedPrompts.h"

namespace {

void FillArea(MapArea& area) {
    area.SetUrl("http://example.org/a.html");
    area.SetAlt("old alt");
    area.SetTarget("_top");
    area.SetTitle("old title");
    area.SetOther("onclick=\"go()\"");
}

TEST(AreaPropertiesDialogTest, ShowsTheAreaTextsInTheFields) {
    MapArea area;
    FillArea(area);
    AreaPropertiesDialog dialog(area, nullptr);
    EXPECT_EQ(Field(dialog, "urlEdit")->text(), "http://example.org/a.html");
    EXPECT_EQ(Field(dialog, "altEdit")->text(), "old alt");
    EXPECT_EQ(Field(dialog, "targetEdit")->text(), "_top");
    EXPECT_EQ(Field(dialog, "titleEdit")->text(), "old title");
    EXPECT_EQ(Field(dialog, "otherEdit")->text(), "onclick=\"go()\"");
}

TEST(AreaPropertiesDialogTest, FieldsStandInOrderBesideTheirLabels) {
    MapArea area;
    AreaPropertiesDialog dialog(area, nullptr);
    auto* form = dialog.findChild<QFormLayout*>();
    ASSERT_NE(form, nullptr);
    const std::pair<std::string, std::string> want[] = {{"label URL:", "urlEdit"},
                                                        {"label ALT:", "altEdit"},
                                                        {"label Target:", "targetEdit"},
                                                        {"label Title (IE 4+):", "titleEdit"},
                                                        {"label Other:", "otherEdit"}};
    ASSERT_EQ(form->rowCount(), 5);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(ShownAs(form->itemAt(row, QFormLayout::LabelRole)), want[row].first) << "row " << row;
        EXPECT_EQ(ShownAs(form->itemAt(row, QFormLayout::FieldRole)), want[row].second) << "row " << row;
    }
    EXPECT_EQ(Child<QPushButton>(dialog, "okButton")->text(), "OK");
    EXPECT_EQ(Child<QPushButton>(dialog, "cancelButton")->text(), "Cancel");
}

TEST(AreaPropertiesDialogTest, CaptionNamesOnlyTheDefaultArea) {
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
    std::string MapArea::*member;
    std::string want;
};

TEST(AreaPropertiesDialogTest, OkStoresEachFieldCutToItsCapacity) {
    const std::string e = "\xC3\xA9";  // one character, two bytes: a cut must not split it
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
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
        FillArea(area);
        AreaPropertiesDialog dialog(area, nullptr);
        Field(dialog, c.field)->setText(QString::fromStdString(c.typed));
        Click(dialog, "okButton");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        const std::string& have = area.*c.member;
        EXPECT_EQ(have, c.want) << c.field << ": have " << have.size() << " bytes, want " << c.want.size();
    }
}

TEST(AreaPropertiesDialogTest, EmptiedFieldsKeepTheOldTexts) {
    MapArea area;
    FillArea(area);
    AreaPropertiesDialog dialog(area, nullptr);
    Field(dialog, "altEdit")->clear();
    Field(dialog, "otherEdit")->clear();
    Field(dialog, "titleEdit")->setText("new title");
    Click(dialog, "okButton");
    EXPECT_EQ(area.alt, "old alt");
    EXPECT_EQ(area.other, "onclick=\"go()\"");
    EXPECT_EQ(area.title, "new title");
}

TEST(AreaPropertiesDialogTest, CancelChangesNothing) {
    MapArea area;
    FillArea(area);
    area.shape = AreaShape::Rect;
    area.bounds = Rect{1, 2, 30, 40};
    AreaPropertiesDialog dialog(area, nullptr);
    for (const char* name : {"urlEdit", "altEdit", "targetEdit", "titleEdit", "otherEdit"})
        Field(dialog, name)->setText("changed");
    Click(dialog, "cancelButton");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(area.url, "http://example.org/a.html");
    EXPECT_EQ(area.alt, "old alt");
    EXPECT_EQ(area.target, "_top");
    EXPECT_EQ(area.title, "old title");
    EXPECT_EQ(area.other, "onclick=\"go()\"");
    EXPECT_EQ(area.bounds, (Rect{1, 2, 30, 40}));
}

// A map whose current area is its only one.
struct MapWithCurrentArea {
    MapWithCurrentArea() {
        map.AppendArea(std::make_unique<MapArea>());
        area = map.areas.GoTo(1);
        FillArea(*area);
        map.editor.selectedArea = area;
    }
    ImageMap map;
    MapArea* area;
};

TEST(AreaPropertiesDialogTest, ShowAreaPropertiesAnswersWhetherOkClosedIt) {
    ScriptedPrompts prompts;
    MapWithCurrentArea current;
    prompts.AnswerDialog([](QDialog& dialog) {
        Field(dialog, "urlEdit")->setText("b.html");
        Click(dialog, "okButton");
    });
    prompts.AnswerDialog([](QDialog& dialog) {
        Field(dialog, "urlEdit")->setText("c.html");
        Click(dialog, "cancelButton");
    });
    EXPECT_EQ(ShowAreaProperties(nullptr, current.map), QDialog::Accepted);
    EXPECT_EQ(ShowAreaProperties(nullptr, current.map), QDialog::Rejected);
    EXPECT_EQ(current.area->url, "b.html");
}

TEST(AreaPropertiesDialogTest, ShowAreaPropertiesEditsTheMapsCurrentArea) {
    ScriptedPrompts prompts;
    ImageMap map;
    for (int i = 0; i < 2; ++i) map.AppendArea(std::make_unique<MapArea>());
    MapArea* current = map.areas.GoTo(2);
    map.editor.selectedArea = current;
    prompts.AnswerDialog([](QDialog& dialog) {
        Field(dialog, "urlEdit")->setText("current.html");
        Click(dialog, "okButton");
    });
    EXPECT_EQ(ShowAreaProperties(nullptr, map), QDialog::Accepted);
    EXPECT_EQ(current->url, "current.html");
    EXPECT_EQ(map.areas.GoTo(1)->url, "");

    map.editor.selectedArea = nullptr;
    EXPECT_EQ(ShowAreaProperties(nullptr, map), 0) << "no current area, no dialog";
    EXPECT_EQ(prompts.Dialogs().size(), 1u);
}

TEST(AreaPropertiesDialogTest, AViewThatCannotBeShownLeavesTheAreaAsItWas) {
    ScriptedPrompts prompts;
    MapWithCurrentArea current;
    prompts.FailDialog();
    EXPECT_EQ(ShowAreaProperties(nullptr, current.map), 0);
    EXPECT_EQ(current.area->url, "http://example.org/a.html");
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, "Unable to display view");
}

}  // namespace
