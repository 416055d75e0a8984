#pragma once
// One node of the colour tree the octree palette is built from.

#include <array>
#include <cstdint>

struct OctreeNode {
    bool leaf = false;
    uint32_t pixelCount = 0;
    // 64 bits: 2^28 pixels of 255 overflow 32.
    uint64_t redSum = 0;
    uint64_t greenSum = 0;
    uint64_t blueSum = 0;
    std::array<OctreeNode*, 8> children{};
    OctreeNode* next = nullptr;  // next node in the reducible list of the same level
};
