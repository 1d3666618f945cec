#pragma once
// The printed codes of surface-mount resistors.

#include "core/markedvalue.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

// Three digits (two digits and a power of ten: "103" is 10 kOhm), four digits (three and a power:
// "1002"), R as the decimal mark ("4R7", "R47", "47R", at most three digits), EIA-96 (the number 01 to
// 96 of an E96 value and a multiplier letter: Z 10^-3, Y or R 10^-2, X or S 10^-1, A 1, B or H 10,
// C 10^2, D 10^3, E 10^4, F 10^5; "01C" is 10 kOhm), and "0", "00", "000", "0000" for a zero-ohm jumper.
// Letters in either case. Two digits and R read as R marking the decimal ("47R" is 47 Ohm), the EIA-96 letter
// Y gives the same multiplier. Anything else is refused with the reason.
Reading<Decimal> ReadSmdCode(std::string_view code);

// The codes a surface-mount resistor of `ohms` can be printed with, each one that ReadSmdCode reads
// back as exactly that value: three characters (two digits and a power of ten, "472", or R as the
// decimal mark below 10 Ohm, "4R7", "R47"), four (three digits and a power, "4701", or R below
// 100 Ohm, "47R0"), and EIA-96 where the value is one of E96 ("01C"; the letters Z, Y, X, A to F).
// A zero-ohm jumper is "000" and "0000". None where the value needs more digits or another power.
struct SmdCodes {
    std::optional<std::string> threeDigit, fourDigit, eia96;
};
SmdCodes SmdCodesOf(Decimal ohms);

} // namespace core
