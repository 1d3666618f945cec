#pragma once
// The E-series of preferred values (IEC 60063): E3 to E24 with two significant digits, E48 to E192
// with three, each repeated in every decade.

#include "core/markedvalue.h"

#include <array>
#include <string_view>
#include <vector>

namespace core {

enum class Series { E3, E6, E12, E24, E48, E96, E192 };
inline constexpr std::array<Series, 7> AllSeries{Series::E3,  Series::E6,  Series::E12, Series::E24,
                                                 Series::E48, Series::E96, Series::E192};

// "E24".
std::string_view SeriesName(Series series);

// The series named `name` ("E24", also "e24").
std::optional<Series> SeriesNamed(std::string_view name);

// The series, smallest first, whose values include `ohms` (in any decade); none for zero.
std::vector<Series> SeriesOf(Decimal ohms);

// "E3, E6, E12, E24, E192", or "yok" for none.
std::string SeriesListText(const std::vector<Series>& series);

// The values of `series` next to `ohms` (above zero): the largest below it and the smallest above it.
// A value of the series itself lies between its neighbours, not on them.
struct Neighbours {
    Decimal below, above;
};
Neighbours NearestInSeries(Decimal ohms, Series series);

// The entry values of `series` in the decade 100 to 999 (E3: 100, 220, 470).
std::vector<int> SeriesValues(Series series);

} // namespace core
