#pragma once
// What the windows' result labels tell when the pointer rests on them: the range and the series of
// the value the bands give, and whether a typed value is standard. Every value in them is written by
// the rule of the label they belong to: a unit only above 1000 ("1000 Ohm", "1.05 KOhm").

#include "core/bands.h"
#include "core/markedvalue.h"

#include <string>
#include <string_view>

namespace core {

// The range the value's tolerance gives, where it has one, and the series its ohms belong to:
// "Aralık: 4.465 KOhm - 4.935 KOhm\nSeri: E3, E6, E12, E24, E192".
std::string ValueTip(const MarkedValue& value);

// What a click on a swatch of the value panel shows, from one reading of its four band value texts
// (as ValueFromBands takes them): the texts of the resistance and tolerance results, and the
// resistance result's tip, the ValueTip of that same value; the tip is empty while a band is not
// chosen.
struct BandsReading {
    BandsValue shown;
    std::string tip;
};
BandsReading ReadBandTexts(std::string_view band1, std::string_view band2, std::string_view multiplier,
                           std::string_view tolerance);

// For the colour panel's value as number text: whether it is a standard value and in which series, or
// else its nearest E24 and E96 values.
std::string StandardValueTip(std::string_view numberText);

} // namespace core
