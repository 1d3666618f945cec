#include "core/bandcounts.h"

#include "core/rankedline.h"
#include "core/resistance.h"
#include "core/resulttips.h"

#include <array>

namespace core {
namespace {

constexpr OLE_COLOR Pink = 0x00CBC0FF; // red 255, green 192, blue 203

// The swatch column of the code table's colours in the four-band pickers: the digits, then silver
// and gold.
int pickerColumn(BandColour colour) {
    switch (colour) {
    case BandColour::Silver:
        return 10;
    case BandColour::Gold:
        return 11;
    default:
        return int(colour);
    }
}

// Bands that every role's probe below holds, around the band probed.
constexpr BandColour Brown = BandColour::Brown;
constexpr BandColour Black = BandColour::Black;

} // namespace

std::vector<BandRole> BandRoles(int count) {
    using enum BandRole;
    switch (count) {
    case 3:
        return {Digit, Digit, Multiplier};
    case 4:
        return {Digit, Digit, Multiplier, Tolerance};
    case 5:
        return {Digit, Digit, Digit, Multiplier, Tolerance};
    case 6:
        return {Digit, Digit, Digit, Multiplier, Tolerance, TemperatureCoefficient};
    default:
        return {};
    }
}

std::string_view BandCaption(int count, int band) {
    static constexpr std::string_view Digits[] = {"1.BAND", "2.BAND", "3.BAND"};
    switch (BandRoles(count).at(std::size_t(band))) {
    case BandRole::Digit:
        return Digits[band];
    case BandRole::Multiplier:
        return "ÇARPAN";
    case BandRole::Tolerance:
        return "TOLERANS";
    case BandRole::TemperatureCoefficient:
        break;
    }
    return "SICAKLIK KATSAYISI";
}

// Each role is asked of ReadBands with the colour in a band of that role: the second digit of three
// bands, their multiplier, the tolerance of four bands, the coefficient of six.
std::optional<std::string> RoleValueText(BandRole role, BandColour colour) {
    switch (role) {
    case BandRole::Digit: {
        const std::array bands{Brown, colour, Black};
        if (!ReadBands(bands).value)
            return std::nullopt;
        return std::to_string(int(colour)); // the colours stand in the order of their digits
    }
    case BandRole::Multiplier: {
        const std::array bands{Brown, Black, colour}; // 10 x 10^power
        const std::optional<MarkedValue> value = ReadBands(bands).value;
        if (!value)
            return std::nullopt;
        return std::to_string(value->ohms.exponent - 1);
    }
    case BandRole::Tolerance: {
        const std::array bands{Brown, Black, Black, colour};
        const std::optional<MarkedValue> value = ReadBands(bands).value;
        if (!value || !value->tolerance)
            return std::nullopt;
        return DecimalText(*value->tolerance);
    }
    case BandRole::TemperatureCoefficient: {
        const std::array bands{Brown, Black, Black, Black, Brown, colour};
        const std::optional<MarkedValue> value = ReadBands(bands).value;
        if (!value || !value->temperatureCoefficient)
            return std::nullopt;
        return std::to_string(*value->temperatureCoefficient);
    }
    }
    return std::nullopt;
}

std::vector<BandColour> ColoursForRole(BandRole role) {
    std::vector<BandColour> colours;
    for (int c = 0; c <= int(BandColour::Pink); ++c)
        if (RoleValueText(role, BandColour(c)))
            colours.push_back(BandColour(c));
    return colours;
}

OLE_COLOR BandSwatchColour(BandColour colour) {
    if (colour == BandColour::Pink)
        return Pink;
    // "ÇARPAN" shows every colour of the code table.
    return SwatchAt(SwatchIndex(2, pickerColumn(colour))).colour;
}

PanelReading PanelValueTexts(const MarkedValue& value) {
    PanelReading shown;
    shown.resistance = ResistanceText(DecimalText(value.ohms));
    if (value.tolerance)
        shown.tolerance = "+/- %" + DecimalText(*value.tolerance);
    if (value.temperatureCoefficient)
        shown.temperatureCoefficient =
            "SICAKLIK KATSAYISI: " + std::to_string(*value.temperatureCoefficient) + " ppm/K";
    return shown;
}

PanelReading ReadPanelBands(std::span<const BandColour> bands) {
    PanelReading shown;
    const Reading<MarkedValue> reading = ReadBands(bands);
    if (!reading.value) {
        shown.refusal = reading.refusal;
        return shown;
    }
    const MarkedValue& value = *reading.value;
    shown = PanelValueTexts(value);
    shown.tip = ValueTip(value);
    shown.otherEnd = OtherEndLine(ReadFromTheOtherEnd(bands), value, OhmsRule::Window);
    shown.note = BlackFirstBandNote(bands);
    return shown;
}

} // namespace core
