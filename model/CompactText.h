#pragma once
// The text of a record field that is usually empty or short: one pointer, null while empty, else
// to a heap block of exactly its bytes behind their count. A std::string costs 32 bytes whether it
// holds anything or not and keeps the capacity its growth left it; an area has seven text fields,
// most of them empty, and a map may hold a hundred thousand areas.
//
// It reads as a std::string_view, and takes a std::string_view, std::string or C string. The few
// std::string members the program uses on these fields are here by the same names.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

class CompactText {
public:
    CompactText() = default;
    CompactText(std::string_view text) { Set(text); }
    CompactText(const std::string& text) : CompactText(std::string_view(text)) {}
    CompactText(const char* text) : CompactText(std::string_view(text)) {}
    CompactText(const CompactText& other) : CompactText(other.view()) {}
    CompactText(CompactText&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    ~CompactText() { Free(); }

    CompactText& operator=(const CompactText& other);
    CompactText& operator=(CompactText&& other) noexcept;
    CompactText& operator=(std::string_view text) { return assign(text); }
    CompactText& operator=(const std::string& text) { return assign(text); }
    CompactText& operator=(const char* text) { return assign(text); }

    CompactText& assign(std::string_view text);
    // Appends by building the new text once: meant for the rare field put together from parts.
    CompactText& operator+=(std::string_view text);
    CompactText& operator+=(char c) { return *this += std::string_view(&c, 1); }
    void clear() { Free(); }

    bool empty() const { return block_ == nullptr; }
    size_t size() const { return block_ == nullptr ? 0 : Count(); }
    size_t length() const { return size(); }
    // Never null; the bytes are followed by a 0 byte, so data() is also a C string.
    const char* data() const { return block_ == nullptr ? "" : block_ + sizeof(uint32_t); }
    const char* c_str() const { return data(); }
    std::string_view view() const { return std::string_view(data(), size()); }
    operator std::string_view() const { return view(); }
    // A copy for callers that keep a std::string.
    std::string str() const { return std::string(view()); }

    char operator[](size_t i) const { return data()[i]; }
    const char* begin() const { return data(); }
    const char* end() const { return data() + size(); }
    bool starts_with(std::string_view prefix) const { return view().starts_with(prefix); }
    size_t find(std::string_view what, size_t from = 0) const { return view().find(what, from); }
    std::string_view substr(size_t from, size_t count = std::string_view::npos) const
    {
        return view().substr(from, count);
    }

    friend bool operator==(const CompactText& a, const CompactText& b) { return a.view() == b.view(); }
    friend bool operator==(const CompactText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const CompactText& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const CompactText& a, const char* b) { return a.view() == b; }
    friend auto operator<=>(const CompactText& a, const CompactText& b) { return a.view() <=> b.view(); }

private:
    uint32_t Count() const;
    void Set(std::string_view text);
    void Free();

    char* block_ = nullptr;  // uint32_t count, the bytes, a 0 byte
};

std::ostream& operator<<(std::ostream& out, const CompactText& text);
