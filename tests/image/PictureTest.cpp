// Loading a picture the way a map window does, and what the picture offers afterwards.

#include <gtest/gtest.h>

#include "BmpTestSupport.h"
#include "GifTestSupport.h"
#include "ImageTestSupport.h"
#include "JpegTestSupport.h"
#include "image/BitmapDrawTarget.h"
#include "image/BmpWriter.h"
#include "image/Picture.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

namespace {

// The pixels cycle through indices 0, 1, 2 in reading order, so they run red, green, blue and the
// fourth table colour is never used. At width 4 the second row starts with i = 4, which is index
// 1, green.
std::vector<uint8_t> SmallGif(int width, int height)
{
    GifParts parts;
    parts.width = width;
    parts.height = height;
    parts.globalTable = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}};
    std::vector<uint8_t> indices;
    for (int i = 0; i < width * height; ++i)
        indices.push_back(static_cast<uint8_t>(i % 3));
    // Minimum code size 2 matches the four table entries.
    parts.lzw = LzwEncodeLiterals(indices, 2);
    return BuildGif(parts);
}

// A 4 x 2 24-bit BMP.
ByteBuffer SmallBmp24()
{
    // Size and depth both differ from SmallBmp's, so a test that reads one after the other can
    // tell which is held.
    return WriteBmp(*Bitmap::Create(4, 2, 24));
}

// A 5 x 3 BMP of 4 bits a pixel, a depth that none of the GIF or JPEG cases ends up with.
std::vector<uint8_t> SmallBmp()
{
    BmpParts p;
    p.width = 5;
    p.height = 3;
    p.bitCount = 4;
    p.colorsUsed = 16;
    // A grey ramp: entry 7, the one all fifteen pixels use, is 0x070707.
    for (uint32_t i = 0; i < 16; ++i)
        p.table.push_back(i * 0x101010);
    p.pixels = PackRows(std::vector<uint32_t>(15, 7), 5, 4);
    return BuildBmp(p);
}

}  // namespace

TEST(Picture, LoadsEachKindKeepingItsDepth)
{
    TempFolder folder;
    DisplayDevice device;
    JpegParts exif{6, 5};
    exif.jfif = false;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        ImageFileKind kind;
        int depth;
        Rect bounds;
    } cases[] = {
        {"a.bmp", SmallBmp(), ImageFileKind::Bmp, 4, {0, 0, 5, 3}},
        {"a.gif", SmallGif(4, 2), ImageFileKind::Gif, 24, {0, 0, 4, 2}},
        {"a.jpg", EncodeJpeg(JpegParts{10, 3}), ImageFileKind::Jpeg, 8, {0, 0, 10, 3}},
        {"grey.jpg", EncodeJpeg(JpegParts{4, 4, JpegColour::Grey}), ImageFileKind::Jpeg, 8, {0, 0, 4, 4}},
        {"exif.jpg", EncodeJpeg(exif), ImageFileKind::Jpeg, 8, {0, 0, 6, 5}},
        // Inks have no 256-colour form.
        {"cmyk.jpg", EncodeJpeg(JpegParts{7, 2, JpegColour::Cmyk}), ImageFileKind::Jpeg, 24, {0, 0, 7, 2}},
    };
    // Each case gets a fresh Picture, so nothing left from the previous file can satisfy the
    // checks.
    for (const Case& c : cases) {
        Picture picture;
        ASSERT_TRUE(picture.Load(folder.Write(c.name, c.bytes), &device)) << c.name;
        EXPECT_EQ(picture.Kind(), c.kind) << c.name;
        ASSERT_NE(picture.GetBitmap(), nullptr) << c.name;
        EXPECT_EQ(picture.GetBitmap()->Depth(), c.depth) << c.name;
        EXPECT_EQ(picture.Bounds(), std::optional<Rect>(c.bounds)) << c.name;
        // Load was given a device, so a surface is expected. Comparing addresses shows that it
        // draws into the picture's own bitmap and not into a copy.
        ASSERT_NE(picture.Surface(), nullptr) << c.name;
        EXPECT_EQ(&picture.Surface()->Target(), picture.GetBitmap()) << c.name;
    }
    // Only the JPEG and GIF go through an intermediate BMP, and it never touches the disk.
    EXPECT_EQ(folder.Files().size(), 6u);
}

TEST(Picture, FullColourOptionGivesA24BitJpeg)
{
    const std::vector<uint8_t> jpeg = EncodeJpeg(JpegParts{10, 3});
    Picture picture;
    PictureOptions full;
    full.jpegColours = JpegColours::Full;
    ASSERT_TRUE(picture.LoadFromMemory(jpeg, nullptr, full));
    EXPECT_EQ(picture.GetBitmap()->Depth(), 24);
    const std::vector<uint8_t> rgb = ReferenceJpegRgb(jpeg);
    // Pixel (9, 2) is the last one of the 10 x 3 picture. Its offset in the packed rows of the
    // reference is (2 * 10 + 9) * 3 = 87.
    EXPECT_EQ(picture.GetBitmap()->ColorAt(9, 2), (Rgb{rgb[87], rgb[88], rgb[89]}));
    // The same Picture loads again without options, which also shows that the earlier full-colour
    // choice is not remembered.
    ASSERT_TRUE(picture.LoadFromMemory(jpeg, nullptr));
    EXPECT_EQ(picture.GetBitmap()->Depth(), 8) << "256 colours unless asked otherwise";
}

TEST(Picture, GifPixelsAndGreyJpegTable)
{
    Picture gif;
    ASSERT_TRUE(gif.LoadFromMemory(SmallGif(4, 2), nullptr));
    EXPECT_EQ(gif.GetBitmap()->ColorAt(0, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(gif.GetBitmap()->ColorAt(1, 0), (Rgb{0, 255, 0}));
    // Green here and not red: the index cycle carries on across the row end. A picture stored
    // upside down or with a wrong row length would be caught by this pixel.
    EXPECT_EQ(gif.GetBitmap()->ColorAt(0, 1), (Rgb{0, 255, 0}));
    ASSERT_NE(gif.Current(), nullptr);
    // The current image of a loaded GIF must be a GifImage that still holds its parsed file.
    EXPECT_NE(dynamic_cast<GifImage*>(gif.Current())->GetGifFile(), nullptr);

    Picture grey;
    ASSERT_TRUE(grey.LoadFromMemory(EncodeJpeg(JpegParts{8, 8, JpegColour::Grey}), nullptr));
    for (const RgbQuad& entry : grey.GetBitmap()->ColorTable()) {
        EXPECT_EQ(entry.red, entry.green);
        EXPECT_EQ(entry.green, entry.blue);
    }
    // Without this the loop above would also pass on an empty table.
    EXPECT_EQ(grey.GetBitmap()->ColorTable().size(), 256u);
}

TEST(Picture, FailedLoadsLeaveNoBitmapAndSayWhy)
{
    TempFolder folder;
    DisplayDevice device;
    std::vector<uint8_t> brokenGif = SmallGif(4, 2);
    // The offset is the sum of what comes before the image data: 13 bytes of signature and screen
    // descriptor, 12 for the four table colours and 10 for the image descriptor. The decoder takes
    // minimum code sizes 2 to 9, so 10 makes the file corrupt.
    brokenGif[13 + 12 + 10] = 10;  // minimum code size 10
    const std::vector<uint8_t> bmp = SmallBmp();
    // The declaration and the comment come before the svg element, so recognising the drawing
    // means looking past them.
    const std::string svg =
        "<?xml version=\"1.0\"?>\n<!-- drawn -->\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    // Contains an svg element but is a web page, so finding that tag somewhere is not enough to
    // call a file SVG.
    const std::string page = "<!DOCTYPE html><html><body><svg></svg></body></html>";
    // Unrecognised or unsupported formats give kind None and no image object. Once the format is
    // known, kind and image stay set even though the load fails, and only the bitmap is absent.
    struct Case {
        const char* what;
        std::string path;
        ImageFileKind kind;
        bool hasImage;
        PictureFailure want;
    } cases[] = {
        {"empty path", "", ImageFileKind::None, false, PictureFailure::Unreadable},
        {"missing file", folder.PathOf("missing.gif"), ImageFileKind::None, false,
         PictureFailure::Unreadable},
        {"a folder", folder.PathOf(""), ImageFileKind::None, false, PictureFailure::Unreadable},
        {"empty file", folder.Write("empty.png", {}), ImageFileKind::None, false,
         PictureFailure::NotAPicture},
        {"text file", folder.Write("a.txt", std::vector<uint8_t>{'h', 'i'}), ImageFileKind::None, false,
         PictureFailure::NotAPicture},
        {"HTML page named x.png", folder.Write("x.png", std::vector<uint8_t>(page.begin(), page.end())),
         ImageFileKind::None, false, PictureFailure::NotAPicture},
        {"SVG drawing", folder.Write("d.svg", std::vector<uint8_t>(svg.begin(), svg.end())),
         ImageFileKind::None, false, PictureFailure::Unsupported},
        {"TIFF", folder.Write("t.tif", std::vector<uint8_t>{'I', 'I', '*', 0, 8, 0, 0, 0}),
         ImageFileKind::None, false, PictureFailure::Unsupported},
        {"broken GIF", folder.Write("b.gif", brokenGif), ImageFileKind::Gif, true, PictureFailure::Corrupt},
        {"GIF cut after its screen",
         folder.Write("c.gif", std::vector<uint8_t>(brokenGif.begin(), brokenGif.begin() + 13)),
         ImageFileKind::Gif, true, PictureFailure::Truncated},
        {"BMP of 2 bits",
         folder.Write("d.bmp",
                      [&] {
                          // Works on a copy because the next case cuts the intact bytes. Offset 28
                          // is the low byte of the bit count: 14 bytes of file header, then 14
                          // into the info header.
                          std::vector<uint8_t> b = bmp;
                          b[28] = 2;
                          return b;
                      }()),
         ImageFileKind::Bmp, true, PictureFailure::Unsupported},
        {"BMP cut in its header", folder.Write("e.bmp", std::vector<uint8_t>(bmp.begin(), bmp.begin() + 30)),
         ImageFileKind::Bmp, true, PictureFailure::Truncated},
        {"JPEG of 501 scans", folder.Write("s.jpg", JpegWithScans(kMaxJpegScans + 1)), ImageFileKind::Jpeg,
         true, PictureFailure::TooLarge},
    };
    for (const Case& c : cases) {
        Picture picture;
        // Starting from a loaded picture makes the null checks below meaningful: they hold only if
        // the failed load drops the old bitmap, bounds and surface.
        ASSERT_TRUE(picture.LoadFromMemory(SmallBmp(), &device));  // something to replace
        const PictureStatus status = picture.Load(c.path, &device);
        EXPECT_EQ(status.failure, c.want) << c.what << ": " << DescribePictureFailure(status);
        EXPECT_EQ(picture.Kind(), c.kind) << c.what;
        EXPECT_EQ(picture.Current() != nullptr, c.hasImage) << c.what;
        EXPECT_EQ(picture.GetBitmap(), nullptr) << c.what;
        EXPECT_EQ(picture.Bounds(), std::nullopt) << c.what;
        EXPECT_EQ(picture.Surface(), nullptr) << c.what;
    }
    // Ten of the thirteen cases write a file; the empty path, the missing file and the folder do
    // not.
    EXPECT_EQ(folder.Files().size(), 10u) << "no file left behind by the loads";
}

TEST(Picture, TheMessageNamesTheFileAndTheReason)
{
    TempFolder folder;
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>";
    const std::string path = folder.Write("logo.svg", std::vector<uint8_t>(svg.begin(), svg.end()));
    Picture picture;
    // The whole text is compared, so a change to the wording, the quotes or the path's place in
    // the message has to be made here too.
    EXPECT_EQ(PictureFailureMessage(path, picture.Load(path, nullptr)),
              "Cannot load the picture \"" + path + "\": SVG pictures are not supported; export a PNG.");
    const std::vector<uint8_t> bmp = SmallBmp();
    // Twenty bytes hold the 14-byte file header and only the first 6 bytes of the info header.
    const std::string cut = folder.Write("cut.bmp", std::vector<uint8_t>(bmp.begin(), bmp.begin() + 20));
    EXPECT_EQ(PictureFailureMessage(cut, picture.Load(cut, nullptr)),
              "Cannot load the picture \"" + cut + "\": the file ends too early (truncated).");
}

TEST(Picture, WithoutADeviceThereIsNoDrawingSurfaceAndFreeDropsEverything)
{
    Picture picture;
    ASSERT_TRUE(picture.LoadFromMemory(SmallBmp(), nullptr));
    // Only the surface depends on a device; the bitmap and its bounds are there without one.
    EXPECT_EQ(picture.Surface(), nullptr);
    EXPECT_TRUE(picture.Bounds());
    DisplayDevice device;
    // A surface can still be made later, on the image already loaded. ReselectBitmap must then
    // keep that same Canvas object, since callers may hold a pointer to it.
    Canvas* surface = picture.Current()->MakeSurface(&device);
    ASSERT_NE(surface, nullptr);
    picture.ReselectBitmap();
    EXPECT_EQ(picture.Surface(), surface) << "the surface keeps its identity";

    picture.Free();
    EXPECT_EQ(picture.Kind(), ImageFileKind::Bmp) << "the kind stays until the next load";
    EXPECT_EQ(picture.Surface(), nullptr);
    EXPECT_EQ(picture.Bounds(), std::nullopt);
    // The new bitmap is black, and Draw paints white around a loaded picture, so a pixel still
    // black shows that not even the background was painted.
    std::optional<Bitmap> target = Bitmap::Create(4, 4, 24);
    BitmapDrawTarget draw(*target);
    picture.Draw(draw, 0, 0, 4, 4, 0, 0);
    EXPECT_EQ(target->ColorAt(0, 0), (Rgb{0, 0, 0})) << "drawing a freed picture does nothing";
}

TEST(Picture, DrawCopiesOneToOneWithWhiteOutsideThePicture)
{
    Picture picture;
    ASSERT_TRUE(picture.LoadFromMemory(SmallGif(4, 2), nullptr));
    std::optional<Bitmap> window = Bitmap::Create(6, 5, 24);
    BitmapDrawTarget target(*window);
    // The window shows the picture scrolled by (1, 0) at its origin, with more room than it has.
    picture.Draw(target, 0, 0, 6, 5, 1, 0);
    const Bitmap& pic = *picture.GetBitmap();
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Window column x shows picture column x + 1. Columns 0 to 2 therefore show picture
            // columns 1 to 3, while columns 3 to 5 and rows 2 to 4 lie outside the 4 x 2 picture
            // and must be white.
            Rgb want = (x + 1 < 4 && y < 2) ? pic.ColorAt(x + 1, y) : Rgb{255, 255, 255};
            EXPECT_EQ(window->ColorAt(x, y), want) << "(" << x << ", " << y << ")";
        }
    }
    std::optional<Bitmap> far = Bitmap::Create(2, 2, 24);
    BitmapDrawTarget farTarget(*far);
    // Off the picture on both axes: past its right edge and above its top.
    picture.Draw(farTarget, 0, 0, 2, 2, 100, -50);
    EXPECT_EQ(far->ColorAt(1, 1), (Rgb{255, 255, 255})) << "a rectangle off the picture is all white";
    // Origin plus size would be INT32_MAX + 1, beyond 32 bits. No expectation follows, as the call
    // itself is the check.
    picture.Draw(farTarget, 0, 0, 2, 2, INT32_MAX - 1, INT32_MAX - 1);  // no overflow
}

TEST(Picture, OnePixelPictureBounds)
{
    Picture picture;
    ASSERT_TRUE(picture.LoadFromMemory(SmallGif(1, 1), nullptr));
    // The smallest picture still has a width and height of 1, so an off-by-one in the bounds would
    // make it empty.
    EXPECT_EQ(picture.Bounds(), (std::optional<Rect>(Rect{0, 0, 1, 1})));
}

TEST(Picture, ImageLoadersByPathLoadAndResetOnFailure)
{
    TempFolder folder;
    const std::string bmp = folder.Write("a.bmp", SmallBmp());
    const std::string gif = folder.Write("a.gif", SmallGif(3, 3));
    const std::string jpeg = folder.Write("a.jpg", EncodeJpeg(JpegParts{5, 5}));
    const std::string missing = folder.PathOf("missing");
    DibImage image;
    EXPECT_TRUE(image.LoadBmpFile(bmp));
    EXPECT_TRUE(image.IsLoaded());
    // The failing call goes to the object that has just loaded a file, so the checks after it show
    // that the old picture is dropped and not kept.
    EXPECT_FALSE(image.LoadBmpFile(missing));
    EXPECT_FALSE(image.IsLoaded());
    EXPECT_EQ(image.GetBitmap(), nullptr);
    EXPECT_TRUE(image.LoadJpegFile(jpeg));
    EXPECT_EQ(image.Bounds(), (std::optional<Rect>(Rect{0, 0, 5, 5})));
    // Here the file can be read but has the wrong format; the JPEG loaded just before must be gone
    // all the same.
    EXPECT_FALSE(image.LoadJpegFile(bmp)) << "a BMP is no JPEG";
    EXPECT_EQ(image.GetBitmap(), nullptr);
    GifImage gifImage;
    EXPECT_TRUE(gifImage.LoadGifFile(gif));
    EXPECT_EQ(gifImage.GetBitmap()->Width(), 3);
    // GifImage follows the same rule as DibImage: a failed load leaves no earlier bitmap behind.
    EXPECT_FALSE(gifImage.LoadGifFile(missing));
    EXPECT_EQ(gifImage.GetBitmap(), nullptr);
}

// The reader may be asked for another file while the drawing surface exists: the surface
// follows the new bitmap instead of drawing into the freed one.
TEST(Picture, ReadingAnotherBmpKeepsTheSurfaceOnTheNewBitmap)
{
    DibImage image;
    ASSERT_TRUE(image.LoadBmpBytes(SmallBmp()));
    DisplayDevice device;
    // The surface has to exist before the second read, because the test is about a pointer
    // obtained earlier staying usable.
    Canvas* surface = image.MakeSurface(&device);
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(image.ReadBmpBytes(SmallBmp24()));
    EXPECT_EQ(image.Surface(), surface) << "the surface keeps its identity";
    EXPECT_EQ(&surface->Target(), image.GetBitmap()) << "have the old bitmap, want the new one";
    // 4 x 2 is SmallBmp24's size; the first picture was 5 x 3, so the bounds come from the second
    // read.
    EXPECT_EQ(image.Bounds(), (std::optional<Rect>(Rect{0, 0, 4, 2})));
}
