#include "model/TextLines.h"

std::string NormalizeLineEnds(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i];
    }
    return out;
}

bool LineReader::Next(size_t maxChars, std::string_view& piece)
{
    if (position_ >= text_.size())
        return false;
    if (maxChars == 0)
        maxChars = 1;
    size_t end = position_;
    size_t characters = 0;
    while (end < text_.size()) {
        const auto byte = static_cast<unsigned char>(text_[end]);
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        if (startsCharacter) {
            if (characters == maxChars)
                break;
            ++characters;
        }
        ++end;
        if (byte == '\n')
            break;
    }
    piece = text_.substr(position_, end - position_);
    position_ = end;
    return true;
}
