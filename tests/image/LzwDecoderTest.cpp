// The LZW decoder on its own: streams made by our test encoder, checked against the indices
// they were made from.

#include <gtest/gtest.h>

#include <random>

#include "GifTestSupport.h"
#include "image/LzwDecoder.h"

namespace {

std::vector<uint8_t> Stream(int minCodeSize, std::span<const uint8_t> codes)
{
    std::vector<uint8_t> stream = {static_cast<uint8_t>(minCodeSize)};
    std::vector<uint8_t> blocks = SubBlocks(codes);
    stream.insert(stream.end(), blocks.begin(), blocks.end());
    return stream;
}

std::vector<uint8_t> Noise(size_t n, int colours, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> out(n);
    for (uint8_t& v : out)
        v = static_cast<uint8_t>(random() % colours);
    return out;
}

struct Decoded {
    LzwResult result;
    std::vector<uint8_t> indices;
};

Decoded DecodeStream(const std::vector<uint8_t>& stream, size_t capacity, size_t lineWidth)
{
    Decoded d;
    d.indices.resize(capacity);
    LzwDecoder decoder;
    d.result = decoder.Decode(stream, d.indices, lineWidth);
    d.indices.resize(d.result.outputCount);
    return d;
}

}  // namespace

TEST(LzwDecoder, DecodesWhatTheEncoderMadeAtEveryMinimumCodeSize)
{
    for (int s = 2; s <= 9; ++s) {
        std::vector<uint8_t> source = Noise(5000, std::min(256, 1 << s), static_cast<unsigned>(s));
        LzwEncoded encoded = LzwEncode(source, LzwOptions{s, true, true});
        Decoded d = DecodeStream(Stream(s, encoded.bytes), source.size(), 100);
        EXPECT_EQ(d.result.status, LzwStatus::Finished) << "min code size " << s;
        EXPECT_EQ(d.indices, source) << "min code size " << s;
        EXPECT_FALSE(d.result.repairedCodes);
    }
}

TEST(LzwDecoder, RoundTripsStreamsThatFillTheTable)
{
    // Two colours: strings grow long and new codes are used soon after they are made.
    std::vector<uint8_t> source = Noise(200000, 2, 7);
    for (bool clearWhenFull : {false, true}) {
        LzwEncoded encoded = LzwEncode(source, LzwOptions{2, clearWhenFull, true});
        ASSERT_GT(encoded.largestCode, 4000);
        Decoded d = DecodeStream(Stream(2, encoded.bytes), source.size(), 400);
        EXPECT_EQ(d.result.status, LzwStatus::Finished) << "clear when full " << clearWhenFull;
        EXPECT_EQ(d.indices, source) << "clear when full " << clearWhenFull;
    }
}

TEST(LzwDecoder, RefusesMinimumCodeSizesOutsideTwoToNine)
{
    for (int s : {0, 1, 10, 11, 255}) {
        std::vector<uint8_t> codes = {0x00, 0x00};
        Decoded d = DecodeStream(Stream(s, codes), 16, 4);
        EXPECT_EQ(d.result.status, LzwStatus::BadCodeSize) << "min code size " << s;
        EXPECT_TRUE(d.result.Failed());
    }
    Decoded empty = DecodeStream({}, 16, 4);
    EXPECT_EQ(empty.result.status, LzwStatus::NoData);
}

TEST(LzwDecoder, DataEndingWithoutEndCodeKeepsOnlyWholeLines)
{
    std::vector<uint8_t> source = Noise(1000, 4, 3);
    std::vector<uint8_t> codes = LzwEncodeLiterals(source, 2, false);
    codes.resize(codes.size() / 2);
    Decoded d = DecodeStream(Stream(2, codes), source.size(), 7);
    EXPECT_EQ(d.result.status, LzwStatus::Truncated);
    ASSERT_GT(d.indices.size(), 0u);
    EXPECT_EQ(d.indices.size() % 7, 0u) << "have " << d.indices.size() << " indices";
    EXPECT_TRUE(std::equal(d.indices.begin(), d.indices.end(), source.begin()));
}

TEST(LzwDecoder, EndCodeInsideALineKeepsThatLine)
{
    std::vector<uint8_t> source = {1, 2, 3, 0, 1};
    Decoded d = DecodeStream(Stream(2, LzwEncodeLiterals(source, 2)), 10, 4);
    EXPECT_EQ(d.result.status, LzwStatus::FinishedPartialLine);
    EXPECT_EQ(d.indices, source);
}

TEST(LzwDecoder, StopsAtTheEndOfTheOutputWhateverTheDataClaim)
{
    std::vector<uint8_t> source(100000, 5);  // compresses to a few hundred bytes
    LzwEncoded encoded = LzwEncode(source, LzwOptions{8, true, true});
    Decoded d = DecodeStream(Stream(8, encoded.bytes), 1001, 10);
    EXPECT_EQ(d.result.status, LzwStatus::OutputFull);
    EXPECT_EQ(d.indices, std::vector<uint8_t>(1001, 5));
}

// Codes that name no string: after a clear the first such code is index 0; elsewhere a code
// beyond the one being defined decodes like the one being defined, and the entry it makes is
// the one being defined, so that later codes build on a defined string.
TEST(LzwDecoder, UndefinedCodesDecodeByTheRulesForThem)
{
    // min code size 2: clear 4, end 5, first free 6; 3-bit codes up to 7 entries.
    struct Case {
        const char* what;
        std::vector<uint8_t> codes;
        std::vector<uint8_t> want;
    } cases[] = {
        {"7 right after a clear: taken as 0", PackCodes(3, {4, 7, 2, 5}), {0, 2}},
        {"7 while 6 is being defined: like 6", PackCodes(3, {4, 1, 7, 5}), {1, 1, 1}},
        {"6 itself, the usual case", PackCodes(3, {4, 1, 6, 5}), {1, 1, 1}},
        // 7 stood for 6 (1 1), so 7 now being defined is 6's string plus its first byte.
        {"the code after a repaired one", PackCodes(3, {4, 1, 7, 7, 5}), {1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        Decoded d = DecodeStream(Stream(2, c.codes), 16, 16);
        EXPECT_EQ(d.indices, c.want) << c.what;
    }
}

// With a minimum code size of 9 the literals reach 511; a pixel keeps the low byte of one.
TEST(LzwDecoder, LiteralsAbove255KeepTheirLowByte)
{
    Decoded d = DecodeStream(Stream(9, PackCodes(10, {512, 300, 7, 514, 513})), 16, 4);
    EXPECT_EQ(d.result.status, LzwStatus::Finished);
    EXPECT_EQ(d.indices, (std::vector<uint8_t>{44, 7, 44, 7}));
}

// Writes codes at the size the decoder will read them with, following its table as it grows.
class ShadowWriter {
public:
    explicit ShadowWriter(int minCodeSize)
        : s_(minCodeSize), clear_(1 << minCodeSize), codeSize_(minCodeSize + 1), nextFree_(clear_ + 2)
    {
    }
    void Put(int code)
    {
        bits_ |= static_cast<uint64_t>(code) << count_;
        count_ += codeSize_;
        while (count_ >= 8) {
            bytes.push_back(static_cast<uint8_t>(bits_));
            bits_ >>= 8;
            count_ -= 8;
        }
        if (code == clear_) {
            codeSize_ = s_ + 1;
            nextFree_ = clear_ + 2;
            first_ = true;
            return;
        }
        if (!first_ && nextFree_ < (1 << codeSize_))
            ++nextFree_;
        first_ = false;
        if (nextFree_ >= (1 << codeSize_) && codeSize_ < 12)
            ++codeSize_;
    }
    int CodeSize() const { return codeSize_; }
    std::vector<uint8_t> Finish()
    {
        if (count_ > 0)
            bytes.push_back(static_cast<uint8_t>(bits_));
        return bytes;
    }
    std::vector<uint8_t> bytes;

private:
    int s_;
    int clear_;
    int codeSize_;
    int nextFree_;
    bool first_ = true;
    uint64_t bits_ = 0;
    int count_ = 0;
};

TEST(LzwDecoder, CodeFourThousandNinetyFiveAndTwelveBitCodesUntilTheNextClear)
{
    // Literals only: after a clear each literal but the first makes one entry, so 4091 of them
    // fill the table; entry 4095 is then literal 4089 followed by literal 4090.
    const int s = 2;
    std::vector<uint8_t> literals = Noise(4091, 4, 5);
    ShadowWriter writer(s);
    writer.Put(4);
    for (uint8_t v : literals)
        writer.Put(v);
    ASSERT_EQ(writer.CodeSize(), 12);
    writer.Put(4095);
    writer.Put(3);  // still 12 bits: a full table makes no new codes
    writer.Put(4);  // clear: back to 3 bits
    writer.Put(2);
    writer.Put(5);
    std::vector<uint8_t> want = literals;
    want.insert(want.end(), {literals[4089], literals[4090], 3, 2});
    Decoded d = DecodeStream(Stream(s, writer.Finish()), 10000, want.size());
    EXPECT_EQ(d.result.status, LzwStatus::Finished);
    EXPECT_EQ(d.indices, want);
}
