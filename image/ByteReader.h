#pragma once
// Bounded little-endian reading over bytes in memory. A read past the end reads nothing, answers
// false and marks the reader truncated, so parsers can tell "the input ended" from "the input
// said something wrong".

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Position() const { return position_; }
    size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return position_ >= bytes_.size(); }
    bool Truncated() const { return truncated_; }

    bool ReadByte(uint8_t& value)
    {
        if (position_ >= bytes_.size())
            return Fail();
        value = bytes_[position_++];
        return true;
    }

    bool ReadU16(uint16_t& value)
    {
        if (Remaining() < 2)
            return Fail();
        value = static_cast<uint16_t>(bytes_[position_] | bytes_[position_ + 1] << 8);
        position_ += 2;
        return true;
    }

    bool ReadU32(uint32_t& value)
    {
        if (Remaining() < 4)
            return Fail();
        const uint8_t* p = bytes_.data() + position_;
        value = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
        position_ += 4;
        return true;
    }

    bool ReadS32(int32_t& value)
    {
        uint32_t raw = 0;
        if (!ReadU32(raw))
            return false;
        value = static_cast<int32_t>(raw);
        return true;
    }

    // Copies up to count bytes; answers how many were there (fewer marks the reader truncated).
    size_t ReadBytes(uint8_t* out, size_t count)
    {
        size_t n = count <= Remaining() ? count : Remaining();
        if (n > 0)
            std::memcpy(out, bytes_.data() + position_, n);
        position_ += n;
        if (n < count)
            Fail();
        return n;
    }

    bool Skip(size_t count)
    {
        if (count > Remaining()) {
            position_ = bytes_.size();
            return Fail();
        }
        position_ += count;
        return true;
    }

private:
    bool Fail()
    {
        truncated_ = true;
        return false;
    }

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
    bool truncated_ = false;
};
