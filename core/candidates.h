#pragma once
// The bands of a part the user is not sure of: each band with one to three candidate colours (red or
// orange?), and every reading they allow from either end, ranked by how plausible a part it is.

#include "core/bandcode.h"
#include "core/eseries.h"

#include <optional>
#include <span>
#include <vector>

namespace core {

inline constexpr int MaxCandidates = 3;

// One reading of the candidates: one colour of each band, read from the left, or from the right
// (`reversed`: `colours` are then listed in the order read, from the right end), and what it has
// against it, in the order RankReadings weighs it.
struct CandidateReading {
    std::vector<BandColour> colours;
    bool reversed = false;
    MarkedValue value;
    // The series the value lies in: the implied one where it lies there, else the first other one;
    // none where it lies in none.
    std::optional<Series> series;
    bool blackFirstBand = false; // no standard marking starts with black
    bool rareValue = false;      // below 1 Ohm, or 100 MOhm and above
    bool rareTolerance = false;  // finer than 0.1 %
    bool standardValue = false;  // in E24 or in the series its tolerance implies
};

// The series a maker uses for a tolerance in per cent: 20 E6, 10 E12, 5 E24, 2 E48, 1 E96, 0.5 and
// finer E192; none for another tolerance. Three bands carry no tolerance band and mean 20 %.
std::optional<Series> SeriesForTolerance(Decimal tolerance);

// Whether a marked value is a standard one: its ohms lie in E24, or in the series its tolerance
// implies.
bool StandardValue(const MarkedValue& value);

// Every reading that the candidates of `bands` (3 to 6 bands, each with 1 to MaxCandidates colours,
// the colour the user named first first) give in both directions, most plausible first. Readings that
// are no valid code (gold as a digit) are left out; when none remains, the refusal says why. From the
// other end as ReadFromTheOtherEnd reads: 4 to 6 bands, and none that starts with black; a reading
// from the other end with the colours of one from the left is that reading and is listed once.
//
// The rule, each step deciding only between readings the steps before it leave equal:
//   1. a standard marking before one that is not (a black first band last);
//   2. a common part before a rare one: a value from 1 Ohm up to but not including 100 MOhm, and a
//      tolerance of 0.1 % or wider (three bands mean 20 %);
//   3. a standard value (StandardValue) before one that is not;
//   4. read from the left, as the bands were given, before read from the other end;
//   5. the candidates' order: the first-named colour first, compared from the first band as given.
Reading<std::vector<CandidateReading>> RankReadings(std::span<const std::vector<BandColour>> bands);

} // namespace core
