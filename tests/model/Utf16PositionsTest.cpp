// Byte offsets into UTF-8 text as a text control's UTF-16 positions, asked for in any order: the
// walk from the last answer must give what a walk from the start gives.

#include "model/Utf16Positions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// "a", "é" (2 bytes), "€" (3), "😀" (4 bytes, a surrogate pair), "z": each character boundary
// with its UTF-16 position, and offsets past the end.
const std::string kText = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";
const std::vector<std::pair<size_t, int64_t>> kBoundaries = {{0, 0},  {1, 1},  {3, 2}, {6, 3},
                                                             {10, 5}, {11, 6}, {99, 6}};

TEST(Utf16Positions, EveryOrderOfQuestionsGetsTheSameAnswers)
{
    const std::vector<std::vector<size_t>> orders = {
        {0, 1, 2, 3, 4, 5, 6},  // forward
        {6, 5, 4, 3, 2, 1, 0},  // backward, as a page's edits come
        {4, 1, 6, 0, 5, 2, 3},  // scattered, both ways
    };
    for (const std::vector<size_t>& order : orders) {
        Utf16Positions positions(kText);
        for (size_t i : order) {
            const auto& [offset, want] = kBoundaries[i];
            EXPECT_EQ(positions.At(offset), want) << "offset " << offset << ", asked as number " << i;
        }
    }
}

TEST(Utf16Positions, AnOffsetInsideACharacterAnswersThePositionAfterIt)
{
    Utf16Positions positions(kText);
    EXPECT_EQ(positions.At(2), 2) << "inside the 2-byte character";
    EXPECT_EQ(positions.At(8), 5) << "inside the 4-byte character: after its pair";
    EXPECT_EQ(positions.At(7), 5) << "walked back to just after its first byte";
}

}  // namespace
