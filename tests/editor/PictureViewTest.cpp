// Loading pictures into a map, the stem and title rules, the picture test of points, and
// painting the visible part of the picture.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <png.h>

#include "EditorFixture.h"
#include "editor/EditorCommands.h"
#include "editor/PictureView.h"
#include "image/BitmapDrawTarget.h"
#include "image/BmpWriter.h"
#include "model/MapArea.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary folder for picture files, next to the editor, document and
// recording host used through EditorFixture. The folder and what the test wrote there go when the
// fixture is destroyed.
class PictureViewTest : public EditorFixture {
protected:
    PictureViewTest()
    {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/zw-editor-XXXXXX";
        folder = mkdtemp(pattern);
        // The view is smaller than the default 400 by 300 test picture in both directions, so such
        // a picture can be scrolled both ways.
        editor->Resize(300, 200);
    }
    ~PictureViewTest() override { fs::remove_all(folder); }

    // Creates the missing parent folders, then replaces any file already at that path, which lets
    // a test spoil a picture after loading it. Returns the full path.
    std::string WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes)
    {
        const fs::path path = folder / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, destroyed at the end of this statement, so the bytes are
        // flushed and the file closed before the editor is given the path.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }
    // The content is a 24-bit BMP whatever extension the name has, even none at all.
    std::string WritePicture(const std::string& relative, int width = 400, int height = 300)
    {
        return WriteFile(relative, MakeBmp(width, height, 24, NoisyPixel));
    }

    fs::path folder;
};

// The folder part is cut off first, with either kind of slash, so the dot in "my.pics" does not
// count. Of "logo.sky.gif" the part before the first dot remains, "logo". A name without a dot
// gives no stem at all, not the whole name.
TEST(PictureStem, IsTheFileNameBeforeItsFirstDot)
{
    struct Case {
        const char* path;
        std::optional<std::string> stem;
    } cases[] = {
        {"C:\\pics\\logo.sky.gif", "logo"},
        {"C:\\my.pics\\logo.gif", "logo"},
        {"/home/ann/my.pics/logo.gif", "logo"},
        {"/home/ann/pics/logo", std::nullopt},
        {"logo.gif", "logo"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureStem(c.path), c.stem) << c.path;
}

TEST_F(PictureViewTest, BothFarEdgesAreOnThePicture)
{
    EXPECT_FALSE(IsInPicture(editor->GetPicture(), {0, 0})) << "no picture yet";
    LoadPicture(1, 1);
    EXPECT_TRUE(IsInPicture(editor->GetPicture(), {0, 0}));
    // The test of points includes the right and bottom edges: a 1 by 1 picture has its one pixel
    // at (0, 0), yet (1, 1) still counts as on it, while x = 2 does not.
    EXPECT_TRUE(IsInPicture(editor->GetPicture(), {1, 1}));
    EXPECT_FALSE(IsInPicture(editor->GetPicture(), {2, 1}));
    EXPECT_FALSE(IsInPicture(editor->GetPicture(), {0, -1}));
}

TEST_F(PictureViewTest, OpeningAPictureNamesAnUnnamedMapAfterItsStem)
{
    // The dots in the folder name and in the middle of the file name check that the map is named
    // by the stem rule, giving "logo" and not "my" or "logo.sky".
    const std::string path = WritePicture("my.pics/logo.sky.bmp");
    ASSERT_TRUE(editor->LoadPicture(path, PictureSource::OpenCommand));
    EXPECT_TRUE(host.messages.empty()) << "nothing to lose yet";
    EXPECT_EQ(document.Map().imageFile, path);
    EXPECT_EQ(document.Map().imageBounds, (Rect{0, 0, 400, 300}));
    EXPECT_EQ(document.Map().name, "logo");
    EXPECT_EQ(host.title, "logo");
    EXPECT_TRUE(host.Logged("front"));
    // The bar spans the picture's width, 400, with the view's width, 300, as its page, and starts
    // at position 0.
    EXPECT_EQ(host.bars[ScrollAxis::Horizontal], (ScrollBarSetting{0, 400, 300, 0, true}));
}

TEST_F(PictureViewTest, DroppedPictureTitlesTheWindowWithItsStem)
{
    // The map already has a name, so the stem "banner" goes to the window title while the name
    // stays "nav". No HTML file is set, so there is no page title to keep.
    document.Record().SetName("nav");
    const std::string path = WritePicture("banner.bmp");
    ASSERT_TRUE(editor->LoadPicture(path, PictureSource::Drop));
    EXPECT_EQ(document.Map().name, "nav");
    EXPECT_EQ(host.title, "banner");
    EXPECT_TRUE(host.Logged("show"));
}

// Re-Load Maps and the map reader find a page's map windows by "name - page.htm"; a picture
// loaded into such a map must not take that title away, or the map would be opened twice.
TEST_F(PictureViewTest, PictureLoadedIntoAMapOfAPageKeepsThePageTitle)
{
    const PictureSource sources[] = {PictureSource::OpenCommand, PictureSource::ReloadCommand,
                                     PictureSource::Drop};
    for (PictureSource source : sources) {
        document.Record().SetName("nav");
        document.Record().SetHtmlFile((folder / "page.htm").string());
        // The map already names the file before it is loaded, so the same path serves the reload
        // source as well as the other two.
        document.Record().SetImageFile(WritePicture("banner.bmp"));
        // Emptied in each round, so that a title left by the previous source cannot satisfy the
        // check.
        host.title.clear();
        host.answer = MessageAnswer::Yes;
        ASSERT_TRUE(editor->LoadPicture(document.Map().imageFile, source)) << int(source);
        EXPECT_EQ(host.title, "nav - page.htm") << "source " << int(source);
        EXPECT_EQ(document.Map().name, "nav");
    }
}

TEST_F(PictureViewTest, PictureWithoutDotInItsNameLeavesTitleAndName)
{
    // The file holds a proper BMP, so the load succeeds. With no dot there is no stem, and neither
    // the name nor the title is touched.
    const std::string path = WritePicture("plain");
    ASSERT_TRUE(editor->LoadPicture(path, PictureSource::OpenCommand));
    EXPECT_EQ(document.Map().name, "");
    EXPECT_EQ(host.title, "");
}

TEST_F(PictureViewTest, FileThatIsNoPictureChangesNothingAndSaysSo)
{
    // The extension promises a GIF but the five bytes are plain text. The load must fail on the
    // content, before the map's image name or the title is set from the path.
    const std::string path = WriteFile("notes.gif", {'h', 'e', 'l', 'l', 'o'});
    EXPECT_FALSE(editor->LoadPicture(path, PictureSource::Drop));
    EXPECT_EQ(document.Map().imageFile, "");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].caption, "Zonewright");
    EXPECT_EQ(host.title, "");
}

TEST_F(PictureViewTest, ChangingThePictureAsksAndNoChangesNothing)
{
    const std::string first = WritePicture("first.bmp");
    ASSERT_TRUE(editor->LoadPicture(first, PictureSource::OpenCommand));
    DrawRect({10, 10, 60, 60});
    const std::vector<uint8_t> pixels = Pixels();
    host.answer = MessageAnswer::No;
    // The second picture has another size, 200 by 100, so the comparison of pixels below would
    // show it if it had replaced the first one despite the No.
    EXPECT_FALSE(editor->LoadPicture(WritePicture("second.bmp", 200, 100), PictureSource::OpenCommand));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Changing the image will remove your selection areas. Continue?");
    EXPECT_EQ(host.messages[0].caption, "Zonewright Information");
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(document.Map().AreaCount(), 1);
    EXPECT_EQ(document.Map().imageFile, first);
    EXPECT_EQ(Pixels(), pixels);
    host.answer = MessageAnswer::Yes;
    // This is the file already loaded. Choosing it through the open command still counts as a
    // change of picture, unlike CMD_RELOAD_IMAGE, which keeps the areas and does not ask.
    EXPECT_TRUE(editor->LoadPicture(first, PictureSource::OpenCommand));
    EXPECT_EQ(document.Map().AreaCount(), 0) << "Yes removes the areas even for the same file";
}

TEST_F(PictureViewTest, ReloadKeepsTheAreasAndDrawsThemAgainAtTheNextPaint)
{
    const std::string path = WritePicture("map.bmp");
    ASSERT_TRUE(editor->LoadPicture(path, PictureSource::OpenCommand));
    const std::vector<uint8_t> original = Pixels();
    DrawRect({10, 10, 60, 60});
    Hover({30, 30});
    const ScreenCapture decorated = Screen();
    // Reloading drops the hover with its marks and hatch but not the area itself, so the next
    // screen is compared with one that has outlines alone.
    ASSERT_TRUE(editor->Command(CMD_RELOAD_IMAGE));
    EXPECT_TRUE(host.messages.empty());
    ASSERT_EQ(document.Map().AreaCount(), 1);
    EXPECT_EQ(Pixels(), original) << "a fresh picture, and the overlay never in it";
    EXPECT_EQ(Screen().Pixels(), OutlinesOnlyScreen()) << "the outline comes back at the next paint";
    // The pointer first goes to a point outside the area and then returns, so the marks come from
    // a new hover and not from a state kept across the reload.
    Hover({200, 200});
    Hover({30, 30});
    EXPECT_EQ(Screen().Pixels(), decorated.Pixels()) << "the area can be hovered again";
    Drag({30, 30}, {40, 30});
    // The drag moves the area 10 to the right: left 10 becomes 20 and right 60 becomes 70, with
    // top and bottom unchanged.
    EXPECT_EQ(Areas()[0].bounds, (Rect{20, 10, 70, 60}));
}

TEST_F(PictureViewTest, FailedReloadKeepsPictureAndAreasAndSaysWhy)
{
    const std::string path = WritePicture("map.bmp");
    ASSERT_TRUE(editor->LoadPicture(path, PictureSource::OpenCommand));
    DrawRect({10, 10, 60, 60});
    Hover({30, 30});
    const std::vector<uint8_t> pixels = Pixels();
    const ScreenCapture screen = Screen();
    // Overwrites the loaded picture's own file, so the name in the map still leads to a file that
    // exists but can no longer be read as a picture.
    WriteFile("map.bmp", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});
    editor->Command(CMD_RELOAD_IMAGE);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Cannot load the picture \"" + path + "\": the file is not a picture.");
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(document.Map().imageFile, path);
    ASSERT_NE(editor->GetPicture().Surface(), nullptr);
    EXPECT_EQ(document.Map().imageBounds, (Rect{0, 0, 400, 300}));
    EXPECT_EQ(Pixels(), pixels);
    // The area was hovered before the reload, so this comparison covers its marks and hatch as
    // well as the outline. A failed reload must leave the hover alone too.
    EXPECT_EQ(Screen().Pixels(), screen.Pixels()) << "the areas still shown as they were";
}

// Whatever is wrong with the picture chosen, the map is as it was and the user told why, once;
// the question about the areas is not asked for a picture that cannot replace the old one.
TEST_F(PictureViewTest, BadPictureChosenChangesNothing)
{
    const std::string first = WritePicture("first.bmp");
    ASSERT_TRUE(editor->LoadPicture(first, PictureSource::OpenCommand));
    DrawRect({10, 10, 60, 60});
    host.title = "first";
    const std::vector<uint8_t> pixels = Pixels();
    std::vector<uint8_t> cutBmp = MakeBmp(40, 30, 24, NoisyPixel);
    // Thirty bytes cannot hold the picture: its pixels alone need 40 * 30 * 3 = 3600 bytes.
    cutBmp.resize(30);
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    struct Case {
        // Pairs a path with the reason expected in the message. The first three files exist with
        // unusable content, while "gone.bmp" is never written, so reading it fails.
        std::string path;
        const char* reason;
    } cases[] = {
        {WriteFile("cut.bmp", cutBmp), "the file ends too early (truncated)"},
        {WriteFile("empty.gif", {}), "the file is empty"},
        {WriteFile("logo.svg", std::vector<uint8_t>(svg.begin(), svg.end())),
         "SVG pictures are not supported; export a PNG"},
        {(folder / "gone.bmp").string(), "the file cannot be read"},
    };
    for (PictureSource source : {PictureSource::OpenCommand, PictureSource::Drop})
        for (const Case& c : cases) {
            // Cleared for each load, so the count of one below belongs to this case alone. A
            // question about the areas would be recorded as a second message.
            host.messages.clear();
            // With Yes prepared, a question asked too early would also let the area be removed,
            // and the area count would show it.
            host.answer = MessageAnswer::Yes;
            EXPECT_FALSE(editor->LoadPicture(c.path, source)) << c.path;
            ASSERT_EQ(host.messages.size(), 1u) << c.path;
            EXPECT_EQ(host.messages[0].text, "Cannot load the picture \"" + c.path + "\": " + c.reason + ".");
            EXPECT_EQ(document.Map().imageFile, first);
            EXPECT_EQ(document.Map().AreaCount(), 1);
            EXPECT_EQ(host.title, "first");
            EXPECT_EQ(Pixels(), pixels);
        }
}

// Map Properties posts a reload after OK even when the picture field is empty; with no picture
// named there is nothing to load and nothing to report.
TEST_F(PictureViewTest, ReloadWithNoPictureNamedLeavesNoneAndSaysNothing)
{
    // Here the map has never had a picture named. The second reload below covers the other case,
    // where a loaded picture loses its name.
    editor->Command(CMD_RELOAD_IMAGE);
    EXPECT_TRUE(host.messages.empty());
    ASSERT_TRUE(editor->LoadPicture(WritePicture("map.bmp"), PictureSource::OpenCommand));
    // Only the name is cleared here. The surface and the bounds are still those of the loaded
    // picture until the reload command runs.
    document.Record().SetImageFile("");
    editor->Command(CMD_RELOAD_IMAGE);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(editor->GetPicture().Surface(), nullptr) << "the cleared name takes the picture with it";
    EXPECT_TRUE(document.Map().imageBounds.IsNull());
}

// A PNG with transparency becomes a 24-bit picture over white: outlines drawn and areas hit on it
// are exactly those of the same pixels opened as a 24-bit BMP.
TEST_F(PictureViewTest, ASeeThroughPngEditsAsTheSamePixelsInABmpDo)
{
    constexpr int kWidth = 60;
    constexpr int kHeight = 40;
    std::vector<uint8_t> rgba;
    // The left half is opaque. From x = 30 alpha climbs by 8 a column, from 0 to (59 - 30) * 8 =
    // 232, and the colours reach at most 59 * 4 = 236 and 39 * 6 = 234, so nothing overflows a
    // byte.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            rgba.insert(rgba.end(), {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 6), 90,
                                     static_cast<uint8_t>(x < 30 ? 255 : (x - 30) * 8)});
    const std::string pngPath = (folder / "see-through.png").string();
    // The simplified libpng interface needs the structure zeroed, with the version set, before it
    // is used.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = PNG_FORMAT_RGBA;
    // The row stride of 0 tells libpng that the rows are packed without gaps, as they are in the
    // vector.
    ASSERT_TRUE(png_image_write_to_file(&image, pngPath.c_str(), 0, rgba.data(), 0, nullptr));

    ASSERT_TRUE(editor->LoadPicture(pngPath, PictureSource::OpenCommand));
    ASSERT_EQ(PictureBitmap().Depth(), 24);
    // The file's pixel here is (120, 30, 90) with alpha 0, so its own colour must leave no trace.
    EXPECT_EQ(PixelAt(30, 5), (Rgb{255, 255, 255})) << "fully transparent shows the page's white";
    // The BMP is written from the bitmap the editor already holds, after blending over white, so
    // both loads start from identical pixels.
    const ByteBuffer bmp = WriteBmp(PictureBitmap());
    const std::string bmpPath = WriteFile("same.bmp", std::vector<uint8_t>(bmp.begin(), bmp.end()));

    // Runs the same gestures on whichever picture is loaded and returns the screen together with
    // whether the click at (40, 25), inside the drawn rectangle, left an area selected.
    const auto edit = [&] {
        DrawRect({5, 5, 50, 30});
        Hover({20, 20});
        Click({40, 25});
        return std::make_pair(Screen().Pixels(), Selected() != nullptr);
    };
    const auto onPng = edit();
    // The rectangle drawn on the PNG is still in the map, so the next load asks. Yes removes it,
    // and the second run starts from an empty map like the first.
    host.answer = MessageAnswer::Yes;
    ASSERT_TRUE(editor->LoadPicture(bmpPath, PictureSource::OpenCommand));
    ASSERT_EQ(Areas().size(), 0u);
    const auto onBmp = edit();
    EXPECT_TRUE(onPng.first == onBmp.first) << "the screens differ";
    EXPECT_TRUE(onPng.second) << "the click hit the area";
    EXPECT_EQ(onPng.second, onBmp.second);
}

TEST_F(PictureViewTest, NewPictureWhileAPolygonIsOpenAbandonsIt)
{
    const std::string path = WritePicture("map.bmp");
    ASSERT_TRUE(editor->LoadPicture(path, PictureSource::OpenCommand));
    // Tool 2 draws polygons. One click sets the first vertex and leaves the drawing open after the
    // button is released, which is the state the new picture has to end.
    editor->Command(CMD_SELECT_TOOL, 2);
    Click({20, 20});
    ASSERT_EQ(State().dragMode, DragMode::Drawing);
    ASSERT_TRUE(editor->LoadPicture(WritePicture("other.bmp"), PictureSource::Drop));
    EXPECT_EQ(State().dragMode, DragMode::None);
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_FALSE(host.captured);
    EXPECT_EQ(Drawing(), nullptr) << "the open polygon goes";
    EXPECT_EQ(document.Map().AreaCount(), 0);
    // The polygon tool is still chosen after the load, so one click opens a new polygon.
    Click({50, 50});  // a fresh start works
    EXPECT_EQ(State().dragMode, DragMode::Drawing);
}

TEST_F(PictureViewTest, InitialPictureIsFoundBesideTheHtmlFile)
{
    WritePicture("site/img/nav.bmp");
    document.Record().SetHtmlFile((folder / "site" / "page.htm").string());
    // The relative name is resolved against the folder of the HTML file, giving site/img/nav.bmp,
    // without changing the name stored in the map.
    document.Record().SetImageFile("img/nav.bmp");
    document.Record().SetName("nav");
    ASSERT_EQ(editor->LoadInitialPicture(), InitialPicture::Loaded);
    EXPECT_EQ(document.Map().imageFile, "img/nav.bmp") << "the SRC value is kept as read";
    EXPECT_EQ(PageTitle(document.Map()), "nav - page.htm");
}

TEST_F(PictureViewTest, MissingInitialPictureOpensWithoutOne)
{
    document.Record().SetImageFile((folder / "gone.gif").string());
    EXPECT_EQ(editor->LoadInitialPicture(), InitialPicture::Missing);
    EXPECT_EQ(document.Map().imageFile, (folder / "gone.gif").string()) << "the name read is kept";
    EXPECT_EQ(editor->GetPicture().Surface(), nullptr);
    // An empty name gives the same result as a file that is not there. Failed is kept for a file
    // that exists but does not load.
    document.Record().SetImageFile("");
    EXPECT_EQ(editor->LoadInitialPicture(), InitialPicture::Missing) << "no picture named";
}

TEST_F(PictureViewTest, InitialPictureThatFailsToLoadKeepsItsNameAndReason)
{
    // The six bytes begin with the BMP signature and then stop, so the file is taken for a BMP and
    // reported as truncated.
    document.Record().SetImageFile(WriteFile("broken.bmp", {'B', 'M', 0x10, 0, 0, 0}));
    EXPECT_EQ(editor->LoadInitialPicture(), InitialPicture::Failed);
    EXPECT_EQ(document.Map().imageFile, (folder / "broken.bmp").string()) << "the page's SRC is not lost";
    EXPECT_EQ(editor->InitialFailure().failure, PictureFailure::Truncated);
    // Unlike LoadPicture, which shows its own message, LoadInitialPicture leaves the reason in
    // InitialFailure for its caller.
    EXPECT_TRUE(host.messages.empty()) << "the opener reports it";
    EXPECT_EQ(editor->GetPicture().Surface(), nullptr);
    EXPECT_TRUE(host.Logged("invalidate erase"));
}

TEST_F(PictureViewTest, PaintCopiesTheVisibleRectangleAndWhiteBeyondThePicture)
{
    const std::string path = WritePicture("map.bmp", 320, 150);
    ASSERT_TRUE(editor->LoadPicture(path, PictureSource::OpenCommand));
    editor->Resize(300, 200);
    // With a picture 320 wide in a view 300 wide, 20 is the furthest scroll position, so view
    // column 299 shows picture column 319, the last one.
    editor->Scroll(ScrollAxis::Horizontal, ScrollAction::ThumbPosition, 20);
    ASSERT_EQ(State().hScrollPos, 20);
    auto screen = Bitmap::Create(300, 200, 24);
    BitmapDrawTarget target(*screen);
    editor->Paint(target);
    for (Point p : {Point{0, 0}, Point{299, 149}, Point{150, 75}})
        EXPECT_EQ(screen->ColorAt(p.x, p.y), PixelAt(p.x + 20, p.y)) << p.x << "," << p.y;
    // The picture has rows 0 to 149, so row 150 is the first below it.
    EXPECT_EQ(screen->ColorAt(10, 150), (Rgb{255, 255, 255}));
}

// Scrolling moves every painted pixel with the content: the picture, the outline and the marks of
// the hovered area, its hatch too, on a dense screen as well, where the pattern is larger.
TEST_F(PictureViewTest, ScrollingMovesTheMarksWithThePicture)
{
    const std::string path = WritePicture("map.bmp", 320, 150);
    ASSERT_TRUE(editor->LoadPicture(path, PictureSource::OpenCommand));
    editor->Resize(300, 200);
    DrawRect(Rect{40, 20, 200, 120});
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        editor->SetDevicePixelRatio(ratio);
        // Scrolls, hovers and paints into a new bitmap. The pointer's x is reduced by the scroll,
        // so it stays on picture point (120, 70) and the same area is hovered in both paints.
        const auto paint = [&](int32_t scroll) {
            editor->Scroll(ScrollAxis::Horizontal, ScrollAction::ThumbPosition, scroll);
            Hover({120 - scroll, 70});
            auto screen = Bitmap::Create(300, 200, 24);
            BitmapDrawTarget target(*screen);
            editor->Paint(target);
            return screen;
        };
        const auto unscrolled = paint(0);
        const auto scrolled = paint(8);
        ASSERT_EQ(State().hScrollPos, 8);
        ASSERT_NE(Selected(), nullptr);
        int moved = 0;
        // Column x after scrolling by 8 must equal column x + 8 before it. That leaves 300 - 8 =
        // 292 columns to compare over the 150 picture rows, 43800 pixels, and a single mismatch
        // fails the count.
        for (int32_t y = 0; y < 150; ++y)
            for (int32_t x = 0; x + 8 < 300; ++x)
                moved += scrolled->ColorAt(x, y) == unscrolled->ColorAt(x + 8, y);
        EXPECT_EQ(moved, 150 * 292);
    }
}

}  // namespace
