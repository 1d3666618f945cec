#pragma once
// The characters of a text a user typed: digits, the bytes of one UTF-8 character, and how a refusal
// quotes the text it refuses; and why an answer could not be written, as both programs say it.

#include <string>
#include <string_view>

namespace core {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The bytes of the character that starts at byte `at` (< text.size()): a lead byte and the UTF-8
// continuation bytes after it.
std::string_view CharacterAt(std::string_view text, std::size_t at);

// The most characters of a text that a refusal quotes.
inline constexpr int MaxQuotedCharacters = 32;

// `text` between single quotes as a refusal shows it, safe to print on a terminal and always on one
// line and reading left to right: a control character, a line or paragraph separator, a bidirectional
// control (U+202A to U+202E, U+2066 to U+2069) and a byte that is no part of valid UTF-8 are written
// as escapes ("\n", "\t", "\r", "\x1b", "\u0085", "\u202e", "\xff"), a backslash as "\\"; beyond
// MaxQuotedCharacters characters the text is cut, and "…" after the closing quote marks the cut.
std::string Quoted(std::string_view text);

// Why writing an answer failed with `error` (an errno value), in Turkish as the user can act on it:
// a full device, a closed output, else the system's own wording.
std::string WriteFailureReason(int error);

} // namespace core
