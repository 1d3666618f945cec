/*
 * Turns a resistance into the Turkish text that explains it: its tolerance range and series, or
 * its nearest standard neighbours. Band texts go through ValueFromBands, and the scaled text that
 * results is read back as a Decimal for ValueTip to describe. A typed number skips the bands and
 * goes from ReadValueText straight to the series lookups.
 */
#include "core/resulttips.h"

#include "core/eseries.h"
#include "core/resistance.h"

namespace core {
namespace {

std::string tipOhms(Decimal ohms) {
    return ResistanceTipText(DecimalText(ohms));
}

} // namespace

std::string ValueTip(const MarkedValue& value) {
    std::string tip;
    if (const std::optional<ValueRange> range = RangeOf(value))
        tip = "Aralık: " + tipOhms(range->low) + " - " + tipOhms(range->high) + "\n";
    return tip + "Seri: " + SeriesListText(SeriesOf(value.ohms));
}

BandsReading ReadBandTexts(std::string_view band1, std::string_view band2, std::string_view multiplier,
                           std::string_view tolerance) {
    // The tip starts empty and both early returns leave it so, while the shown texts are filled in
    // either way.
    BandsReading reading{ValueFromBands(band1, band2, multiplier, tolerance), {}};
    if (band1.empty() || band2.empty() || multiplier.empty() || tolerance.empty())
        return reading;
    // The tip tells of the value the label shows: the scaled number as written, which holds every
    // digit of the bands' value (at most 15 significant digits, read back exactly).
    const std::optional<Decimal> ohms = ReadValueText(reading.shown.scaled).value;
    if (!ohms)
        return reading;
    // A tolerance text that does not read as a number leaves the tolerance unset instead of
    // dropping the tip.
    reading.tip = ValueTip({*ohms, ReadValueText(tolerance).value, std::nullopt});
    return reading;
}

std::string StandardValueTip(std::string_view numberText) {
    const std::optional<Decimal> ohms = ReadValueText(numberText).value;
    // Zero is answered together with unreadable text, so neither SeriesOf nor NearestInSeries is
    // asked about it.
    if (!ohms || ohms->digits == 0)
        return "Standart değer değil.";
    const std::vector<Series> series = SeriesOf(*ohms);
    if (!series.empty())
        return "Standart değer: " + SeriesListText(series);
    std::string tip = "Standart değer değil.";
    for (const Series nearest : {Series::E24, Series::E96}) {
        const Neighbours neighbours = NearestInSeries(*ohms, nearest);
        tip += "\nEn yakın " + std::string(SeriesName(nearest)) + " değerleri: " + tipOhms(neighbours.below) +
               " ve " + tipOhms(neighbours.above);
    }
    return tip;
}

} // namespace core
