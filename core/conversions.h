#pragma once
// The text and number operations the calculations rely on. Numbers travel between the steps of a
// calculation as texts, so writing a number and reading it back must agree. The decimal mark is a
// full stop whatever the C locale says.

#include <string>
#include <string_view>

namespace core {

// The number at the start of `text`: an optional minus sign, digits, optionally a full stop and more
// digits, optionally an exponent as NumberToText writes it; or, after the optional minus sign, "inf"
// or "nan" as NumberToText writes a number that is not finite. Reading stops at the first character
// that cannot continue the number; no leading number gives 0. A number text beyond the range of a
// double reads as the largest double of its sign, one below the smallest as 0.
double TextToNumber(std::string_view text);

// Decimal text with at most 15 significant digits, no trailing zeros, no grouping; whole numbers of
// up to 15 digits in full, exponent form ("1e+15", "1e-05") only beyond that. Non-finite numbers
// give "inf", "-inf", "nan" and "-nan", which TextToNumber reads back as what they were written from:
// a product too large for a double stays infinite through every later step instead of reading as 0.
std::string NumberToText(double number);

// The most digits a number text of the calculations has, and so the most characters the colour
// panel's entry takes.
inline constexpr int MaxDigits = 13;

// True for a text of 1 to MaxDigits ASCII digits and nothing else.
bool IsNumericText(std::string_view text);

// The character (code point, as UTF-8) at `position`, counted from 1; the empty text before the
// first and past the last character.
std::string CharAt(std::string_view text, int position);

// The number of characters (code points) of `text`.
int TextLength(std::string_view text);

// `count` blanks; none for a count below one.
std::string Blanks(int count);

double Power(double base, double exponent);

// A one-digit text "0" to "9" gives its digit; any other text gives 0.
int DigitValue(std::string_view digit);

// `text` read as a number is greater than zero.
bool IsAboveZero(std::string_view text);

} // namespace core
