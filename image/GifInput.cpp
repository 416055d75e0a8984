/*
 * Serves bounded reads from the range next_ to end_, which is either the caller's memory or the
 * unread part of buffer_. The reads get their bytes through Fill(), the one place that touches the
 * file, and then move next_ past what they used. Input from memory has no file_, so Fill() just
 * reports what is left.
 */
#include "image/GifInput.h"

#include <algorithm>
#include <cstring>

GifInput::GifInput(std::span<const uint8_t> bytes) : next_(bytes.data()), end_(bytes.data() + bytes.size())
{
}

GifInput::GifInput(std::FILE* file) : file_(file), buffer_(kWindow)
{
}

size_t GifInput::Fill(size_t count)
{
    // Callers keep count within kWindow: with more, the buffer would fill up, fread would be asked
    // for 0 bytes and the loop would end short.
    size_t have = static_cast<size_t>(end_ - next_);
    if (have >= count || file_ == nullptr || readError_)
        return have;
    // What is left moves to the front; the buffer is filled behind it. Before the first read
    // there is nothing to move and no pointer to move it from (memmove must not get a null one).
    if (have > 0)
        std::memmove(buffer_.data(), next_, have);
    next_ = buffer_.data();
    end_ = next_ + have;
    while (have < count) {
        const size_t got = std::fread(buffer_.data() + have, 1, buffer_.size() - have, file_);
        if (got == 0) {
            readError_ = std::ferror(file_) != 0;
            break;
        }
        have += got;
        end_ = next_ + have;
    }
    return have;
}

bool GifInput::ReadU16(uint16_t& value)
{
    if (Fill(2) < 2)
        return Fail();
    // Low byte first: 0x34, 0x12 gives 0x1234.
    value = static_cast<uint16_t>(next_[0] | next_[1] << 8);
    next_ += 2;
    return true;
}

size_t GifInput::ReadBytes(uint8_t* out, size_t count)
{
    size_t done = 0;
    while (done < count) {
        const size_t have = Fill(std::min(count - done, kWindow));
        if (have == 0)
            break;
        const size_t n = std::min(have, count - done);
        std::memcpy(out + done, next_, n);
        next_ += n;
        done += n;
    }
    if (done < count)
        Fail();
    return done;
}

bool GifInput::Skip(size_t count)
{
    while (count > 0) {
        const size_t have = Fill(std::min(count, kWindow));
        if (have == 0)
            return Fail();
        const size_t n = std::min(have, count);
        next_ += n;
        count -= n;
    }
    return true;
}

std::span<const uint8_t> GifInput::Contiguous(size_t count)
{
    count = std::min(count, kWindow);
    // Fill() answers with everything buffered, which can exceed count.
    const size_t n = std::min(Fill(count), count);
    if (n < count)
        Fail();
    std::span<const uint8_t> piece(next_, n);
    next_ += n;
    return piece;
}
