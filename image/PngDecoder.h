#pragma once
// PNG through libpng into a 24-bit bitmap: every colour type and bit depth (16-bit samples
// scaled to 8), palettes, tRNS and alpha, Adam7 interlacing. A transparent picture is shown
// over white, as a page with a white background shows it. The picture limits are checked on
// the header, before a byte of the picture is allocated.

#include <cstdint>
#include <span>
#include <string>

#include "image/DecodedPicture.h"

// Reads the file as it decodes: the compressed file is never held whole.
DecodedPicture DecodePngFile(const std::string& path);
DecodedPicture DecodePngBytes(std::span<const uint8_t> png);
