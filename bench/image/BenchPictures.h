#pragma once
// The pictures the image benchmarks load, made once per run in a temporary folder.

#include <cstdint>
#include <string>
#include <vector>

struct BenchPictures {
    std::string folder;
    std::string plasmaGif;  // 4000 x 3000, ImageMagick's plasma fractal dithered to 256 colours
    std::string photoGif;   // 4000 x 3000, 256 colours of smooth gradients and noise
    std::string flatGif;    // 4000 x 3000, a few large areas of flat colour
    std::string photoJpeg;  // 4000 x 3000 colour
    std::string photoBmp;   // 4000 x 3000, 24 bits
};

// Made on first use; the folder is removed when the program ends. The plasma picture takes
// ImageMagick seconds to make, so it is kept in the build folder and made once.
const BenchPictures& Pictures();
