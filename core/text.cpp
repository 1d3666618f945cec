#include "core/text.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace core {
namespace {

constexpr char Hex[] = "0123456789abcdef";

// The code point of the valid UTF-8 sequence at `at` and its length in bytes, or length 0 when the
// byte there starts none (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF,
// or cut short).
struct Decoded {
    char32_t point = 0;
    std::size_t length = 0;
};
Decoded decode(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t point = 0, smallest = 0;
    if ((lead & 0xE0) == 0xC0)
        length = 2, point = lead & 0x1F, smallest = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, point = lead & 0x0F, smallest = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, point = lead & 0x07, smallest = 0x10000;
    else
        return {};
    if (at + length > text.size())
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return {};
        point = point << 6 | (byte(at + i) & 0x3F);
    }
    if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return {};
    return {point, length};
}

// C0 and C1 control characters, DEL, the line and paragraph separators, and the bidirectional
// embeddings, overrides and isolates: what could move a terminal's cursor, start an escape sequence,
// break the line, or turn the rest of the line around so that it reads other than it is.
bool mustEscape(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029 ||
           (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

// `value` in `digits` lower-case hexadecimal digits after `prefix`.
void appendHex(std::string& quoted, std::string_view prefix, char32_t value, int digits) {
    quoted += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        quoted += Hex[(value >> shift) & 0xF];
}

void appendEscape(std::string& quoted, char32_t point) {
    if (point == '\n')
        quoted += "\\n";
    else if (point == '\t')
        quoted += "\\t";
    else if (point == '\r')
        quoted += "\\r";
    else if (point < 0x80)
        appendHex(quoted, "\\x", point, 2);
    else
        appendHex(quoted, "\\u", point, 4);
}

} // namespace

std::string_view CharacterAt(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return text.substr(at, end - at);
}

std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    std::size_t at = 0;
    for (int characters = 0; at < text.size() && characters < MaxQuotedCharacters; ++characters) {
        const Decoded decoded = decode(text, at);
        if (decoded.length == 0) {
            appendHex(quoted, "\\x", static_cast<unsigned char>(text[at++]), 2);
        } else {
            if (decoded.point == '\\')
                quoted += "\\\\";
            else if (mustEscape(decoded.point))
                appendEscape(quoted, decoded.point);
            else
                quoted.append(text.substr(at, decoded.length));
            at += decoded.length;
        }
    }
    quoted += '\'';
    if (at < text.size())
        quoted += "…";
    return quoted;
}

std::string WriteFailureReason(int error) {
    switch (error) {
    case ENOSPC:
        return "aygıtta yer kalmadı";
    case EBADF:
        return "standart çıktı kapalı";
    default:
        return std::strerror(error);
    }
}

} // namespace core
