/*
 * Counts and cuts UTF-8 text by its character starts, without decoding or validating it.
 */
#include "model/TextLimits.h"

namespace {

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

size_t CountCharacters(std::string_view text)
{
    size_t count = 0;
    for (char c : text) {
        if (!IsContinuationByte(c))
            ++count;
    }
    return count;
}

std::string CutToCapacity(std::string_view text, size_t maxChars)
{
    size_t started = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i]))
            continue;
        // Tested only at a character start, so the last kept character already has its
        // continuation bytes; a capacity of 2 cuts "añb" after three bytes.
        if (started == maxChars)
            return std::string(text.substr(0, i));
        ++started;
    }
    return std::string(text);
}
