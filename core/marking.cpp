/*
 * Turns a resistance, band count, tolerance and temperature coefficient into a colour marking, or
 * into a Turkish reason why it cannot be written. WriteMarking checks tolerance, coefficient and
 * value in that order before it builds the bands, the words and the result line. A refused value
 * may bring advice on other band counts and near series values, and LinesOf parts that advice from
 * the reason at the first sentence end. Series questions go to the E-series functions, also when
 * StepInSeries moves a value up or down within a span.
 */
#include "core/marking.h"

#include "core/bandcounts.h"
#include "core/candidates.h"
#include "core/resistance.h"
#include "core/resultline.h"
#include "core/text.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

// Four bands mark the two-digit series (E6 to E24 and 1 % or 2 % parts of them); five and six the
// three-digit precision series, whose makers mark 2 % and finer. 0.05 % takes GRİ, the colour older
// parts carry, though TURUNCU reads the same.
constexpr std::array<ToleranceBand, 4> FourBandTolerances{{
    {Decimal{1, 1}, BandColour::Silver},
    {Decimal{5, 0}, BandColour::Gold},
    {Decimal{2, 0}, BandColour::Red},
    {Decimal{1, 0}, BandColour::Brown},
}};
// A refusal in WriteMarking lists the tolerances in this order. Percentages must be written
// normalised (5 x 10^-1, not 50 x 10^-2), because they are found by comparing members.
constexpr std::array<ToleranceBand, 7> PrecisionTolerances{{
    {Decimal{2, 0}, BandColour::Red},
    {Decimal{1, 0}, BandColour::Brown},
    {Decimal{5, -1}, BandColour::Green},
    {Decimal{25, -2}, BandColour::Blue},
    {Decimal{1, -1}, BandColour::Violet},
    {Decimal{5, -2}, BandColour::Grey},
    {Decimal{2, -2}, BandColour::Yellow},
}};
// The refusal text in WriteMarking repeats these numbers by hand; a change here needs one there.
constexpr std::array<CoefficientBand, 9> Coefficients{{
    {250, BandColour::Black},
    {100, BandColour::Brown},
    {50, BandColour::Red},
    {25, BandColour::Yellow},
    {20, BandColour::Green},
    {15, BandColour::Orange},
    {10, BandColour::Blue},
    {5, BandColour::Violet},
    {1, BandColour::Grey},
}};

// The digits a count's code carries, and the powers of ten of its multiplier band, pink to white.
int digitsOf(int count) {
    // Every count but 4 gets three digits, so the count has to be checked before the result means
    // anything.
    return count == 4 ? 2 : 3;
}
constexpr int LowestPower = -3, HighestPower = 9;

// The Turkish locative after a series name, as its number is read out: "E24'te", "E96'da", "E192'de".
std::string_view locative(Series series) {
    // With no default label, the compiler can warn about a series added to the enum but not here.
    switch (series) {
    case Series::E3:
    case Series::E24:
        return "'te";
    case Series::E6:
    case Series::E96:
        return "'da";
    case Series::E12:
    case Series::E48:
    case Series::E192:
        break;
    }
    return "'de";
}

// Why `count` bands cannot write `ohms` exactly, in the panel's words; none when they can.
std::optional<std::string> unwritable(Decimal ohms, int count) {
    // Zero goes first: it has no leading digit from which to work out a multiplier.
    if (ohms.digits == 0)
        return "sıfır ohm tek bir SİYAH bantla işaretlenir.";
    const int significant = SignificantDigits(ohms);
    if (significant > digitsOf(count))
        return std::to_string(significant) + " anlamlı rakam gerekir.";
    // The multiplier's power once the digit bands are filled: 4700 has leading place 3, so four
    // bands write 47 x 10^2 and five write 470 x 10^1.
    const int power = LeadingPlace(ohms) - (digitsOf(count) - 1);
    if (power < LowestPower || power > HighestPower)
        return "çarpan PEMBE (10^-3) ile BEYAZ (10^9) arasında olmalı.";
    return std::nullopt;
}

// The other counts that write the value: " 5 ya da 6 bantta yazılır."; empty when none does.
std::string otherCounts(Decimal ohms, int count) {
    // Five and six bands carry the same digits and so write the same values. At most two counts
    // can be listed, and front and back below name them all. For 475 ohms at four bands they are 5
    // and 6; for 0.01 ohm at five bands only 4 is left.
    std::vector<int> writers;
    for (const int other : {4, 5, 6})
        if (other != count && !unwritable(ohms, other))
            writers.push_back(other);
    if (writers.empty())
        return {};
    std::string text(" ");
    text += std::to_string(writers.front());
    if (writers.size() > 1)
        text.append(" ya da ").append(std::to_string(writers.back()));
    return text.append(" bantta yazılır.");
}

// The nearest values a count can write, in the series of the tolerance where its values have few
// enough digits, else in E24: " En yakın E24: 4.7 KOhm, 5.1 KOhm".
std::string nearestWritable(Decimal ohms, int count, Decimal percent) {
    Series series = SeriesOfMarking(percent).value_or(Series::E24);
    // Series after E24 have three-digit values that two digit bands could not show. The comparison
    // relies on the order of the enum.
    if (count == 4 && series > Series::E24)
        series = Series::E24;
    const Neighbours near = NearestInSeries(ohms, series);
    return " En yakın " + std::string(SeriesName(series)) + ": " + OhmsText(near.below) + ", " +
           OhmsText(near.above);
}

} // namespace

// The spans point at constants that last as long as the program, so callers may keep them. An
// empty span is the sign of a band count that does not exist.
std::span<const ToleranceBand> TolerancesFor(int count) {
    if (count == 4)
        return FourBandTolerances;
    if (count == 5 || count == 6)
        return PrecisionTolerances;
    return {};
}

Decimal DefaultTolerance(int count) {
    return count == 4 ? Decimal{5, 0} : Decimal{1, 0};
}

std::span<const CoefficientBand> TemperatureCoefficients() {
    return Coefficients;
}

std::string ToleranceText(Decimal percent) {
    return "+/- %" + DecimalText(percent);
}

Reading<Decimal> ReadTolerance(std::string_view text) {
    // Only the number loses the percent sign; the refusals quote the text as it was given.
    const std::string_view number = text.starts_with('%') ? text.substr(1) : text;
    std::uint64_t digits = 0;
    int places = 0, figures = 0;
    bool mark = false;
    for (const char c : number) {
        // One full stop or comma is taken as the decimal mark. A second one falls through to the
        // digit test and is refused.
        if ((c == '.' || c == ',') && !mark) {
            mark = true;
            continue;
        }
        // Leading zeros count towards the limit too, which keeps the number well within 64 bits.
        if (!IsDigit(c) || ++figures > MaxValueDigits)
            return {std::nullopt, "Tolerans okunamadı: " + Quoted(text) + "."};
        digits = digits * 10 + std::uint64_t(c - '0');
        places += mark ? 1 : 0;
    }
    // Catches the empty text, "%" and a mark alone, which the loop lets through.
    if (figures == 0)
        return {std::nullopt, "Tolerans okunamadı: " + Quoted(text) + "."};
    // "0,05" gives digits 5 and places 2, so 5 x 10^-2. "5.0" is normalised to 5 x 10^0 and so
    // matches the table entry for 5 %.
    return {MakeDecimal(digits, -places), {}};
}

Reading<Marking> WriteMarking(Decimal ohms, int count, Decimal percent, int ppm) {
    auto refuse = [](std::string reason) { return Reading<Marking>{std::nullopt, std::move(reason)}; };
    const std::span<const ToleranceBand> tolerances = TolerancesFor(count);
    if (tolerances.empty())
        return refuse("Bant sayısı 4, 5 ya da 6 olmalı.");
    // Exact equality is enough here, since equal normalised decimals have equal members.
    const auto tolerance = std::ranges::find(tolerances, percent, &ToleranceBand::percent);
    if (tolerance == tolerances.end()) {
        std::string offered;
        for (const ToleranceBand& band : tolerances)
            offered.append(offered.empty() ? "%" : ", %").append(DecimalText(band.percent));
        std::string reason("%");
        reason.append(DecimalText(percent)).append(" toleransı ").append(std::to_string(count));
        return refuse(reason.append(" bantta yazılamaz; ")
                          .append(std::to_string(count))
                          .append(" bantta: ")
                          .append(offered)
                          .append("."));
    }
    // Looked up for any count but required only for six. With four or five bands the iterator may
    // be the end, so it must not be read there.
    const auto coefficient = std::ranges::find(Coefficients, ppm, &CoefficientBand::ppm);
    if (count == 6 && coefficient == Coefficients.end())
        return refuse(
            std::to_string(ppm) +
            " ppm/K bir sıcaklık katsayısı değil: 250, 100, 50, 25, 20, 15, 10, 5 ya da 1 ppm/K olmalı.");

    if (const std::optional<std::string> why = unwritable(ohms, count)) {
        std::string reason = DecimalText(ohms) + " Ohm " + std::to_string(count) +
                             " bantta yazılamaz: " + *why + otherCounts(ohms, count);
        // Near values help only when there are too many digits. The condition also keeps zero,
        // which has no digits and no decade, away from NearestInSeries.
        if (SignificantDigits(ohms) > digitsOf(count))
            reason += nearestWritable(ohms, count, percent);
        return refuse(reason);
    }

    // The digits and the multiplier are those of the four- or five-band code without its tolerance.
    const Reading<std::vector<BandColour>> digitBands = BandsForValue(ohms, count == 4 ? 4 : 5);
    if (!digitBands.value)
        return refuse(digitBands.refusal);
    Marking marking;
    marking.count = count;
    // The order of the bands is their reading order: digits, multiplier, tolerance, and for six
    // bands the coefficient last.
    marking.bands = *digitBands.value;
    marking.bands.push_back(tolerance->colour);
    marking.value = {ohms, percent, std::nullopt};
    marking.words = "Tolerans: " + ToleranceText(percent);
    std::string coefficientLine;
    if (count == 6) {
        marking.bands.push_back(coefficient->colour);
        marking.value.temperatureCoefficient = ppm;
        marking.words += ", sıcaklık katsayısı: " + std::to_string(ppm) + " ppm/K";
        coefficientLine = "SICAKLIK KATSAYISI: " + std::to_string(ppm) + " ppm/K";
    }
    // A tolerance that belongs to no series leaves the claim empty.
    if (const std::optional<Series> series = SeriesOfMarking(percent))
        marking.seriesClaim = SeriesClaim(ohms, *series);
    std::vector<std::string_view> names;
    for (const BandColour colour : marking.bands)
        names.push_back(BandColourName(colour));
    // For four and five bands the coefficient line is passed empty.
    marking.line =
        ResultLine(ResistanceText(DecimalText(ohms)), ToleranceText(percent), coefficientLine, names);
    return {marking, {}};
}

std::string SeriesClaim(Decimal ohms, Series series) {
    const std::vector<Series> found = SeriesOf(ohms);
    const std::string name(SeriesName(series));
    // A member of the series is only confirmed. For others the neighbours are named: 5000 ohms in
    // E24 gives 4.7 KOhm and 5.1 KOhm.
    if (std::ranges::find(found, series) != found.end())
        return name + " değeri";
    const Neighbours near = NearestInSeries(ohms, series);
    return name + std::string(locative(series)) + " değil; en yakın: " + OhmsText(near.below) + ", " +
           OhmsText(near.above);
}

std::optional<Series> SeriesOfMarking(Decimal percent) {
    return SeriesForTolerance(percent);
}

std::optional<Decimal> StepInSeries(Decimal ohms, Series series, bool up, ValueSpan span) {
    // Zero lies in no decade, so there is nothing to step from.
    if (ohms.digits == 0)
        return std::nullopt;
    const Neighbours near = NearestInSeries(ohms, series);
    // A value outside the series moves to the next entry in the chosen direction: from 5000 ohms
    // in E24, up gives 5100 and down 4700.
    const Decimal next = up ? near.above : near.below;
    // A step past the span gives nothing and is not cut to the limit, which need not be a value of
    // the series.
    if (Compare(next, span.lowest) < 0 || Compare(next, span.highest) > 0)
        return std::nullopt;
    return next;
}

MarkingLines LinesOf(const Reading<Marking>& marking) {
    if (marking.value)
        return {marking.value->words, marking.value->seriesClaim};
    // The reason is one sentence; what can write the value follows it.
    const std::size_t end = marking.refusal.find(". ");
    // A full stop inside a number such as "4.75" has a digit after it, not a blank, so it does not
    // end the sentence.
    if (end == std::string::npos)
        return {marking.refusal, {}};
    // The first part keeps its full stop; the second starts after the blank.
    return {marking.refusal.substr(0, end + 1), marking.refusal.substr(end + 2)};
}

ValueSpan WritableSpan(int count) {
    const int digits = digitsOf(count);
    std::uint64_t largest = 0;
    for (int i = 0; i < digits; ++i)
        largest = largest * 10 + 9;
    // The smallest digits are 10 or 100, a one followed by digits - 1 zeros: four bands reach down
    // to 10 x 10^-3 = 0.01 ohm, five to 100 x 10^-3 = 0.1 ohm. The largest are all nines, 99 x
    // 10^9 and 999 x 10^9.
    return {MakeDecimal(1, LowestPower + digits - 1), MakeDecimal(largest, HighestPower)};
}

} // namespace core
