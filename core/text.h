#pragma once
// The characters of a text a user typed: digits, the bytes of one UTF-8 character, and how a refusal
// quotes the text it refuses.

#include <string>
#include <string_view>

namespace core {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The bytes of the character that starts at byte `at` (< text.size()): a lead byte and the UTF-8
// continuation bytes after it.
std::string_view CharacterAt(std::string_view text, std::size_t at);

} // namespace core
