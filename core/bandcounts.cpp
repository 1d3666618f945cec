#include "core/bandcounts.h"

#include "core/rankedline.h"
#include "core/resistance.h"
#include "core/resulttips.h"

#include <array>

namespace core {
namespace {

constexpr OLE_COLOR Pink = 0x00CBC0FF;   // red 255, green 192, blue 203
constexpr OLE_COLOR Silver = 0x00EEE6DE; // red 222, green 230, blue 238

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

// What the colour means in a band of that role.
std::optional<std::string> RoleValueText(BandRole role, BandColour colour) {
    const BandMeaning& meaning = MeaningOf(colour);
    switch (role) {
    case BandRole::Digit:
        if (meaning.digit)
            return std::to_string(*meaning.digit);
        break;
    case BandRole::Multiplier:
        return std::to_string(meaning.power);
    case BandRole::Tolerance:
        if (meaning.tolerance)
            return DecimalText(*meaning.tolerance);
        break;
    case BandRole::TemperatureCoefficient:
        if (meaning.temperatureCoefficient)
            return std::to_string(*meaning.temperatureCoefficient);
        break;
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

OLE_COLOR BandSwatchColour(BandColour colour, int count) {
    if (colour == BandColour::Pink)
        return Pink;
    if (colour == BandColour::Silver && count != 4)
        return Silver;
    // "ÇARPAN" shows every colour of the code table.
    return SwatchAt(SwatchIndex(2, BandColourColumn(colour))).colour;
}

int BandColourColumn(BandColour colour) {
    return colour == BandColour::Pink ? ColumnCount : ColumnOf(CodeColour(int(colour)));
}

BandColour ColumnBandColour(int column) {
    return column == ColumnCount ? BandColour::Pink : BandColour(int(ColumnColour(column)));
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
