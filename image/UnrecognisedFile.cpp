/*
 * Finds the reason to give for a file that no picture kind matched, judging by its first bytes
 * alone. The file entry point reads up to kUnrecognisedProbeSize bytes and hands them to the bytes
 * entry point. That one tests for no bytes, then SVG markup, then the signatures of other raster
 * kinds, and otherwise answers NotAPicture.
 */
#include "image/UnrecognisedFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string_view>

namespace {

std::string LowerText(std::span<const uint8_t> bytes)
{
    std::string text(bytes.begin(), bytes.end());
    // std::tolower is undefined for negative values other than EOF, which bytes from 0x80 up would
    // be where char is signed.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// An SVG drawing is markup whose first element is <svg>; an HTML page that holds an inline
// <svg> is still a page, and so not a picture.
bool IsSvgMarkup(const std::string& lower)
{
    const size_t firstTag = lower.find('<');
    // Only white space and the bytes of a UTF-8 byte order mark may stand before the first '<', so
    // text such as "see <svg>" is not taken for a drawing.
    if (firstTag == std::string::npos || lower.find_first_not_of(" \t\r\n\xef\xbb\xbf") != firstTag)
        return false;
    const size_t svg = lower.find("<svg");
    if (svg == std::string::npos)
        return false;
    // npos is the largest size_t, so a page tag that is absent counts as coming after the <svg>.
    const size_t html = std::min(lower.find("<html"), lower.find("<!doctype html"));
    return html > svg;
}

bool StartsWith(std::span<const uint8_t> bytes, std::string_view prefix, size_t offset = 0)
{
    return bytes.size() >= offset + prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), bytes.begin() + static_cast<ptrdiff_t>(offset),
                      [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

// Raster kinds people meet on the web and from cameras that this program does not decode.
bool IsOtherPictureKind(std::span<const uint8_t> bytes)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes in the prefix. As a plain C string the icon signature
    // would be empty, and an empty prefix matches every file.
    return StartsWith(bytes, "II*\0"sv) || StartsWith(bytes, "MM\0*"sv) ||  // TIFF
           StartsWith(bytes, "\0\0\1\0"sv) ||                               // Windows icon
           StartsWith(bytes, "ftyp"sv, 4);                                  // AVIF, HEIC
}

}  // namespace

PictureStatus ReasonForUnrecognisedBytes(std::span<const uint8_t> head)
{
    if (head.empty())
        return PictureStatus::Failed(PictureFailure::NotAPicture, "the file is empty");
    if (head.size() > kUnrecognisedProbeSize)
        head = head.first(kUnrecognisedProbeSize);
    if (IsSvgMarkup(LowerText(head)))
        return PictureStatus::Failed(PictureFailure::Unsupported,
                                     "SVG pictures are not supported; export a PNG");
    if (IsOtherPictureKind(head))
        return PictureStatus::Failed(PictureFailure::Unsupported);
    return PictureStatus::Failed(PictureFailure::NotAPicture);
}

PictureStatus ReasonForUnrecognisedFile(const std::string& path)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return PictureStatus::Failed(PictureFailure::Unreadable);
    uint8_t head[kUnrecognisedProbeSize];
    const size_t got = std::fread(head, 1, sizeof head, file.get());
    // A short count is normal for a small file, so only the stream's error flag tells a failed
    // read from the end.
    if (std::ferror(file.get()))
        return PictureStatus::Failed(PictureFailure::Unreadable);
    return ReasonForUnrecognisedBytes(std::span<const uint8_t>(head, got));
}
