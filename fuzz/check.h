#pragma once
// What the fuzz targets share: a property check that stops the run where libFuzzer sees it, and
// small helpers for looking at number texts without reading them through the code under test.

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace fuzzing {

// A broken property prints what broke and traps, so that libFuzzer saves the input as a crash.
inline void require(bool holds, const char* property, std::string_view detail = {}) {
    if (holds)
        return;
    std::fputs("broken: ", stderr);
    std::fputs(property, stderr);
    std::fputs(" [", stderr);
    std::fwrite(detail.data(), 1, detail.size(), stderr);
    std::fputs("]\n", stderr);
    __builtin_trap();
}

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

inline bool allDigits(std::string_view text) {
    for (const char c : text)
        if (!isDigit(c))
            return false;
    return true;
}

inline bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// `numerator` / 10^decimals as a plain decimal text: no trailing zeros, no decimal mark for whole
// numbers, "0" before the mark below one. The exact text a number with that value must show.
inline std::string decimalText(unsigned long long numerator, int decimals) {
    char buffer[24];
    std::string digits(buffer, std::to_chars(buffer, buffer + sizeof buffer, numerator).ptr);
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, static_cast<std::size_t>(decimals) - digits.size() + 1, '0');
    std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    std::string fraction = digits.substr(whole.size());
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return fraction.empty() ? whole : whole + "." + fraction;
}

} // namespace fuzzing
