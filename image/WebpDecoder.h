#pragma once
// WebP through libwebp into a 24-bit bitmap: lossy, lossless, with alpha (shown over white), and
// the first frame of an animation as the animation shows it. The picture limits are checked on
// the header before the picture is allocated.

#include <cstdint>
#include <span>
#include <string>

#include "image/DecodedPicture.h"

DecodedPicture DecodeWebpFile(const std::string& path);
DecodedPicture DecodeWebpBytes(std::span<const uint8_t> webp);
