// Any bytes, invalid UTF-8 included, as a typed entry of the colour panel: ColoursFromValue never
// fails, every index is a palette index, the entry is numeric exactly when it is 1 to 13 ASCII
// digits, and for a plain entry of three or more digits the colours give back its value.

#include "check.h"
#include "core/colours.h"
#include "core/conversions.h"
#include "core/resistance.h"
#include "core/valuecolours.h"

#include <cstdint>
#include <string>
#include <string_view>

using fuzzing::require;

namespace {

bool inPalette(int index) {
    return index >= 0 && index < core::PaletteCount;
}

int digitAt(std::string_view entry, std::size_t at) {
    return at < entry.size() ? entry[at] - '0' : 0;
}

// A plain entry of 3 to 13 digits not starting with 0: the significant digits (two, or three when
// the third is above 0) times ten to the multiplier index equal the entry with every later digit
// set to 0 ("4705" shows as 47 x 10^2 = 4700).
void checkColoursGiveTheValue(std::string_view entry, const core::ValueColours& colours) {
    const bool three = entry[2] != '0';
    require(colours.thirdBand == three, "the third band is shown exactly for a third digit above 0", entry);
    const std::size_t significant = three ? 3 : 2;

    unsigned long long fromColours = 10ull * colours.band1 + colours.band2;
    if (three)
        fromColours = 10 * fromColours + colours.band3;
    for (int i = 0; i < colours.multiplier; ++i)
        fromColours *= 10;

    std::string rounded(entry.substr(0, significant));
    rounded.append(entry.size() - significant, '0');
    unsigned long long expected = 0;
    for (const char c : rounded)
        expected = 10 * expected + static_cast<unsigned long long>(c - '0');
    require(fromColours == expected, "the colours give the entry's significant digits in place", entry);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view entry(reinterpret_cast<const char*>(data), size);
    const core::ValueColours colours = core::ColoursFromValue(entry);

    require(inPalette(colours.band1) && inPalette(colours.band2) && inPalette(colours.band3) &&
                inPalette(colours.multiplier),
            "every index is a palette index", entry);
    const bool digits = size >= 1 && size <= 13 && fuzzing::allDigits(entry);
    require(colours.numeric == digits, "numeric exactly for 1 to 13 ASCII digits", entry);
    if (!colours.numeric) {
        require(colours.value.empty() && colours.resistance.empty() && !colours.thirdBand,
                "an entry that is not numeric gives nothing else", entry);
        return 0;
    }

    // The digit bands are the first characters of the entry, whatever its length.
    require(colours.band1 == digitAt(entry, 0) && colours.band2 == digitAt(entry, 1) &&
                colours.band3 == digitAt(entry, 2),
            "the digit bands are the entry's first three digits", entry);
    require(colours.value == core::NumberToText(core::TextToNumber(entry)),
            "the value text is the entry's number", entry);
    require(colours.resistance == core::ResistanceText(colours.value), "the resistance text is the value's",
            entry);
    if (size >= 3 && entry.front() != '0')
        checkColoursGiveTheValue(entry, colours);
    return 0;
}
