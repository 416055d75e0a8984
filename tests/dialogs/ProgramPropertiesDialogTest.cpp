// The Program Properties dialog: what it shows, what OK stores into the record and what Cancel
// keeps. The dialog works on the record it is given, so these tests never touch appSettings.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <string>
#include <vector>

#include "app/SettingsStore.h"
#include "dialogs/ProgramPropertiesDialog.h"
#include "model/AppSettings.h"
#include "tests/dialogs/DialogControls.h"
#include "tests/support/ScriptedPrompts.h"

namespace {

// Starting from SetDefaultSettings leaves the fields not named here, such as htmlStyle and
// reduceJpegColours, at their defaults. OkStoresTheEditedValues relies on that when it expects
// "Classic" and a checked JPEG box before it edits them.
AppSettings SampleSettings()
{
    AppSettings settings;
    SetDefaultSettings(settings);
    settings.htmlSuffix = "htm";
    settings.invertAreas = 1;
    settings.autoSaveHtml = 1;
    settings.minimizeEditWindows = 0;
    // Both numbers lie strictly inside their fields' ranges, 2 within 1 to 3 and 4 within 1 to 10.
    // A value that was clamped to an end can therefore be told from one that was left alone.
    settings.borderSize = 2;
    settings.minAreaSize = 4;
    // The tool and the frame rectangle are not among the dialog's controls. They get values of
    // their own so that the comparisons of whole records notice if OK or Cancel disturbs them.
    settings.currentTool = 3;
    settings.frameRect = Rect{10, 20, 640, 480};
    return settings;
}

TEST(ProgramPropertiesDialogTest, ShowsTheSettingsWithTheirRanges)
{
    AppSettings settings = SampleSettings();
    ProgramPropertiesDialog dialog(settings, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Zonewright Properties");
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << "a caption";
    EXPECT_EQ(Child<QLineEdit>(dialog, "htmlSuffixEdit")->text(), "htm");
    auto* invert = Child<QCheckBox>(dialog, "invertAreasBox");
    EXPECT_EQ(invert->text(), "Invert Map Areas");
    EXPECT_EQ(Child<QCheckBox>(dialog, "autoSaveHtmlBox")->text(), "Auto Save Html on Close");
    EXPECT_EQ(Child<QCheckBox>(dialog, "minimizeEditWindowsBox")->text(), "Minimize Edit Window(s) on Open");
    // The box mirrors the record's 1 even though it is disabled, so a check of its state alone
    // would not show that it is read-only.
    EXPECT_TRUE(invert->isChecked());
    EXPECT_FALSE(invert->isEnabled()) << "Invert Map Areas is shown, not edited";
    EXPECT_TRUE(Child<QCheckBox>(dialog, "autoSaveHtmlBox")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(dialog, "minimizeEditWindowsBox")->isChecked());
    auto* border = Child<QSpinBox>(dialog, "borderSizeField");
    auto* minSize = Child<QSpinBox>(dialog, "minAreaSizeField");
    EXPECT_EQ(border->value(), 2);
    EXPECT_EQ(minSize->value(), 4);
    EXPECT_EQ(border->minimum(), 1);
    EXPECT_EQ(border->maximum(), 3);
    EXPECT_EQ(minSize->minimum(), 1);
    EXPECT_EQ(minSize->maximum(), 10);
}

TEST(ProgramPropertiesDialogTest, ControlsStandInTheirRowsWithTheirTexts)
{
    AppSettings settings = SampleSettings();
    ProgramPropertiesDialog dialog(settings, nullptr);
    auto* grid = dialog.findChild<QGridLayout*>();
    ASSERT_NE(grid, nullptr);
    // Each inner list is one grid row from left to right. Labels and check boxes appear as their
    // kind and text, a check box counting as a button, while the input fields appear by object
    // name. Renaming a control or rewording a label therefore means changing this table too.
    const std::vector<std::vector<std::string>> want = {
        {"label Default Html Suffix:", "htmlSuffixEdit"},
        {"button Invert Map Areas"},
        {"button Auto Save Html on Close"},
        {"button Minimize Edit Window(s) on Open"},
        {"label Area Border Size:", "borderSizeField"},
        {"label Minimum Size of Selection Area (In Pixels):", "minAreaSizeField"},
        {"label HTML style:", "htmlStyleBox"},
        {"button Reduce JPEG pictures to 256 colours"},
    };
    const std::vector<std::vector<std::string>> have = RowsOf(*grid);
    // This has to stop the test, because the loop below indexes have by the rows of want and would
    // read past its end if the grid had fewer rows.
    ASSERT_EQ(have.size(), want.size());
    for (size_t row = 0; row < want.size(); ++row)
        EXPECT_EQ(have[row], want[row]) << "row " << row;
    EXPECT_EQ(Child<QPushButton>(dialog, "okButton")->text(), "OK");
    EXPECT_EQ(Child<QPushButton>(dialog, "cancelButton")->text(), "Cancel");
}

// Every label shows its whole text at the box's size, a wrapped one on all its lines (the German
// run checks the longer texts).
TEST(ProgramPropertiesDialogTest, EveryLabelShowsItsWholeText)
{
    AppSettings settings = SampleSettings();
    ProgramPropertiesDialog dialog(settings, nullptr);
    dialog.show();
    // The labels get their real sizes only once the layout has run for a shown window, so
    // measuring them earlier would compare meaningless numbers.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        const std::string text = label->text().toStdString();
        // A wrapped label's needed height depends on the width it was given, so it is asked for
        // that width. A label on one line must instead reach its size hint in both directions.
        if (label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << text << " loses lines";
        } else {
            EXPECT_GE(label->width(), label->sizeHint().width()) << text << " is cut";
            EXPECT_GE(label->height(), label->sizeHint().height()) << text << " is cut";
        }
    }
}

TEST(ProgramPropertiesDialogTest, OkUntouchedKeepsEverySettingButCutsALongSuffix)
{
    AppSettings settings = SampleSettings();
    settings.htmlSuffix = std::string(24, 's');  // possible from the store
    // The expected record is copied before the dialog exists, because OK writes into settings
    // itself. Apart from the suffix it must come back identical: 24 characters go in and 23 come
    // out, although nothing was typed.
    AppSettings want = settings;
    want.htmlSuffix = std::string(23, 's');
    ProgramPropertiesDialog dialog(settings, nullptr);
    Click(dialog, "okButton");
    EXPECT_EQ(settings, want) << "have suffix of " << settings.htmlSuffix.size() << " characters";
}

TEST(ProgramPropertiesDialogTest, OkStoresTheEditedValues)
{
    AppSettings settings = SampleSettings();
    ProgramPropertiesDialog dialog(settings, nullptr);
    // An emptied field is a valid answer: OK stores the empty suffix and does not fall back to the
    // earlier "htm".
    Child<QLineEdit>(dialog, "htmlSuffixEdit")->clear();
    Child<QCheckBox>(dialog, "autoSaveHtmlBox")->setChecked(false);
    Child<QCheckBox>(dialog, "minimizeEditWindowsBox")->setChecked(true);
    // 3 and 10 are the upper ends of the two ranges, so this also shows that the limits themselves
    // are accepted.
    Child<QSpinBox>(dialog, "borderSizeField")->setValue(3);
    Child<QSpinBox>(dialog, "minAreaSizeField")->setValue(10);
    auto* style = Child<QComboBox>(dialog, "htmlStyleBox");
    // The position in this list is the number kept in htmlStyle: choosing index 2, "XHTML", stores
    // 2. Reordering the entries would change the meaning of settings already saved.
    ASSERT_EQ(style->count(), 3);
    EXPECT_EQ(style->itemText(0), "Classic");
    EXPECT_EQ(style->itemText(1), "HTML5");
    EXPECT_EQ(style->itemText(2), "XHTML");
    EXPECT_EQ(style->currentText(), "Classic") << "the default style";
    style->setCurrentIndex(2);
    auto* reduce = Child<QCheckBox>(dialog, "reduceJpegColoursBox");
    EXPECT_TRUE(reduce->isChecked()) << "on by default";
    reduce->setChecked(false);
    Click(dialog, "okButton");
    EXPECT_EQ(settings.reduceJpegColours, 0);
    EXPECT_EQ(settings.htmlStyle, 2);
    EXPECT_EQ(settings.htmlSuffix, "");
    EXPECT_EQ(settings.autoSaveHtml, 0);
    EXPECT_EQ(settings.minimizeEditWindows, 1);
    // Nothing can edit the disabled box, so OK must leave its 1 in place.
    EXPECT_EQ(settings.invertAreas, 1);
    EXPECT_EQ(settings.borderSize, 3);
    EXPECT_EQ(settings.minAreaSize, 10);
    EXPECT_EQ(settings.currentTool, 3) << "the dialog has no say over the tool";
}

TEST(ProgramPropertiesDialogTest, NumericFieldsStayInsideTheirRanges)
{
    AppSettings settings = SampleSettings();
    ProgramPropertiesDialog dialog(settings, nullptr);
    auto* border = Child<QSpinBox>(dialog, "borderSizeField");
    auto* minSize = Child<QSpinBox>(dialog, "minAreaSizeField");
    // QSpinBox::setValue clamps to the nearest limit, so 7 becomes 3 and 0 becomes 1. Typed
    // numbers behave differently: there the old value stays, as the next test shows.
    border->setValue(7);
    minSize->setValue(0);
    Click(dialog, "okButton");
    EXPECT_EQ(settings.borderSize, 3);
    EXPECT_EQ(settings.minAreaSize, 1);
}

// What the user types is all the dialog reads: a number beyond the range is refused as it is
// typed, and the field keeps a value inside it.
TEST(ProgramPropertiesDialogTest, TypedNumbersBeyondTheRangeAreRefused)
{
    const struct {
        const char* field;
        const char* typed;
        // The pointer to member lets one loop read whichever setting the row's field is meant to
        // change.
        int32_t AppSettings::*member;
        int32_t want;
    } cases[] = {
        {"borderSizeField", "3", &AppSettings::borderSize, 3},
        {"borderSizeField", "9", &AppSettings::borderSize, 2},  // refused: the old 2 stays
        {"minAreaSizeField", "10", &AppSettings::minAreaSize, 10},
        {"minAreaSizeField", "0", &AppSettings::minAreaSize, 4},  // refused: the old 4 stays
    };
    for (const auto& c : cases) {
        // Each case gets a fresh record and dialog, so the "old 2" and "old 4" in the table hold
        // whatever the case before it stored.
        AppSettings settings = SampleSettings();
        ProgramPropertiesDialog dialog(settings, nullptr);
        auto* field = Child<QSpinBox>(dialog, c.field);
        // With the old number selected, the typed digits replace it instead of being added beside
        // it.
        field->selectAll();
        QTest::keyClicks(field, c.typed);
        Click(dialog, "okButton");
        EXPECT_EQ(settings.*c.member, c.want) << c.field << " typed " << c.typed;
    }
}

TEST(ProgramPropertiesDialogTest, CancelKeepsTheRecord)
{
    AppSettings settings = SampleSettings();
    // The copy is taken before any edit, so a dialog that wrote to the record while its controls
    // changed would be caught here as well.
    const AppSettings before = settings;
    ProgramPropertiesDialog dialog(settings, nullptr);
    Child<QLineEdit>(dialog, "htmlSuffixEdit")->setText("html");
    Child<QCheckBox>(dialog, "autoSaveHtmlBox")->setChecked(false);
    Child<QSpinBox>(dialog, "borderSizeField")->setValue(1);
    Click(dialog, "cancelButton");
    EXPECT_EQ(settings, before);
    EXPECT_EQ(settings.autoSaveHtml, 1);
}

// The program's record changes at once; the store only when the program ends.
TEST(ProgramPropertiesDialogTest, EditingTheProgramsRecordLeavesTheStoreAlone)
{
    // ShowProgramProperties takes no record and edits the program's own, so that one is saved here
    // and put back on the last line. The checks in between are all EXPECT, so a failing one does
    // not skip the restoring.
    const AppSettings saved = appSettings;
    appSettings = SampleSettings();
    // Comparing two loads keeps the test independent of what the store happens to hold.
    AppSettings storedBefore;
    LoadSettings(storedBefore);

    ScriptedPrompts prompts;
    // The answer is set up first because ShowProgramProperties returns only once the dialog has
    // been closed.
    prompts.AnswerDialog([](QDialog& dialog) {
        Child<QSpinBox>(dialog, "borderSizeField")->setValue(3);
        Child<QLineEdit>(dialog, "htmlSuffixEdit")->setText("shtml");
        // The dialog is accepted directly instead of through its OK button, so storing the values
        // has to hang on accept and not on the button's click alone.
        dialog.accept();
    });
    EXPECT_EQ(ShowProgramProperties(nullptr), QDialog::Accepted);

    EXPECT_EQ(appSettings.borderSize, 3);
    EXPECT_EQ(appSettings.htmlSuffix, "shtml");
    AppSettings storedAfter;
    LoadSettings(storedAfter);
    EXPECT_EQ(storedAfter, storedBefore);
    appSettings = saved;
}

}  // namespace
