#include "model/CompactText.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>
#include <stdexcept>

CompactText& CompactText::operator=(const CompactText& other)
{
    if (this != &other)
        assign(other.view());
    return *this;
}

CompactText& CompactText::operator=(CompactText&& other) noexcept
{
    if (this != &other) {
        Free();
        block_ = other.block_;
        other.block_ = nullptr;
    }
    return *this;
}

CompactText& CompactText::assign(std::string_view text)
{
    // text may lie inside this field's own block: the new block is made before the old one goes.
    CompactText made(text);
    return *this = std::move(made);
}

CompactText& CompactText::operator+=(std::string_view text)
{
    if (text.empty())
        return *this;
    std::string joined;
    joined.reserve(size() + text.size());
    joined.append(view()).append(text);
    return assign(joined);
}

uint32_t CompactText::Count() const
{
    uint32_t count = 0;
    std::memcpy(&count, block_, sizeof count);
    return count;
}

void CompactText::Set(std::string_view text)
{
    if (text.empty())
        return;
    // The count is 32 bits: no field comes near that, and a larger text must not wrap it.
    if (text.size() > UINT32_MAX - sizeof(uint32_t) - 1)
        throw std::length_error("CompactText: text too long");
    const uint32_t count = uint32_t(text.size());
    char* block = static_cast<char*>(std::malloc(sizeof count + count + 1));
    if (block == nullptr)
        throw std::bad_alloc();
    std::memcpy(block, &count, sizeof count);
    std::memcpy(block + sizeof count, text.data(), count);
    block[sizeof count + count] = '\0';
    block_ = block;
}

void CompactText::Free()
{
    std::free(block_);
    block_ = nullptr;
}

std::ostream& operator<<(std::ostream& out, const CompactText& text)
{
    return out << text.view();
}
