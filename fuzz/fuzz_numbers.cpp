// Any bytes read as a number, and the number written and read back: TextToNumber and NumberToText
// never fail, a written text has the plain form the labels show, and writing, reading and writing
// again gives the same text. Runs under the Turkish C locale (decimal comma), as the program does
// for a Turkish user.

#include "check.h"
#include "core/conversions.h"
#include "support/turkishlocale.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

using fuzzing::isDigit;
using fuzzing::require;

namespace {

// The exact decimal text of a whole number below 10^15, by integer conversion.
std::string wholeText(double number) {
    char buffer[24];
    char* end = buffer;
    if (number < 0)
        *end++ = '-';
    const auto magnitude = static_cast<unsigned long long>(std::fabs(number));
    return std::string(buffer, std::to_chars(end, buffer + sizeof buffer, magnitude).ptr);
}

// A finite number's text: optional minus, digits without a leading zero (a lone "0" before the
// mark below one), optionally a full stop and digits without trailing zeros, optionally an exponent;
// at most 15 significant digits; whole numbers below 10^15 in full.
void checkForm(double number, const std::string& text) {
    std::size_t at = 0;
    auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        return std::string_view(text).substr(from, at - from);
    };
    if (at < text.size() && text[at] == '-')
        ++at;
    const std::string_view whole = digits();
    require(!whole.empty(), "a number text starts with a digit", text);
    require(whole.size() == 1 || whole.front() != '0', "no leading zero", text);
    std::string_view fraction;
    if (at < text.size() && text[at] == '.') {
        ++at;
        fraction = digits();
        require(!fraction.empty() && fraction.back() != '0', "digits after the mark, no trailing zero", text);
    }
    bool exponent = false;
    if (at < text.size() && text[at] == 'e') {
        exponent = true;
        ++at;
        require(at < text.size() && (text[at] == '+' || text[at] == '-'), "a signed exponent", text);
        ++at;
        require(digits().size() >= 2, "exponent digits", text);
    }
    require(at == text.size(), "nothing but the number", text);

    std::string significant = std::string(whole) + std::string(fraction);
    significant.erase(0, significant.find_first_not_of('0'));
    require(significant.size() <= 15, "at most 15 significant digits", text);

    if (number == std::trunc(number) && std::fabs(number) < 1e15) {
        require(!exponent && fraction.empty(), "a whole number below 10^15 is written in full", text);
        require(text == (number == 0 ? "0" : wholeText(number)), "a whole number's exact digits", text);
    }
}

void checkNumber(double number) {
    const std::string text = core::NumberToText(number);
    if (!std::isfinite(number)) {
        require(text == "inf" || text == "-inf" || text == "nan" || text == "-nan", "non-finite texts", text);
        const double back = core::TextToNumber(text);
        require(std::isnan(back) == std::isnan(number) && std::signbit(back) == std::signbit(number) &&
                    (std::isnan(number) || back == number),
                "a non-finite number's text reads back as that number", text);
        return;
    }
    checkForm(number, text);
    const double back = core::TextToNumber(text);
    require(std::isfinite(back), "a finite number's text reads back finite", text);
    require(back == number || std::fabs(back - number) <= std::fabs(number) * 1e-14,
            "the text reads back as the number rounded to 15 digits", text);
    require(core::NumberToText(back) == text, "written, read and written again: the same text", text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const std::string why = testing_support::useTurkishLocale(); !why.empty()) {
        std::fputs("fuzz_numbers: runs in the C locale: ", stderr);
        std::fputs(why.c_str(), stderr);
        std::fputs("\n", stderr);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double number = core::TextToNumber(text);
    checkNumber(number);

    // A run of 1 to 15 digits is a whole number that a double holds exactly.
    if (!text.empty() && text.size() <= 15 && fuzzing::allDigits(text)) {
        unsigned long long whole = 0;
        std::from_chars(text.data(), text.data() + text.size(), whole);
        require(number == static_cast<double>(whole), "digits read as their exact whole number", text);
    }

    // The first eight bytes as a double reach every number, the huge, the tiny and the subnormal.
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        checkNumber(raw);
    }
    return 0;
}
