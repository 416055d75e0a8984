/*
 * Parses a GIF into its screen description, a list of records in file order and, on request, a
 * 24-bit bitmap of the first image. Read takes the fixed header and the global table, then
 * dispatches on each introducer byte to ReadExtension or ReadImage. They share one reader, and
 * each has to leave it just past its own record, or the loop would take picture data for
 * introducers. Input that ends early is not a failure: what was read stays and truncated is set.
 */
#include "image/GifFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#include "image/GifExtensions.h"
#include "image/GifInput.h"
#include "image/GifInterlace.h"
#include "image/LzwDecoder.h"
#include "image/PictureLimits.h"

namespace {

constexpr uint8_t kExtensionIntroducer = 0x21;
constexpr uint8_t kImageSeparator = 0x2C;
constexpr uint8_t kTrailer = 0x3B;

constexpr uint8_t kPlainTextLabel = 0x01;
constexpr uint8_t kControlLabel = 0xF9;
constexpr uint8_t kCommentLabel = 0xFE;
constexpr uint8_t kApplicationLabel = 0xFF;

constexpr size_t kSignatureSize = 6;
constexpr uint8_t kGlobalTableFlag = 0x80;
constexpr uint8_t kLocalTableFlag = 0x80;
constexpr uint8_t kInterlaceFlag = 0x40;
constexpr uint8_t kTableBitsMask = 0x07;

// The count is set before any entry is read, so a table cut short keeps its full size; its missing
// entries stay zero, as both callers pass a fresh table.
bool ReadColorTable(GifInput& reader, GifColorTable& table, int entryCount)
{
    table.entryCount = entryCount;
    for (int i = 0; i < entryCount; ++i) {
        uint8_t rgb[3] = {0, 0, 0};
        if (reader.ReadBytes(rgb, 3) < 3)
            return false;
        table.entries[i] = {rgb[0], rgb[1], rgb[2], 0};
    }
    return true;
}

// Sub-blocks up to and including the zero-size one. A block cut off by the end of the file
// keeps the bytes that were there, and the list then simply ends.
void ReadSubBlocks(GifInput& reader, LinkedList<GifSubBlock>& list)
{
    for (;;) {
        uint8_t size = 0;
        if (!reader.ReadByte(size))
            return;
        auto block = std::make_unique<GifSubBlock>();
        // The size kept is the number of bytes that arrived, which is below the announced one when
        // the input ends inside the block.
        block->size = static_cast<uint8_t>(reader.ReadBytes(block->data.data(), size));
        // The block is released only after the list has accepted it; if Append fails, the
        // unique_ptr still owns and frees it.
        if (!list.Append(block.get(), 1))
            return;
        block.release();
        if (size == 0 || reader.Truncated())
            return;
    }
}

void SkipSubBlocks(GifInput& reader)
{
    // For the bytes 3, a, b, c, 0 this reads the 3, skips three bytes, reads the 0 and stops
    // behind it. The end of the input stops it as well.
    uint8_t size = 0;
    while (reader.ReadByte(size) && size != 0)
        reader.Skip(size);
}

// The outcome of the read is dropped and value starts at zero; the parse loop learns of missing
// bytes from the reader's Truncated flag.
int ReadU16AsInt(GifInput& reader)
{
    uint16_t value = 0;
    reader.ReadU16(value);
    return value;
}

uint8_t ReadU8(GifInput& reader)
{
    uint8_t value = 0;
    reader.ReadByte(value);
    return value;
}

}  // namespace

GifFile::GifFile()
{
    images.DisownPayloads();  // the records belong to the block list
}

void GifFile::Clear()
{
    // This list points at records that blocks owns, so it is emptied before they are freed.
    images.Clear();
    blocks.Clear();
    screen = GifScreen{};
    globalColorTable = GifColorTable{};
    truncated = false;
    firstImage.reset();
}

bool GifFile::Parse(const std::string& path)
{
    Clear();
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return false;
    GifInput reader(file.get());
    // Read answers true even for a cut-off file, so the real failures here are an empty file and a
    // read error. An error discards everything parsed so far, unlike a plain early end.
    if (reader.AtEnd() || !Read(reader, GifPixels::DecodeFirstImage) || reader.ReadError()) {
        Clear();
        return false;
    }
    return true;
}

bool GifFile::ParseBytes(std::span<const uint8_t> bytes, GifPixels pixels)
{
    Clear();
    if (bytes.empty())
        return false;
    GifInput reader(bytes);
    return Read(reader, pixels);
}

std::optional<Bitmap> GifFile::TakeFirstImage()
{
    std::optional<Bitmap> taken = std::move(firstImage);
    // A moved-from optional still counts as holding a value; the reset makes a second call answer
    // none.
    firstImage.reset();
    return taken;
}

bool GifFile::Read(GifInput& reader, GifPixels pixels)
{
    reader.Skip(kSignatureSize);  // the caller has seen "GIF" already

    screen.width = ReadU16AsInt(reader);
    screen.height = ReadU16AsInt(reader);
    screen.packed = ReadU8(reader);
    screen.backgroundColorIndex = ReadU8(reader);
    screen.aspectRatio = ReadU8(reader);
    screen.hasGlobalTable = (screen.packed & kGlobalTableFlag) != 0;
    screen.colorResolution = static_cast<uint8_t>((screen.packed >> 4) & 7);
    // The low three bits hold the table's bit count less one. A packed byte of 0xF7 means a global
    // table, colour resolution 7 and 8 table bits, hence 256 entries.
    screen.tableBits = static_cast<uint8_t>((screen.packed & kTableBitsMask) + 1);

    int entryCount = 1 << screen.tableBits;
    if (!screen.hasGlobalTable) {
        globalColorTable = GifColorTable::GreyRamp(entryCount);
    } else if (!ReadColorTable(reader, globalColorTable, entryCount)) {
        truncated = true;  // nothing after the table could be read
        return true;
    }

    uint8_t byte = 0;
    // Truncated is tested first, so a record that ran into the end of the input stops the loop
    // before another byte is asked for.
    while (!reader.Truncated() && reader.ReadByte(byte) && byte != kTrailer) {
        if (byte == kExtensionIntroducer)
            ReadExtension(reader);
        else if (byte == kImageSeparator)
            ReadImage(reader, pixels);
        // Any other byte introduces nothing (the graphic control's terminator among them).
    }
    // byte still holds the last introducer read, so input that stops neatly between records but
    // lacks the trailer is marked truncated too.
    truncated = truncated || reader.Truncated() || byte != kTrailer;
    return true;
}

void GifFile::ReadExtension(GifInput& reader)
{
    uint8_t label = 0;
    if (!reader.ReadByte(label))
        return;
    // Each known label fills a record of its own type and moves it here, so that the hand-over to
    // the list is written once, after the switch.
    std::unique_ptr<GifBlock> record;
    switch (label) {
    case kPlainTextLabel: {
        auto text = std::make_unique<GifPlainText>();
        ReadU8(reader);  // block size, always 12
        text->gridLeft = ReadU16AsInt(reader);
        text->gridTop = ReadU16AsInt(reader);
        text->gridWidth = ReadU16AsInt(reader);
        text->gridHeight = ReadU16AsInt(reader);
        text->cellWidth = ReadU8(reader);
        text->cellHeight = ReadU8(reader);
        text->foregroundColorIndex = ReadU8(reader);
        text->backgroundColorIndex = ReadU8(reader);
        ReadSubBlocks(reader, text->subBlocks);
        record = std::move(text);
        break;
    }
    case kControlLabel: {
        auto control = std::make_unique<GifControl>();
        ReadU8(reader);  // block size, always 4
        control->packed = ReadU8(reader);
        // A packed byte of 0x09 gives disposal method 2, no user input and a transparency flag of
        // 1.
        control->disposalMethod = static_cast<uint8_t>((control->packed >> 2) & 7);
        control->userInput = static_cast<uint8_t>((control->packed >> 1) & 1);
        control->transparency = static_cast<uint8_t>(control->packed & 1);
        uint16_t delay = 0;
        if (reader.ReadU16(delay))
            control->delayTime = delay;
        control->transparentColorIndex = ReadU8(reader);
        record = std::move(control);
        break;
    }
    case kCommentLabel: {
        auto comment = std::make_unique<GifComment>();
        ReadSubBlocks(reader, comment->subBlocks);
        record = std::move(comment);
        break;
    }
    case kApplicationLabel: {
        auto application = std::make_unique<GifApplication>();
        application->blockSize = ReadU8(reader);
        // The block size decides where the sub-blocks start, whatever it is: a short block
        // holds only part of an identifier, a long one more authentication than is kept.
        char identifier[GifApplication::kIdentifierSize] = {};
        const int identifierSize = std::min<int>(application->blockSize, GifApplication::kIdentifierSize);
        size_t got =
            reader.ReadBytes(reinterpret_cast<uint8_t*>(identifier), static_cast<size_t>(identifierSize));
        // The length is given explicitly because the identifier has no terminator and may be
        // shorter than eight bytes.
        application->identifier.assign(identifier, got);
        // With the usual block size of 11, rest is 3 and all of it is kept. With 20, rest is 12:
        // ten bytes are kept and two skipped. A size of 8 or less leaves nothing to read here.
        int rest = application->blockSize - GifApplication::kIdentifierSize;
        if (rest > 0) {
            int kept =
                rest < GifApplication::kMaxAuthenticationSize ? rest : GifApplication::kMaxAuthenticationSize;
            application->authenticationSize =
                static_cast<int>(reader.ReadBytes(application->authentication.data(), kept));
            reader.Skip(static_cast<size_t>(rest - kept));
        }
        ReadSubBlocks(reader, application->subBlocks);
        record = std::move(application);
        break;
    }
    default:
        // Passed over whole, so that 0x2C or 0x3B inside its data mean nothing.
        SkipSubBlocks(reader);
        return;
    }
    if (blocks.Append(record.get(), 1))
        record.release();
}

bool GifFile::ReadImage(GifInput& reader, GifPixels pixels)
{
    auto image = std::make_unique<GifImageBlock>();
    image->left = ReadU16AsInt(reader);
    image->top = ReadU16AsInt(reader);
    image->width = ReadU16AsInt(reader);
    image->height = ReadU16AsInt(reader);
    image->packed = ReadU8(reader);
    image->interlaced = (image->packed & kInterlaceFlag) != 0;
    if ((image->packed & kLocalTableFlag) != 0) {
        image->localTableEntryCount = 1 << ((image->packed & kTableBitsMask) + 1);
        image->localColorTable = std::make_unique<GifColorTable>();
        // The result can be ignored: if the table was cut off, the read of the code size just
        // below fails and ends the record.
        ReadColorTable(reader, *image->localColorTable, image->localTableEntryCount);
    }
    // An image cut off before its data starts has nothing to decode.
    if (!reader.ReadByte(image->lzwMinimumCodeSize))
        return false;
    // The count includes images whose decoding failed, so a later image never takes the place of a
    // broken first one. Either branch consumes the image's sub-blocks.
    if (pixels == GifPixels::DecodeFirstImage && images.Count() == 0)
        DecodeImage(reader, *image);
    else
        SkipSubBlocks(reader);
    GifImageBlock* kept = image.get();
    // The owning list comes first; images gets the plain pointer only once the record is sure to
    // stay alive.
    if (!blocks.Append(image.get(), 1))
        return false;
    image.release();
    images.Append(kept, 0);
    return true;
}

namespace {

// Blue, green, red per index. Indices the table does not define are black.
std::array<uint8_t, 256 * 3 + kLzwColourPadding> BgrLookup(const GifColorTable& table)
{
    // Starting from zeros is what makes undefined indices black. The table stores red first and
    // the 24-bit rows blue first, hence the swapped order; index 5 starts at byte 15.
    std::array<uint8_t, 256 * 3 + kLzwColourPadding> lookup{};
    for (int i = 0; i < table.entryCount && i < GifColorTable::kMaxEntries; ++i) {
        lookup[static_cast<size_t>(i) * 3] = table.entries[i][2];
        lookup[static_cast<size_t>(i) * 3 + 1] = table.entries[i][1];
        lookup[static_cast<size_t>(i) * 3 + 2] = table.entries[i][0];
    }
    return lookup;
}

// Black from pixel `kept` (in the order pixels arrive) to the end, and in every row's padding:
// the bitmap was not cleared before the decoder wrote into it.
void ClearWhatWasNotKept(Bitmap& bitmap, uint64_t kept, bool interlaced)
{
    const auto width = static_cast<uint64_t>(bitmap.Width());
    uint64_t arrived = 0;
    // Lines are visited in the order the decoder filled them, which for interlaced images is not
    // top to bottom. With width 10 and kept 25, the first two lines lose only their padding, the
    // third is cleared from byte 15 on, and later ones entirely.
    ForEachGifLineInOrder(static_cast<uint32_t>(bitmap.Height()), interlaced, [&](uint32_t line) {
        uint8_t* row = bitmap.Row(static_cast<int32_t>(line));
        // The comparison comes before the subtraction because the values are unsigned and would
        // wrap once arrived passes kept.
        const uint64_t keptHere = kept > arrived ? std::min(kept - arrived, width) : 0;
        std::memset(row + keptHere * 3, 0, bitmap.Stride() - static_cast<size_t>(keptHere) * 3);
        arrived += width;
    });
}

}  // namespace

void GifFile::DecodeImage(GifInput& reader, const GifImageBlock& image)
{
    std::optional<PictureLayout> layout =
        CheckedPictureLayout(static_cast<uint64_t>(image.width), static_cast<uint64_t>(image.height), 24);
    std::optional<Bitmap> bitmap;
    if (layout)
        bitmap = Bitmap::CreateUncleared(image.width, image.height, 24);
    // Without a bitmap the picture is given up but its data are still skipped, so the records
    // after it can be read.
    if (!bitmap) {
        SkipSubBlocks(reader);
        return;
    }
    // An image's own table takes precedence over the global one. target.colours points into this
    // array, so it must outlive the Decode call.
    const auto lookup = BgrLookup(image.localColorTable ? *image.localColorTable : globalColorTable);
    LzwTarget target;
    target.rowsStart = bitmap->Bits();
    target.outputBytes = bitmap->SizeBytes();
    target.stride = bitmap->Stride();
    target.width = layout->width;
    target.height = layout->height;
    target.pixelCount = uint64_t{layout->width} * layout->height;
    target.interlaced = image.interlaced;
    target.bytesPerPixel = 3;
    target.colours = lookup.data();
    auto decoder = std::make_unique<LzwDecoder>();
    const LzwResult decoded = decoder->Decode(image.lzwMinimumCodeSize, reader, target);
    // The decoder can finish before the zero-size block; the rest is skipped so that the parser
    // next sees an introducer.
    if (!decoded.dataEnded)
        SkipSubBlocks(reader);
    // firstImage stays empty, yet ReadImage still records the image block.
    if (decoded.Failed())
        return;
    // This has to come before the bitmap is handed over, since pixels the decoder did not reach
    // hold whatever the memory held before.
    ClearWhatWasNotKept(*bitmap, decoded.outputCount, image.interlaced);
    firstImage = std::move(bitmap);
}
