#include "core/conversions.h"

#include "core/text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace core {
namespace {

// UTF-8 continuation bytes belong to the character before them. A stray continuation byte at the
// start still counts as a character, so that every byte of invalid text belongs somewhere.
bool startsCharacter(std::string_view text, std::size_t at) {
    return at == 0 || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

// Length of the leading number of `text` in the form TextToNumber accepts; 0 when there is none.
std::size_t numberPrefix(std::string_view text) {
    std::size_t at = 0;
    auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return at - from;
    };
    if (at < text.size() && text[at] == '-')
        ++at;
    // The words NumberToText writes for a number that is not finite.
    if (text.substr(at, 3) == "inf" || text.substr(at, 3) == "nan")
        return at + 3;
    std::size_t mantissa = digits();
    if (at < text.size() && text[at] == '.') {
        const std::size_t dot = at++;
        const std::size_t fraction = digits();
        if (fraction == 0)
            at = dot; // a lone full stop does not continue the number
        mantissa += fraction;
    }
    if (mantissa == 0)
        return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        const std::size_t mark = at++;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (digits() == 0)
            at = mark; // "4e" is the number 4 followed by a letter
    }
    return at;
}

// For a number too large or too small for a double: whether its magnitude is below one, from the
// place of its first significant digit and its exponent.
bool belowOne(std::string_view number) {
    long magnitude = 0;
    std::size_t at = number.front() == '-' ? 1 : 0;
    while (at < number.size() && number[at] == '0')
        ++at;
    while (at < number.size() && IsDigit(number[at])) {
        ++magnitude;
        ++at;
    }
    if (at < number.size() && number[at] == '.' && magnitude == 0) {
        ++at;
        while (at < number.size() && number[at] == '0') {
            --magnitude;
            ++at;
        }
    }
    const std::size_t mark = number.find_first_of("eE");
    if (mark != std::string_view::npos) {
        long exponent = 0;
        std::size_t e = mark + 1;
        const bool negative = number[e] == '-';
        if (number[e] == '-' || number[e] == '+')
            ++e;
        for (; e < number.size() && exponent < 100000; ++e)
            exponent = exponent * 10 + (number[e] - '0');
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude <= 0;
}

} // namespace

double TextToNumber(std::string_view text) {
    const std::size_t length = numberPrefix(text);
    if (length == 0)
        return 0.0;
    const std::string_view number = text.substr(0, length);
    const bool negative = number.front() == '-';
    double value = 0.0; // from_chars reads "inf" and "nan" too
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Saturate: to zero below the smallest double, to the largest double above it. Never to
        // infinity: the text of the largest double, rounded up to 15 digits, must read back.
        value = belowOne(number) ? 0.0 : std::numeric_limits<double>::max();
        return negative ? -value : value;
    }
    return result.ec == std::errc{} ? value : 0.0;
}

std::string NumberToText(double number) {
    if (number == 0.0)
        return "0"; // also for -0, which arithmetic can produce and nobody wants to read
    // "-1.23456789012345e-308" is the longest text; leave room for any double.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

bool IsNumericText(std::string_view text) {
    if (text.empty() || text.size() > std::size_t(MaxDigits))
        return false;
    for (const char c : text)
        if (!IsDigit(c))
            return false;
    return true;
}

std::string CharAt(std::string_view text, int position) {
    if (position < 1)
        return {};
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!startsCharacter(text, at) || ++count != position)
            continue;
        std::size_t end = at + 1;
        while (end < text.size() && !startsCharacter(text, end))
            ++end;
        return std::string(text.substr(at, end - at));
    }
    return {};
}

int TextLength(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
        if (startsCharacter(text, at))
            ++count;
    return count;
}

std::string Blanks(int count) {
    return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, ' ');
}

double Power(double base, double exponent) {
    return std::pow(base, exponent);
}

int DigitValue(std::string_view digit) {
    return digit.size() == 1 && IsDigit(digit.front()) ? digit.front() - '0' : 0;
}

bool IsAboveZero(std::string_view text) {
    return TextToNumber(text) > 0;
}

} // namespace core
