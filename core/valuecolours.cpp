#include "core/valuecolours.h"

#include "core/colours.h"
#include "core/conversions.h"
#include "core/resistance.h"

namespace core {

ValueColours ColoursFromValue(std::string_view entry) {
    ValueColours result;
    result.numeric = IsNumericText(entry);
    if (!result.numeric)
        return result;

    const std::string digit1 = CharAt(entry, 1);
    const std::string digit2 = CharAt(entry, 2);
    const std::string digit3 = CharAt(entry, 3);
    const int length = TextLength(entry);

    // A third digit above zero makes three significant digits (the five-band reading); otherwise
    // two significant digits and everything after them goes into the multiplier. Digits after the
    // significant ones are dropped: "4705" has the colours of 4700.
    result.thirdBand = IsAboveZero(digit3);
    result.multiplier = result.thirdBand ? length - 3 : length - 2;
    if (length == 1)
        result.multiplier = GoldPaletteIndex; // "5" has no second digit of its own: 50 x 0.1
    result.band1 = DigitValue(digit1);
    result.band2 = DigitValue(digit2); // empty for one digit, which reads as the 0 of "50"
    result.band3 = DigitValue(digit3);

    result.value = NumberToText(TextToNumber(entry));
    result.resistance = ResistanceText(result.value);
    return result;
}

} // namespace core
