#include "image/PictureStatus.h"

std::string DescribePictureFailure(const PictureStatus& status)
{
    std::string reason;
    switch (status.failure) {
    case PictureFailure::None: return "it loaded";
    case PictureFailure::NotAPicture: reason = "the file is not a picture"; break;
    case PictureFailure::Unsupported: reason = "this kind of picture is not supported"; break;
    case PictureFailure::Truncated: reason = "the file ends too early (truncated)"; break;
    case PictureFailure::Corrupt: reason = "the picture data are damaged (corrupt)"; break;
    case PictureFailure::TooLarge: reason = "the picture is too large"; break;
    case PictureFailure::Unreadable: reason = "the file cannot be read"; break;
    }
    if (status.detail.empty())
        return reason;
    // A detail that is a sentence of its own stands in place of the general reason.
    if (status.failure == PictureFailure::Unsupported || status.failure == PictureFailure::NotAPicture)
        return status.detail;
    return reason + ": " + status.detail;
}

std::string PictureFailureMessage(const std::string& path, const PictureStatus& status)
{
    return "Cannot load the picture \"" + path + "\": " + DescribePictureFailure(status) + ".";
}
