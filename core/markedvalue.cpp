/*
 * Holds resistances as exact integers with a power of ten, so that comparing, writing and adding
 * tolerances involve no binary rounding. MakeDecimal brings results to the normalised form on
 * which equality and digit counts rest. ReadValueText goes the other way, from typed text to a
 * Decimal, moving one cursor through number, letter and unit and returning a Turkish reason at the
 * first thing it cannot accept. Arithmetic that would not fit 64 bits gives no value instead of a
 * wrapped one.
 */
#include "core/markedvalue.h"

#include "core/text.h"

#include <algorithm>
#include <limits>

namespace core {
namespace {

constexpr std::uint64_t Largest = std::numeric_limits<std::uint64_t>::max();

// `digits` x 10^shift, or nothing when that does not fit.
std::optional<std::uint64_t> shifted(std::uint64_t digits, int shift) {
    for (int i = 0; i < shift; ++i) {
        // Tested before multiplying, because unsigned overflow would wrap silently.
        if (digits > Largest / 10)
            return std::nullopt;
        digits *= 10;
    }
    return digits;
}

// a + b, or a - b for `subtract` (a >= b), exactly; nothing when the digits do not fit.
std::optional<Decimal> combine(Decimal a, Decimal b, bool subtract) {
    // With the smaller exponent as the common one, neither shift is negative. For 4700 (47 x 10^2)
    // and 235 (235 x 10^0), the first becomes 4700 and the digits can be added directly.
    const int exponent = std::min(a.exponent, b.exponent);
    const std::optional<std::uint64_t> x = shifted(a.digits, a.exponent - exponent);
    const std::optional<std::uint64_t> y = shifted(b.digits, b.exponent - exponent);
    if (!x || !y || (!subtract && *x > Largest - *y))
        return std::nullopt;
    return MakeDecimal(subtract ? *x - *y : *x + *y, exponent);
}

// The power of ten a letter of a written value stands for; nothing for any other character.
std::optional<int> prefixPower(char c) {
    // A small 'm' is left out on purpose of the accepted letters: ReadValueText answers it with a
    // message of its own.
    switch (c) {
    case 'R':
    case 'r':
        return 0;
    case 'k':
    case 'K':
        return 3;
    case 'M':
        return 6;
    case 'G':
    case 'g':
        return 9;
    default:
        return std::nullopt;
    }
}

bool startsWithOhm(std::string_view text) {
    // The unit must be all that is left of the text, hence the exact sizes: "ohms" is refused.
    if (text.substr(0, 2) == "\xCE\xA9") // Ω
        return text.size() == 2;
    if (text.size() != 3)
        return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return lower(text[0]) == 'o' && lower(text[1]) == 'h' && lower(text[2]) == 'm';
}

} // namespace

Decimal MakeDecimal(std::uint64_t digits, int exponent) {
    // Zero must leave here: 0 % 10 is 0, so the loop below would never end.
    if (digits == 0)
        return {};
    while (digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }
    return {digits, exponent};
}

int SignificantDigits(Decimal value) {
    int count = 0;
    for (std::uint64_t d = value.digits; d != 0; d /= 10)
        ++count;
    return count;
}

int LeadingPlace(Decimal value) {
    // 4700 is 47 x 10^2, giving 2 + 2 - 1 = 3. Zero has no leading digit and would give -1, so
    // callers deal with it separately.
    return value.exponent + SignificantDigits(value) - 1;
}

int Compare(Decimal a, Decimal b) {
    // Zero first, since its leading place means nothing and would put it above 0.01.
    if (a.digits == 0 || b.digits == 0)
        return a.digits == b.digits ? 0 : (a.digits == 0 ? -1 : 1);
    if (LeadingPlace(a) != LeadingPlace(b))
        return LeadingPlace(a) < LeadingPlace(b) ? -1 : 1;
    // Same leading place: pad the shorter digits to the same length and compare them.
    const int length = std::max(SignificantDigits(a), SignificantDigits(b));
    // 4.7 against 4.75 compares 470 with 475.
    const std::uint64_t x = *shifted(a.digits, length - SignificantDigits(a));
    const std::uint64_t y = *shifted(b.digits, length - SignificantDigits(b));
    return x == y ? 0 : (x < y ? -1 : 1);
}

std::string DecimalText(Decimal value) {
    std::string digits = std::to_string(value.digits);
    if (value.exponent >= 0)
        return digits.append(std::size_t(value.exponent), '0');
    // The number of digits before the mark. 47 x 10^-1 gives 1 and "4.7"; 5 x 10^-2 gives -1, so
    // one zero follows the mark: "0.05".
    const long point = long(digits.size()) + value.exponent;
    std::string text;
    if (point > 0)
        text.append(digits, 0, std::size_t(point)).append(1, '.').append(digits, std::size_t(point));
    else
        text.append("0.").append(std::size_t(-point), '0').append(digits);
    return text;
}

std::string OhmsText(Decimal ohms) {
    static constexpr std::string_view Units[] = {"Ohm", "KOhm", "MOhm", "GOhm"};
    // Each unit covers three places. The clamp keeps values far below one ohm in Ohm and those
    // from 10^12 up in GOhm.
    const int unit = ohms.digits == 0 ? 0 : std::clamp(LeadingPlace(ohms) / 3, 0, 3);
    // Only the exponent moves, so the digits stay exact: 47 x 10^2 is shown as 47 x 10^-1 KOhm.
    const Decimal shown{ohms.digits, ohms.exponent - 3 * unit};
    return DecimalText(shown) + " " + std::string(Units[unit]);
}

std::string MarkedValueText(const MarkedValue& value) {
    std::string text = OhmsText(value.ohms);
    if (value.tolerance)
        text += " +/- %" + DecimalText(*value.tolerance);
    return text;
}

std::optional<ValueRange> RangeOf(const MarkedValue& value) {
    if (!value.tolerance)
        return std::nullopt;
    const Decimal nominal = value.ohms;
    const Decimal tolerance = *value.tolerance;
    // Checks that the product of the digits below fits. The lower limit of 1 avoids dividing by
    // zero for a tolerance of 0.
    if (nominal.digits > Largest / std::max<std::uint64_t>(tolerance.digits, 1))
        return std::nullopt;
    // The deviation is nominal x tolerance / 100.
    const Decimal deviation =
        MakeDecimal(nominal.digits * tolerance.digits, nominal.exponent + tolerance.exponent - 2);
    // This also keeps the subtraction below from going under zero, as combine needs a >= b.
    // Exactly 100 % passes and gives a low end of 0.
    if (Compare(deviation, nominal) > 0)
        return std::nullopt; // a tolerance above 100 %: no part is marked so
    // For 4.7 KOhm at 5 % the deviation is 47 x 5 = 235 with exponent 2 + 0 - 2 = 0, so the ends
    // are 4465 and 4935.
    const std::optional<Decimal> low = combine(nominal, deviation, true);
    const std::optional<Decimal> high = combine(nominal, deviation, false);
    if (!low || !high)
        return std::nullopt;
    return ValueRange{*low, *high};
}

std::string RangeText(const ValueRange& range) {
    return OhmsText(range.low) + " - " + OhmsText(range.high);
}

Reading<Decimal> ReadValueText(std::string_view text) {
    auto refuse = [](std::string reason) { return Reading<Decimal>{std::nullopt, std::move(reason)}; };
    if (text.empty())
        return refuse("Değer boş.");
    if (text.front() == '-')
        return refuse("Değer negatif olamaz.");

    // The shared cursor: the two helpers below move it forward, so the order of their calls is the
    // grammar.
    std::size_t at = 0;
    auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return text.substr(from, at - from);
    };
    auto skipBlanks = [&] {
        while (at < text.size() && text[at] == ' ')
            ++at;
    };
    const std::string_view whole = digits();
    std::string_view fraction;
    std::optional<int> power;
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        ++at;
        fraction = digits();
        if (fraction.empty())
            return refuse("Ondalık işaretinden sonra rakam yok.");
    } else if (at < text.size() && prefixPower(text[at])) {
        power = prefixPower(text[at++]);
        fraction = digits(); // "4k7": the letter stands where the decimal mark would
    }
    // Either side may be missing, as in "R47" or "47R", but not both: a lone "k" ends here, and so
    // does a text that begins with a blank.
    if (whole.empty() && fraction.empty())
        return refuse("Değerde sayı yok: " + Quoted(text) + ".");
    // Digits past MaxWrittenDigits are refused outright, before any exponent is counted from them. A
    // value below one is written back with a "0" before its mark (".5" as "0.5"): counted here, the
    // text of every value read is read again.
    if (std::max<std::size_t>(whole.size(), 1) + fraction.size() > std::size_t(MaxWrittenDigits))
        return refuse("Değer en çok " + std::to_string(MaxWrittenDigits) +
                      " rakamla yazılabilir (baştaki ve sondaki sıfırlar dahil).");
    skipBlanks();
    // A letter after the number counts only if none stood in the mark's place. In "4k7k" the
    // second one stays in the rest and is refused.
    if (!power && at < text.size() && prefixPower(text[at]))
        power = prefixPower(text[at++]);
    skipBlanks();
    const std::string_view rest = text.substr(at);
    if (!rest.empty() && !startsWithOhm(rest)) {
        if (rest.front() == 'm')
            return refuse("'m' belirsiz: mega için M yazın.");
        return refuse("Değerde beklenmeyen karakter: " + Quoted(CharacterAt(text, at)) + ".");
    }

    std::string all = std::string(whole) + std::string(fraction);
    // Each digit after the mark lowers the exponent by one: "4k7" is 47 with 3 - 1 = 2. "4.70k"
    // starts as 470 with 3 - 2 = 1, and dropping its last zero gives the same 47 and 2.
    int exponent = power.value_or(0) - int(fraction.size());
    // For a text of zeros alone the search finds nothing, and the minimum with the size erases
    // everything. The number then stays 0.
    all.erase(0, std::min(all.find_first_not_of('0'), all.size()));
    while (!all.empty() && all.back() == '0') {
        all.pop_back();
        ++exponent;
    }
    // Counted after the outer zeros are gone, so "0.00047" has two digits. The limit also keeps
    // the sum below within 64 bits.
    if (all.size() > std::size_t(MaxValueDigits))
        return refuse("Değer en çok " + std::to_string(MaxValueDigits) + " anlamlı rakamla yazılabilir.");
    std::uint64_t number = 0;
    for (const char c : all)
        number = number * 10 + std::uint64_t(c - '0');
    return {MakeDecimal(number, exponent), {}};
}

} // namespace core
