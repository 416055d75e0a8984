#pragma once
// A picture loaded from a GIF file: the bitmap of its first image, plus the block model of the
// file (its records, not its image data), kept until the picture is freed.

#include <memory>
#include <span>
#include <string>

#include "image/DibImage.h"

class GifFile;

class GifImage : public DibImage {
public:
    GifImage();
    ~GifImage() override;

    // GIF file (or its bytes) to the 24-bit bitmap of its first image, decoded as it is read.
    bool LoadGifFile(const std::string& path);
    bool LoadGifBytes(std::span<const uint8_t> bytes);

    const GifFile* GetGifFile() const { return gifFile.get(); }

private:
    bool TakeDecodedImage();

    std::unique_ptr<GifFile> gifFile;
};
