// Whole markings written from a value, without any window: the rows are written out by hand from the
// colour code (digits black 0 to white 9; multipliers pink 10^-3, silver 10^-2, gold 10^-1, black 1 to
// white 10^9; tolerances and coefficients as the code table gives them), not computed, so that they
// check the writer against the code itself.

#include "core/marking.h"
#include "core/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;

namespace {

// Goes through the same reader as user input. A text it can't read is recorded as a failure but
// doesn't stop the test: zero is returned instead, so any later mismatch for that row follows from
// this first failure.
Decimal ohms(std::string_view text) {
    const Reading<Decimal> value = ReadValueText(text);
    EXPECT_TRUE(value.value) << text;
    return value.value.value_or(Decimal{});
}

// Joins the names with single blanks and none at either end, because the expected strings are
// compared character for character.
std::string names(const std::vector<BandColour>& bands) {
    std::string text;
    for (const BandColour colour : bands)
        text.append(text.empty() ? "" : " ").append(BandColourName(colour));
    return text;
}

// One call of WriteMarking and its outcome. The value and tolerance are kept as text and parsed in
// the loop, so a row reads as a user would type it.
struct Row {
    const char* value;
    int count;
    const char* tolerance;
    // Passed for every band count, but it shows in the colours only with six bands; the 100 in the
    // four- and five-band rows leaves no trace in what is expected.
    int ppm;
    const char* expected; // the colours, or "refused: " and the reason
};

// clang-format off
const Row Rows[] = {
    {"4k7",   6, "1",    50,  "SARI MOR SİYAH KAHVERENGİ KAHVERENGİ KIRMIZI"},
    {"4k7",   4, "5",    100, "SARI MOR KIRMIZI ALTIN"},
    {"4k7",   5, "1",    100, "SARI MOR SİYAH KAHVERENGİ KAHVERENGİ"},
    {"220",   4, "1",    100, "KIRMIZI KIRMIZI KAHVERENGİ KAHVERENGİ"},
    {"220",   5, "1",    100, "KIRMIZI KIRMIZI SİYAH SİYAH KAHVERENGİ"},
    {"10",    4, "10",   100, "KAHVERENGİ SİYAH SİYAH GÜMÜŞ"},
    {"1",     4, "5",    100, "KAHVERENGİ SİYAH ALTIN ALTIN"},
    {"4R7",   4, "5",    100, "SARI MOR ALTIN ALTIN"},
    {"0R47",  4, "2",    100, "SARI MOR GÜMÜŞ KIRMIZI"},
    {"0.047", 4, "5",    100, "SARI MOR PEMBE ALTIN"},
    {"0.01",  4, "5",    100, "KAHVERENGİ SİYAH PEMBE ALTIN"},
    {"4R7",   5, "0.5",  100, "SARI MOR SİYAH GÜMÜŞ YEŞİL"},
    {"47.5",  5, "1",    100, "SARI MOR YEŞİL ALTIN KAHVERENGİ"},
    {"0.1",   5, "0.25", 100, "KAHVERENGİ SİYAH SİYAH PEMBE MAVİ"},
    {"1G",    5, "0.1",  100, "KAHVERENGİ SİYAH SİYAH MOR MOR"},
    {"100G",  6, "0.05", 1,   "KAHVERENGİ SİYAH SİYAH BEYAZ GRİ GRİ"},
    {"99G",   4, "1",    100, "BEYAZ BEYAZ BEYAZ KAHVERENGİ"},
    {"7.15k", 6, "0.02", 250, "MOR KAHVERENGİ YEŞİL KAHVERENGİ SARI SİYAH"},
    {"68",    6, "2",    15,  "MAVİ GRİ SİYAH ALTIN KIRMIZI TURUNCU"},
    {"1M",    6, "1",    25,  "KAHVERENGİ SİYAH SİYAH SARI KAHVERENGİ SARI"},
    {"1M",    6, "1",    20,  "KAHVERENGİ SİYAH SİYAH SARI KAHVERENGİ YEŞİL"},
    {"1M",    6, "1",    10,  "KAHVERENGİ SİYAH SİYAH SARI KAHVERENGİ MAVİ"},
    {"1M",    6, "1",    5,   "KAHVERENGİ SİYAH SİYAH SARI KAHVERENGİ MOR"},
    {"8.2k",  4, "5",    100, "GRİ KIRMIZI KIRMIZI ALTIN"},
    {"4705",  4, "5",    100, "refused: 4705 Ohm 4 bantta yazılamaz: 4 anlamlı rakam gerekir. En yakın E24: 4.7 KOhm, 5.1 KOhm"},
    {"4750",  4, "5",    100, "refused: 4750 Ohm 4 bantta yazılamaz: 3 anlamlı rakam gerekir. 5 ya da 6 bantta yazılır. En yakın E24: 4.7 KOhm, 5.1 KOhm"},
    {"4750",  4, "1",    100, "refused: 4750 Ohm 4 bantta yazılamaz: 3 anlamlı rakam gerekir. 5 ya da 6 bantta yazılır. En yakın E24: 4.7 KOhm, 5.1 KOhm"},
    {"47051", 5, "1",    100, "refused: 47051 Ohm 5 bantta yazılamaz: 5 anlamlı rakam gerekir. En yakın E96: 46.4 KOhm, 47.5 KOhm"},
    {"4.705", 6, "0.1",  100, "refused: 4.705 Ohm 6 bantta yazılamaz: 4 anlamlı rakam gerekir. En yakın E192: 4.7 Ohm, 4.75 Ohm"},
    {"0",     4, "5",    100, "refused: 0 Ohm 4 bantta yazılamaz: sıfır ohm tek bir SİYAH bantla işaretlenir."},
    {"0",     5, "1",    100, "refused: 0 Ohm 5 bantta yazılamaz: sıfır ohm tek bir SİYAH bantla işaretlenir."},
    {"0.01",  5, "1",    100, "refused: 0.01 Ohm 5 bantta yazılamaz: çarpan PEMBE (10^-3) ile BEYAZ (10^9) arasında olmalı. 4 bantta yazılır."},
    {"0.001", 4, "5",    100, "refused: 0.001 Ohm 4 bantta yazılamaz: çarpan PEMBE (10^-3) ile BEYAZ (10^9) arasında olmalı."},
    {"100G",  4, "5",    100, "refused: 100000000000 Ohm 4 bantta yazılamaz: çarpan PEMBE (10^-3) ile BEYAZ (10^9) arasında olmalı. 5 ya da 6 bantta yazılır."},
    {"1000G", 6, "1",    100, "refused: 1000000000000 Ohm 6 bantta yazılamaz: çarpan PEMBE (10^-3) ile BEYAZ (10^9) arasında olmalı."},
    {"1k",    5, "5",    100, "refused: %5 toleransı 5 bantta yazılamaz; 5 bantta: %2, %1, %0.5, %0.25, %0.1, %0.05, %0.02."},
    {"1k",    4, "0.5",  100, "refused: %0.5 toleransı 4 bantta yazılamaz; 4 bantta: %10, %5, %2, %1."},
    {"1k",    6, "1",    7,   "refused: 7 ppm/K bir sıcaklık katsayısı değil: 250, 100, 50, 25, 20, 15, 10, 5 ya da 1 ppm/K olmalı."},
    {"1k",    3, "5",    100, "refused: Bant sayısı 4, 5 ya da 6 olmalı."},
};
// clang-format on

TEST(WriteMarking, WritesEachRowAsTheColourCodeGivesIt) {
    for (const Row& row : Rows) {
        const Reading<Decimal> tolerance = ReadTolerance(row.tolerance);
        // The tolerance must parse even in rows that expect a refusal: "5" is a readable
        // tolerance, and it is WriteMarking that refuses it for five bands. Stopping here also
        // keeps the dereference below from touching an empty optional.
        ASSERT_TRUE(tolerance.value) << row.tolerance;
        // For 4k7 in six bands the digits are 470 and the multiplier 10^1, giving SARI MOR SİYAH
        // KAHVERENGİ; 1 % then adds KAHVERENGİ and 50 ppm/K adds KIRMIZI.
        const Reading<Marking> marking = WriteMarking(ohms(row.value), row.count, *tolerance.value, row.ppm);
        // Folding both outcomes into one string lets a single comparison check them, and a row
        // refused unexpectedly prints its reason.
        const std::string written =
            marking.value ? names(marking.value->bands) : "refused: " + marking.refusal;
        EXPECT_EQ(written, row.expected) << row.value << " in " << row.count << " bands";
    }
}

// Every marking written reads back, through the reader of bands, as the value, tolerance and
// coefficient it was written for: over every E192 value from 0.1 ohm to 1 gigaohm, every count and
// every tolerance and coefficient it offers.
TEST(WriteMarking, ReadsBackAsWrittenOverTheWholeSeries) {
    int written = 0;
    // Series entries are three-digit integers, hence the decade - 2 below: entry 100 at decade -1
    // is 100 x 10^-3 = 0.1 ohm, and entry 100 at decade 9 is 100 x 10^7 = 1 gigaohm.
    for (int decade = -1; decade <= 9; ++decade)
        for (const int entry : SeriesValues(Series::E192)) {
            const Decimal value = MakeDecimal(std::uint64_t(entry), decade - 2);
            for (const int count : {4, 5, 6})
                for (const ToleranceBand& tolerance : TolerancesFor(count))
                    for (const CoefficientBand& coefficient : TemperatureCoefficients()) {
                        const Reading<Marking> marking =
                            WriteMarking(value, count, tolerance.percent, coefficient.ppm);
                        if (!marking.value) {
                            // The one refusal allowed: four bands carry two digits, so 101 can't
                            // be written while 100 and 110 can. Five and six bands must take every
                            // value of the series.
                            EXPECT_TRUE(count == 4 && SignificantDigits(value) == 3) << marking.refusal;
                            // This skips the break at the end of the loop, so a refused four-band
                            // value is tried again with each coefficient and must be refused each
                            // time.
                            continue;
                        }
                        ++written;
                        const Reading<MarkedValue> read = ReadBands(marking.value->bands);
                        ASSERT_TRUE(read.value) << read.refusal;
                        // Exact equality works because equal decimals have one normalised form:
                        // 100 x 10^-3 and 1 x 10^-1 compare equal.
                        EXPECT_EQ(read.value->ohms, value);
                        EXPECT_EQ(read.value->tolerance, tolerance.percent);
                        // A coefficient is handed to the writer for every count, but below six
                        // bands no band holds it, so the reader must report none.
                        EXPECT_EQ(read.value->temperatureCoefficient,
                                  count == 6 ? std::optional<int>(coefficient.ppm) : std::nullopt);
                        if (count != 6)
                            break; // the coefficient plays no part below six bands
                    }
        }
    // Guards against a loop that passes by writing almost nothing. Five bands give 11 decades x
    // 192 values x 7 tolerances = 14784, and four bands at most 11 x 90 x 4 = 3960, so the bound
    // can't be reached without the six-band markings.
    EXPECT_GT(written, 20000);
}

TEST(WriteMarking, SaysWhatTheMarkingCarriesAndWhetherItIsInTheSeries) {
    // A Decimal is a number and a power of ten: {1, 0} is 1 % here, and {1, 1} further down is 10
    // %.
    const Reading<Marking> six = WriteMarking(ohms("4k7"), 6, Decimal{1, 0}, 50);
    ASSERT_TRUE(six.value);
    EXPECT_EQ(six.value->line, "4.7 KOhm +/- %1, 50 ppm/K: SARI MOR SİYAH KAHVERENGİ KAHVERENGİ KIRMIZI");
    EXPECT_EQ(six.value->words, "Tolerans: +/- %1, sıcaklık katsayısı: 50 ppm/K");
    // The series follows from the tolerance, E96 for 1 %. A value outside it is still written; the
    // claim only says so and names the neighbours.
    EXPECT_EQ(six.value->seriesClaim, "E96'da değil; en yakın: 4.64 KOhm, 4.75 KOhm");
    const Reading<Marking> four = WriteMarking(ohms("1000"), 4, Decimal{1, 1});
    ASSERT_TRUE(four.value);
    // Exactly 1000 stays "1000 Ohm", since this line changes unit only above a thousand. The bands
    // are 10 x 10^2.
    EXPECT_EQ(four.value->line, "1000 Ohm +/- %10: KAHVERENGİ SİYAH KIRMIZI GÜMÜŞ");
    EXPECT_EQ(four.value->words, "Tolerans: +/- %10");
    EXPECT_EQ(four.value->seriesClaim, "E12 değeri");

    // These rows call SeriesClaim with a series of their own, so series that no tolerance above
    // selects are covered too.
    struct Claim {
        const char* value;
        Series series;
        const char* text;
    };
    // The Turkish suffix after the apostrophe follows how the number is spoken, so it differs by
    // series: 'da after 6 and 96, 'de after 12, 48 and 192, 'te after 3 and 24.
    for (const Claim& claim : {
             Claim{"4.75k", Series::E96, "E96 değeri"},
             Claim{"4k7", Series::E24, "E24 değeri"},
             Claim{"4k3", Series::E12, "E12'de değil; en yakın: 3.9 KOhm, 4.7 KOhm"},
             Claim{"4k3", Series::E6, "E6'da değil; en yakın: 3.3 KOhm, 4.7 KOhm"},
             Claim{"4k3", Series::E3, "E3'te değil; en yakın: 2.2 KOhm, 4.7 KOhm"},
             Claim{"4k7", Series::E48, "E48'de değil; en yakın: 4.64 KOhm, 4.87 KOhm"},
             Claim{"4k6", Series::E192, "E192'de değil; en yakın: 4.59 KOhm, 4.64 KOhm"},
             Claim{"4k4", Series::E24, "E24'te değil; en yakın: 4.3 KOhm, 4.7 KOhm"},
         })
        EXPECT_EQ(SeriesClaim(ohms(claim.value), claim.series), claim.text) << claim.value;
}

TEST(WriteMarking, StepsToTheNeighboursInTheSeries) {
    // Wide enough that the span limits none of the steps that use it; only the series decides
    // them.
    const ValueSpan all{ohms("0.001"), ohms("1000G")};
    EXPECT_EQ(StepInSeries(ohms("4k7"), Series::E24, true, all), ohms("5k1"));
    EXPECT_EQ(StepInSeries(ohms("4k7"), Series::E24, false, all), ohms("4k3"));
    EXPECT_EQ(StepInSeries(ohms("4k7"), Series::E96, true, all), ohms("4k75"));
    // Past the last E24 entry of a decade, the step goes on to the first of the next; the line
    // below checks the way back.
    EXPECT_EQ(StepInSeries(ohms("9R1"), Series::E24, true, all), ohms("10"));
    EXPECT_EQ(StepInSeries(ohms("10"), Series::E24, false, all), ohms("9R1"));
    // A value between two entries steps to the nearest one on that side, not to the one beyond it.
    EXPECT_EQ(StepInSeries(ohms("4705"), Series::E24, false, all), ohms("4k7"));
    // Zero lies in no decade, so it has no neighbour to step to.
    EXPECT_EQ(StepInSeries(Decimal{}, Series::E24, true, all), std::nullopt);
    // Not past the span: the colour panel's whole ohms, a count's multipliers.
    EXPECT_EQ(StepInSeries(ohms("10"), Series::E24, false, WholeOhmsSpan), std::nullopt);
    EXPECT_EQ(StepInSeries(Decimal{91, 11}, Series::E24, true, WholeOhmsSpan), std::nullopt);
    // The next E24 value down would be 0.0091 ohm, below what four bands can carry.
    EXPECT_EQ(StepInSeries(ohms("0.01"), Series::E24, false, WritableSpan(4)), std::nullopt);
    // The ends of a span belong to it: stepping down from 0.011 may land exactly on the lowest
    // value.
    EXPECT_EQ(StepInSeries(ohms("0.011"), Series::E24, false, WritableSpan(4)), ohms("0.01"));
    // The limits come from the digit count and the multipliers 10^-3 to 10^9. Two digits reach
    // from 10 x 10^-3 = 0.01 to 99 x 10^9; three digits reach from 100 x 10^-3 = 0.1 to 999 x
    // 10^9.
    EXPECT_EQ(WritableSpan(4).lowest, ohms("0.01"));
    EXPECT_EQ(WritableSpan(4).highest, ohms("99G"));
    EXPECT_EQ(WritableSpan(6).lowest, ohms("0.1"));
    EXPECT_EQ(WritableSpan(5).highest, ohms("999G"));
}

TEST(WriteMarking, GivesThePanelTwoLines) {
    // A refusal is split after its reason: the first line says what is wrong, the second holds the
    // advice on other band counts and nearest values.
    const MarkingLines refused = LinesOf(WriteMarking(ohms("4750"), 4, Decimal{5, 0}));
    EXPECT_EQ(refused.first, "4750 Ohm 4 bantta yazılamaz: 3 anlamlı rakam gerekir.");
    EXPECT_EQ(refused.second, "5 ya da 6 bantta yazılır. En yakın E24: 4.7 KOhm, 5.1 KOhm");
    // A zero has no advice to give, so the second line must be empty.
    const MarkingLines zero = LinesOf(WriteMarking(Decimal{}, 5, Decimal{1, 0}));
    EXPECT_EQ(zero.first, "0 Ohm 5 bantta yazılamaz: sıfır ohm tek bir SİYAH bantla işaretlenir.");
    EXPECT_EQ(zero.second, "");
    // For a written marking the two lines are its words and its series claim; the colours appear
    // in neither.
    const MarkingLines written = LinesOf(WriteMarking(ohms("4.75k"), 5, Decimal{1, 0}));
    EXPECT_EQ(written.first, "Tolerans: +/- %1");
    EXPECT_EQ(written.second, "E96 değeri");
}

TEST(WriteMarking, ReadsTolerancesAsUsersWriteThem) {
    // The percent sign may lead or be absent, and a comma counts as the decimal mark. Expected
    // values are in normalised form, so "10" is {1, 1} and not {10, 0}.
    for (const auto& [text, expected] : {std::pair{"1", Decimal{1, 0}}, std::pair{"%1", Decimal{1, 0}},
                                         std::pair{"0.5", Decimal{5, -1}}, std::pair{"0,25", Decimal{25, -2}},
                                         std::pair{"%0.05", Decimal{5, -2}}, std::pair{"10", Decimal{1, 1}}})
        EXPECT_EQ(ReadTolerance(text).value, expected) << text;
    // A percent sign after the number is refused although one before it is read, and so are signs,
    // words and exponents. The refusal must quote the text as given.
    for (const char* text : {"", "%", "1%", "1.2.3", "-1", "bir", "1e2"})
        EXPECT_EQ(ReadTolerance(text).refusal, "Tolerans okunamadı: " + Quoted(text) + ".") << text;
}

} // namespace
