/*
 * Turns the outcome of a load into words for the user. PictureFailureMessage wraps the file's path
 * around the phrase that DescribePictureFailure picks from the failure and the decoder's detail.
 * The fixed phrases pass through Translated, while the detail is used as it comes.
 */
#include "image/PictureStatus.h"

#include "platform/TextCatalog.h"

std::string DescribePictureFailure(const PictureStatus& status)
{
    std::string reason;
    // There is no default label, so a PictureFailure value without a case here would leave reason
    // empty.
    switch (status.failure) {
    case PictureFailure::None: return Translated("PictureStatus", "it loaded");
    case PictureFailure::NotAPicture:
        reason = Translated("PictureStatus", "the file is not a picture");
        break;
    case PictureFailure::Unsupported:
        reason = Translated("PictureStatus", "this kind of picture is not supported");
        break;
    case PictureFailure::Truncated:
        reason = Translated("PictureStatus", "the file ends too early (truncated)");
        break;
    case PictureFailure::Corrupt:
        reason = Translated("PictureStatus", "the picture data are damaged (corrupt)");
        break;
    case PictureFailure::TooLarge: reason = Translated("PictureStatus", "the picture is too large"); break;
    case PictureFailure::Unreadable: reason = Translated("PictureStatus", "the file cannot be read"); break;
    }
    if (status.detail.empty())
        return reason;
    // A detail that is a sentence of its own stands in place of the general reason.
    if (status.failure == PictureFailure::Unsupported || status.failure == PictureFailure::NotAPicture)
        return status.detail;
    // For Corrupt with the detail "bad header" the pieces are "the picture data are damaged
    // (corrupt)" and "bad header", joined by the colon.
    return FillIn(Translated("PictureStatus", "%1: %2"), {reason, status.detail});
}

std::string PictureFailureMessage(const std::string& path, const PictureStatus& status)
{
    return FillIn(Translated("PictureStatus", "Cannot load the picture \"%1\": %2."),
                  {path, DescribePictureFailure(status)});
}
