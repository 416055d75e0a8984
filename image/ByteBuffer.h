#pragma once
// A growable byte buffer whose resize does not zero the new bytes: the decoder's streams and the
// intermediate BMPs are written whole right after they are sized, so zeroing them first would
// only cost a pass over tens of megabytes.

#include <cstdint>
#include <vector>

#include "platform/DefaultInitAllocator.h"

using ByteBuffer = std::vector<uint8_t, DefaultInitAllocator<uint8_t>>;
