#pragma once
// The in-memory model of a GIF file: its screen descriptor, its global colour table and every
// extension and image record in file order. Only the first image is ever shown: its pixels are
// decoded as the file is read, straight into a 24-bit bitmap; no image's data are kept.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "image/GifBlock.h"
#include "image/GifColorTable.h"
#include "image/GifImageBlock.h"
#include "image/GifScreen.h"
#include "model/LinkedList.h"
#include "platform/Bitmap.h"

class GifInput;

// Whether reading a file decodes its first image or only reads the records.
enum class GifPixels { DecodeFirstImage, Skip };

class GifFile {
public:
    GifFile();
    GifFile(const GifFile&) = delete;
    GifFile& operator=(const GifFile&) = delete;

    // False when the file is missing, empty or unreadable. A file that ends early is read as
    // far as it goes and still answers true.
    // The file is read through a small buffer, never whole.
    bool Parse(const std::string& path);
    bool ParseBytes(std::span<const uint8_t> bytes, GifPixels pixels = GifPixels::DecodeFirstImage);

    // The first image as a 24-bit bitmap at the image's own size (its position on the logical
    // screen plays no part), handed over once. None when there is no image, it cannot be
    // decoded, or it is too large to hold. Lines the data never reach are black.
    std::optional<Bitmap> TakeFirstImage();

    // The file ended before its trailer or inside a record.
    bool Truncated() const { return truncated; }

    GifScreen screen;
    GifColorTable globalColorTable;
    LinkedList<GifBlock> blocks;       // owning, every record in file order
    LinkedList<GifImageBlock> images;  // referring, the image records (also in blocks)

private:
    void Clear();
    bool Read(GifInput& reader, GifPixels pixels);
    bool ReadImage(GifInput& reader, GifPixels pixels);
    void ReadExtension(GifInput& reader);
    void DecodeImage(GifInput& reader, const GifImageBlock& image);

    bool truncated = false;
    std::optional<Bitmap> firstImage;
};
