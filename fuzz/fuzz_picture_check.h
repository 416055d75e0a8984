#pragma once
// What every picture fuzz target checks: a load either fails cleanly or leaves a bitmap within
// the limits, whose surface, bounds, copy and palettes all work on it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "image/BitmapDrawTarget.h"
#include "image/Picture.h"
#include "image/PictureLimits.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

namespace fuzz_picture {

// Pictures the fuzzer may load whole. Larger claims are still refused or taken by the loaders;
// the fuzzer just does not spend seconds and a gigabyte on each one.
inline constexpr uint64_t kMaxFuzzedPixels = uint64_t{1} << 18;
// Pictures small enough for the palette builders (the octree pass visits every pixel).
inline constexpr uint64_t kMaxPalettePixels = uint64_t{1} << 14;

inline void Require(bool holds)
{
    if (!holds)
        std::abort();
}

inline bool WithinFuzzBudget(uint64_t width, uint64_t height)
{
    return width * height <= kMaxFuzzedPixels || width * height > kMaxPicturePixels;
}

inline void LoadAndCheck(std::span<const uint8_t> bytes, const PictureOptions& options = {})
{
    DisplayDevice device;
    Picture picture;
    const PictureStatus status = picture.LoadFromMemory(bytes, &device, options);
    Require(picture.Kind() == DetectImageKindOfBytes(bytes));
    if (!status) {
        // A failure always says which; the message is built without fault.
        Require(status.failure != PictureFailure::None && !PictureFailureMessage("f", status).empty());
        Require(picture.GetBitmap() == nullptr && picture.Surface() == nullptr);
        return;
    }
    const Bitmap* bitmap = picture.GetBitmap();
    Require(bitmap != nullptr && picture.Surface() != nullptr);
    Require(uint64_t(bitmap->Width()) * uint64_t(bitmap->Height()) <= kMaxPicturePixels);
    Require(picture.Bounds() == bitmap->Bounds());
    if (uint64_t(bitmap->Width()) * uint64_t(bitmap->Height()) <= kMaxPalettePixels) {
        DisplayDevice paletteDisplay{true};
        Require(picture.Current()->MakeSurface(&paletteDisplay) == picture.Surface());
        if (picture.Current()->Palette())
            Require(picture.Current()->Palette()->entries.size() <= 256);
    }
    std::optional<Bitmap> window = Bitmap::Create(9, 7, 24);
    BitmapDrawTarget target(*window);
    picture.Draw(target, 0, 0, 9, 7, bitmap->Width() - 4, bitmap->Height() - 3);
    picture.Surface()->InvertRegion(Region::FromRect(Rect{0, 0, 3, 3}));
}

}  // namespace fuzz_picture
