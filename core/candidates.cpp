#include "core/candidates.h"

#include <algorithm>
#include <array>
#include <string>

namespace core {
namespace {

// Every choice of one candidate per band, as the candidates' positions, the first-named colours first
// and band 1 changing slowest: {0,0,0}, {0,0,1}, {0,1,0}, ...
std::vector<std::vector<std::size_t>> choices(std::span<const std::vector<BandColour>> bands) {
    std::vector<std::vector<std::size_t>> all{{}};
    for (const std::vector<BandColour>& band : bands) {
        std::vector<std::vector<std::size_t>> longer;
        for (const std::vector<std::size_t>& choice : all)
            for (std::size_t at = 0; at < band.size(); ++at) {
                longer.push_back(choice);
                longer.back().push_back(at);
            }
        all = std::move(longer);
    }
    return all;
}

// 1 Ohm, 100 MOhm and 0.1 %: the bounds of a common part.
constexpr Decimal OneOhm{1, 0};
constexpr Decimal HundredMegohms{1, 8};
constexpr Decimal FinestCommonTolerance{1, -1};

CandidateReading ranked(std::vector<BandColour> colours, bool reversed, const MarkedValue& value) {
    CandidateReading reading;
    reading.colours = std::move(colours);
    reading.reversed = reversed;
    reading.value = value;
    const std::vector<Series> found = SeriesOf(value.ohms);
    const std::optional<Series> implied =
        value.tolerance ? SeriesForTolerance(*value.tolerance) : std::nullopt;
    if (implied && std::ranges::find(found, *implied) != found.end())
        reading.series = implied;
    else if (!found.empty())
        reading.series = found.front();
    reading.blackFirstBand = BlackFirstBand(reading.colours);
    reading.rareValue = Compare(value.ohms, OneOhm) < 0 || Compare(value.ohms, HundredMegohms) >= 0;
    reading.rareTolerance = value.tolerance && Compare(*value.tolerance, FinestCommonTolerance) < 0;
    reading.standardValue = StandardValue(value);
    return reading;
}

// The steps of the rule that a reading misses, as one key: the smaller the more plausible.
std::array<bool, 4> rankOf(const CandidateReading& reading) {
    return {reading.blackFirstBand, reading.rareValue || reading.rareTolerance, !reading.standardValue,
            reading.reversed};
}

} // namespace

std::optional<Series> SeriesForTolerance(Decimal tolerance) {
    static constexpr std::pair<Decimal, Series> Makers[] = {
        {Decimal{2, 1}, Series::E6},  {Decimal{1, 1}, Series::E12}, {Decimal{5, 0}, Series::E24},
        {Decimal{2, 0}, Series::E48}, {Decimal{1, 0}, Series::E96},
    };
    for (const auto& [percent, series] : Makers)
        if (percent == tolerance)
            return series;
    if (tolerance.digits != 0 && Compare(tolerance, Decimal{5, -1}) <= 0)
        return Series::E192;
    return std::nullopt;
}

bool StandardValue(const MarkedValue& value) {
    const std::vector<Series> found = SeriesOf(value.ohms);
    const std::optional<Series> implied =
        value.tolerance ? SeriesForTolerance(*value.tolerance) : std::nullopt;
    return std::ranges::find(found, Series::E24) != found.end() ||
           (implied && std::ranges::find(found, *implied) != found.end());
}

Reading<std::vector<CandidateReading>> RankReadings(std::span<const std::vector<BandColour>> bands) {
    using Refused = Reading<std::vector<CandidateReading>>;
    if (bands.size() < 3 || bands.size() > std::size_t(MaxBands))
        return Refused{std::nullopt,
                       "Adaylı okuma 3 ile " + std::to_string(MaxBands) + " bant arasında yapılır."};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (bands[i].empty())
            return Refused{std::nullopt, std::to_string(i + 1) + ". bantta renk yok."};
        if (bands[i].size() > std::size_t(MaxCandidates))
            return Refused{std::nullopt, std::to_string(i + 1) + ". bantta en çok " +
                                             std::to_string(MaxCandidates) + " aday olabilir."};
    }

    // The readings are built in the order of the last two steps of the rule: from the left before from
    // the other end, each in the candidates' order; a stable sort by the first steps keeps it.
    const std::vector<std::vector<std::size_t>> all = choices(bands);
    std::vector<CandidateReading> readings;
    std::string firstRefusal;
    for (const std::vector<std::size_t>& choice : all) {
        std::vector<BandColour> colours;
        for (std::size_t i = 0; i < bands.size(); ++i)
            colours.push_back(bands[i][choice[i]]);
        const Reading<MarkedValue> forward = ReadBands(colours);
        if (forward.value)
            readings.push_back(ranked(std::move(colours), false, *forward.value));
        else if (firstRefusal.empty())
            firstRefusal = forward.refusal;
    }
    // From the other end as the companion's other-end reading has it: 4 to 6 bands, and no reading
    // that starts with black, which no standard marking does. A reading whose colours, as read, are
    // those of a reading from the left is the same reading and is not listed twice.
    const std::size_t fromTheLeft = readings.size();
    for (const std::vector<std::size_t>& choice : all) {
        std::vector<BandColour> colours;
        for (std::size_t i = bands.size(); i-- > 0;)
            colours.push_back(bands[i][choice[i]]);
        const std::optional<MarkedValue> reversed =
            ReadFromTheOtherEnd(std::vector(colours.rbegin(), colours.rend())).reversed;
        const auto same = [&](const CandidateReading& r) { return r.colours == colours; };
        if (reversed && std::none_of(readings.begin(), readings.begin() + std::ptrdiff_t(fromTheLeft), same))
            readings.push_back(ranked(std::move(colours), true, *reversed));
    }
    if (readings.empty())
        return Refused{std::nullopt,
                       "Adayların hiçbiri iki uçtan da geçerli bir renk kodu vermiyor; ilk adaylarla " +
                           firstRefusal};
    std::ranges::stable_sort(readings, {}, rankOf);
    return {std::move(readings), {}};
}

} // namespace core
