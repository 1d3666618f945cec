/*
 * Writes candidate readings and the reading from the other end as single lines of text, and tells
 * which results the candidates disagree on. Ohms in these lines go through OhmsTextBy, so one rule
 * passed by the caller governs the units of a whole line.
 */
#include "core/rankedline.h"

#include "core/resistance.h"

namespace core {
namespace {

std::string seriesClaim(const CandidateReading& reading) {
    const std::vector<Series> found = SeriesOf(reading.value.ohms);
    if (found.empty())
        return "seride değil";
    // A reading without a tolerance implies no series, so its claim is just the list of series its
    // value lies in.
    const std::optional<Series> implied =
        reading.value.tolerance ? SeriesForTolerance(*reading.value.tolerance) : std::nullopt;
    if (implied && reading.series == implied)
        return std::string(SeriesName(*implied));
    std::string claim = SeriesListText(found);
    if (implied)
        claim += " (" + std::string(SeriesName(*implied)) + " değil)";
    return claim;
}

} // namespace

std::string OhmsTextBy(Decimal ohms, OhmsRule rule) {
    return rule == OhmsRule::Window ? ResistanceTipText(DecimalText(ohms)) : OhmsText(ohms);
}

std::string RankedReadingLine(const CandidateReading& reading, OhmsRule rule) {
    std::string line;
    for (const BandColour colour : reading.colours)
        line.append(line.empty() ? "" : " ").append(BandColourName(colour));
    line += ": " + OhmsTextBy(reading.value.ohms, rule);
    if (reading.value.tolerance)
        line += " +/- %" + DecimalText(*reading.value.tolerance);
    if (reading.value.temperatureCoefficient)
        line += ", " + std::to_string(*reading.value.temperatureCoefficient) + " ppm/K";
    line += ", " + seriesClaim(reading);
    if (reading.reversed)
        line += " (ters)";
    // Collects the points against the reading first, so that the loop below can open with "; " and
    // separate the rest with ", ".
    std::vector<std::string> against;
    if (reading.blackFirstBand)
        against.emplace_back("siyah ilk bant");
    if (reading.rareValue)
        against.push_back("nadir: " + OhmsTextBy(reading.value.ohms, rule));
    // The tolerance is dereferenced without a test, so rareTolerance may be set only on a reading
    // that has one.
    if (reading.rareTolerance)
        against.push_back("nadir: %" + DecimalText(*reading.value.tolerance));
    if (!reading.standardValue)
        against.emplace_back("standart değer değil");
    for (std::size_t i = 0; i < against.size(); ++i)
        line += (i == 0 ? "; " : ", ") + against[i];
    return line;
}

std::string OtherEndLine(const OtherEnd& otherEnd, const MarkedValue& forward, OhmsRule rule) {
    if (!otherEnd.reversed)
        return {};
    std::string line = "Ters okuma: " + OhmsTextBy(otherEnd.reversed->ohms, rule);
    if (otherEnd.reversed->tolerance)
        line += " +/- %" + DecimalText(*otherEnd.reversed->tolerance);
    return line + " (" + StandardReadingsText(otherEnd, OhmsTextBy(forward.ohms, rule)) + ")";
}

Doubt DoubtOf(std::span<const CandidateReading> readings) {
    Doubt doubt;
    for (const CandidateReading& reading : readings) {
        // front() is reached only inside the loop, so an empty span gives no doubt.
        if (reading.reversed != readings.front().reversed)
            continue;
        doubt.resistance = doubt.resistance || reading.value.ohms != readings.front().value.ohms;
        // Optionals are compared here, so a reading with a tolerance differs from one without.
        doubt.tolerance = doubt.tolerance || reading.value.tolerance != readings.front().value.tolerance;
    }
    return doubt;
}

} // namespace core
