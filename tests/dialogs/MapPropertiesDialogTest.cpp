// The Map Properties dialog: the header fields, the picture size and missing-file warning, the
// change bits, OK in its order with the change-of-picture question, and the default area.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/MapPropertiesDialog.h"
#include "model/ImageMap.h"
#include "model/MapDocument.h"
#include "tests/dialogs/DialogControls.h"
#include "tests/dialogs/RecordingMapWindow.h"
#include "tests/support/LoneWorkspace.h"
#include "tests/support/ScriptedPrompts.h"
#include "workspace/Commands.h"

namespace {

// Drives the Map Properties dialog over a real MapDocument and a RecordingMapWindow that notes
// what the dialog asks of the map window. A test sets up the header, queues answers in
// ScriptedPrompts before the step that needs them, types into the fields and presses a button,
// then reads the stored header, the areas and the change bits. Requests to the map window are
// posted, so DeliverPosted has to run before the recorded calls are checked.
const char* const ChangePictureQuestion = "Changing the image will remove your selection areas. Continue?";

// Each test starts with a named map of two areas whose picture file exists on disk. The map
// reference is the record inside the document, so the tests see directly what the dialog stores
// there.
class MapPropertiesDialogTest : public ::testing::Test {
protected:
    // The picture holds only the six signature bytes of a GIF: enough for the missing-file check,
    // but not an image that could be loaded. Its size is therefore set by hand, and tests that
    // switch to another picture write one with WriteRealPicture.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        picturePath = folder.filePath("nav.gif");
        QFile picture(picturePath);
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write("GIF89a");
        picture.close();

        map.SetName("navmap");
        map.SetImageFile(picturePath.toStdString());
        map.SetHtmlFile("/pages/index.html");
        map.SetImageLocation("images/");
        map.imageBounds = Rect{0, 0, 320, 200};
        // Two small areas side by side, {0,0,5,5} and {10,0,15,5}. Tests count them to see whether
        // a change of picture removed them.
        for (int i = 0; i < 2; ++i) {
            MapArea area;
            area.shape = AreaShape::Rect;
            area.bounds = Rect{10 * i, 0, 10 * i + 5, 5};
            document.AppendArea(std::move(area));
        }
    }

    // A picture that loads, whatever its name says.
    QString WriteRealPicture(const QString& name)
    {
        const QString path = folder.filePath(name);
        QImage image(3, 2, QImage::Format_RGB888);
        image.fill(Qt::red);
        // The format is named explicitly because the suffix would otherwise choose it, and Qt
        // cannot write GIF. The result is a BMP under a name such as "other.gif", so loading it
        // depends on the content and not on the suffix.
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    // Needs at least one area. A default area made by the dialog is appended, so it is found here.
    const MapArea& LastArea() const { return map.Areas().back(); }

    // The order of these members matters, since they are constructed from top to bottom: the
    // window takes the workspace, and the map reference is bound to the record of the document, so
    // each must come after what it uses.
    QTemporaryDir folder;
    QString picturePath;
    ScriptedPrompts prompts;
    LoneWorkspace workspace;
    RecordingMapWindow window{workspace};
    MapDocument document;
    ImageMap& map = document.Record();  // the header and page flags the dialog reads and sets
};

TEST_F(MapPropertiesDialogTest, ShowsTheHeaderAndForgetsEarlierChanges)
{
    // Bits left over from earlier edits are set on purpose; opening the dialog has to clear them,
    // and putting the header texts into the fields must not set them again.
    map.headerChanges = HeaderChange::MapName | HeaderChange::ImageFile;
    MapPropertiesDialog dialog(document, window, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Map Properties");
    EXPECT_EQ(Field(dialog, "nameEdit")->text(), "navmap");
    EXPECT_EQ(Field(dialog, "imageFileEdit")->text(), picturePath);
    EXPECT_EQ(Field(dialog, "htmlFileEdit")->text(), "/pages/index.html");
    EXPECT_EQ(Field(dialog, "imageLocationEdit")->text(), "images/");
    EXPECT_EQ(Child<QLabel>(dialog, "imageSizeLabel")->text(), "320 X 200");
    EXPECT_EQ(Child<QLabel>(dialog, "missingFileLabel")->text(), "");
    EXPECT_EQ(map.headerChanges, 0) << "filling the fields is no change";
}

TEST_F(MapPropertiesDialogTest, ControlsStandInTheirRowsWithTheirTexts)
{
    MapPropertiesDialog dialog(document, window, nullptr);
    auto* grid = dialog.findChild<QGridLayout*>();
    ASSERT_NE(grid, nullptr);
    // One inner list for each grid row, from left to right. RowsOf lists a control that spans
    // several columns once, so the rows differ in length.
    const std::vector<std::vector<std::string>> want = {
        {"label Map Name:", "nameEdit"},
        {"button Image File:", "imageFileEdit"},
        {"label Map Is In Html File:", "htmlFileEdit"},
        {"label Html Image Loc:", "imageLocationEdit"},
        {"button Set Default Map Area", "label Image Size: ", "label 320 X 200"},
        {"label "},  // the missing-file warning, empty while the picture is there
    };
    const std::vector<std::vector<std::string>> have = RowsOf(*grid);
    ASSERT_EQ(have.size(), want.size());
    for (size_t row = 0; row < want.size(); ++row)
        EXPECT_EQ(have[row], want[row]) << "row " << row;
    EXPECT_EQ(Child<QPushButton>(dialog, "okButton")->text(), "&OK");
    EXPECT_EQ(Child<QPushButton>(dialog, "cancelButton")->text(), "&Cancel");
}

TEST_F(MapPropertiesDialogTest, WarnsAboutAMissingPictureAndShowsNoSizeWithoutOne)
{
    // An empty path and a path to a file that does not exist are to give the same warning, and the
    // empty bounds give an empty size label rather than "0 X 0".
    for (const std::string& path : {std::string(), folder.filePath("gone.gif").toStdString()}) {
        map.imageFile = path;
        map.imageBounds = Rect{};
        MapPropertiesDialog dialog(document, window, nullptr);
        EXPECT_EQ(Child<QLabel>(dialog, "missingFileLabel")->text(), "Can't find image file")
            << "path '" << path << "'";
        EXPECT_EQ(Child<QLabel>(dialog, "imageSizeLabel")->text(), "");
    }
}

// A page names its pictures relative to its own folder, and the map window finds them there
// whatever the current folder is; the warning looks in the same places.
TEST_F(MapPropertiesDialogTest, APicturePathRelativeToThePageIsFoundBesideThePage)
{
    // The page is placed in the temporary folder, so "img/nav.gif" can be found only by starting
    // from the page's folder, not from the folder the test runs in.
    ASSERT_TRUE(QDir(folder.path()).mkdir("img"));
    ASSERT_TRUE(QFile::copy(picturePath, folder.filePath("img/nav.gif")));
    map.SetHtmlFile(folder.filePath("index.html").toStdString());
    const struct {
        const char* imageFile;
        const char* want;
    } cases[] = {{"img/nav.gif", ""}, {"img/gone.gif", "Can't find image file"}};
    for (const auto& c : cases) {
        map.SetImageFile(c.imageFile);
        MapPropertiesDialog dialog(document, window, nullptr);
        EXPECT_EQ(Child<QLabel>(dialog, "missingFileLabel")->text().toStdString(), c.want) << c.imageFile;
    }
}

TEST_F(MapPropertiesDialogTest, EachFieldSetsItsOwnChangeBit)
{
    // The image location has no bit of its own, so typing there leaves the value at 0.
    const struct {
        const char* field;
        int16_t want;
    } cases[] = {{"nameEdit", HeaderChange::MapName},
                 {"imageFileEdit", HeaderChange::ImageFile},
                 {"htmlFileEdit", HeaderChange::HtmlFile},
                 {"imageLocationEdit", 0}};
    for (const auto& c : cases) {
        // Each case opens a new dialog, which clears the bits. The exact comparison therefore also
        // shows that a field does not set the bit of another.
        MapPropertiesDialog dialog(document, window, nullptr);
        Field(dialog, c.field)->setText("typed");
        EXPECT_EQ(map.headerChanges, c.want) << c.field;
    }
}

// The name field takes the focus as the dialog comes up, which marks the name as touched: the
// window retitles itself, but nothing was changed that the page would need again.
TEST_F(MapPropertiesDialogTest, OkAtOnceRetitlesWithoutReloadingTheSamePicture)
{
    // The test waits for the window to become active because the name field receives the focus
    // only then. Pressing OK earlier would leave the name unmarked, and the retitling checked
    // below would not follow.
    prompts.AnswerDialog([](QDialog& dialog) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        Click(dialog, "okButton");
    });
    EXPECT_EQ(ShowMapProperties(window, document), QDialog::Accepted);
    // Hands over what the dialog posted to the map window; before this call the recorder has not
    // yet received it.
    window.DeliverPosted();
    EXPECT_EQ(map.headerChanges, 0) << "an unchanged header is not written again by the next copy";
    EXPECT_TRUE(window.Received(RecordingMapWindow::Call::MapNameChanged));
    EXPECT_FALSE(window.Received(RecordingMapWindow::Call::ReloadPicture));
    EXPECT_TRUE(prompts.Messages().empty()) << "no question for the same picture";
    EXPECT_EQ(map.AreaCount(), 2);
    ASSERT_EQ(prompts.Dialogs().size(), 1u);
    EXPECT_EQ(prompts.Dialogs()[0].className, "MapPropertiesDialog");
}

// Visiting a field marks it; OK keeps the mark only where the value stored differs from the
// one the dialog opened with (a name cut back to its old text included).
TEST_F(MapPropertiesDialogTest, OkKeepsTheChangeBitsOfTheFieldsWhoseValueChanged)
{
    const struct {
        const char* name;
        const char* htmlFile;
        int16_t want;
    } cases[] = {{"renamed", "/pages/index.html", HeaderChange::MapName},
                 {"navmap", "/pages/other.html", HeaderChange::HtmlFile},
                 {"renamed", "/pages/other.html", HeaderChange::MapName | HeaderChange::HtmlFile},
                 {"navmap", "/pages/index.html", 0}};
    for (const auto& c : cases) {
        // The previous case stored its own name and page in the same map, so both are put back and
        // the recorded calls are dropped before the next dialog opens.
        map.SetName("navmap");
        map.SetHtmlFile("/pages/index.html");
        window.calls.clear();
        MapPropertiesDialog dialog(document, window, nullptr);
        // Typing another text first marks the name as touched even if the final text equals the
        // old one. In the last case the name goes "navmap", "touched", "navmap": OK ends with bits
        // 0, yet the window is still told to retitle itself.
        Field(dialog, "nameEdit")->setText("touched");
        Field(dialog, "nameEdit")->setText(c.name);
        Field(dialog, "htmlFileEdit")->setText(c.htmlFile);
        Field(dialog, "imageFileEdit")->setText(picturePath);
        Click(dialog, "okButton");
        window.DeliverPosted();
        EXPECT_EQ(map.headerChanges, c.want) << c.name << " " << c.htmlFile;
        EXPECT_TRUE(window.Received(RecordingMapWindow::Call::MapNameChanged)) << c.name << " " << c.htmlFile;
    }
}

TEST_F(MapPropertiesDialogTest, OkOnANewMapAsksForTheReloadEvenWithoutAPicture)
{
    // The picture is empty both when the dialog opens and when OK is pressed, so nothing differs.
    // The reload is still requested here, unlike for an unchanged picture that has a file, and no
    // question is asked although the map holds areas.
    map.imageFile.clear();
    map.imageBounds = Rect{};
    MapPropertiesDialog dialog(document, window, nullptr);
    Click(dialog, "okButton");
    window.DeliverPosted();
    EXPECT_EQ(map.imageFile, "");
    EXPECT_TRUE(window.Received(RecordingMapWindow::Call::ReloadPicture));
    EXPECT_TRUE(prompts.Messages().empty());
}

// The map window asks through the same Open Image File request and its tests pin the request's
// fields; what is the dialog's own is that it asks and where the answer goes.
TEST_F(MapPropertiesDialogTest, ImageFileButtonPutsTheChosenPathIntoTheField)
{
    const QString other = folder.filePath("other.jpg");
    // Queued before the click, because the button opens the file dialog and waits for its answer.
    prompts.AnswerFile(other);
    MapPropertiesDialog dialog(document, window, nullptr);
    Click(dialog, "imageFileButton");
    ASSERT_EQ(prompts.Files().size(), 1u);
    EXPECT_EQ(prompts.Files()[0].kind, ScriptedPrompts::FileDialogKind::Open);
    EXPECT_EQ(Field(dialog, "imageFileEdit")->text(), other);
    // A path put in by the button counts as a change just as a typed one does.
    EXPECT_EQ(map.headerChanges, HeaderChange::ImageFile);
}

TEST_F(MapPropertiesDialogTest, AnsweringNoKeepsPictureAndAreasButStoresTheOtherFields)
{
    const std::string oldPicture = map.imageFile;
    prompts.AnswerMessage(PromptAnswer::No);
    MapPropertiesDialog dialog(document, window, nullptr);
    Field(dialog, "nameEdit")->setText("renamed");
    // The new picture has to be loadable: one that is not would be refused before the question is
    // reached.
    Field(dialog, "imageFileEdit")->setText(WriteRealPicture("other.gif"));
    Field(dialog, "htmlFileEdit")->setText("/pages/other.html");
    Field(dialog, "imageLocationEdit")->setText("pics/");
    Click(dialog, "okButton");
    window.DeliverPosted();

    ASSERT_EQ(prompts.Messages().size(), 1u);
    const ScriptedPrompts::AskedMessage& asked = prompts.Messages()[0];
    EXPECT_EQ(asked.text, ChangePictureQuestion);
    EXPECT_EQ(asked.caption, "Zonewright Information");
    EXPECT_EQ(asked.buttons, PromptButtons::YesNo);
    EXPECT_EQ(asked.icon, PromptIcon::Question);
    // The question belongs to the properties dialog, which is still open when it is asked, and not
    // to the map window.
    EXPECT_EQ(asked.owner, &dialog);

    // Answering No takes back only the picture. The name, page and image location typed alongside
    // are stored, and the window is told about the name but not asked to reload.
    EXPECT_EQ(map.imageFile, oldPicture);
    EXPECT_EQ(map.AreaCount(), 2);
    EXPECT_EQ(map.name, "renamed");
    EXPECT_EQ(map.htmlFile, "/pages/other.html");
    EXPECT_EQ(map.imageLocation, "pics/");
    EXPECT_FALSE(window.Received(RecordingMapWindow::Call::ReloadPicture));
    EXPECT_TRUE(window.Received(RecordingMapWindow::Call::MapNameChanged));
}

TEST_F(MapPropertiesDialogTest, AnsweringYesDropsTheAreasAndReloads)
{
    const QString other = WriteRealPicture("other.gif");
    prompts.AnswerMessage(PromptAnswer::Yes);
    MapPropertiesDialog dialog(document, window, nullptr);
    Field(dialog, "imageFileEdit")->setText(other);
    Click(dialog, "okButton");
    window.DeliverPosted();
    EXPECT_EQ(map.imageFile, other.toStdString());
    // Both areas go with the old picture, because the user agreed to lose them.
    EXPECT_EQ(map.AreaCount(), 0);
    EXPECT_TRUE(window.Received(RecordingMapWindow::Call::ReloadPicture));
    EXPECT_TRUE(window.Received(RecordingMapWindow::Call::MapNameChanged));
}

// A file system that folds letter case shows one file under both spellings; a second hard link
// is that situation on any file system.
TEST_F(MapPropertiesDialogTest, SamePictureInOtherLetterCaseCountsAsUnchanged)
{
    const std::string oldPicture = map.imageFile;
    const QString otherCase = folder.filePath("NAV.GIF");
    std::error_code error;
    // Two names for one file: "nav.gif" and "NAV.GIF" differ as text but lead to the same content,
    // so the comparison has to ask the file system and not compare spellings.
    std::filesystem::create_hard_link(picturePath.toStdString(), otherCase.toStdString(), error);
    ASSERT_FALSE(error) << error.message();
    MapPropertiesDialog dialog(document, window, nullptr);
    Field(dialog, "imageFileEdit")->setText(otherCase);
    Click(dialog, "okButton");
    window.DeliverPosted();
    EXPECT_TRUE(prompts.Messages().empty());
    // The map keeps the old spelling; the new one is not stored, as the picture counts as
    // unchanged.
    EXPECT_EQ(map.imageFile, oldPicture);
    EXPECT_EQ(map.AreaCount(), 2);
    EXPECT_FALSE(window.Received(RecordingMapWindow::Call::ReloadPicture));
}

// Here letter case tells files apart: a picture whose name differs only in case is another
// picture, and the user who chose it is asked as for any other.
TEST_F(MapPropertiesDialogTest, AnotherFileDifferingOnlyInLetterCaseIsAnotherPicture)
{
    // This writes a separate file beside "nav.gif", so the two names differ only in the case of
    // one letter but lead to different files. Ignoring case would skip the question and keep the
    // old picture.
    const QString otherCase = WriteRealPicture("Nav.gif");
    prompts.AnswerMessage(PromptAnswer::Yes);
    MapPropertiesDialog dialog(document, window, nullptr);
    Field(dialog, "imageFileEdit")->setText(otherCase);
    Click(dialog, "okButton");
    window.DeliverPosted();
    ASSERT_EQ(prompts.Messages().size(), 1u) << "no question asked for another picture";
    EXPECT_EQ(prompts.Messages()[0].text, ChangePictureQuestion);
    EXPECT_EQ(map.imageFile, otherCase.toStdString());
    EXPECT_EQ(map.AreaCount(), 0);
    EXPECT_TRUE(window.Received(RecordingMapWindow::Call::ReloadPicture));
}

// OK with a picture that would not load says why and keeps the dialog open: the map's picture,
// areas and fields are as they were, and no question is asked about areas it would not replace.
TEST_F(MapPropertiesDialogTest, PictureThatWouldNotLoadIsNamedWithItsReasonAndChangesNothing)
{
    const std::string oldPicture = map.imageFile;
    QFile cut(folder.filePath("cut.png"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The length is given because the data contains zero bytes, at which a plain C string would
    // end: eight bytes of PNG signature and two more, then nothing.
    cut.write("\x89PNG\r\n\x1A\n\0\0", 10);
    cut.close();
    struct Case {
        QString path;
        const char* reason;
    } cases[] = {
        {cut.fileName(), "the file ends too early (truncated)"},
        {folder.filePath("gone.gif"), "the file cannot be read"},
    };
    for (const Case& c : cases) {
        // A Yes is queued so that a question asked here by mistake would be agreed to and remove
        // the areas, which the area count below would show.
        prompts.AnswerMessage(PromptAnswer::Yes);
        MapPropertiesDialog dialog(document, window, nullptr);
        Field(dialog, "nameEdit")->setText("renamed");
        Field(dialog, "imageFileEdit")->setText(c.path);
        Click(dialog, "okButton");
        window.DeliverPosted();
        ASSERT_EQ(prompts.Messages().size(), 1u) << c.reason;
        EXPECT_EQ(prompts.Messages().back().text.toStdString(),
                  "Cannot load the picture \"" + c.path.toStdString() + "\": " + c.reason + ".");
        EXPECT_EQ(prompts.Messages().back().owner, &dialog);
        // The result of a dialog is 0 until it is accepted, so this shows that OK did not close it
        // with success.
        EXPECT_EQ(dialog.result(), 0) << "still open";
        EXPECT_EQ(map.imageFile, oldPicture);
        // The name was changed to "renamed" before OK, so finding the old one shows that the
        // picture is checked before any field is stored.
        EXPECT_EQ(map.name, "navmap");
        EXPECT_EQ(map.AreaCount(), 2);
        EXPECT_FALSE(window.Received(RecordingMapWindow::Call::ReloadPicture));
        // Forgets the messages of this case, so that the next one again expects exactly one.
        prompts.ClearRecords();
    }
}

// Every text is typed longer than its field allows: 60 characters of name are cut to 50, and 300
// of page path or image location to 260. The image file is left alone, so no question about the
// picture comes between.
TEST_F(MapPropertiesDialogTest, OkCutsTheFieldsToTheirCapacities)
{
    MapPropertiesDialog dialog(document, window, nullptr);
    Field(dialog, "nameEdit")->setText(QString(60, 'n'));
    Field(dialog, "htmlFileEdit")->setText(QString(300, 'h'));
    Field(dialog, "imageLocationEdit")->setText(QString(300, 'l'));
    Click(dialog, "okButton");
    EXPECT_EQ(map.name, std::string(50, 'n'));
    EXPECT_EQ(map.htmlFile, std::string(260, 'h'));
    EXPECT_EQ(map.imageLocation, std::string(260, 'l'));
}

// The bits are set while typing and not by OK, so cancelling does not take them back; they stay
// until the dialog is opened again, which clears them. Only the stored texts are untouched.
TEST_F(MapPropertiesDialogTest, CancelLeavesTheFieldsButKeepsTheChangeBits)
{
    MapPropertiesDialog dialog(document, window, nullptr);
    Field(dialog, "htmlFileEdit")->setText("/elsewhere.html");
    Field(dialog, "nameEdit")->setText("other");
    Click(dialog, "cancelButton");
    // Anything posted by mistake would still be waiting, and the empty call list below would prove
    // nothing without this delivery.
    window.DeliverPosted();
    EXPECT_EQ(map.htmlFile, "/pages/index.html");
    EXPECT_EQ(map.name, "navmap");
    EXPECT_EQ(map.headerChanges, HeaderChange::HtmlFile | HeaderChange::MapName);
    EXPECT_TRUE(window.calls.empty()) << "a cancelled dialog asks nothing of the map window";
}

TEST_F(MapPropertiesDialogTest, SetDefaultMapAreaAddsOneDefaultAreaEvenWhenCancelled)
{
    // Answers for two inner dialogs, one for each press of the button: the first is cancelled, the
    // second types a URL and accepts.
    prompts.AnswerDialog([](QDialog& dialog) { dialog.reject(); });
    prompts.AnswerDialog([](QDialog& dialog) {
        Field(dialog, "urlEdit")->setText("fallback.html");
        dialog.accept();
    });
    MapPropertiesDialog dialog(document, window, nullptr);
    Click(dialog, "defaultAreaButton");
    // The two areas from SetUp plus the new one. It is added by the button itself, before the
    // properties dialog is closed with OK, and it stays with an empty URL although its own dialog
    // was cancelled.
    ASSERT_EQ(map.AreaCount(), 3);
    EXPECT_EQ(LastArea().shape, AreaShape::Default);
    EXPECT_EQ(LastArea().url, "");

    Click(dialog, "defaultAreaButton");
    EXPECT_EQ(map.AreaCount(), 3) << "the second press edits the same default area";
    EXPECT_EQ(LastArea().url, "fallback.html");

    ASSERT_EQ(prompts.Dialogs().size(), 2u);
    EXPECT_EQ(prompts.Dialogs()[0].className, "AreaPropertiesDialog");
    EXPECT_EQ(prompts.Dialogs()[0].title, "Area Properties - Map Default");
}

}  // namespace
