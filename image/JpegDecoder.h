#pragma once
// JPEG to the bytes of an 8-bit BMP with a 256-entry colour table, through libjpeg with its
// one-pass colour quantisation. libjpeg's messages go to the standard error stream.

#include <cstdint>
#include <span>
#include <string>

#include "image/ByteBuffer.h"

// False when the file cannot be opened or is not a decodable grey or colour JPEG (CMYK and
// other colour spaces are refused), or when the picture is too large to hold.
bool DecodeJpegToBmp(const std::string& jpegPath, ByteBuffer& bmp);
bool DecodeJpegBytesToBmp(std::span<const uint8_t> jpeg, ByteBuffer& bmp);
