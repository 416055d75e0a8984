// Writing a bitmap back as a BMP keeps everything the reader gave.

#include <gtest/gtest.h>

#include "BmpTestSupport.h"
#include "ImageTestSupport.h"
#include "image/BmpReader.h"
#include "image/BmpWriter.h"
#include "image/FileBytes.h"

// Sends a 7 by 3 picture through ReadBmp, WriteBmp and ReadBmp again at each bit depth, and once
// more with bit-field masks at 16 and 32 bits. The bitmap from the first read is the reference:
// depth, colour table, masks and pixels of the second read are compared with it, while the header
// fields are checked in the written bytes. WriteBmpFile must then put the same bytes into a file
// as WriteBmp returns in memory.
TEST(BmpWriter, WhatIsReadWritesBackAsTheSamePictureBottomUpWithTheFortyByteHeader)
{
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        for (bool bitFields : {false, true}) {
            if (bitFields && bits != 16 && bits != 32)
                continue;
            BmpParts p;
            p.width = 7;
            p.height = -3;  // top-down on the way in
            p.bitCount = static_cast<uint16_t>(bits);
            if (bits <= 8) {
                // Two colours do for 1, 4 and 8 bits alike, so the indices below are only 0 and 1.
                p.colorsUsed = 2;
                p.table = {0x102030, 0x405060};
            }
            if (bitFields) {
                p.compression = 3;
                p.writeMasks = true;
                p.masks[0] = bits == 16 ? 0xF800 : 0xFF0000;
                p.masks[1] = bits == 16 ? 0x07E0 : 0x00FF00;
                p.masks[2] = bits == 16 ? 0x001F : 0x0000FF;
            }
            std::vector<uint32_t> values;
            // 21 values are 7 columns by 3 rows. The largest direct value is 20 * 977 = 19540,
            // which still fits in 16 bits.
            for (uint32_t i = 0; i < 21; ++i)
                values.push_back(bits == 1 ? i % 2 : bits <= 8 ? i % 2 : i * 977);
            p.pixels = PackRows(values, 7, bits, true);
            BmpReadResult first = ReadBmp(BuildBmp(p));
            ASSERT_TRUE(first.bitmap) << bits << " bits";
            ByteBuffer written = WriteBmp(*first.bitmap);
            // The info header follows the 14-byte file header, so its size is at 14, its height at
            // 22 and its compression at 30.
            EXPECT_EQ(LittleU32(written, 14), 40u);
            EXPECT_EQ(static_cast<int32_t>(LittleU32(written, 22)), 3) << "bottom-up";
            EXPECT_EQ(LittleU32(written, 30), bitFields ? 3u : 0u);
            EXPECT_EQ(LittleU32(written, 2), written.size());
            BmpReadResult second = ReadBmp(written);
            ASSERT_TRUE(second.bitmap) << bits << " bits";
            EXPECT_EQ(second.bitmap->Depth(), bits);
            EXPECT_EQ(second.bitmap->ColorTable(), first.bitmap->ColorTable());
            EXPECT_EQ(second.bitmap->Masks(), first.bitmap->Masks());
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 7; ++x)
                    EXPECT_EQ(second.bitmap->PixelAt(x, y), first.bitmap->PixelAt(x, y))
                        << bits << " bits at (" << x << ", " << y << ")";

            // Written row by row into a file, the same bytes.
            std::FILE* file = std::tmpfile();
            ASSERT_NE(file, nullptr);
            EXPECT_TRUE(WriteBmpFile(*first.bitmap, file));
            // Writing leaves the position at the end, where there would be nothing left to read.
            std::rewind(file);
            std::vector<uint8_t> fromFile;
            ASSERT_TRUE(AppendRestOfFile(file, fromFile));
            std::fclose(file);
            EXPECT_EQ(fromFile, std::vector<uint8_t>(written.begin(), written.end())) << bits << " bits";
        }
    }
}
