/*
 * Formats one finding as a text line or as a JSON object. Both take the kind's word from
 * FindingKindName; the JSON form passes each string through JsonString, which escapes it and
 * replaces broken UTF-8, while numbers are written bare.
 */
#include "check/FindingOutput.h"

#include <cstdio>

#include "model/TextEncoding.h"

namespace {

// The length of the valid UTF-8 sequence at text[i], or 0.
size_t Utf8Length(std::string_view text, size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    // Bytes 0x80 to 0xC1 cannot start a sequence and give 0. Leads above 0xF4 fall into the 3-byte
    // case and are left for IsValidUtf8 to reject.
    const size_t length = lead >= 0xF0 && lead <= 0xF4  ? 4
                          : lead >= 0xE0                ? 3
                          : lead >= 0xC2 && lead < 0xE0 ? 2
                                                        : 0;
    if (length == 0 || i + length > text.size())
        return 0;
    return IsValidUtf8(text.substr(i, length)) ? length : 0;
}

}  // namespace

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t length = Utf8Length(text, i);
            if (length == 0) {
                // This is U+FFFD in UTF-8. Only one byte is skipped, so reading resumes at the
                // very next one: a sequence cut off after E2 82 becomes two replacement
                // characters.
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
    return out;
}

std::string FindingLine(const std::string& file, const Finding& finding)
{
    std::string line = file;
    line += ':';
    line += std::to_string(finding.line);
    line += ": ";
    line += FindingKindName(finding.kind);
    line += ": ";
    // A message quotes the page, which may hold line ends inside a value: one finding stays one line.
    for (char c : finding.message)
        line += (c == '\n' || c == '\r') ? ' ' : c;
    line += '\n';
    return line;
}

std::string FindingJson(const std::string& file, const Finding& finding)
{
    std::string json = "{\"file\":" + JsonString(file);
    json += ",\"line\":" + std::to_string(finding.line);
    json += ",\"kind\":" + JsonString(FindingKindName(finding.kind));
    json += ",\"map\":" + JsonString(finding.map);
    json += ",\"area\":" + std::to_string(finding.area);
    json += ",\"shape\":" + JsonString(finding.shape);
    json += ",\"coords\":" + JsonString(finding.coords);
    json += ",\"message\":" + JsonString(finding.message);
    json += '}';
    return json;
}
