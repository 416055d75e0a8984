#pragma once
// Each library's own decode of a whole file into one buffer of 8-bit samples, as a program that
// uses the library plainly would write it: the yardstick of our loads.

#include <cstdint>
#include <string>
#include <vector>

// libpng's simplified reader, red-green-blue (with alpha when the file has it).
std::vector<uint8_t> LibpngDecode(const std::string& path);
// libwebp's WebPDecodeRGBInto of the file's bytes.
std::vector<uint8_t> LibwebpDecode(const std::string& path);
// libjpeg straight to red-green-blue rows.
std::vector<uint8_t> LibjpegRgbDecode(const std::string& path);
