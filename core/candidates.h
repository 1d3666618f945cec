#pragma once
// The bands of a part the user is not sure of: each band with one to three candidate colours (red or
// orange?), and every reading they allow from either end, ranked by how plausible it is. The colours
// of IEC 60062 mark values of the IEC 60063 series, and the tolerance tells which series the maker
// used: a reading whose value is not in that series is almost always a misread colour or the wrong end.

#include "core/bandcode.h"
#include "core/eseries.h"

#include <optional>
#include <span>
#include <vector>

namespace core {

inline constexpr int MaxCandidates = 3;

// How plausible a reading is, the most plausible first.
enum class Plausibility {
    InImpliedSeries, // its value lies in the series its tolerance implies
    InOtherSeries,   // in some other series only
    InNoSeries,      // in none
};

// One reading of the candidates: one colour of each band, read from the left, or from the right
// (`reversed`: `colours` are then listed in the order read, from the right end).
struct CandidateReading {
    std::vector<BandColour> colours;
    bool reversed = false;
    MarkedValue value;
    // The series the value lies in: the implied one where it lies there, else the first other one;
    // none where it lies in none.
    std::optional<Series> series;
    Plausibility plausibility = Plausibility::InNoSeries;
};

// The series a maker uses for a tolerance in per cent: 20 E6, 10 E12, 5 E24, 2 E48, 1 E96, 0.5 and
// finer E192; none for another tolerance. Three bands carry no tolerance band and mean 20 %.
std::optional<Series> SeriesForTolerance(Decimal tolerance);

// Every reading that the candidates of `bands` (3 to 6 bands, each with 1 to MaxCandidates colours,
// the colour the user named first first) give in both directions, most plausible first. Readings that
// are no valid code (gold as a digit) are left out; when none remains, the refusal says why. From the
// other end as ReadFromTheOtherEnd reads: 4 to 6 bands, and none that starts with black; a reading
// from the other end with the colours of one from the left is that reading and is listed once.
Reading<std::vector<CandidateReading>> RankReadings(std::span<const std::vector<BandColour>> bands);

} // namespace core
