#pragma once
#include <string>
#include <string_view>

namespace core {

// A resistance in ohms, given as number text, as both panels show it: the number scaled to "Ohm",
// "KOhm" or "MOhm", three blanks, and the unit ("4.7   KOhm"). A unit is chosen only when the
// quotient is strictly greater than one, so 1000 ohms stays "1000   Ohm".
std::string ResistanceText(std::string_view numberText);

// The same number and unit with one blank between, as a result label's tooltip writes a value beside
// it: "4.7 KOhm", "1000 Ohm".
std::string ResistanceTipText(std::string_view numberText);

} // namespace core
