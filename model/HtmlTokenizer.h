#pragma once
// A tag tokenizer for HTML pages, following the tokenization rules browsers use for what a map
// reader needs: start and end tags in any letter case, attributes over any number of lines (double-
// quoted, single-quoted, unquoted, valueless, spaces around '='), "/>", comments (including "<!-->"
// and "--!>"), doctypes, CDATA and other markup declarations, and the raw-text elements (script,
// style, textarea, title, xmp, iframe, noembed, noframes, plaintext) whose content holds no tags.
//
// Text between tokens is not a token: it is what lies between one token's span and the next. Every
// token and every attribute carries its byte span in the source, and every value is kept raw
// (character references as written), so a writer can copy what it does not change byte for byte.
// A tag that the end of the input cuts off is no tag (browsers drop it too): it is reported as an
// Unterminated token covering the rest of the input.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// Byte offsets [begin, end) into the source text.
struct ByteSpan {
    size_t begin = 0;
    size_t end = 0;
    size_t Size() const { return end - begin; }
    bool operator==(const ByteSpan&) const = default;
};

enum class HtmlTokenKind {
    StartTag,
    EndTag,
    Comment,       // "<!-- ... -->", and the bogus comments browsers make of "<?...>", "</ x>", "<!x>"
    Doctype,       // "<!DOCTYPE ...>" in any letter case
    Cdata,         // "<![CDATA[ ... ]]>" (in HTML content a bogus comment ending at the first '>')
    Unterminated,  // a tag or declaration the end of the input cut off: the rest of the input
};

struct HtmlAttribute {
    std::string_view name;   // as written (letter case kept)
    std::string_view value;  // raw, without its quotes; empty for a valueless attribute
    ByteSpan span;           // from the name's first byte to the value's closing quote
    ByteSpan valueSpan;      // the value's bytes inside the quotes
    char quote = 0;          // '"', '\'', or 0 for unquoted and valueless
    bool hasValue = false;   // written with '='
};

struct HtmlToken {
    HtmlTokenKind kind = HtmlTokenKind::StartTag;
    ByteSpan span;             // from '<' to the '>' that ends the token, inclusive
    std::string_view name;     // tags: the name as written; other kinds: empty
    bool selfClosing = false;  // a start tag written with "/>"
    // The attributes of a tag in source order, duplicates included (a browser keeps the first of
    // one name: see FindAttribute). Valid until the next call of HtmlTokenizer::Next.
    std::span<const HtmlAttribute> attributes;

    bool IsStartTag(std::string_view lowerName) const;
    bool IsEndTag(std::string_view lowerName) const;
    // The first attribute of that name in any letter case (lowerName in lower case), as a browser
    // sees it; null when there is none.
    const HtmlAttribute* FindAttribute(std::string_view lowerName) const;
};

class HtmlTokenizer {
public:
    explicit HtmlTokenizer(std::string_view text) : text_(text) {}

    // The next token; false at the end of the input.
    bool Next(HtmlToken& token);

    // Offset where the next token is looked for.
    size_t Position() const { return position_; }

private:
    bool ReadTag(size_t open, HtmlToken& token);
    bool ReadMarkupDeclaration(size_t open, HtmlToken& token);
    void ReadAttributes(size_t& i, HtmlToken& token);
    bool Finish(size_t open, size_t close, HtmlTokenKind kind, HtmlToken& token);
    void SkipRawText();

    std::string_view text_;
    size_t position_ = 0;
    // Set after the start tag of a raw-text element: its content runs to this end tag.
    std::string_view rawTextEnd_;
    bool plainText_ = false;
    std::vector<HtmlAttribute> attributes_;
};

// Equality of ASCII letters in any case: text against a name written in lower case.
bool EqualsLowerName(std::string_view text, std::string_view lowerName);
// The blanks that separate a tag's name and attributes: space, tab, line feed, return, form feed.
bool IsTagSpace(char c);
