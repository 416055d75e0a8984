#pragma once
// The reference GIF load: giflib's whole-file read and decode (DGifSlurp), then every index
// through the colour map into blue-green-red pixels, what a caller of giflib does to get a
// 24-bit picture. Empty when giflib refuses the file.

#include <cstdint>
#include <string>
#include <vector>

std::vector<uint8_t> GiflibLoadBgr(const std::string& path);
