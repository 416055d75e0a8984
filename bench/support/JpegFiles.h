#pragma once
// libjpeg as the benchmarks use it: writing the JPEG pictures they load, and libjpeg's own
// decode of a file, the reference our loads are measured against. One set-up of the library's
// structures for every benchmark that needs it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Writes a width x height JPEG at the quality given (1 to 100), each row's RGB bytes filled by
// row(y, bytes) in order from the top. False when the file cannot be made.
bool WriteJpegFile(const std::string& path, int width, int height, int quality,
                   const std::function<void(int y, uint8_t* rgb)>& row);

// How libjpeg is asked to give the pixels.
enum class JpegOutput {
    Rgb,          // three bytes a pixel
    Quantised256  // one index a pixel, colours reduced to 256 in one pass
};

// libjpeg's decode of the file into one buffer of rows; empty when the file cannot be opened.
std::vector<uint8_t> LibjpegDecode(const std::string& path, JpegOutput output);
