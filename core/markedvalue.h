#pragma once
// A resistance as a marking states it: an exact decimal number of ohms, with the tolerance and the
// temperature coefficient where the marking carries them; how such a value is written, and how a
// value is read as people write it ("4k7", "4.7 kohm").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// digits x 10^exponent, exactly. Kept normalised: no trailing zero in digits, zero as {0, 0}; so two
// decimals are equal exactly when their members are.
struct Decimal {
    std::uint64_t digits = 0;
    int exponent = 0;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

// `digits` x 10^`exponent`, normalised.
Decimal MakeDecimal(std::uint64_t digits, int exponent);

// The number of significant digits (0 for zero).
int SignificantDigits(Decimal value);

// The place of the leading digit: 0 for 1 to 9.99..., 3 for a thousand and more.
int LeadingPlace(Decimal value);

// Negative, zero or positive as `a` is below, equal to or above `b`.
int Compare(Decimal a, Decimal b);

// The shortest text that is exactly the number, with a full stop as the decimal mark and no exponent:
// "4.7", "10.1", "0.1", "7.15", "4700".
std::string DecimalText(Decimal value);

// Ohms in the unit users expect, chosen at 1000 and above: "4.7 KOhm", "999 Ohm", "1 KOhm", "2.2 MOhm",
// "1 GOhm".
std::string OhmsText(Decimal ohms);

struct MarkedValue {
    Decimal ohms;
    std::optional<Decimal> tolerance;          // in per cent
    std::optional<int> temperatureCoefficient; // in ppm/K
    friend bool operator==(const MarkedValue&, const MarkedValue&) = default;
};

// The value's one-line form: the ohms, then "+/- %" and the tolerance where there is one
// ("4.7 KOhm +/- %5").
std::string MarkedValueText(const MarkedValue& value);

// The nominal value minus and plus the tolerance.
struct ValueRange {
    Decimal low, high;
};
std::optional<ValueRange> RangeOf(const MarkedValue& value);

// "4.465 KOhm - 4.935 KOhm".
std::string RangeText(const ValueRange& range);

// A value or the reason, in Turkish, why there is none.
template <typename T> struct Reading {
    std::optional<T> value;
    std::string refusal;
};

// The most significant digits a written value may have, and the most digits it may be written with.
inline constexpr int MaxValueDigits = 15;
inline constexpr int MaxWrittenDigits = 40;

// A resistance as people write it: "4700", "4.7k", "4,7k", "4k7", "4K7", "2M2", "1G", "4R7", "0R1",
// "R47", "47R"; a full stop, a comma or one of the letters R (ohms), k or K (kilo), M (mega), G or g
// (giga) as the decimal mark, or one of those letters after the number; then, optionally after
// blanks, the unit "Ω" or "ohm" in any case ("4.7 kohm", "4k7Ω"). Anything else is refused with the
// reason: a negative value, more than MaxValueDigits significant digits, more than MaxWrittenDigits
// digits in all (zeros included), an unknown letter.
Reading<Decimal> ReadValueText(std::string_view text);

} // namespace core
