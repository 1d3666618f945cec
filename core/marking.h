#pragma once
// A value written as a whole marking of 4, 5 or 6 bands (IEC 60062): the digit bands, the
// multiplier, the tolerance band and, for six bands, the temperature coefficient; the E-series its
// tolerance implies, and the next standard value up or down. The colour panel's markings and the
// companion's "renk --bant" both write through WriteMarking, so that they cannot disagree.

#include "core/bandcode.h"
#include "core/eseries.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// A tolerance a marking can carry, and the colour of its band.
struct ToleranceBand {
    Decimal percent;
    BandColour colour;
};

// The tolerances a `count`-band marking carries, widest first: four bands the two-digit ones
// (GÜMÜŞ %10, ALTIN %5, KIRMIZI %2, KAHVERENGİ %1), five and six bands the precision ones (KIRMIZI %2
// down to SARI %0.02). Empty for another count.
std::span<const ToleranceBand> TolerancesFor(int count);

// %5 for four bands, %1 for five and six.
Decimal DefaultTolerance(int count);

// The nine temperature coefficients of a six-band marking in ppm/K, largest first, with the colour
// of their band.
struct CoefficientBand {
    int ppm;
    BandColour colour;
};
std::span<const CoefficientBand> TemperatureCoefficients();
inline constexpr int DefaultTemperatureCoefficient = 100;

// "+/- %1".
std::string ToleranceText(Decimal percent);

// A tolerance as a user writes it: "1", "0.5", "0,5", "%1", "%0.05".
Reading<Decimal> ReadTolerance(std::string_view text);

struct Marking {
    int count = 0;
    std::vector<BandColour> bands; // read from the left
    MarkedValue value;             // the ohms, the tolerance and, six bands only, the coefficient
    // What the marking says in words beyond the value: "Tolerans: +/- %1, sıcaklık katsayısı: 50 ppm/K".
    std::string words;
    // Whether the value lies in the series its tolerance implies (SeriesClaim).
    std::string seriesClaim;
    // The whole marking on one line: "4.7 KOhm +/- %1, 50 ppm/K: SARI MOR SİYAH KAHVERENGİ KAHVERENGİ
    // KIRMIZI".
    std::string line;
};

// The marking of `ohms` in `count` bands (4, 5 or 6) with the tolerance `percent` (one of
// TolerancesFor(count)) and, for six bands, the coefficient `ppm` (one of TemperatureCoefficients);
// exactly, nothing rounded. A value the count cannot write is refused with why and with what can
// write it: "4705 Ohm 4 bantta yazılamaz: 4 anlamlı rakam gerekir. En yakın E24: 4.7 KOhm, 5.1 KOhm".
// Zero is refused in every count (a zero-ohm part carries one black band).
Reading<Marking> WriteMarking(Decimal ohms, int count, Decimal percent,
                              int ppm = DefaultTemperatureCoefficient);

// "E96 değeri", or "E96'da değil; en yakın: 4.64 KOhm, 4.75 KOhm".
std::string SeriesClaim(Decimal ohms, Series series);

// The series a marking with the tolerance `percent` is made in (SeriesForTolerance).
std::optional<Series> SeriesOfMarking(Decimal percent);

// The smallest and largest value of a span, both in it.
struct ValueSpan {
    Decimal lowest, highest;
};

// The span whose multiplier a `count`-band marking can carry (pink to white), whether or not every
// value in it has few enough digits.
ValueSpan WritableSpan(int count);

// The whole ohms the colour panel's entry holds in its 13 digits, from 10 ohms up, where every value
// of E24 is a whole number of ohms.
inline constexpr ValueSpan WholeOhmsSpan{Decimal{1, 1}, Decimal{9999999999999, 0}};

// The next value of `series` above `ohms` (`up`) or below it, where it lies in `span`; none for
// zero.
std::optional<Decimal> StepInSeries(Decimal ohms, Series series, bool up, ValueSpan span);

// The two lines the colour panel shows under a marking: what it carries in words and its series
// claim; or a refusal's reason and, on the second line, what can write the value.
struct MarkingLines {
    std::string first, second;
};
MarkingLines LinesOf(const Reading<Marking>& marking);

} // namespace core
