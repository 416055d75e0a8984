#pragma once
// The bytes of a GIF file as the decoder reads them: from memory, or from an open file through
// one small buffer, so that a large file is never held whole beside the bitmap it becomes.
// Reads are bounded and little-endian as ByteReader's are: a read past the end reads nothing,
// answers false and marks the input truncated.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

class GifInput {
public:
    // The largest run of bytes Contiguous() hands out at once.
    static constexpr size_t kWindow = 1 << 16;

    explicit GifInput(std::span<const uint8_t> bytes);
    // Reads file from where it stands; the file stays the caller's.
    explicit GifInput(std::FILE* file);
    GifInput(const GifInput&) = delete;
    GifInput& operator=(const GifInput&) = delete;

    bool Truncated() const { return truncated_; }
    // A file could not be read (as opposed to ending).
    bool ReadError() const { return readError_; }
    bool AtEnd() { return Fill(1) == 0; }

    bool ReadByte(uint8_t& value)
    {
        if (next_ == end_ && Fill(1) == 0)
            return Fail();
        value = *next_++;
        return true;
    }
    bool ReadU16(uint16_t& value);
    // Copies up to count bytes; answers how many were there (fewer marks the input truncated).
    size_t ReadBytes(uint8_t* out, size_t count);
    bool Skip(size_t count);

    // Up to count (at most kWindow) bytes in one piece, consumed: they stay valid until the
    // next call on this input. Fewer than asked, when the input ends first, marks it truncated.
    std::span<const uint8_t> Contiguous(size_t count);

private:
    // Makes at least count bytes (or all that are left) available at next_; answers how many.
    size_t Fill(size_t count);
    bool Fail()
    {
        truncated_ = true;
        return false;
    }

    const uint8_t* next_ = nullptr;
    const uint8_t* end_ = nullptr;
    std::FILE* file_ = nullptr;
    std::vector<uint8_t> buffer_;
    bool truncated_ = false;
    bool readError_ = false;
};
