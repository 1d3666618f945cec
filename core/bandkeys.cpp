/*
 * Turns one typed key into a band colour in two steps: the key picks a colour without regard to
 * the role, then RoleValueText decides whether the role can hold it.
 */
#include "core/bandkeys.h"

#include "core/text.h"

namespace core {
namespace {

std::string_view roleWord(BandRole role) {
    switch (role) {
    case BandRole::Digit:
        return "rakam";
    case BandRole::Multiplier:
        return "çarpan";
    case BandRole::Tolerance:
        return "tolerans";
    case BandRole::TemperatureCoefficient:
        return "sıcaklık katsayısı";
    }
    // Reached only by a value outside the four enumerators, since each of those returns above.
    return "";
}

std::optional<BandColour> keyColour(char key) {
    if (IsDigit(key))
        return BandColour(key - '0'); // the colours stand in the order of their digits
    switch (key) {
    case 'a':
    case 'A':
        return BandColour::Gold;
    case 'g':
    case 'G':
        return BandColour::Silver;
    case 'p':
    case 'P':
        return BandColour::Pink;
    default:
        return std::nullopt;
    }
}

} // namespace

Reading<BandColour> ColourForKey(BandRole role, std::string_view caption, char key) {
    const std::optional<BandColour> colour = keyColour(key);
    // Must come before the role check, which dereferences the colour.
    if (!colour)
        return {std::nullopt, std::string(caption) + ": " + Quoted(std::string_view(&key, 1)) +
                                  " bir renk vermez; rakamlar, a (ALTIN), g (GÜMÜŞ) ya da p (PEMBE)."};
    // Probing through RoleValueText keeps no second table of allowed colours here: "a" for a Digit
    // captioned "1.BAND" gives "1.BAND: ALTIN rakam olamaz."
    if (!RoleValueText(role, *colour))
        return {std::nullopt, std::string(caption) + ": " + std::string(BandColourName(*colour)) + " " +
                                  std::string(roleWord(role)) + " olamaz."};
    return {colour, {}};
}

} // namespace core
