#pragma once
// JPEG through libjpeg, in one of two forms:
//  - 256 colours: the bytes of an 8-bit BMP with a 256-entry colour table, made with libjpeg's
//    one-pass colour quantisation (grey and RGB JPEGs);
//  - full colour: a 24-bit bitmap, the pixels as libjpeg decodes them.
// CMYK and YCCK JPEGs (Adobe's, with their inverted ink values, and plain ones) are turned into
// RGB here; libjpeg's quantiser cannot take them, so they always come out in full colour.
// A progressive JPEG of more than kMaxJpegScans scans is refused: libjpeg sets no limit of its
// own, and each scan of a hostile file costs a pass over every coefficient of the picture.
// libjpeg's messages go to the standard error stream.

#include <cstdint>
#include <span>
#include <string>

#include "image/ByteBuffer.h"
#include "image/DecodedPicture.h"

inline constexpr int kMaxJpegScans = 500;

enum class JpegColours { Reduce256, Full };

struct JpegDecode {
    PictureStatus status;
    ByteBuffer bmp;                // the 8-bit BMP when 256 colours were made
    std::optional<Bitmap> bitmap;  // the 24-bit bitmap otherwise
};

JpegDecode DecodeJpegFile(const std::string& jpegPath, JpegColours colours);
JpegDecode DecodeJpegBytes(std::span<const uint8_t> jpeg, JpegColours colours);

// The 256-colour BMP alone. A CMYK or YCCK JPEG has none and is refused as unsupported.
PictureStatus DecodeJpegToBmp(const std::string& jpegPath, ByteBuffer& bmp);
PictureStatus DecodeJpegBytesToBmp(std::span<const uint8_t> jpeg, ByteBuffer& bmp);
