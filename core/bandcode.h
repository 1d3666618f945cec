#pragma once
// The colour bands of a through-hole resistor with 1, 3, 4, 5 or 6 bands (IEC 60062), read into a
// value and written from one.

#include "core/colours.h"
#include "core/markedvalue.h"

#include <span>
#include <string_view>
#include <vector>

namespace core {

// The colours a band can have: the twelve of the code, at their places in CodeColour, and pink, a
// multiplier of 10^-3.
enum class BandColour {
    Black = int(CodeColour::Black),
    Brown = int(CodeColour::Brown),
    Red = int(CodeColour::Red),
    Orange = int(CodeColour::Orange),
    Yellow = int(CodeColour::Yellow),
    Green = int(CodeColour::Green),
    Blue = int(CodeColour::Blue),
    Violet = int(CodeColour::Violet),
    Grey = int(CodeColour::Grey),
    White = int(CodeColour::White),
    Gold = int(CodeColour::Gold),
    Silver = int(CodeColour::Silver),
    Pink = CodeColourCount,
};
inline constexpr int BandColourCount = CodeColourCount + 1;

// What a colour stands for in each kind of band (IEC 60062): nothing where the band cannot hold it.
// The multiplier is ten to the power `power`; the tolerance is in per cent, the temperature
// coefficient in ppm/K.
struct BandMeaning {
    std::optional<int> digit;
    int power;
    std::optional<Decimal> tolerance;
    std::optional<int> temperatureCoefficient;
};
const BandMeaning& MeaningOf(BandColour colour);

// The colour's Turkish name as the chart writes it ("SARI", "KIRMIZI"), "PEMBE" for pink.
std::string_view BandColourName(BandColour colour);

// A colour named in Turkish, as the chart writes it or without its accents, in any case: "SARI",
// "sari", "Sarı", "kırmızı", "KIRMIZI", "kirmizi", "Pembe".
Reading<BandColour> ReadColourName(std::string_view name);

inline constexpr int MaxBands = 6;

// The value of a resistor's bands, read from the left: 1 band black is a zero-ohm part; 3 bands are
// two digits and a multiplier at +/- 20 %; 4 bands two digits, a multiplier and a tolerance; 5 bands
// three digits, a multiplier and a tolerance; 6 bands as 5 and the temperature coefficient. A black
// first band reads as the digit 0, as the value panel reads it (SİYAH GRİ SİYAH is 8 ohms), though
// no standard marking starts so: BlackFirstBand tells. A colour that its band cannot hold is refused
// with the band it is in ("1. bant: ALTIN rakam olamaz.").
Reading<MarkedValue> ReadBands(std::span<const BandColour> bands);

// Whether the first of three or more bands is black: a digit 0 in front, which no standard marking
// has. The lone black band of a zero-ohm part is standard.
bool BlackFirstBand(std::span<const BandColour> bands);

// What the companion and the value panel say of a black first band, on a line of its own: "Not: SİYAH
// ilk bant standart bir işaret değil; 0 rakamı olarak okundu."; empty for other bands.
std::string_view BlackFirstBandNote(std::span<const BandColour> bands);

// The same bands read from the other end, for 4, 5 and 6 bands: whether that is a valid standard code
// too, and which of the two readings are standard values (StandardValue: in E24 or in the series
// their tolerance implies).
struct OtherEnd {
    // none when the bands read backwards are no valid code, or start with black
    std::optional<MarkedValue> reversed;
    bool forwardStandard = false;
    bool reversedStandard = false;
};
OtherEnd ReadFromTheOtherEnd(std::span<const BandColour> bands);

// Which of a reading and its reading from the other end are standard values, said of the reading
// from the other end, which the line it goes on names; `forwardOhms` is the reading from the left's
// value as that line writes ohms: "iki okuma da standart", "standart değil; standart olan: 2.2 KOhm",
// "standart olan bu; 2.2 KOhm standart değil", "iki okuma da standart değil".
std::string StandardReadingsText(const OtherEnd& otherEnd, std::string_view forwardOhms);

// The digit bands and the multiplier band of `ohms` for a 4-band (`bands` 4: two digits) or 5-band
// (three digits) resistor, exactly, without a tolerance band: 4.7 ohms is yellow violet gold; for
// `bands` 1, the one black band of a zero-ohm part. A value that needs more significant digits, or
// whose multiplier lies outside pink to white, or zero in 4 or 5 bands, is refused with the reason;
// nothing is rounded.
Reading<std::vector<BandColour>> BandsForValue(Decimal ohms, int bands);

} // namespace core
