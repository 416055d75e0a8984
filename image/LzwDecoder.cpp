#include "image/LzwDecoder.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "image/GifInput.h"
#include "image/GifInterlace.h"

namespace {

// Codes packed from the least significant bit of each byte upwards, read from the sub-blocks
// as they stand in the input: eight bytes at a time inside a block, byte by byte at its end.
class CodeReader {
public:
    explicit CodeReader(GifInput& input) : input_(input) {}

    // The next code of codeSize bits, or -1 when the data end before a whole one.
    int32_t Next(unsigned codeSize)
    {
        if (count_ < codeSize && !Refill(codeSize))
            return -1;
        const auto code = static_cast<int32_t>(bits_ & ((1u << codeSize) - 1));
        bits_ >>= codeSize;
        count_ -= codeSize;
        return code;
    }

    // The terminating sub-block, or the end of the input, has been read.
    bool Ended() const { return ended_; }

private:
    bool Refill(unsigned codeSize)
    {
        if (end_ - next_ >= 8) {
            uint64_t word = 0;
            std::memcpy(&word, next_, 8);
            if constexpr (std::endian::native == std::endian::big)
                word = __builtin_bswap64(word);
            // Whole bytes only, as many as fit above the bits still held.
            const unsigned take = (63 - count_) >> 3;
            bits_ |= (word << count_) & ((uint64_t{1} << (count_ + 8 * take)) - 1);
            next_ += take;
            count_ += 8 * take;
            return true;
        }
        while (count_ < codeSize) {
            if (next_ == end_ && !NextBlock())
                return false;
            bits_ |= uint64_t{*next_++} << count_;
            count_ += 8;
        }
        return true;
    }

    // The data of the next sub-block. A zero-size block ends the data; so does the end of the
    // input, after whatever part of a block it still held.
    bool NextBlock()
    {
        if (ended_)
            return false;
        uint8_t size = 0;
        if (!input_.ReadByte(size) || size == 0) {
            ended_ = true;
            return false;
        }
        const std::span<const uint8_t> block = input_.Contiguous(size);
        next_ = block.data();
        end_ = block.data() + block.size();
        if (block.empty()) {
            ended_ = true;
            return false;
        }
        return true;
    }

    GifInput& input_;
    const uint8_t* next_ = nullptr;
    const uint8_t* end_ = nullptr;
    uint64_t bits_ = 0;
    unsigned count_ = 0;
    bool ended_ = false;
};

// The rows of the target in the order they arrive, each filled pixel by pixel; the next row is
// taken as soon as one is full, so cursor == rowEnd means the output is full.
template <int P>
class RowWriter {
public:
    explicit RowWriter(const LzwTarget& target) : target_(target)
    {
        if (target_.interlaced)
            SkipEmptyPasses();
        StartRow();
    }

    void NextRow()
    {
        ++rowsStarted_;
        if (!target_.interlaced) {
            ++line_;
        } else {
            line_ += kGifInterlacePasses[pass_].step;
            if (line_ >= target_.height) {
                ++pass_;
                SkipEmptyPasses();
            }
        }
        StartRow();
    }

    uint8_t* cursor = nullptr;
    uint8_t* rowEnd = nullptr;
    size_t count = 0;  // pixels written

private:
    void StartRow()
    {
        const uint64_t before = uint64_t{rowsStarted_} * target_.width;
        if (line_ >= target_.height || before >= target_.pixelCount) {
            cursor = rowEnd = nullptr;
            return;
        }
        const uint64_t pixels = std::min<uint64_t>(target_.width, target_.pixelCount - before);
        cursor = target_.rowsStart + size_t{line_} * target_.stride;
        rowEnd = cursor + pixels * P;
    }

    void SkipEmptyPasses()
    {
        while (pass_ < 4 && kGifInterlacePasses[pass_].firstLine >= target_.height)
            ++pass_;
        line_ = pass_ < 4 ? kGifInterlacePasses[pass_].firstLine : target_.height;
    }

    const LzwTarget& target_;
    uint32_t pass_ = 0;
    uint32_t line_ = 0;
    uint32_t rowsStarted_ = 0;
};

}  // namespace

LzwResult LzwDecoder::Decode(int minCodeSize, GifInput& input, const LzwTarget& target)
{
    return target.bytesPerPixel == 3 ? Run<3>(minCodeSize, input, target)
                                     : Run<1>(minCodeSize, input, target);
}

LzwResult LzwDecoder::Decode(std::span<const uint8_t> stream, std::span<uint8_t> output, size_t lineWidth)
{
    if (stream.empty())
        return LzwResult{};  // NoData
    static const auto identity = [] {
        std::array<uint8_t, 256 + kLzwColourPadding> table{};
        for (int i = 0; i < 256; ++i)
            table[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
        return table;
    }();
    if (lineWidth == 0)
        lineWidth = 1;
    LzwTarget target;
    target.rowsStart = output.data();
    target.outputBytes = output.size();
    target.stride = lineWidth;
    target.width = static_cast<uint32_t>(lineWidth);
    target.height = static_cast<uint32_t>((output.size() + lineWidth - 1) / lineWidth);
    target.pixelCount = output.size();
    target.colours = identity.data();
    GifInput input(stream.subspan(1));
    return Decode(stream[0], input, target);
}

template <int P>
LzwResult LzwDecoder::Run(int minCodeSize, GifInput& input, const LzwTarget& target)
{
    LzwResult result;
    if (minCodeSize < kMinCodeSize || minCodeSize > kMaxMinCodeSize) {
        result.status = LzwStatus::BadCodeSize;
        return result;
    }
    const uint8_t* colours = target.colours;
    const uint8_t* outputEnd = target.rowsStart + target.outputBytes;
    const auto clearCode = static_cast<int32_t>(1 << minCodeSize);
    const int32_t endCode = clearCode + 1;
    const int32_t firstFreeCode = clearCode + 2;
    for (int32_t i = 0; i < clearCode; ++i) {
        prefix[i] = 0;
        length[i] = 1;
        suffix[i] = first[i] = static_cast<uint8_t>(i);  // literals beyond 255 keep their low byte
        place[i] = colours + (i & 0xFF) * P;
    }
    unsigned codeSize = 0;
    int32_t codeLimit = 0;
    int32_t nextFreeCode = 0;
    auto resetTable = [&] {
        codeSize = static_cast<unsigned>(minCodeSize + 1);
        codeLimit = 1 << codeSize;
        nextFreeCode = firstFreeCode;
    };
    resetTable();

    CodeReader codes(input);
    RowWriter<P> out(target);

    // The string of code followed by `extra` (0 or 1) pixels of index extraIndex. Answers
    // where it starts when it lies in one row (null when split, or cut by a full output), and
    // whether it all fitted.
    struct Written {
        const uint8_t* start;
        bool fitted;
    };
    auto emit = [&](int32_t code, unsigned extra, uint8_t extraIndex) -> Written {
        const size_t n = length[code] + extra;
        uint8_t* start = out.cursor;
        const size_t room = static_cast<size_t>(out.rowEnd - out.cursor);
        if (place[code] != nullptr && n * P <= room) {
            // The usual case: the pixels already stand in the output (or the colour table).
            const uint8_t* source = place[code];
            const size_t bytes = length[code] * size_t{P};
            const size_t whole = (bytes + 15) & ~size_t{15};
            // Sixteen bytes at a time where the rest of the row (not yet written) and the
            // source have room for it; what lies beyond the string is written over later.
            // Each block is read before it is written, and a string's own bytes are never
            // among those written, so strings that overlap their copy still come out right.
            if (whole <= room && (code < clearCode || source + whole <= outputEnd)) {
                for (size_t i = 0; i < whole; i += 16) {
                    uint8_t block[16];
                    std::memcpy(block, source + i, 16);
                    std::memcpy(out.cursor + i, block, 16);
                }
            } else {
                std::memcpy(out.cursor, source, bytes);
            }
            if (extra != 0)
                std::memcpy(out.cursor + length[code] * size_t{P}, colours + extraIndex * P, P);
            out.cursor += n * P;
            out.count += n;
            if (out.cursor == out.rowEnd)
                out.NextRow();
            return {start, true};
        }
        // Split over rows, or a string with no place of its own: built from its prefixes.
        uint8_t string[kTableSize + 1];
        size_t p = n - 1;
        if (extra != 0)
            string[p--] = extraIndex;
        int32_t c = code;
        while (c >= firstFreeCode) {
            string[p--] = suffix[c];
            c = prefix[c];
        }
        string[p] = static_cast<uint8_t>(c);
        bool oneRow = true;
        for (size_t i = 0; i < n; ++i) {
            if (out.cursor == out.rowEnd)
                return {nullptr, false};
            std::memcpy(out.cursor, colours + string[i] * P, P);
            out.cursor += P;
            ++out.count;
            if (out.cursor == out.rowEnd) {
                out.NextRow();
                oneRow = oneRow && i + 1 == n;
            }
        }
        return {oneRow ? start : nullptr, true};
    };

    // Data that run out keep the whole lines decoded so far; an end code in the middle of a
    // line keeps that line.
    auto finish = [&](LzwStatus status) {
        result.status = status;
        result.outputCount = out.count;
        if (status == LzwStatus::Truncated)
            result.outputCount -= out.count % target.width;
        else if (status == LzwStatus::Finished && out.count % target.width != 0)
            result.status = LzwStatus::FinishedPartialLine;
        result.dataEnded = codes.Ended();
        return result;
    };

    // The first code of the data is taken like the first one after a clear code, with or
    // without a clear code before it: it names one pixel and makes no table entry, as the
    // writer made none for it. Writers should start with a clear code but need not.
    bool atStart = true;
    int32_t oldCode = 0;
    const uint8_t* previousStart = nullptr;  // where the previous string stands, when in one piece
    for (;;) {
        int32_t x = codes.Next(codeSize);
        if (x == endCode)
            break;
        if (x < 0)
            return finish(LzwStatus::Truncated);
        if (x == clearCode || atStart) {
            atStart = false;
            if (x == clearCode)
                resetTable();
            while (x == clearCode)
                x = codes.Next(codeSize);
            if (x == endCode)
                break;
            if (x < 0)
                return finish(LzwStatus::Truncated);
            if (x >= nextFreeCode) {
                result.repairedCodes = true;
                x = 0;
            }
            oldCode = x;
            if (out.cursor == out.rowEnd)
                return finish(LzwStatus::OutputFull);
            previousStart = out.cursor;
            std::memcpy(out.cursor, colours + (x & 0xFF) * P, P);
            out.cursor += P;
            ++out.count;
            if (out.cursor == out.rowEnd)
                out.NextRow();
            continue;
        }

        int32_t code = x;
        const bool beingDefined = code >= nextFreeCode;
        if (beingDefined) {
            // The code being defined right now is the old string plus its own first byte. A code
            // beyond it names nothing; it is decoded the same way, and remembered as the code
            // being defined so that later strings are never built on an undefined one.
            if (code > nextFreeCode)
                result.repairedCodes = true;
            code = oldCode;
            x = nextFreeCode;
        }
        const uint8_t stringFirst = first[code];
        const uint8_t* start = out.cursor;
        const Written written = emit(code, beingDefined ? 1 : 0, stringFirst);
        if (nextFreeCode < codeLimit) {
            prefix[nextFreeCode] = static_cast<uint16_t>(oldCode);
            suffix[nextFreeCode] = stringFirst;
            first[nextFreeCode] = first[oldCode];
            length[nextFreeCode] = static_cast<uint16_t>(length[oldCode] + 1);
            // The old string and the first pixel of this one, where they stand side by side.
            const bool adjacent =
                previousStart != nullptr && previousStart + length[oldCode] * size_t{P} == start;
            place[nextFreeCode] = adjacent ? previousStart : nullptr;
            ++nextFreeCode;
            oldCode = x;
        }
        previousStart = written.start;
        if (nextFreeCode >= codeLimit && codeSize < kMaxCodeBits) {
            codeLimit *= 2;
            ++codeSize;
        }
        if (!written.fitted)
            return finish(LzwStatus::OutputFull);
    }
    return finish(LzwStatus::Finished);
}
