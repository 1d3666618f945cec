#pragma once
// What the windows' result labels tell when the pointer rests on them: the range and the series of
// the value the bands give, and whether a typed value is standard.

#include <string>
#include <string_view>

namespace core {

// For the value panel's four band value texts (as ValueFromBands takes them): the range and the series
// the value belongs to ("Aralık: 4.465 KOhm - 4.935 KOhm\nSeri: E3, E6, E12, E24, E192"); empty while a
// band is not chosen.
std::string BandsValueTip(std::string_view band1, std::string_view band2, std::string_view multiplier,
                          std::string_view tolerance);

// For the colour panel's value as number text: whether it is a standard value and in which series, or
// else its nearest E24 and E96 values.
std::string StandardValueTip(std::string_view numberText);

} // namespace core
