#pragma once
// Pictures made by the tests themselves: BMP files in memory, with a pixel recipe.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Bitmap.h"

using PixelRecipe = std::function<Rgb(int x, int y)>;

// Every pixel different from its neighbours, so any stray raster operation shows.
Rgb NoisyPixel(int x, int y);

// A bottom-up BMP of 24 bits, or of 8 bits with a grey colour table (the recipe's red taken
// as the index).
std::vector<uint8_t> MakeBmp(int width, int height, int depth, const PixelRecipe& recipe);
