// Telling BMP, GIF, JPEG, PNG and WebP files apart by their first bytes.

#include <gtest/gtest.h>

#include <string>

#include "ImageTestSupport.h"
#include "JpegTestSupport.h"
#include "image/ImageFileKind.h"

namespace {

// Copies by the string's length, not up to a zero byte, so zeros inside the text survive.
std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace

TEST(ImageFileKind, FirstBytesDecide)
{
    // A plain literal ends at its first zero byte, so "BM\x36\x00" arrives as three bytes. Cases
    // that need their zeros give the length explicitly, such as 11 for the JFIF header. The table
    // also pins down letter case: BM, GIF and JFIF match in lower case too, while the PNG
    // signature does not.
    struct Case {
        std::string bytes;
        ImageFileKind want;
    } cases[] = {
        {"BM\x36\x00", ImageFileKind::Bmp},
        {"bm", ImageFileKind::Bmp},
        {"GIF89a", ImageFileKind::Gif},
        {"gif", ImageFileKind::Gif},
        {"GI", ImageFileKind::None},
        {std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11), ImageFileKind::Jpeg},
        {"jfif", ImageFileKind::Jpeg},
        {"123456789JFIF", ImageFileKind::Jpeg},   // offset 9, the last one tried
        {"1234567890JFIF", ImageFileKind::None},  // offset 10
        {"0123456789ABCDEFGBM", ImageFileKind::None},
        {"", ImageFileKind::None},
        {"B", ImageFileKind::None},
        {"BMGIF", ImageFileKind::Bmp},              // the first rule that matches wins
        {"\xFF\xD8\xFF\xE1", ImageFileKind::Jpeg},  // Exif
        {"\xFF\xD8\xFF\xEE", ImageFileKind::Jpeg},  // Adobe
        {"\xFF\xD8\xFF", ImageFileKind::Jpeg},
        {"\xFF\xD8", ImageFileKind::None},
        {"\x89PNG\r\n\x1A\n", ImageFileKind::Png},
        {"\x89PNG\r\n", ImageFileKind::None},
        {"\x89png\r\n\x1A\n", ImageFileKind::None},  // the signature is exact
        {std::string("RIFF\x10\0\0\0WEBPVP8 ", 16), ImageFileKind::Webp},
        {std::string("RIFF\x10\0\0\0WAVEfmt ", 16), ImageFileKind::None},
        {"RIFF", ImageFileKind::None},
        {"GIF\x89PNG\r\n\x1A\n", ImageFileKind::Gif},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DetectImageKindOfBytes(Bytes(c.bytes)), c.want) << "bytes \"" << c.bytes << "\"";
}

TEST(ImageFileKind, FromFilesIncludingExifOnlyJpegAndMissingFiles)
{
    TempFolder folder;
    JpegParts exif;
    // Without the JFIF segment, recognition has to rest on the leading FF D8 FF.
    exif.jfif = false;
    EXPECT_EQ(DetectImageFileKind(folder.Write("exif.jpg", EncodeJpeg(exif))), ImageFileKind::Jpeg);
    // JPEG content under a .bmp name: the bytes decide, not the extension.
    EXPECT_EQ(DetectImageFileKind(folder.Write("jfif.bmp", EncodeJpeg(JpegParts{}))), ImageFileKind::Jpeg);
    EXPECT_EQ(DetectImageFileKind(folder.Write("short", Bytes("gif"))), ImageFileKind::Gif);
    // An empty file, a missing one and a folder all give None, so a caller cannot tell them apart
    // by the result.
    EXPECT_EQ(DetectImageFileKind(folder.Write("empty", {})), ImageFileKind::None);
    EXPECT_EQ(DetectImageFileKind(folder.PathOf("missing")), ImageFileKind::None);
    EXPECT_EQ(DetectImageFileKind(folder.PathOf("")), ImageFileKind::None);  // a folder
}
