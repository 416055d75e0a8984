/*
 * Converts text between file bytes and the UTF-8 used in memory, without keeping any state.
 * DecodeUtf8At is the one strict decoder, shared by the validity test and by EncodeText, and
 * AppendUtf8 is its counterpart for writing. The table of high controls serves both directions, by
 * index when decoding and by search when encoding. To save a file as it was read, a caller has to
 * keep the result of DetectEncoding and pass it to both DecodeText and EncodeText.
 */
#include "model/TextEncoding.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252; the unassigned ones map to themselves.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Length of the UTF-8 sequence starting at bytes[i] and its code point, or 0 when it is malformed.
size_t DecodeUtf8At(std::string_view bytes, size_t i, char32_t& codePoint)
{
    const auto lead = static_cast<unsigned char>(bytes[i]);
    size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 only values beyond
    // U+10FFFF, so neither is accepted.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which reads length - 1 bytes further without another check.
    if (bytes.size() - i < length)
        return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // The minimum catches overlong forms such as E0 80 80. codePoint has been overwritten by now
    // even on failure, so callers must test the length before using it.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

// The byte of codePoint in Windows-1252; a character the code page cannot hold goes in as an HTML
// numeric character reference, which a browser shows as the character whatever the page's charset.
void AppendWindows1252(char32_t codePoint, std::string& out)
{
    // In these two ranges the code point and the Windows-1252 byte are the same number.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        out += static_cast<char>(codePoint);
        return;
    }
    for (size_t k = 0; k < kHighControls.size(); ++k) {
        if (kHighControls[k] == codePoint) {
            out += static_cast<char>(0x80 + k);
            return;
        }
    }
    out += "&#" + std::to_string(static_cast<uint32_t>(codePoint)) + ';';
}

}  // namespace

// A surrogate passed in would be written as three bytes that DecodeUtf8At then refuses.
void AppendUtf8(char32_t codePoint, std::string& out)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool IsValidUtf8(std::string_view bytes)
{
    char32_t codePoint = 0;
    for (size_t i = 0; i < bytes.size();) {
        // Pages are mostly ASCII: 32 bytes without a high bit are 32 characters.
        if (bytes.size() - i >= 32) {
            uint64_t words[4];
            // Copied because the text need not be aligned for 64-bit reads. Byte order does not
            // matter, as the mask is the same for every byte.
            std::memcpy(words, bytes.data() + i, sizeof words);
            if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ull) == 0) {
                i += sizeof words;
                continue;
            }
        }
        const size_t length = DecodeUtf8At(bytes, i, codePoint);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// The whole input is judged at once, so a single malformed byte makes all of it Windows-1252.
// Plain ASCII and empty input count as UTF-8.
TextEncoding DetectEncoding(std::string_view bytes)
{
    return IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

std::string DecodeText(std::string_view bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return std::string(bytes);
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            text += c;
        else if (byte < 0xA0)
            AppendUtf8(kHighControls[byte - 0x80], text);
        else
            AppendUtf8(byte, text);
    }
    return text;
}

std::string EncodeText(std::string_view text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return std::string(text);
    std::string bytes;
    bytes.reserve(text.size());
    char32_t codePoint = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = DecodeUtf8At(text, i, codePoint);
        if (length == 0) {
            bytes += '?';
            ++i;
            continue;
        }
        AppendWindows1252(codePoint, bytes);
        i += length;
    }
    return bytes;
}

// The detected encoding is not returned, so this suits text that is only read.
std::string DecodeFileText(std::string_view bytes)
{
    return DecodeText(bytes, DetectEncoding(bytes));
}
