// Four band value texts cut from the input at '|' (band 1, band 2, multiplier, tolerance; the
// tolerance takes the rest, further '|' included; missing texts are empty, as for a band not chosen
// yet): ValueFromBands never fails and its texts are made as the value panel shows them. For texts
// the pickers offer, the scaled and resistance texts must be the exact decimal ones.

#include "check.h"
#include "core/bands.h"
#include "core/conversions.h"
#include "core/resistance.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using fuzzing::require;

namespace {

std::array<std::string_view, 4> cut(std::string_view input) {
    std::array<std::string_view, 4> texts;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t bar = input.find('|');
        texts[i] = input.substr(0, bar);
        input = bar == std::string_view::npos ? std::string_view{} : input.substr(bar + 1);
    }
    texts[3] = input;
    return texts;
}

// A digit band: empty (not chosen yet) or one digit.
bool digitBand(std::string_view text) {
    return text.empty() || (text.size() == 1 && fuzzing::isDigit(text[0]));
}

// The power of ten a multiplier swatch offers: empty (reads 0), "0" to "9", gold "-1", silver "-2".
std::optional<int> multiplierBand(std::string_view text) {
    if (text.empty())
        return 0;
    if (text == "-1" || text == "-2")
        return -(text[1] - '0');
    if (digitBand(text))
        return text[0] - '0';
    return std::nullopt;
}

// With picker texts the value is a whole number of hundredths of an ohm, at most 99 x 10^11, so the
// texts can be worked out exactly: the scaled number, and the resistance with its unit.
void checkExactTexts(std::string_view input, const core::BandsValue& value, int power) {
    unsigned long long hundredths = 0;
    for (const char c : value.joined)
        hundredths = 10 * hundredths + static_cast<unsigned long long>(c - '0');
    for (int i = 0; i < power + 2; ++i)
        hundredths *= 10;
    require(value.scaled == fuzzing::decimalText(hundredths, 2), "the scaled text is the exact value", input);

    std::string expected;
    if (hundredths > 100000000ull) // above 1000000 ohms
        expected = fuzzing::decimalText(hundredths, 8) + "   MOhm";
    else if (hundredths > 100000ull) // above 1000 ohms
        expected = fuzzing::decimalText(hundredths, 5) + "   KOhm";
    else
        expected = fuzzing::decimalText(hundredths, 2) + "   Ohm";
    require(value.resistance == expected, "the resistance text is the exact value in its unit", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto [band1, band2, multiplier, tolerance] = cut(input);
    const core::BandsValue value = core::ValueFromBands(band1, band2, multiplier, tolerance);

    require(value.joined == std::string(band1) + std::string(band2), "joined is band 1 then band 2", input);
    require(value.tolerance == "+/- %" + std::string(tolerance), "the tolerance text is the band's, unread",
            input);
    require(value.resistance == core::ResistanceText(value.scaled), "the unit is chosen from the scaled text",
            input);
    // Also where a multiplier far beyond the pickers' (10^400) makes an infinite or undefined
    // product: its text reads back as that product, not as 0.
    require(core::NumberToText(core::TextToNumber(value.scaled)) == value.scaled,
            "the scaled text reads back as itself", input);

    if (digitBand(band1) && digitBand(band2))
        if (const std::optional<int> power = multiplierBand(multiplier))
            checkExactTexts(input, value, *power);
    return 0;
}
