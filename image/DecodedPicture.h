#pragma once
// What a decoder that fills a bitmap itself hands back: the bitmap, or the reason there is none.

#include <optional>

#include "image/PictureStatus.h"
#include "platform/Bitmap.h"

struct DecodedPicture {
    std::optional<Bitmap> bitmap;
    PictureStatus status;

    static DecodedPicture Failed(PictureFailure failure, std::string detail = {})
    {
        return DecodedPicture{std::nullopt, PictureStatus::Failed(failure, std::move(detail))};
    }
};
