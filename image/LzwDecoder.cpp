#include "image/LzwDecoder.h"

#include <algorithm>

bool LzwDecoder::NextByte(uint8_t& value)
{
    // A zero-size sub-block gives no bytes: the next size byte follows at once.
    while (bytesLeft == 0) {
        if (input >= inputEnd)
            return false;
        bytesLeft = *input++;
    }
    if (input >= inputEnd)
        return false;
    value = *input++;
    --bytesLeft;
    return true;
}

// Codes are packed from the least significant bit of each byte upwards. -1 when the data end.
int32_t LzwDecoder::NextCode()
{
    while (bitsLeft < codeSize) {
        uint8_t byte = 0;
        if (!NextByte(byte))
            return -1;
        bitBuffer |= static_cast<uint32_t>(byte) << bitsLeft;
        bitsLeft += 8;
    }
    auto code = static_cast<int32_t>(bitBuffer & kCodeMasks[codeSize]);
    bitBuffer >>= codeSize;
    bitsLeft = static_cast<uint16_t>(bitsLeft - codeSize);
    return code;
}

void LzwDecoder::ResetTable()
{
    codeSize = static_cast<uint16_t>(minCodeSize + 1);
    codeLimit = static_cast<uint16_t>(1 << codeSize);
    nextFreeCode = firstFreeCode;
}

LzwResult LzwDecoder::Decode(std::span<const uint8_t> data, std::span<uint8_t> output,
                             size_t lineWidth)
{
    LzwResult result;
    if (lineWidth == 0)
        lineWidth = 1;
    input = data.data();
    inputEnd = data.data() + data.size();
    if (input >= inputEnd)
        return result;  // NoData
    minCodeSize = *input++;
    if (minCodeSize < kMinCodeSize || minCodeSize > kMaxMinCodeSize) {
        result.status = LzwStatus::BadCodeSize;
        return result;
    }
    clearCode = static_cast<uint16_t>(1 << minCodeSize);
    endCode = static_cast<uint16_t>(clearCode + 1);
    firstFreeCode = static_cast<uint16_t>(endCode + 1);
    ResetTable();
    bytesLeft = 0;
    bitBuffer = 0;
    bitsLeft = 0;
    for (int i = 0; i < clearCode; ++i) {
        suffix[i] = static_cast<uint8_t>(i);  // literals beyond 255 keep their low byte
        prefix[i] = 0;
        length[i] = 1;
    }

    uint8_t* out = output.data();
    const size_t capacity = output.size();
    size_t count = 0;
    int32_t oldCode = 0;
    uint8_t firstByte = 0;

    // Writes the string of code (plus firstByte when appendFirstByte) at out + count. Answers
    // false when the output is full.
    auto emit = [&](int32_t code, bool appendFirstByte) -> bool {
        size_t stringLength = length[code] + (appendFirstByte ? 1u : 0u);
        uint8_t spill[kTableSize + 1];
        bool fits = stringLength <= capacity - count;
        uint8_t* place = fits ? out + count : spill;
        size_t p = stringLength - 1;
        if (appendFirstByte)
            place[p--] = firstByte;
        while (code >= firstFreeCode) {
            place[p--] = suffix[code];
            code = prefix[code];
        }
        place[p] = static_cast<uint8_t>(code);
        if (fits) {
            count += stringLength;
            return true;
        }
        std::copy_n(spill, capacity - count, out + count);
        count = capacity;
        return false;
    };

    // The first code of the data is taken like the first one after a clear code, with or
    // without a clear code before it: it names one pixel and makes no table entry, as the
    // writer made none for it. Writers should start with a clear code but need not.
    // Data that run out keep the whole lines decoded so far.
    auto Truncated = [&] {
        result.status = LzwStatus::Truncated;
        result.outputCount = count - count % lineWidth;
        return result;
    };
    bool atStart = true;
    for (;;) {
        int32_t x = NextCode();
        if (x == endCode)
            break;
        if (x < 0)
            return Truncated();
        if (x == clearCode || atStart) {
            atStart = false;
            if (x == clearCode)
                ResetTable();
            while (x == clearCode)
                x = NextCode();
            if (x == endCode)
                break;
            if (x < 0)
                return Truncated();
            if (x >= nextFreeCode) {
                result.repairedCodes = true;
                x = 0;
            }
            oldCode = x;
            firstByte = static_cast<uint8_t>(x);
            if (count == capacity) {
                result.status = LzwStatus::OutputFull;
                result.outputCount = count;
                return result;
            }
            out[count++] = static_cast<uint8_t>(x);
            continue;
        }

        int32_t code = x;
        bool beingDefined = code >= nextFreeCode;
        if (beingDefined) {
            // The code being defined right now is the old string plus its own first byte. A code
            // beyond it names nothing; it is decoded the same way, and remembered as the code
            // being defined so that later strings are never built on an undefined one.
            if (code > nextFreeCode)
                result.repairedCodes = true;
            code = oldCode;
            x = nextFreeCode;
        }
        size_t start = count;
        bool room = emit(code, beingDefined);
        uint8_t stringFirst = count > start ? out[start] : firstByte;
        if (nextFreeCode < codeLimit) {
            suffix[nextFreeCode] = stringFirst;
            prefix[nextFreeCode] = static_cast<uint16_t>(oldCode);
            length[nextFreeCode] = static_cast<uint16_t>(length[oldCode] + 1);
            firstByte = stringFirst;
            ++nextFreeCode;
            oldCode = x;
        }
        if (nextFreeCode >= codeLimit && codeSize < kMaxCodeBits) {
            codeLimit = static_cast<uint16_t>(codeLimit * 2);
            ++codeSize;
        }
        if (!room) {
            result.status = LzwStatus::OutputFull;
            result.outputCount = count;
            return result;
        }
    }
    result.outputCount = count;
    result.status = count % lineWidth != 0 ? LzwStatus::FinishedPartialLine : LzwStatus::Finished;
    return result;
}
