/*
 * Splits a page into tags, comments and declarations without copying its text: names and values
 * are views into text_, so the source must outlive the tokens. Next searches for a '<' from
 * position_, picks a reader by the character after it, and that reader ends in Finish, which sets
 * the span and moves position_ past the token. A start tag can also leave state for the following
 * call: rawTextEnd_ makes Next skip to the matching end tag, and plainText_ ends the reading for
 * good. The attributes sit in one vector that the next tag reuses.
 */
#include "model/HtmlTokenizer.h"

#include <array>
#include <cstring>

namespace {

constexpr std::string_view kCommentOpen = "<!--";
constexpr std::string_view kDoctype = "doctype";
constexpr std::string_view kCdataOpen = "[CDATA[";

// The elements whose content is text up to their own end tag. "plaintext" has no end tag at all.
constexpr std::array<std::string_view, 8> kRawTextElements = {"script", "style",  "textarea", "title",
                                                              "xmp",    "iframe", "noembed",  "noframes"};
constexpr std::string_view kPlainText = "plaintext";

bool IsAsciiAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

size_t Find(std::string_view text, char c, size_t from)
{
    // Callers search on from close + 1, which may be the end of the text; a start beyond it would
    // wrap the unsigned length given to memchr.
    if (from >= text.size())
        return std::string_view::npos;
    const void* found = std::memchr(text.data() + from, c, text.size() - from);
    return found == nullptr ? std::string_view::npos
                            : static_cast<size_t>(static_cast<const char*>(found) - text.data());
}

bool StartsWithLower(std::string_view text, size_t at, std::string_view lowerWord)
{
    // The subtraction runs only once at is known to lie within the text, so the unsigned
    // difference cannot wrap.
    return at <= text.size() && text.size() - at >= lowerWord.size() &&
           EqualsLowerName(text.substr(at, lowerWord.size()), lowerWord);
}

// The '>' that ends a comment whose text starts at start: "-->" or "--!>", the dashes after the
// opening. "<!-->" and "<!--->" end at once, as browsers end them.
size_t CommentClose(std::string_view text, size_t start)
{
    if (start < text.size() && text[start] == '>')
        return start;
    if (start + 1 < text.size() && text[start] == '-' && text[start + 1] == '>')
        return start + 1;
    // Tries each '>' in turn, and the distance from start keeps the opening's own dashes from
    // counting as closing ones. In "<!--a>b-->" start is 4: the '>' at 5 is too near, the one at 9
    // has dashes at 7 and 8 and is returned.
    for (size_t close = Find(text, '>', start); close != std::string_view::npos;
         close = Find(text, '>', close + 1)) {
        if (close >= start + 2 && text[close - 1] == '-' && text[close - 2] == '-')
            return close;
        if (close >= start + 3 && text[close - 1] == '!' && text[close - 2] == '-' && text[close - 3] == '-')
            return close;
    }
    return std::string_view::npos;
}

}  // namespace

bool IsTagSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool EqualsLowerName(std::string_view text, std::string_view lowerName)
{
    if (text.size() != lowerName.size())
        return false;
    // Only text is lowered, so a lowerName holding a capital never matches; bytes outside A to Z
    // must be identical.
    for (size_t i = 0; i < text.size(); ++i) {
        if (LowerAscii(text[i]) != lowerName[i])
            return false;
    }
    return true;
}

bool HtmlToken::IsStartTag(std::string_view lowerName) const
{
    return kind == HtmlTokenKind::StartTag && EqualsLowerName(name, lowerName);
}

bool HtmlToken::IsEndTag(std::string_view lowerName) const
{
    return kind == HtmlTokenKind::EndTag && EqualsLowerName(name, lowerName);
}

const HtmlAttribute* HtmlToken::FindAttribute(std::string_view lowerName) const
{
    for (const HtmlAttribute& attribute : attributes) {
        if (EqualsLowerName(attribute.name, lowerName))
            return &attribute;
    }
    return nullptr;
}

bool HtmlTokenizer::Finish(size_t open, size_t close, HtmlTokenKind kind, HtmlToken& token)
{
    token.kind = kind;
    token.span.begin = open;
    // A tag cut off by the end arrives here with close equal to the text's size, a failed Find
    // with npos, so both are tested.
    if (close == std::string_view::npos || close >= text_.size()) {
        // A comment or declaration the input ends inside still is one (browsers end it there); a
        // tag is not.
        if (kind == HtmlTokenKind::StartTag || kind == HtmlTokenKind::EndTag) {
            // Changing the kind also keeps ReadTag from entering raw-text mode for a tag that was
            // never completed.
            token.kind = HtmlTokenKind::Unterminated;
            token.name = {};
            token.attributes = {};
            token.selfClosing = false;
        }
        token.span.end = text_.size();
        position_ = text_.size();
        return true;
    }
    token.span.end = close + 1;
    position_ = close + 1;
    return true;
}

// Enters with i just behind the tag name and leaves it on the '>' that ends the tag, or at the
// text's size when there is none. For <a b = "c"> it starts at 2, records the name at 3 to 4, the
// value at 8 to 9 and the whole attribute at 3 to 10, and stops at 10.
void HtmlTokenizer::ReadAttributes(size_t& i, HtmlToken& token)
{
    const size_t n = text_.size();
    while (true) {
        while (i < n && IsTagSpace(text_[i]))
            ++i;
        if (i >= n || text_[i] == '>')
            return;
        if (text_[i] == '/') {
            ++i;
            if (i < n && text_[i] == '>') {
                token.selfClosing = true;
                return;
            }
            // A slash not followed by '>' merely separates, so b/c yields two valueless
            // attributes.
            continue;
        }
        HtmlAttribute attribute;
        const size_t nameStart = i;
        if (text_[i] == '=')
            ++i;  // an '=' where a name starts belongs to the name
        while (i < n && !IsTagSpace(text_[i]) && text_[i] != '/' && text_[i] != '>' && text_[i] != '=')
            ++i;
        attribute.name = text_.substr(nameStart, i - nameStart);
        attribute.span = {nameStart, i};
        // Looks ahead with a separate index: when no '=' follows, i stays at the end of the name
        // and the blanks remain outside the attribute's span.
        size_t afterName = i;
        while (afterName < n && IsTagSpace(text_[afterName]))
            ++afterName;
        if (afterName < n && text_[afterName] == '=') {
            i = afterName + 1;
            while (i < n && IsTagSpace(text_[i]))
                ++i;
            if (i >= n)
                return;
            attribute.hasValue = true;
            const char c = text_[i];
            if (c == '"' || c == '\'') {
                const size_t closing = Find(text_, c, i + 1);
                if (closing == std::string_view::npos) {
                    // Without a closing quote the tag has no end, since a '>' inside quotes does
                    // not count; i at the end makes Finish report the tag as unterminated.
                    i = n;
                    return;
                }
                attribute.quote = c;
                attribute.valueSpan = {i + 1, closing};
                i = closing + 1;
            } else if (c == '>') {
                // "b=>" gives an empty value with hasValue set, and i stays on the '>' so that the
                // next round ends the tag.
                attribute.valueSpan = {i, i};
            } else {
                const size_t valueStart = i;
                // A slash does not end an unquoted value: "b=c/>" gives the value "c/" and leaves
                // selfClosing false.
                while (i < n && !IsTagSpace(text_[i]) && text_[i] != '>')
                    ++i;
                attribute.valueSpan = {valueStart, i};
            }
            attribute.value = text_.substr(attribute.valueSpan.begin, attribute.valueSpan.Size());
            attribute.span.end = i;
        }
        attributes_.push_back(attribute);
    }
}

bool HtmlTokenizer::ReadTag(size_t open, HtmlToken& token)
{
    const bool isEnd = text_[open + 1] == '/';
    const size_t nameStart = open + (isEnd ? 2 : 1);
    size_t i = nameStart;
    while (i < text_.size() && !IsTagSpace(text_[i]) && text_[i] != '/' && text_[i] != '>')
        ++i;
    token.name = text_.substr(nameStart, i - nameStart);
    token.selfClosing = false;
    attributes_.clear();
    ReadAttributes(i, token);
    // An end tag's attributes are parsed only to find its real '>', past quoted ones, and are then
    // withheld from the token.
    token.attributes = isEnd ? std::span<const HtmlAttribute>() : std::span<const HtmlAttribute>(attributes_);
    Finish(open, i, isEnd ? HtmlTokenKind::EndTag : HtmlTokenKind::StartTag, token);
    if (token.kind == HtmlTokenKind::StartTag) {
        if (EqualsLowerName(token.name, kPlainText))
            plainText_ = true;
        for (std::string_view element : kRawTextElements) {
            // Stores the table's constant rather than the name as written, because SkipRawText
            // needs it in lower case.
            if (EqualsLowerName(token.name, element))
                rawTextEnd_ = element;
        }
    }
    return true;
}

bool HtmlTokenizer::ReadMarkupDeclaration(size_t open, HtmlToken& token)
{
    token.name = {};
    token.selfClosing = false;
    token.attributes = {};
    if (text_.substr(open).starts_with(kCommentOpen))
        return Finish(open, CommentClose(text_, open + kCommentOpen.size()), HtmlTokenKind::Comment, token);
    if (StartsWithLower(text_, open + 2, kDoctype))
        return Finish(open, Find(text_, '>', open + 2), HtmlTokenKind::Doctype, token);
    // Matched in exact case, unlike the doctype. Next has made sure that open + 1 is inside the
    // text, so open + 2 is at most its size and substr accepts it.
    if (text_.substr(open + 2).starts_with(kCdataOpen))
        return Finish(open, Find(text_, '>', open + 2), HtmlTokenKind::Cdata, token);
    return Finish(open, Find(text_, '>', open + 2), HtmlTokenKind::Comment, token);
}

// Moves past the content of a raw-text element: to the '<' of "</name" followed by a space, '/' or
// '>', or to the end of the input.
void HtmlTokenizer::SkipRawText()
{
    const std::string_view name = rawTextEnd_;
    rawTextEnd_ = {};
    for (size_t open = Find(text_, '<', position_); open != std::string_view::npos;
         open = Find(text_, '<', open + 1)) {
        // The character after the name decides: within a script, "</scripts>" is still content,
        // while "</script>" ends it. StartsWithLower is tested first, so after never exceeds the
        // text's size by the time it is compared.
        const size_t after = open + 2 + name.size();
        if (open + 1 < text_.size() && text_[open + 1] == '/' && StartsWithLower(text_, open + 2, name) &&
            (after >= text_.size() || IsTagSpace(text_[after]) || text_[after] == '/' ||
             text_[after] == '>')) {
            // Stopping on the '<' and not behind the tag lets Next return the end tag as an
            // ordinary token.
            position_ = open;
            return;
        }
    }
    position_ = text_.size();
}

bool HtmlTokenizer::Next(HtmlToken& token)
{
    // The flag is never reset, so every later call returns false too.
    if (plainText_)
        position_ = text_.size();
    if (!rawTextEnd_.empty())
        SkipRawText();
    while (position_ < text_.size()) {
        const size_t open = Find(text_, '<', position_);
        // A '<' as the very last byte cannot open a token, and this test lets the code below read
        // open + 1 without a further check.
        if (open == std::string_view::npos || open + 1 >= text_.size()) {
            position_ = text_.size();
            return false;
        }
        const char c = text_[open + 1];
        if (IsAsciiAlpha(c))
            return ReadTag(open, token);
        if (c == '!')
            return ReadMarkupDeclaration(open, token);
        if (c == '?') {
            token.name = {};
            token.attributes = {};
            return Finish(open, Find(text_, '>', open + 2), HtmlTokenKind::Comment, token);
        }
        if (c == '/' && open + 2 < text_.size()) {
            if (IsAsciiAlpha(text_[open + 2]))
                return ReadTag(open, token);
            if (text_[open + 2] == '>') {
                position_ = open + 3;  // "</>" is dropped
                continue;
            }
            token.name = {};
            token.attributes = {};
            return Finish(open, Find(text_, '>', open + 2), HtmlTokenKind::Comment, token);
        }
        // Advancing by one byte, not two, keeps a second '<' in play: in "<<b>" the first is text
        // and the second opens the tag.
        position_ = open + 1;  // a '<' that starts nothing is text
    }
    return false;
}
