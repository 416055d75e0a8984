#pragma once
// The kind of a picture file, told from its first bytes alone (the extension plays no part).
// The rules are tried in order and the first that matches wins: "BM", "GIF" and "JFIF" at
// offsets 0 to 9 (letter case ignored) come first and answer as they always did; then a JPEG by
// its start-of-image marker alone (Exif, Adobe and plain files carry no JFIF segment), the PNG
// signature and a RIFF file of form WEBP.

#include <cstdint>
#include <span>
#include <string>

enum class ImageFileKind : int {
    None = 0,
    Bmp = 1,
    Gif = 2,
    Jpeg = 3,
    Png = 4,
    Webp = 5,
};

// How many leading bytes the kind test looks at.
inline constexpr size_t kImageKindProbeSize = 15;

// Reads at most the first 15 bytes of the file. A file that cannot be opened, or is empty, is None.
ImageFileKind DetectImageFileKind(const std::string& path);

// The same rules applied to the first bytes of a file already in memory.
ImageFileKind DetectImageKindOfBytes(std::span<const uint8_t> bytes);
