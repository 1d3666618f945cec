/*
 * Builds the tip texts for the result labels from exact decimals, so that series membership and
 * range are worked out without binary rounding. One path composes the value from band texts, the
 * other reads typed number text; both end in the series lookup.
 */
#include "core/resulttips.h"

#include "core/conversions.h"
#include "core/eseries.h"
#include "core/markedvalue.h"

namespace core {

std::string BandsValueTip(std::string_view band1, std::string_view band2, std::string_view multiplier,
                          std::string_view tolerance) {
    if (band1.empty() || band2.empty() || multiplier.empty() || tolerance.empty())
        return {};
    MarkedValue value;
    // Bands "4" and "7" with multiplier "2" give 47 x 10^2, 4700 ohms.
    value.ohms =
        MakeDecimal(std::uint64_t(10 * DigitValue(band1) + DigitValue(band2)), int(TextToNumber(multiplier)));
    value.tolerance = ReadValueText(tolerance).value;
    std::string tip;
    // Without a range the tip is the series line alone.
    if (const std::optional<ValueRange> range = RangeOf(value))
        tip = "Aralık: " + RangeText(*range) + "\n";
    return tip + "Seri: " + SeriesListText(SeriesOf(value.ohms));
}

std::string StandardValueTip(std::string_view numberText) {
    const std::optional<Decimal> ohms = ReadValueText(numberText).value;
    // Unreadable text and zero stop here, before the search for neighbours.
    if (!ohms || ohms->digits == 0)
        return "Standart değer değil.";
    const std::vector<Series> series = SeriesOf(*ohms);
    if (!series.empty())
        return "Standart değer: " + SeriesListText(series);
    std::string tip = "Standart değer değil.";
    for (const Series nearest : {Series::E24, Series::E96}) {
        const Neighbours neighbours = NearestInSeries(*ohms, nearest);
        tip += "\nEn yakın " + std::string(SeriesName(nearest)) +
               " değerleri: " + OhmsText(neighbours.below) + " ve " + OhmsText(neighbours.above);
    }
    return tip;
}

} // namespace core
