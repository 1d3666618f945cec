/*
 * Converts between resistances and the short codes printed on surface-mount parts, in both
 * directions. Writing tries each notation on its own, so a value may have one code and lack
 * another. Reading tests the notations in a fixed order, zero codes, decimal mark, plain digits,
 * then EIA-96, and the first whose shape fits decides the value or the refusal. Both directions
 * take the EIA-96 numbers from positions in the E96 list, so they depend on its order.
 */
#include "core/smdcode.h"

#include "core/eseries.h"
#include "core/text.h"

#include <algorithm>
#include <vector>

namespace core {
namespace {

char upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// The power of ten of an EIA-96 multiplier letter.
std::optional<int> eiaPower(char letter) {
    static constexpr std::pair<char, int> Letters[] = {
        {'Z', -3}, {'Y', -2}, {'R', -2}, {'X', -1}, {'S', -1}, {'A', 0},
        {'B', 1},  {'H', 1},  {'C', 2},  {'D', 3},  {'E', 4},  {'F', 5},
    };
    for (const auto& [known, power] : Letters)
        if (known == upper(letter))
            return power;
    return std::nullopt;
}

// The text must hold digits only. Callers pass at most three, so the sum cannot overflow.
std::uint64_t number(std::string_view digits) {
    std::uint64_t value = 0;
    for (const char c : digits)
        value = value * 10 + std::uint64_t(c - '0');
    return value;
}

Reading<Decimal> refuse(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

// `ohms` as `places` digits with a power of ten after them, or with R among them where the power would
// be negative.
std::optional<std::string> digitCode(Decimal ohms, int places) {
    const int significant = SignificantDigits(ohms);
    if (significant > places)
        return std::nullopt;
    std::string digits = std::to_string(ohms.digits) + std::string(std::size_t(places - significant), '0');
    // Each padding zero multiplies the digits by ten, so the power drops by one: 47 x 10^2 in
    // three places becomes 470 with power 1, "4701".
    const int power = ohms.exponent - (places - significant);
    if (power >= 0 && power <= 9)
        return digits + char('0' + power);
    // A negative power counts the digits to the right of R: 47 with power -1 gives "4R7", with -2
    // "R47". A lower power would need zeros after R that do not fit.
    if (power < 0 && power >= -places)
        return digits.substr(0, std::size_t(places + power)) + 'R' +
               digits.substr(std::size_t(places + power));
    return std::nullopt;
}

std::optional<std::string> eiaCode(Decimal ohms) {
    // One letter for each power, though eiaPower accepts two for some. Power -2 has to be Y,
    // because ReadSmdCode takes two digits and R as a decimal mark.
    static constexpr std::pair<int, char> Letters[] = {{-3, 'Z'}, {-2, 'Y'}, {-1, 'X'}, {0, 'A'}, {1, 'B'},
                                                       {2, 'C'},  {3, 'D'},  {4, 'E'},  {5, 'F'}};
    const int significant = SignificantDigits(ohms);
    if (significant == 0 || significant > 3)
        return std::nullopt;
    // Scales the digits to the three-digit form of the E96 list; the power below gives back the
    // zeros added. For 10 kOhm, 1 x 10^4 becomes entry 100 with power 2, hence "01C".
    const std::uint64_t entry = ohms.digits * std::uint64_t(significant == 1   ? 100
                                                            : significant == 2 ? 10
                                                                               : 1);
    const int power = ohms.exponent - (3 - significant);
    const std::vector<int> values = SeriesValues(Series::E96);
    const auto place = std::find(values.begin(), values.end(), int(entry));
    if (place == values.end())
        return std::nullopt;
    for (const auto& [known, letter] : Letters)
        if (known == power) {
            // Positions count from 1 and keep a leading zero, so the number always fills two
            // characters.
            const auto number = int(place - values.begin()) + 1;
            return std::string{char('0' + number / 10), char('0' + number % 10), letter};
        }
    return std::nullopt;
}

} // namespace

SmdCodes SmdCodesOf(Decimal ohms) {
    if (ohms.digits == 0)
        return {"000", "0000", std::nullopt};
    return {digitCode(ohms, 2), digitCode(ohms, 3), eiaCode(ohms)};
}

Reading<Decimal> ReadSmdCode(std::string_view code) {
    if (code.empty())
        return refuse("SMD kodu boş.");
    const std::string quoted = Quoted(code);
    // Tested first, since "000" and "0000" would otherwise reach the plain-digit branch and be
    // refused there.
    if (code == "0" || code == "00" || code == "000" || code == "0000")
        return {Decimal{}, {}};
    const auto digitCount = std::size_t(std::count_if(code.begin(), code.end(), IsDigit));

    // R as the decimal mark: "4R7", "R47", "47R".
    const std::size_t mark = code.find_first_of("Rr");
    // With one character fewer than the length being digits, R is the only other character. This
    // branch must stay ahead of EIA-96, or "47R" would be looked up as entry 47.
    if (mark != std::string_view::npos && digitCount == code.size() - 1 && digitCount >= 1 &&
        digitCount <= 3) {
        const std::string_view fraction = code.substr(mark + 1);
        const std::string digits = std::string(code.substr(0, mark)) + std::string(fraction);
        // The digits after the mark set the exponent: "4R7" is 47 x 10^-1, and "47R" has none
        // after it, so 47 x 10^0.
        return {MakeDecimal(number(digits), -int(fraction.size())), {}};
    }

    if (digitCount == code.size() && (code.size() == 3 || code.size() == 4)) {
        const std::string_view significant = code.substr(0, code.size() - 1);
        const std::uint64_t digits = number(significant);
        if (digits == 0)
            return refuse("SMD kodu " + quoted +
                          " okunamadı: sıfır ohm köprü 0, 00, 000 ya da 0000 yazılır.");
        return {MakeDecimal(digits, code.back() - '0'), {}};
    }

    if (code.size() == 3 && digitCount == 2 && IsDigit(code[0]) && IsDigit(code[1])) {
        const std::optional<int> power = eiaPower(code[2]);
        if (!power)
            return refuse("SMD kodu " + quoted + " okunamadı: " + Quoted(code.substr(2)) +
                          " bir EIA-96 çarpan harfi değil.");
        const std::uint64_t place = number(code.substr(0, 2));
        // Keeps place - 1 inside the E96 list; "00C" is refused here.
        if (place < 1 || place > 96)
            return refuse("SMD kodu " + quoted + " okunamadı: EIA-96 kodu 01 ile 96 arasında olmalı.");
        return {MakeDecimal(std::uint64_t(SeriesValues(Series::E96)[place - 1]), *power), {}};
    }
    return refuse("SMD kodu " + quoted +
                  " tanınmadı: 3 ya da 4 rakam, R'li bir kod (4R7) ya da EIA-96 kodu (01C) bekleniyordu.");
}

} // namespace core
