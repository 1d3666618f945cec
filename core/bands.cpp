#include "core/bands.h"

#include "core/conversions.h"
#include "core/resistance.h"

namespace core {

BandsValue ValueFromBands(std::string_view band1, std::string_view band2, std::string_view multiplier,
                          std::string_view tolerance) {
    BandsValue value;
    value.joined = std::string(band1) + std::string(band2);
    const double power = Power(10, TextToNumber(multiplier));
    value.scaled = NumberToText(TextToNumber(value.joined) * power);
    value.tolerance = "+/- %" + std::string(tolerance);
    // The unit is chosen from the scaled text as written, exactly as the label holds it.
    value.resistance = ResistanceText(value.scaled);
    return value;
}

} // namespace core
