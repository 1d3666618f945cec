#pragma once
// The value panel's other band counts (3, 5 and 6 bands): which band plays which role, which colours
// each role offers, the swatch colour of each, and what the panel shows for a full set of bands. The
// reading itself is ReadBands, the one the companion makes, so the two cannot disagree.

#include "core/bandcode.h"
#include "core/colours.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class BandRole { Digit, Multiplier, Tolerance, TemperatureCoefficient };

// The roles of the bands of a resistor with `count` bands (3 to 6), in reading order.
std::vector<BandRole> BandRoles(int count);

// The caption of band `band` (0 upwards) of a `count`-band resistor, as its picker and a screen
// reader call it: "1.BAND", "2.BAND", "3.BAND" (5 and 6 bands), "ÇARPAN", "TOLERANS", "SICAKLIK
// KATSAYISI".
std::string_view BandCaption(int count, int band);

// What `colour` gives a band of `role`, as ReadBands reads it: the digit, the power of ten, the
// tolerance in per cent or the coefficient in ppm/K ("4", "-3", "0.05", "100"); nothing where the role
// cannot hold the colour.
std::optional<std::string> RoleValueText(BandRole role, BandColour colour);

// The colours a band of `role` offers, in the order of BandColour: those RoleValueText gives a value.
std::vector<BandColour> ColoursForRole(BandRole role);

// The swatch colour of a band colour: the pickers' colour for the twelve of the code table, and a
// pink of its own.
OLE_COLOR BandSwatchColour(BandColour colour);

// What the value panel shows for a full set of 3 to 6 bands. The resistance and tolerance are
// written as the four-band panel writes them ("4.7   KOhm", "+/- %1"); the tip is the label's range
// and series; the other end says whether the bands read backwards are a valid code too, with that
// value and which reading is a standard value (OtherEndLine, by the window's rule); the note is
// BlackFirstBandNote. A set the core refuses gives only its refusal.
struct PanelReading {
    std::string resistance;
    std::string tolerance;
    std::string temperatureCoefficient; // "SICAKLIK KATSAYISI: 100 ppm/K", six bands only
    std::string tip;
    std::string otherEnd; // "Ters okuma: 120 Ohm +/- %1 (iki okuma da standart)", or empty
    std::string note;     // for a black first band, the companion's note; or empty
    std::string refusal;
};
PanelReading ReadPanelBands(std::span<const BandColour> bands);

// The resistance, tolerance and temperature coefficient of `value` as the panel writes them (the
// members of PanelReading of those names); the rest left empty.
PanelReading PanelValueTexts(const MarkedValue& value);

} // namespace core
