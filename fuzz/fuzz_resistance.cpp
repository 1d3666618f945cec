// ResistanceText on any bytes: a number text, three blanks and one of the three units; the number
// reads back as itself, lies in its unit's range and is the value in that unit to 15 digits.

#include "check.h"
#include "core/conversions.h"
#include "core/resistance.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

using fuzzing::require;

namespace {

struct Unit {
    std::string_view suffix;
    double ohms;
};
constexpr Unit Units[] = {{"   MOhm", 1e6}, {"   KOhm", 1e3}, {"   Ohm", 1}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string text = core::ResistanceText(input);

    const Unit* unit = nullptr;
    for (const Unit& candidate : Units)
        if (fuzzing::endsWith(text, candidate.suffix)) {
            unit = &candidate;
            break;
        }
    require(unit != nullptr, "ends in three blanks and Ohm, KOhm or MOhm", text);
    const std::string number = text.substr(0, text.size() - unit->suffix.size());
    require(!number.empty() && number.back() != ' ', "exactly three blanks before the unit", text);

    const double shown = core::TextToNumber(number);
    require(core::NumberToText(shown) == number, "the shown number is a number text that reads back", text);

    const double ohms = core::TextToNumber(input);
    if (std::isnan(ohms)) {
        require(std::isnan(shown) && unit->ohms == 1, "an undefined number is shown as it is, in Ohm", text);
        return 0;
    }

    // Rounding to 15 digits may bring a quotient just above 1 down to 1, never below.
    if (unit->ohms > 1)
        require(shown >= 1, "a quotient of KOhm or MOhm is at least 1", text);
    if (unit->ohms < 1e6)
        require(shown <= 1000, "a value in Ohm or KOhm is at most 1000 of its unit", text);

    if (std::isfinite(ohms)) {
        const double inUnit = ohms / unit->ohms;
        require(std::fabs(shown - inUnit) <= std::fabs(inUnit) * 1e-14, "the number is the value in its unit",
                text);
    } else {
        require(shown == ohms, "an infinite number is shown infinite", text);
    }
    return 0;
}
