#pragma once
// Why a picture did not load, in the words the user is shown. Every loader says which of these
// it was; a short read is kept apart from damaged data, so "truncated" never hides a bad header.

#include <string>

enum class PictureFailure {
    None,
    NotAPicture,  // no picture kind matches the file's first bytes
    Unsupported,  // a picture, but of a kind, depth or coding this program does not take
    Truncated,    // the file ends before the picture does
    Corrupt,      // the picture's own data contradict themselves
    TooLarge,     // beyond the picture limits (pixels, memory, scans)
    Unreadable,   // the file cannot be opened or read
};

struct PictureStatus {
    PictureFailure failure = PictureFailure::None;
    // Words of the decoder that say more than the failure does ("SVG pictures are not
    // supported; export a PNG"); empty when the failure says it all.
    std::string detail;

    static PictureStatus Failed(PictureFailure failure, std::string detail = {})
    {
        return PictureStatus{failure, std::move(detail)};
    }
    bool Ok() const { return failure == PictureFailure::None; }
    // Callers that only ask whether it loaded keep reading it as a bool.
    operator bool() const { return Ok(); }
};

// The reason as the end of a sentence: "the file ends too early (truncated)".
std::string DescribePictureFailure(const PictureStatus& status);
// The one message shown for a picture that did not load, naming the file and the reason.
std::string PictureFailureMessage(const std::string& path, const PictureStatus& status);
