/*
 * Turns number text into a scaled number with its unit, ready for display.
 */
#include "core/resistance.h"

#include "core/conversions.h"

namespace core {

std::string ResistanceText(std::string_view numberText) {
    const double ohms = TextToNumber(numberText);
    double shown = ohms;
    std::string_view unit = "Ohm";
    // The larger unit is tested first; exactly 1000000 ohms fails it and shows as 1000 KOhm.
    if (ohms / 1000000 > 1) {
        shown = ohms / 1000000;
        unit = "MOhm";
    } else if (ohms / 1000 > 1) {
        shown = ohms / 1000;
        unit = "KOhm";
    }
    return NumberToText(shown) + Blanks(3) + std::string(unit);
}

} // namespace core
