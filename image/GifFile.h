#pragma once
// The in-memory model of a GIF file: its screen descriptor, its global colour table and every
// extension and image record in file order. Only the first image is ever shown; it is turned
// into the bytes of a 24-bit BMP.

#include <cstdint>
#include <span>
#include <string>

#include "image/ByteBuffer.h"
#include "image/GifBlock.h"
#include "image/GifColorTable.h"
#include "image/GifImageBlock.h"
#include "image/GifScreen.h"
#include "model/LinkedList.h"

class ByteReader;

class GifFile {
public:
    GifFile();
    GifFile(const GifFile&) = delete;
    GifFile& operator=(const GifFile&) = delete;

    // False when the file is missing, empty or unreadable. A file that ends early is read as
    // far as it goes and still answers true.
    bool Parse(const std::string& path);
    bool ParseBytes(std::span<const uint8_t> bytes);

    // The first image as the bytes of a 24-bit bottom-up BMP file. False when there is no
    // image, it cannot be decoded, or it is too large to hold.
    bool WriteFirstImageAsBmp(ByteBuffer& bmp) const;

    // The file ended before its trailer or inside a record.
    bool Truncated() const { return truncated; }

    GifScreen screen;
    GifColorTable globalColorTable;
    LinkedList<GifBlock> blocks;       // owning, every record in file order
    LinkedList<GifImageBlock> images;  // referring, the image records (also in blocks)

private:
    void Clear();
    bool ReadImage(ByteReader& reader);
    void ReadExtension(ByteReader& reader);

    bool truncated = false;
};
