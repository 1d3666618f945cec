/*
 * Scales a resistance given as number text to Ohm, KOhm or MOhm; the two public functions differ
 * only in the blanks before the unit.
 */
#include "core/resistance.h"

#include "core/conversions.h"

namespace core {
namespace {

// The number shown and the unit, joined by `blanks` blanks.
std::string withUnit(std::string_view numberText, int blanks) {
    const double ohms = TextToNumber(numberText);
    double shown = ohms;
    std::string_view unit = "Ohm";
    // For 1000000 the quotient is exactly 1, so the next test takes it and shows 1000 KOhm.
    if (ohms / 1000000 > 1) {
        shown = ohms / 1000000;
        unit = "MOhm";
    } else if (ohms / 1000 > 1) {
        shown = ohms / 1000;
        unit = "KOhm";
    }
    return NumberToText(shown) + Blanks(blanks) + std::string(unit);
}

} // namespace

std::string ResistanceText(std::string_view numberText) {
    return withUnit(numberText, 3);
}

std::string ResistanceTipText(std::string_view numberText) {
    return withUnit(numberText, 1);
}

} // namespace core
