/*
 * Builds each E-series from two stored tables and uses it to tell which series hold a value and
 * which entries lie beside it. SeriesValues gives a series as ascending three-digit entries from
 * 100 to 999. SeriesOf scales the value into that range, while NearestInSeries scales the entries
 * to the value's decade. Both lookups depend on the ascending order.
 */
#include "core/eseries.h"

#include <algorithm>

namespace core {
namespace {

// IEC 60063 as it lists them, with its irregular values (27 to 43, 47 and 82 of E24, 920 of E192),
// which no rounding of the tenth roots reproduces. E3 to E12 are every second, fourth and eighth
// value of E24, E48 and E96 every fourth and second of E192.
constexpr std::array<int, 24> E24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 192> E192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123, 124, 126,
    127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160,
    162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203,
    205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328,
    332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417,
    422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530,
    536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// Indexed by the enumerator, so the order here must follow enum Series.
constexpr std::string_view Names[] = {"E3", "E6", "E12", "E24", "E48", "E96", "E192"};

} // namespace

std::string_view SeriesName(Series series) {
    return Names[int(series)];
}

std::optional<Series> SeriesNamed(std::string_view name) {
    // Only a lower-case first letter is treated specially: "e24" matches through "24". A lone "e"
    // leaves an empty rest, which equals no series number.
    for (const Series series : AllSeries)
        if (SeriesName(series) == name ||
            (name.starts_with('e') && SeriesName(series).substr(1) == name.substr(1)))
            return series;
    return std::nullopt;
}

std::vector<int> SeriesValues(Series series) {
    std::vector<int> values;
    if (series <= Series::E24) {
        // The enumerator's position gives the series size: E3 is 3 << 0 = 3 values, a step of 8
        // through E24, and E12 is 3 << 2 = 12, a step of 2.
        const int step = 24 / (3 << int(series));
        for (std::size_t i = 0; i < E24.size(); i += std::size_t(step))
            values.push_back(E24[i] * 10);
    } else {
        // Counted from E48, so E96 is 48 << 1 = 96 values and a step of 2.
        const int step = 192 / (48 << (int(series) - int(Series::E48)));
        for (std::size_t i = 0; i < E192.size(); i += std::size_t(step))
            values.push_back(E192[i]);
    }
    return values;
}

std::vector<Series> SeriesOf(Decimal ohms) {
    std::vector<Series> found;
    if (ohms.digits == 0 || SignificantDigits(ohms) > 3)
        return found;
    // The three leading digits, 100 to 999.
    int leading = int(ohms.digits);
    // Pads to three digits and leaves the exponent out, which makes the test independent of the
    // decade: 4.7 is held as 47 x 10^-1 and becomes 470, as 4700 does.
    for (int i = SignificantDigits(ohms); i < 3; ++i)
        leading *= 10;
    for (const Series series : AllSeries) {
        const std::vector<int> values = SeriesValues(series);
        if (std::binary_search(values.begin(), values.end(), leading))
            found.push_back(series);
    }
    return found;
}

std::string SeriesListText(const std::vector<Series>& series) {
    if (series.empty())
        return "yok";
    std::string text;
    for (const Series s : series)
        text.append(text.empty() ? "" : ", ").append(SeriesName(s));
    return text;
}

Neighbours NearestInSeries(Decimal ohms, Series series) {
    const std::vector<int> values = SeriesValues(series);
    // Entry v of the decade of the leading digit stands for v x 10^(decade - 2).
    const int decade = LeadingPlace(ohms);
    auto entry = [&](int value, int shift) { return MakeDecimal(std::uint64_t(value), decade - 2 + shift); };
    // Start with the last entry of the decade below and the first of the decade above, for values
    // at the edge of their own decade. In E24, 100 ohms keeps 91 as its lower neighbour and 950
    // ohms keeps 1000 as its upper one.
    Neighbours neighbours{entry(values.back(), -1), entry(values.front(), 1)};
    for (const int value : values) {
        const Decimal candidate = entry(value, 0);
        // An entry equal to the value sets neither side, so 4700 in E24 gives 4300 and 5100.
        if (Compare(candidate, ohms) < 0)
            neighbours.below = candidate;
        else if (Compare(candidate, ohms) > 0) {
            neighbours.above = candidate;
            break;
        }
    }
    return neighbours;
}

} // namespace core
