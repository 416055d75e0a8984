#pragma once
// The 4000 x 3000 pictures of the PNG, WebP and JPEG benchmarks, encoded with each kind's own
// library from one photograph-like picture (smooth gradients with fine noise).

#include <string>

struct KindPictures {
    std::string pngRgb;
    std::string pngRgba;
    std::string webpLossy;
    std::string jpeg;
};

// Writes the four files into folder (which must exist).
KindPictures WriteKindPictures(const std::string& folder);
