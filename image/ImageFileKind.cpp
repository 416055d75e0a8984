/*
 * Tells a picture's kind by comparing its leading bytes with known signatures. The path version
 * reads a short probe and hands it to the bytes version, which holds the rules. Input too short
 * for a signature simply fails that rule and falls through to the next, ending in None.
 */
#include "image/ImageFileKind.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Only the file's letters are raised to upper case, so upperText must already be upper case or it
// never matches.
bool MatchesAt(std::span<const uint8_t> bytes, size_t offset, const char* upperText)
{
    for (size_t i = 0; upperText[i] != '\0'; ++i) {
        if (offset + i >= bytes.size())
            return false;
        uint8_t c = bytes[offset + i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<uint8_t>(c - 'a' + 'A');
        if (c != static_cast<uint8_t>(upperText[i]))
            return false;
    }
    return true;
}

// "JFIF" may start at any of the offsets 0 to 9.
constexpr size_t kLastJfifOffset = 9;

bool StartsWithBytes(std::span<const uint8_t> bytes, size_t offset, std::span<const uint8_t> want)
{
    // The size test comes first, so the iterator is never moved past the end of a short input.
    return bytes.size() >= offset + want.size() &&
           std::equal(want.begin(), want.end(), bytes.begin() + static_cast<ptrdiff_t>(offset));
}

constexpr uint8_t kJpegStart[] = {0xFF, 0xD8, 0xFF};
constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr uint8_t kRiff[] = {'R', 'I', 'F', 'F'};
constexpr uint8_t kWebpForm[] = {'W', 'E', 'B', 'P'};
constexpr size_t kRiffFormOffset = 8;  // after "RIFF" and the 32-bit size

}  // namespace

ImageFileKind DetectImageKindOfBytes(std::span<const uint8_t> bytes)
{
    if (bytes.size() > kImageKindProbeSize)
        bytes = bytes.first(kImageKindProbeSize);
    if (MatchesAt(bytes, 0, "BM"))
        return ImageFileKind::Bmp;
    if (MatchesAt(bytes, 0, "GIF"))
        return ImageFileKind::Gif;
    // The last try covers bytes 9 to 12, still inside the 15-byte probe. A usual JFIF file matches
    // at offset 6, after two markers and a length of two bytes each.
    for (size_t offset = 0; offset <= kLastJfifOffset; ++offset)
        if (MatchesAt(bytes, offset, "JFIF"))
            return ImageFileKind::Jpeg;
    if (StartsWithBytes(bytes, 0, kJpegStart))
        return ImageFileKind::Jpeg;
    if (StartsWithBytes(bytes, 0, kPngSignature))
        return ImageFileKind::Png;
    if (StartsWithBytes(bytes, 0, kRiff) && StartsWithBytes(bytes, kRiffFormOffset, kWebpForm))
        return ImageFileKind::Webp;
    return ImageFileKind::None;
}

ImageFileKind DetectImageFileKind(const std::string& path)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return ImageFileKind::None;
    uint8_t probe[kImageKindProbeSize];
    size_t got = std::fread(probe, 1, sizeof probe, file.get());
    // Passing got keeps the unfilled rest of probe out of the comparisons.
    return DetectImageKindOfBytes(std::span<const uint8_t>(probe, got));
}
