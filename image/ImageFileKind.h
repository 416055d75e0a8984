#pragma once
// The kind of a picture file, told from its first bytes alone (the extension plays no part).

#include <cstdint>
#include <span>
#include <string>

enum class ImageFileKind : int {
    None = 0,
    Bmp = 1,
    Gif = 2,
    Jpeg = 3,
};

// How many leading bytes the kind test looks at.
inline constexpr size_t kImageKindProbeSize = 15;

// Reads at most the first 15 bytes of the file. A file that cannot be opened, or is empty, is None.
ImageFileKind DetectImageFileKind(const std::string& path);

// The same rules applied to the first bytes of a file already in memory.
ImageFileKind DetectImageKindOfBytes(std::span<const uint8_t> bytes);
