#include "core/candidates.h"

#include <algorithm>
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

CandidateReading ranked(std::vector<BandColour> colours, bool reversed, const MarkedValue& value) {
    CandidateReading reading{std::move(colours), reversed, value, std::nullopt, Plausibility::InNoSeries};
    const std::vector<Series> found = SeriesOf(value.ohms);
    const std::optional<Series> implied =
        value.tolerance ? SeriesForTolerance(*value.tolerance) : std::nullopt;
    if (implied && std::ranges::find(found, *implied) != found.end()) {
        reading.series = implied;
        reading.plausibility = Plausibility::InImpliedSeries;
    } else if (!found.empty()) {
        reading.series = found.front();
        reading.plausibility = Plausibility::InOtherSeries;
    }
    return reading;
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

    // The readings are listed first by rank (in the series the tolerance implies, in another series,
    // in none); within a rank, the readings from the left before those from the other end; within a
    // direction, by the candidates' positions in the order the user named them, compared from band 1
    // on, so the reading of every first-named colour comes first. The readings are built in that
    // order of direction and positions, and a stable sort by rank keeps it.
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
    std::ranges::stable_sort(readings, {}, &CandidateReading::plausibility);
    return {std::move(readings), {}};
}

} // namespace core
