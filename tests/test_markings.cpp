// The markings a resistor carries, without any window: exact values and how they are written, colour
// names, bands of every count read both ways and written from a value, the E-series and SMD codes.
// The rows include the faults users meet elsewhere: codes under 10 ohms, values that need five bands,
// unknown SMD letters, parts that read from both ends, the irregular values of the series.

#include "core/core.h"
#include "core/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

using namespace core;

namespace {

// Splits the text at single blanks and looks each piece up with ReadColourName, so the tables
// below can write a resistor as its colour names from left to right. An empty text gives no bands;
// two blanks in a row would give an empty name, which is refused.
std::vector<BandColour> colours(std::string_view names) {
    std::vector<BandColour> bands;
    while (!names.empty()) {
        // Without a further blank, find gives npos and substr takes the whole rest, so the last
        // name needs no case of its own here.
        const std::size_t blank = names.find(' ');
        const Reading<BandColour> colour = ReadColourName(names.substr(0, blank));
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one. A mistyped name in a table therefore fails the test but goes
        // on, with black holding its place so that the later bands keep their positions.
        EXPECT_TRUE(colour.value) << colour.refusal;
        bands.push_back(colour.value.value_or(BandColour::Black));
        // The npos case ends the loop: npos + 1 wraps round to 0, and substr(0) would hand back
        // the same last name for ever.
        names = blank == std::string_view::npos ? "" : names.substr(blank + 1);
    }
    return bands;
}

// The way back from `colours`: the chart's names joined by one blank, with none at the end. It
// serves as the `show` function for the codes of BandsForValue and as the failure text of the
// round trip.
std::string names(const std::vector<BandColour>& bands) {
    std::string text;
    for (const BandColour colour : bands)
        text.append(text.empty() ? "" : " ").append(BandColourName(colour));
    return text;
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// A reading as one text: the value's text, or "refused: " and the reason.
template <typename T, typename Show> std::string shown(const Reading<T>& reading, Show show) {
    // `show` runs just where there is a value, so a refusal is never dereferenced. Both outcomes
    // become one string, which lets accepted and refused inputs share a table and makes an
    // unexpected refusal show its reason in the failure.
    return reading.value ? show(*reading.value) : "refused: " + reading.refusal;
}

// MakeDecimal takes digits and a power of ten: (47, -1) is 47 x 10^-1 = 4.7. Zeros at the end of a
// fraction go, so (1010, -2) is "10.1" and not "10.10", while a positive power is written out,
// (47, 2) as "4700". Zero is "0" whatever its power.
TEST(DecimalText, IsTheShortestExactDecimalWithAFullStop) {
    const std::vector<std::pair<Decimal, std::string>> rows = {
        {MakeDecimal(47, -1), "4.7"},   {MakeDecimal(1010, -2), "10.1"}, {MakeDecimal(1, -1), "0.1"},
        {MakeDecimal(715, -2), "7.15"}, {MakeDecimal(47, 2), "4700"},    {MakeDecimal(5, -3), "0.005"},
        {MakeDecimal(0, 5), "0"},       {MakeDecimal(4700, 0), "4700"},
    };
    for (const auto& [value, text] : rows)
        EXPECT_EQ(DecimalText(value), text);
    // The round trip of BandsForValue further down rests on this: it compares two values that were
    // built from different digits and powers.
    EXPECT_EQ(MakeDecimal(4700, 0), MakeDecimal(47, 2)) << "normalised, so equal values compare equal";
}

TEST(OhmsText, ChoosesTheUnitAtAThousandAndAbove) {
    const std::vector<std::pair<Decimal, std::string>> rows = {
        {MakeDecimal(999, 0), "999 Ohm"},         {MakeDecimal(1, 3), "1 KOhm"},
        {MakeDecimal(9999, -1), "999.9 Ohm"},     {MakeDecimal(47, 2), "4.7 KOhm"},
        {MakeDecimal(999999, 0), "999.999 KOhm"}, {MakeDecimal(1, 6), "1 MOhm"},
        {MakeDecimal(22, 5), "2.2 MOhm"},         {MakeDecimal(1, 9), "1 GOhm"},
        {MakeDecimal(99, 9), "99 GOhm"},          {MakeDecimal(1, 12), "1000 GOhm"},
        {MakeDecimal(1, -2), "0.01 Ohm"},         {Decimal{}, "0 Ohm"},
    };
    for (const auto& [value, text] : rows)
        EXPECT_EQ(OhmsText(value), text);
}

TEST(ReadValueText, ReadsValuesAsPeopleWriteThem) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"4700", "4.7 KOhm"},
        {"4k7", "4.7 KOhm"},
        {"4.7k", "4.7 KOhm"},
        {"4,7k", "4.7 KOhm"},
        {"4K7", "4.7 KOhm"},
        {"2M2", "2.2 MOhm"},
        {"4R7", "4.7 Ohm"},
        {"0R1", "0.1 Ohm"},
        {"R47", "0.47 Ohm"},
        {"47R", "47 Ohm"},
        {"1G", "1 GOhm"},
        {"4.7kohm", "4.7 KOhm"},
        {"4.7 kOhm", "4.7 KOhm"},
        {"4700Ω", "4.7 KOhm"},
        {"4700 OHM", "4.7 KOhm"},
        {"7.15k", "7.15 KOhm"},
        {"10.1k", "10.1 KOhm"},
        {"0", "0 Ohm"},
        {"007", "7 Ohm"},
        {"0.000001", "0.000001 Ohm"},
        {"123456789012345", "123456.789012345 GOhm"},
        {"", "refused: Değer boş."},
        {"-4k7", "refused: Değer negatif olamaz."},
        {"4.7m", "refused: 'm' belirsiz: mega için M yazın."},
        {"4.7x", "refused: Değerde beklenmeyen karakter: 'x'."},
        {"4.7kΩΩ", "refused: Değerde beklenmeyen karakter: 'Ω'."},
        {"4k7k", "refused: Değerde beklenmeyen karakter: 'k'."},
        {"4.", "refused: Ondalık işaretinden sonra rakam yok."},
        {"k", "refused: Değerde sayı yok: 'k'."},
        {"ohm", "refused: Değerde sayı yok: 'ohm'."},
        {"1234567890123456", "refused: Değer en çok 15 anlamlı rakamla yazılabilir."},
        // A value read without the "0" before its mark must read again as it is written back.
        {"0." + std::string(38, '0') + "4", "0." + std::string(38, '0') + "4 Ohm"},
        {std::string(".").append(38, '0') + "4", "0." + std::string(38, '0') + "4 Ohm"},
        {std::string(".").append(39, '0') + "4",
         "refused: Değer en çok 40 rakamla yazılabilir (baştaki ve sondaki sıfırlar dahil)."},
        {std::string("1").append(300, '0'),
         "refused: Değer en çok 40 rakamla yazılabilir (baştaki ve sondaki sıfırlar dahil)."},
        {"4\x1b", "refused: Değerde beklenmeyen karakter: '\\x1b'."},
        {"\n", "refused: Değerde sayı yok: '\\n'."},
    };
    for (const auto& [text, expected] : rows)
        EXPECT_EQ(shown(ReadValueText(text), OhmsText), expected) << text;
}

// A refusal quotes what it was given on one line that a terminal shows as text: no control character
// or invalid byte reaches it raw, and a long text is cut with a mark.
TEST(Quoted, EscapesWhatATerminalWouldActOnAndCutsLongTexts) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"SARI", "'SARI'"},
        {"Sarı GÜMÜŞ", "'Sarı GÜMÜŞ'"},
        {"SARI\nMOR", "'SARI\\nMOR'"},
        {"\t\r", "'\\t\\r'"},
        {"\x1b]2;PWNED\a", "'\\x1b]2;PWNED\\x07'"},
        {std::string("a\0b", 3), "'a\\x00b'"},
        {"\x7f", "'\\x7f'"},
        {"\u0085\u009b\u2028\u2029", "'\\u0085\\u009b\\u2028\\u2029'"},
        // The bidirectional controls, which would turn the rest of the line around; the marks that
        // only steer neutral characters (U+200E, U+200F) and the characters next to the controls
        // stay as they are.
        {"\u202a\u202b\u202c\u202d\u202e", "'\\u202a\\u202b\\u202c\\u202d\\u202e'"},
        {"\u2066\u2067\u2068\u2069", "'\\u2066\\u2067\\u2068\\u2069'"},
        {"\u2029\u202a\u202f\u2065\u206a\u200e", "'\\u2029\\u202a\u202f\u2065\u206a\u200e'"},
        {"SARI\u202eROM", "'SARI\\u202eROM'"},
        {"a\\n", "'a\\\\n'"},
        // Invalid UTF-8: a lone lead byte, a stray continuation byte, an overlong slash, a surrogate,
        // a code point beyond U+10FFFF, a sequence cut short.
        {"\xff\x80", "'\\xff\\x80'"},
        {"\xc0\xaf", "'\\xc0\\xaf'"},
        {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},
        {"\xf4\x90\x80\x80", "'\\xf4\\x90\\x80\\x80'"},
        {"\xe2\x82", "'\\xe2\\x82'"},
        {std::string(32, 'x'), std::string("'").append(32, 'x').append("'")},
        {std::string(33, 'x'), std::string("'").append(32, 'x').append("'…")},
        {std::string(100000, 'y'), std::string("'").append(32, 'y').append("'…")},
        {std::string(40, '\n'), std::string("'").append(repeated("\\n", 32)).append("'…")},
    };
    for (const auto& [text, quoted] : rows)
        EXPECT_EQ(Quoted(text), quoted) << quoted;
}

TEST(ReadColourName, TakesTheChartsNamesWithOrWithoutAccentsInAnyCase) {
    const std::vector<std::pair<std::string, BandColour>> rows = {
        {"SARI", BandColour::Yellow},
        {"sari", BandColour::Yellow},
        {"Sarı", BandColour::Yellow},
        {"kırmızı", BandColour::Red},
        {"KIRMIZI", BandColour::Red},
        {"kirmizi", BandColour::Red},
        {"SİYAH", BandColour::Black},
        {"siyah", BandColour::Black},
        {"KAHVERENGİ", BandColour::Brown},
        {"yeşil", BandColour::Green},
        {"YESIL", BandColour::Green},
        {"GÜMÜŞ", BandColour::Silver},
        {"gumus", BandColour::Silver},
        {"Altın", BandColour::Gold},
        {"PEMBE", BandColour::Pink},
        {"mor", BandColour::Violet},
        {"GRİ", BandColour::Grey},
        {"beyaz", BandColour::White},
        // Decomposed: a plain letter and a combining accent, and the "i̇" of a lower-casing that is
        // not Turkish.
        {"si\u0307yah", BandColour::Black},
        {"SI\u0307YAH", BandColour::Black},
        {"GU\u0308MU\u0308S\u0327", BandColour::Silver},
        {"yes\u0327il", BandColour::Green},
        {"kahverengi\u0307", BandColour::Brown},
    };
    for (const auto& [name, colour] : rows) {
        const Reading<BandColour> reading = ReadColourName(name);
        EXPECT_EQ(reading.value, colour) << name;
    }
    const std::vector<std::pair<std::string, std::string>> unknown = {
        {"", "''"},
        {"sar", "'sar'"},
        {"sarii", "'sarii'"},
        {"yellow", "'yellow'"},
        {"s\xC4", "'s\\xc4'"},
        {"SARI ", "'SARI '"},
        {"sa\u0307ri", "'sa\u0307ri'"},
        {"SARI\nMOR", "'SARI\\nMOR'"},
    };
    for (const auto& [name, quoted] : unknown)
        EXPECT_EQ(ReadColourName(name).refusal, "Bilinmeyen renk: " + quoted + ".");
}

TEST(ReadBands, EveryBandCountWithItsRangeAndTemperatureCoefficient) {
    struct Row {
        const char* bands;
        std::string value, range;
        std::optional<int> temperatureCoefficient;
    };
    const std::vector<Row> rows = {
        {"siyah", "0 Ohm", "", {}},
        {"kahverengi siyah turuncu", "10 KOhm +/- %20", "8 KOhm - 12 KOhm", {}},
        // A black first band is a digit 0, as the value panel reads it.
        {"siyah gri siyah", "8 Ohm +/- %20", "6.4 Ohm - 9.6 Ohm", {}},
        {"siyah mor kırmızı altın", "700 Ohm +/- %5", "665 Ohm - 735 Ohm", {}},
        {"siyah siyah siyah altın", "0 Ohm +/- %5", "0 Ohm - 0 Ohm", {}},
        {"sarı mor kırmızı altın", "4.7 KOhm +/- %5", "4.465 KOhm - 4.935 KOhm", {}},
        {"sarı mor altın altın", "4.7 Ohm +/- %5", "4.465 Ohm - 4.935 Ohm", {}},
        {"kahverengi siyah altın altın", "1 Ohm +/- %5", "0.95 Ohm - 1.05 Ohm", {}},
        {"kahverengi siyah gümüş gümüş", "0.1 Ohm +/- %10", "0.09 Ohm - 0.11 Ohm", {}},
        {"kahverengi siyah pembe altın", "0.01 Ohm +/- %5", "0.0095 Ohm - 0.0105 Ohm", {}},
        {"mor kahverengi yeşil kahverengi kahverengi", "7.15 KOhm +/- %1", "7.0785 KOhm - 7.2215 KOhm", {}},
        {"kahverengi siyah kahverengi kırmızı kahverengi",
         "10.1 KOhm +/- %1",
         "9.999 KOhm - 10.201 KOhm",
         {}},
        {"beyaz beyaz beyaz beyaz gri", "999 GOhm +/- %0.05", "998.5005 GOhm - 999.4995 GOhm", {}},
        {"sarı mor siyah kırmızı turuncu", "47 KOhm +/- %0.05", "46.9765 KOhm - 47.0235 KOhm", {}},
        {"sarı mor siyah kırmızı sarı", "47 KOhm +/- %0.02", "46.9906 KOhm - 47.0094 KOhm", {}},
        {"sarı mor siyah kırmızı mavi", "47 KOhm +/- %0.25", "46.8825 KOhm - 47.1175 KOhm", {}},
        {"kahverengi siyah siyah kırmızı kahverengi siyah", "10 KOhm +/- %1", "9.9 KOhm - 10.1 KOhm", 250},
        {"kahverengi siyah siyah kırmızı kahverengi sarı", "10 KOhm +/- %1", "9.9 KOhm - 10.1 KOhm", 25},
        {"kahverengi siyah siyah kırmızı kahverengi turuncu", "10 KOhm +/- %1", "9.9 KOhm - 10.1 KOhm", 15},
        {"kahverengi siyah siyah kırmızı kahverengi gri", "10 KOhm +/- %1", "9.9 KOhm - 10.1 KOhm", 1},
    };
    for (const Row& row : rows) {
        const Reading<MarkedValue> reading = ReadBands(colours(row.bands));
        ASSERT_TRUE(reading.value) << row.bands << ": " << reading.refusal;
        EXPECT_EQ(MarkedValueText(*reading.value), row.value) << row.bands;
        const std::optional<ValueRange> range = RangeOf(*reading.value);
        EXPECT_EQ(range ? RangeText(*range) : "", row.range) << row.bands;
        EXPECT_EQ(reading.value->temperatureCoefficient, row.temperatureCoefficient) << row.bands;
    }
}

TEST(ReadBands, RefusesAColourItsBandCannotHoldNamingTheBand) {
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"kahverengi", "Tek bant yalnız SİYAH olabilir (sıfır ohm)."},
        {"sarı mor", "2 bantlı bir renk kodu yoktur."},
        {"altın mor kırmızı altın", "1. bant: ALTIN rakam olamaz."},
        {"sarı gümüş kırmızı altın", "2. bant: GÜMÜŞ rakam olamaz."},
        {"sarı pembe kırmızı altın", "2. bant: PEMBE rakam olamaz."},
        {"sarı mor kırmızı beyaz", "4. bant: BEYAZ tolerans olamaz."},
        {"sarı mor kırmızı siyah", "4. bant: SİYAH tolerans olamaz."},
        {"sarı mor kırmızı pembe", "4. bant: PEMBE tolerans olamaz."},
        {"sarı mor altın kırmızı kahverengi", "3. bant: ALTIN rakam olamaz."},
        {"sarı mor siyah kırmızı beyaz", "5. bant: BEYAZ tolerans olamaz."},
        {"sarı mor siyah kırmızı kahverengi beyaz", "6. bant: BEYAZ sıcaklık katsayısı olamaz."},
        {"sarı mor siyah kırmızı kahverengi altın", "6. bant: ALTIN sıcaklık katsayısı olamaz."},
        {"sarı mor siyah kırmızı kahverengi siyah siyah", "En çok 6 bant okunur."},
    };
    for (const auto& [bands, refusal] : rows)
        EXPECT_EQ(ReadBands(colours(bands)).refusal, refusal) << bands;
    EXPECT_EQ(ReadBands({}).refusal, "Renk verilmedi.");
}

TEST(BlackFirstBand, MarksTheReadingsNoStandardMarkingGives) {
    const std::vector<std::pair<const char*, bool>> rows = {
        {"siyah", false},
        {"siyah gri siyah", true},
        {"siyah mor kırmızı altın", true},
        {"siyah kahverengi siyah kırmızı kahverengi siyah", true},
        {"kahverengi siyah siyah kırmızı kahverengi", false},
        {"sarı siyah", false},
    };
    for (const auto& [bands, black] : rows)
        EXPECT_EQ(BlackFirstBand(colours(bands)), black) << bands;
}

TEST(ReadFromTheOtherEnd, TellsWhetherTheBandsReadBackwardsAreACodeAndWhichIsStandard) {
    struct Row {
        const char* bands;
        std::string reversed; // empty: no valid code backwards
        bool forwardStandard, reversedStandard;
    };
    const std::vector<Row> rows = {
        // A 10 kOhm part read from the wrong end gives 120 Ohm: both are standard values.
        {"kahverengi siyah siyah kırmızı kahverengi", "120 Ohm +/- %1", true, true},
        {"sarı mor kırmızı altın", "", true, false},
        {"kahverengi siyah siyah kırmızı kahverengi kırmızı", "", true, false},
        // Standard is in E24 or in the series the tolerance implies: 1.87 kOhm at 1 % is an E96 value;
        // backwards 11.7 GOhm lies in E192 only, not in the E96 of its 1 %.
        {"kahverengi gri mor kahverengi kahverengi", "11.7 GOhm +/- %1", true, false},
        {"kırmızı turuncu beyaz kahverengi kahverengi", "119 KOhm +/- %2", false, false},
        // 156 Ohm at 2 % is in E96, but not in E48 or E24; 124 Ohm likewise.
        {"kahverengi yeşil mavi siyah kırmızı", "20.6 MOhm +/- %1", false, false},
        {"kırmızı siyah sarı kırmızı kahverengi", "124 Ohm +/- %2", false, false},
        // 120 Ohm at 2 % is an E24 value, 20 kOhm at 1 % an E96 one.
        {"kahverengi kırmızı siyah siyah kırmızı", "20 KOhm +/- %1", true, true},
        // 1.21 kOhm at 0.1 % lies in E192; 71.1 kOhm at 1 % in no series.
        {"kahverengi kırmızı kahverengi kahverengi mor", "71.1 KOhm +/- %1", true, false},
        // Backwards a black first band (110 Ohm): not a standard code, so no other end.
        {"kahverengi kahverengi kahverengi kahverengi kahverengi siyah", "", false, false},
    };
    for (const Row& row : rows) {
        const OtherEnd otherEnd = ReadFromTheOtherEnd(colours(row.bands));
        EXPECT_EQ(otherEnd.reversed ? MarkedValueText(*otherEnd.reversed) : "", row.reversed) << row.bands;
        EXPECT_EQ(otherEnd.forwardStandard, row.forwardStandard) << row.bands;
        EXPECT_EQ(otherEnd.reversedStandard, row.reversedStandard) << row.bands;
    }
    EXPECT_FALSE(ReadFromTheOtherEnd(colours("kahverengi siyah turuncu")).reversed)
        << "three bands have one end";
}

// The window reads its four bands with ValueFromBands, direnc-kod with ReadBands: for every colour
// each of the four pickers offers, with every band chosen, both give the same value and tolerance.
TEST(ReadBands, AgreesWithTheValuePanelOnEveryFourBandCombination) {
    struct Offer {
        BandColour colour;
        std::string text;
    };
    std::array<std::vector<Offer>, PickerCount> offers;
    for (int picker = 0; picker < PickerCount; ++picker)
        for (int column = 0; column < ColumnCount; ++column) {
            const SwatchEntry swatch = SwatchAt(SwatchIndex(picker, column));
            if (swatch.shown)
                offers[std::size_t(picker)].push_back(
                    {*ReadColourName(ColumnColourName(column)).value, *swatch.bandText});
        }
    const std::string tolerancePrefix = "+/- %";
    int compared = 0;
    for (const Offer& first : offers[0])
        for (const Offer& second : offers[1])
            for (const Offer& multiplier : offers[2])
                for (const Offer& tolerance : offers[3]) {
                    const BandsValue panel =
                        ValueFromBands(first.text, second.text, multiplier.text, tolerance.text);
                    const std::vector<BandColour> bands{first.colour, second.colour, multiplier.colour,
                                                        tolerance.colour};
                    const Reading<MarkedValue> reading = ReadBands(bands);
                    ASSERT_TRUE(reading.value) << names(bands) << ": " << reading.refusal;
                    ASSERT_EQ(ReadValueText(panel.resistance).value, reading.value->ohms)
                        << names(bands) << ": " << panel.resistance;
                    ASSERT_TRUE(panel.tolerance.starts_with(tolerancePrefix)) << panel.tolerance;
                    ASSERT_EQ(ReadValueText(panel.tolerance.substr(tolerancePrefix.size())).value,
                              reading.value->tolerance)
                        << names(bands) << ": " << panel.tolerance;
                    ++compared;
                }
    EXPECT_EQ(compared, 10 * 10 * 12 * 8) << "the pickers offer 10, 10, 12 and 8 colours";
}

// Every combination of the colours IEC 60062 gives each role reads, in 3, 5 and 6 bands, as its
// digits times ten to its multiplier's power.
TEST(ReadBands, ReadsEveryCombinationOfThreeFiveAndSixBands) {
    using enum BandColour;
    const std::vector<BandColour> digits{Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White};
    std::vector<std::pair<BandColour, int>> multipliers{{Gold, -1}, {Silver, -2}, {Pink, -3}};
    for (int power = 0; power <= 9; ++power)
        multipliers.emplace_back(BandColour(power), power);
    const std::vector<BandColour> tolerances{Brown, Red,    Orange, Yellow, Green,
                                             Blue,  Violet, Grey,   Gold,   Silver};
    const std::vector<BandColour> coefficients{Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey};

    auto check = [&](const std::vector<BandColour>& bands, std::uint64_t number, int power) {
        const Reading<MarkedValue> reading = ReadBands(bands);
        ASSERT_TRUE(reading.value) << names(bands) << ": " << reading.refusal;
        ASSERT_EQ(reading.value->ohms, MakeDecimal(number, power)) << names(bands);
        ASSERT_TRUE(reading.value->tolerance) << names(bands);
        ASSERT_EQ(reading.value->temperatureCoefficient.has_value(), bands.size() == 6) << names(bands);
    };
    for (const BandColour a : digits)
        for (const BandColour b : digits)
            for (const auto& [multiplier, power] : multipliers) {
                const std::uint64_t two = std::uint64_t(a) * 10 + std::uint64_t(b);
                check({a, b, multiplier}, two, power);
                for (const BandColour c : digits)
                    for (const BandColour tolerance : tolerances) {
                        const std::uint64_t three = two * 10 + std::uint64_t(c);
                        check({a, b, c, multiplier, tolerance}, three, power);
                        for (const BandColour coefficient : coefficients)
                            check({a, b, c, multiplier, tolerance, coefficient}, three, power);
                    }
            }
}

TEST(BandsForValue, GivesTheExactCodeOrSaysWhyThereIsNone) {
    const std::vector<std::tuple<std::string, int, std::string>> rows = {
        {"4.7", 4, "SARI MOR ALTIN"},
        {"0.1", 4, "KAHVERENGİ SİYAH GÜMÜŞ"},
        {"1", 4, "KAHVERENGİ SİYAH ALTIN"},
        {"0.01", 4, "KAHVERENGİ SİYAH PEMBE"},
        {"33k", 4, "TURUNCU TURUNCU TURUNCU"},
        {"10", 4, "KAHVERENGİ SİYAH SİYAH"},
        {"99G", 4, "BEYAZ BEYAZ BEYAZ"},
        {"7.15k", 5, "MOR KAHVERENGİ YEŞİL KAHVERENGİ"},
        {"10.1k", 5, "KAHVERENGİ SİYAH KAHVERENGİ KIRMIZI"},
        {"4.7", 5, "SARI MOR SİYAH GÜMÜŞ"},
        {"0.1", 5, "KAHVERENGİ SİYAH SİYAH PEMBE"},
        {"7.15k", 4, "refused: 7.15 KOhm için 3 anlamlı rakam gerekir; 4 bantlı kod en çok 2 rakam taşır."},
        {"4705", 5, "refused: 4.705 KOhm için 4 anlamlı rakam gerekir; 5 bantlı kod en çok 3 rakam taşır."},
        {"0", 4, "refused: 0 ohm tek bir SİYAH bantla işaretlenir."},
        {"0.001", 4,
         "refused: 0.001 Ohm 4 bantla kodlanamaz: çarpan PEMBE (10^-3) ile BEYAZ (10^9) arasında olmalı."},
        {"100G", 4,
         "refused: 100 GOhm 4 bantla kodlanamaz: çarpan PEMBE (10^-3) ile BEYAZ (10^9) arasında olmalı."},
        {"0", 1, "SİYAH"},
        {"1", 1, "refused: Tek bant yalnız 0 ohm işaretler."},
        {"1", 6, "refused: Bant sayısı 1, 4 ya da 5 olmalı."},
    };
    for (const auto& [text, count, expected] : rows)
        EXPECT_EQ(shown(BandsForValue(*ReadValueText(text).value, count), names), expected)
            << text << " " << count;
}

// Every E192 value in every decade the multipliers reach, written as five bands and read back with
// a tolerance band, is the value it was written from.
TEST(BandsForValue, ReadsBackAsTheValueItWasWrittenFrom) {
    for (const int value : SeriesValues(Series::E192))
        for (int power = -3; power <= 9; ++power) {
            // Series values have three digits, so the power is also the multiplier, from pink at
            // -3 to white at 9. Normalising drops end zeros, 100 x 10^1 becoming 1 x 10^3, and
            // BandsForValue has to put them back.
            const Decimal ohms = MakeDecimal(std::uint64_t(value), power);
            const Reading<std::vector<BandColour>> code = BandsForValue(ohms, 5);
            ASSERT_TRUE(code.value) << code.refusal;
            std::vector<BandColour> bands = *code.value;
            // The tolerance band makes the count five. Without it 7.15k, violet brown green brown,
            // would be read as a four-band code: 71 x 10^5 with 1 %.
            bands.push_back(BandColour::Brown);
            EXPECT_EQ(ReadBands(bands).value->ohms, ohms) << names(bands);
        }
}

// Members are held as three-digit whole numbers in every series, also in those with two
// significant digits, so 27 is stored as 270. The decade of a value plays no part in belonging:
// 4.7 and 470 are the same member. The series up to E24 are not contained in the finer ones: 27 is
// in E24 but not in E192. "yok" is the text for no series.
TEST(ESeries, HoldTheValuesOfTheStandardWithItsIrregularOnes) {
    const std::vector<std::pair<Series, std::size_t>> counts = {
        {Series::E3, 3},   {Series::E6, 6},   {Series::E12, 12},   {Series::E24, 24},
        {Series::E48, 48}, {Series::E96, 96}, {Series::E192, 192},
    };
    for (const auto& [series, count] : counts)
        EXPECT_EQ(SeriesValues(series).size(), count) << SeriesName(series);
    EXPECT_EQ(SeriesValues(Series::E3), (std::vector<int>{100, 220, 470}));
    EXPECT_EQ(SeriesValues(Series::E12),
              (std::vector<int>{100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820}));

    // Rows: a value and the series it belongs to. Rounding the tenth roots would give 26, 32, 46, 83
    // and 919 instead of the standard's 27, 33, 47, 82 and 920.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"27", "E12, E24"},
        {"33k", "E6, E12, E24"},
        {"4.7", "E3, E6, E12, E24, E192"},
        {"82", "E12, E24"},
        {"920", "E192"},
        {"919", "yok"},
        {"26", "yok"},
        {"7.15k", "E48, E96, E192"},
        {"10.1k", "E192"},
        {"1", "E3, E6, E12, E24, E48, E96, E192"},
        {"0.1", "E3, E6, E12, E24, E48, E96, E192"},
        {"4705", "yok"},
        {"0", "yok"},
        {"9.1M", "E24"},
    };
    for (const auto& [text, series] : rows)
        EXPECT_EQ(SeriesListText(SeriesOf(*ReadValueText(text).value)), series) << text;
}

// The neighbours lie strictly below and above, so a member is not its own neighbour: 4.7k in E24
// gives 4.3k and 5.1k. At the end of a decade the search goes on in the next: 950 has 1 KOhm above
// it, and 1k has 820 Ohm below it in E12.
TEST(ESeries, NameTheNearestValuesBelowAndAboveAcrossDecades) {
    const std::vector<std::tuple<std::string, Series, std::string>> rows = {
        {"4.8k", Series::E24, "4.7 KOhm 5.1 KOhm"}, {"4.8k", Series::E96, "4.75 KOhm 4.87 KOhm"},
        {"4.7k", Series::E24, "4.3 KOhm 5.1 KOhm"}, {"950", Series::E24, "910 Ohm 1 KOhm"},
        {"1k", Series::E12, "820 Ohm 1.2 KOhm"},    {"9.9", Series::E3, "4.7 Ohm 10 Ohm"},
        {"919", Series::E192, "909 Ohm 920 Ohm"},   {"4705", Series::E96, "4.64 KOhm 4.75 KOhm"},
        {"0.15", Series::E6, "0.1 Ohm 0.22 Ohm"},   {"999999", Series::E192, "988 KOhm 1 MOhm"},
    };
    for (const auto& [text, series, expected] : rows) {
        const Neighbours near = NearestInSeries(*ReadValueText(text).value, series);
        EXPECT_EQ(OhmsText(near.below) + " " + OhmsText(near.above), expected)
            << text << " " << SeriesName(series);
    }
    // Names are taken in either case; one that is no series gives an empty result.
    EXPECT_EQ(SeriesNamed("E24"), Series::E24);
    EXPECT_EQ(SeriesNamed("e192"), Series::E192);
    EXPECT_FALSE(SeriesNamed("E25"));
    EXPECT_FALSE(SeriesNamed(""));
}

TEST(ReadSmdCode, ReadsEveryCommonCodeAndRefusesTheRestWithTheReason) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"103", "10 KOhm"},
        {"472", "4.7 KOhm"},
        {"100", "10 Ohm"},
        {"1002", "10 KOhm"},
        {"4701", "4.7 KOhm"},
        {"4R7", "4.7 Ohm"},
        {"R47", "0.47 Ohm"},
        {"47R", "47 Ohm"},
        {"0R1", "0.1 Ohm"},
        {"R010", "0.01 Ohm"},
        {"10R0", "10 Ohm"},
        {"4r7", "4.7 Ohm"},
        {"01C", "10 KOhm"},
        {"01A", "100 Ohm"},
        {"68X", "49.9 Ohm"},
        {"68S", "49.9 Ohm"},
        {"96F", "97.6 MOhm"},
        {"01Z", "0.1 Ohm"},
        {"01Y", "1 Ohm"},
        {"44H", "2.8 KOhm"},
        {"44B", "2.8 KOhm"},
        {"01d", "100 KOhm"},
        {"0", "0 Ohm"},
        {"00", "0 Ohm"},
        {"000", "0 Ohm"},
        {"", "refused: SMD kodu boş."},
        {"01G", "refused: SMD kodu '01G' okunamadı: 'G' bir EIA-96 çarpan harfi değil."},
        {"01Q", "refused: SMD kodu '01Q' okunamadı: 'Q' bir EIA-96 çarpan harfi değil."},
        {"00C", "refused: SMD kodu '00C' okunamadı: EIA-96 kodu 01 ile 96 arasında olmalı."},
        {"97A", "refused: SMD kodu '97A' okunamadı: EIA-96 kodu 01 ile 96 arasında olmalı."},
        {"0000", "0 Ohm"},
        {"002", "refused: SMD kodu '002' okunamadı: sıfır ohm köprü 0, 00, 000 ya da 0000 yazılır."},
        {"01\x1b", "refused: SMD kodu '01\\x1b' okunamadı: '\\x1b' bir EIA-96 çarpan harfi değil."},
    };
    for (const auto& [code, expected] : rows)
        EXPECT_EQ(shown(ReadSmdCode(code), OhmsText), expected) << code;
    for (const std::string code : {"R", "47", "4R7R", "1R000", "10003", "1C", "A01", "4.7"})
        EXPECT_EQ(
            ReadSmdCode(code).refusal,
            "SMD kodu '" + code +
                "' tanınmadı: 3 ya da 4 rakam, R'li bir kod (4R7) ya da EIA-96 kodu (01C) bekleniyordu.")
            << code;
}

TEST(ResultTips, TheValuePanelTellsRangeAndSeriesOnceEveryBandIsChosen) {
    auto tip = [](const char* band1, const char* band2, const char* multiplier, const char* tolerance) {
        return ReadBandTexts(band1, band2, multiplier, tolerance).tip;
    };
    EXPECT_EQ(tip("4", "7", "2", "5"), "Aralık: 4.465 KOhm - 4.935 KOhm\nSeri: E3, E6, E12, E24, E192");
    EXPECT_EQ(tip("1", "0", "-2", "10"),
              "Aralık: 0.09 Ohm - 0.11 Ohm\nSeri: E3, E6, E12, E24, E48, E96, E192");
    EXPECT_EQ(tip("2", "6", "0", "0.25"), "Aralık: 25.935 Ohm - 26.065 Ohm\nSeri: yok");
    EXPECT_EQ(tip("0", "0", "9", "1"), "Aralık: 0 Ohm - 0 Ohm\nSeri: yok");
    EXPECT_EQ(tip("4", "7", "", "5"), "");
    EXPECT_EQ(tip("4", "7", "2", ""), "");
    // The label writes a unit only above 1000, and so does its tip: a 1000-ohm reading (a black
    // swatch of "2.BAND" that reached "TOLERANS" too) is "1000   Ohm" beside "1000 Ohm".
    EXPECT_EQ(tip("1", "0", "2", "5"), "Aralık: 950 Ohm - 1.05 KOhm\nSeri: E3, E6, E12, E24, E48, E96, E192");
    EXPECT_EQ(tip("1", "0", "2", "0"), "Aralık: 1000 Ohm - 1000 Ohm\nSeri: E3, E6, E12, E24, E48, E96, E192");
    EXPECT_EQ(tip("1", "0", "5", "0"),
              "Aralık: 1000 KOhm - 1000 KOhm\nSeri: E3, E6, E12, E24, E48, E96, E192");
}

// One reading gives the label's texts and its tip: for every band value text each picker's swatches
// can give, the texts are ValueFromBands' and the tip tells of the bands' exact value.
TEST(ResultTips, TheValuePanelsTipIsOfTheValueItsLabelShows) {
    std::vector<std::string> texts[PickerCount];
    for (int i = 0; i < SwatchCount; ++i)
        if (const SwatchEntry entry = SwatchAt(i); entry.shown)
            texts[SwatchPicker(i)].push_back(*entry.bandText);
    for (const std::string& band1 : texts[0])
        for (const std::string& band2 : texts[1])
            for (const std::string& multiplier : texts[2])
                for (const std::string& tolerance : texts[3]) {
                    const BandsReading reading = ReadBandTexts(band1, band2, multiplier, tolerance);
                    const BandsValue shown = ValueFromBands(band1, band2, multiplier, tolerance);
                    const MarkedValue exact{
                        MakeDecimal(std::uint64_t(10 * DigitValue(band1) + DigitValue(band2)),
                                    std::stoi(multiplier)),
                        ReadValueText(tolerance).value, std::nullopt};
                    const std::string bands = band1 + " " + band2 + " " + multiplier + " " + tolerance;
                    ASSERT_EQ(reading.shown.resistance, shown.resistance) << bands;
                    ASSERT_EQ(reading.shown.tolerance, shown.tolerance) << bands;
                    ASSERT_EQ(reading.tip, ValueTip(exact)) << bands;
                }
}

TEST(ResultTips, TheColourPanelTellsWhetherTheValueIsStandardOrItsNearestOnes) {
    EXPECT_EQ(StandardValueTip("4700"), "Standart değer: E3, E6, E12, E24, E192");
    EXPECT_EQ(StandardValueTip("4705"),
              "Standart değer değil.\nEn yakın E24 değerleri: 4.7 KOhm ve 5.1 KOhm\n"
              "En yakın E96 değerleri: 4.64 KOhm ve 4.75 KOhm");
    EXPECT_EQ(StandardValueTip("920"), "Standart değer: E192");
    // Its nearest values are written as the label writes them: a unit only above 1000.
    EXPECT_EQ(StandardValueTip("999"), "Standart değer değil.\nEn yakın E24 değerleri: 910 Ohm ve 1000 Ohm\n"
                                       "En yakın E96 değerleri: 976 Ohm ve 1000 Ohm");
    EXPECT_EQ(StandardValueTip("0"), "Standart değer değil.");
}

// The other band counts of the value panel: each role offers the colours IEC 60062 gives it, with
// what each stands for there.
TEST(BandCounts, EachRoleOffersTheColoursIec60062GivesIt) {
    using enum BandColour;
    const std::vector<std::pair<BandRole, std::vector<BandColour>>> offered = {
        {BandRole::Digit, {Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White}},
        {BandRole::Multiplier,
         {Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Gold, Silver, Pink}},
        {BandRole::Tolerance, {Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, Gold, Silver}},
        {BandRole::TemperatureCoefficient, {Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey}},
    };
    for (const auto& [role, colours] : offered)
        EXPECT_EQ(ColoursForRole(role), colours) << int(role);
    const std::vector<std::tuple<BandRole, BandColour, std::optional<std::string>>> values = {
        {BandRole::Digit, Black, "0"},
        {BandRole::Digit, White, "9"},
        {BandRole::Digit, Gold, std::nullopt},
        {BandRole::Multiplier, Gold, "-1"},
        {BandRole::Multiplier, Silver, "-2"},
        {BandRole::Multiplier, Pink, "-3"},
        {BandRole::Multiplier, White, "9"},
        {BandRole::Tolerance, Orange, "0.05"},
        {BandRole::Tolerance, Yellow, "0.02"},
        {BandRole::Tolerance, Silver, "10"},
        {BandRole::Tolerance, Black, std::nullopt},
        {BandRole::TemperatureCoefficient, Black, "250"},
        {BandRole::TemperatureCoefficient, Yellow, "25"},
        {BandRole::TemperatureCoefficient, Grey, "1"},
        {BandRole::TemperatureCoefficient, White, std::nullopt},
    };
    for (const auto& [role, colour, text] : values)
        EXPECT_EQ(RoleValueText(role, colour), text) << int(role) << " " << BandColourName(colour);
}

TEST(BandCounts, BandsAreCaptionedInReadingOrderAndPinkHasASwatchColourOfItsOwn) {
    const std::vector<std::pair<int, std::string>> captions = {
        {3, "1.BAND 2.BAND ÇARPAN "},
        {4, "1.BAND 2.BAND ÇARPAN TOLERANS "},
        {5, "1.BAND 2.BAND 3.BAND ÇARPAN TOLERANS "},
        {6, "1.BAND 2.BAND 3.BAND ÇARPAN TOLERANS SICAKLIK KATSAYISI "},
    };
    for (const auto& [count, expected] : captions) {
        std::string joined;
        for (int band = 0; band < count; ++band)
            joined += std::string(BandCaption(count, band)) + " ";
        EXPECT_EQ(joined, expected);
    }
    EXPECT_EQ(BandSwatchColour(BandColour::Pink), 0x00CBC0FFu);
    EXPECT_EQ(BandSwatchColour(BandColour::Black), 0x80000007u); // as the pickers: a system colour
    EXPECT_EQ(BandSwatchColour(BandColour::Yellow), 0x0000FFFFu);
    EXPECT_EQ(BandSwatchColour(BandColour::Gold), 0x0000C0C0u);
    EXPECT_EQ(BandSwatchColour(BandColour::Silver), 0x8000000Bu);
}

// What the window shows for a 3-, 5- or 6-band part is what the companion prints for the same
// colours (its "deger" command: MarkedValueText of ReadBands, its lines of the temperature coefficient
// and of the other end), for every combination the pickers offer: the same value, written by the
// result label's rule, the same tolerance text, coefficient, other end and refusal.
TEST(BandCounts, EveryCombinationReadsAsTheCompanionPrintsIt) {
    auto ohms = [](std::string_view text) { return ReadValueText(text).value; };
    for (const int count : {3, 5, 6}) {
        const std::vector<BandRole> roles = BandRoles(count);
        std::vector<std::vector<BandColour>> offered;
        for (const BandRole role : roles)
            offered.push_back(ColoursForRole(role));
        std::vector<std::size_t> at(roles.size(), 0);
        std::vector<BandColour> bands(roles.size());
        for (bool more = true; more;) {
            for (std::size_t k = 0; k < roles.size(); ++k)
                bands[k] = offered[k][at[k]];
            std::string named;
            for (const BandColour c : bands)
                named += std::string(BandColourName(c)) + " ";
            const PanelReading shown = ReadPanelBands(bands);
            const Reading<MarkedValue> companion = ReadBands(bands);
            if (!companion.value) {
                ASSERT_EQ(shown.refusal, companion.refusal) << named;
                ASSERT_EQ(shown.resistance, "") << named;
            } else {
                const MarkedValue& value = *companion.value;
                const std::string line = MarkedValueText(value); // "4.7 KOhm +/- %20"
                const std::size_t split = line.find(" +/- %");
                ASSERT_NE(split, std::string::npos) << line;
                ASSERT_EQ(ohms(shown.resistance), ohms(line.substr(0, split))) << named;
                ASSERT_EQ(ResistanceText(DecimalText(value.ohms)), shown.resistance) << named;
                ASSERT_EQ(shown.tolerance, line.substr(split + 1)) << named;
                ASSERT_EQ(shown.temperatureCoefficient,
                          value.temperatureCoefficient
                              ? "SICAKLIK KATSAYISI: " + std::to_string(*value.temperatureCoefficient) +
                                    " ppm/K"
                              : "")
                    << named;
                // The other end by the companion's line, the value written by the label's tip rule.
                const OtherEnd otherEnd = ReadFromTheOtherEnd(bands);
                std::string other = OtherEndLine(otherEnd, value, OhmsRule::Companion);
                if (otherEnd.reversed) {
                    const std::string companionOhms = OhmsText(otherEnd.reversed->ohms);
                    ASSERT_EQ(other.substr(0, 12 + companionOhms.size()), "Ters okuma: " + companionOhms);
                    other = "Ters okuma: " + ResistanceTipText(DecimalText(otherEnd.reversed->ohms)) +
                            other.substr(12 + companionOhms.size());
                    ASSERT_EQ(shown.otherEnd.substr(0, shown.otherEnd.find(" (")),
                              other.substr(0, other.find(" (")))
                        << named;
                } else {
                    ASSERT_EQ(shown.otherEnd, "") << named;
                }
                ASSERT_EQ(shown.note, BlackFirstBand(bands) ? BlackFirstBandNote(bands) : "") << named;
            }
            more = false;
            for (std::size_t k = roles.size(); k-- > 0;) {
                if (++at[k] < offered[k].size()) {
                    more = true;
                    break;
                }
                at[k] = 0;
            }
        }
    }
}

// The part a kit gets soldered in the wrong way round: 10 KOhm read backwards is 120 Ohm.
TEST(BandCounts, TheOtherEndIsToldWithItsValueAndWhichReadingIsStandard) {
    using enum BandColour;
    const std::vector<std::pair<std::vector<BandColour>, std::string>> rows = {
        {{Brown, Black, Black, Red, Brown}, "Ters okuma: 120 Ohm +/- %1 (iki okuma da standart)"},
        {{Brown, Black, Black, Orange, Red},
         "Ters okuma: 230 Ohm +/- %1 (standart değil; standart olan: 100 KOhm)"},
        {{Violet, Brown, Black, Black, Brown},
         "Ters okuma: 1000 Ohm +/- %0.1 (standart olan bu; 710 Ohm standart değil)"},
        // 203 Ohm lies in E192, but neither in E24 nor in the E96 of a 1 % part
        {{Brown, Black, Orange, Black, Red}, "Ters okuma: 203 Ohm +/- %1 (iki okuma da standart değil)"},
        {{Brown, Black, Orange, Black, Brown}, "Ters okuma: 103 Ohm +/- %1 (iki okuma da standart değil)"},
        {{Brown, Black, Black, Red, Brown, Brown}, ""}, // backwards its tolerance would be black
        {{Yellow, Violet, Red}, ""},                    // three bands have no other end
    };
    for (const auto& [bands, expected] : rows)
        EXPECT_EQ(ReadPanelBands(bands).otherEnd, expected) << expected;
}

// The panel's line under the bands carries the companion's note for a black first band.
TEST(BandCounts, ABlackFirstBandCarriesTheCompanionsNote) {
    using enum BandColour;
    const std::string note = "Not: SİYAH ilk bant standart bir işaret değil; 0 rakamı olarak okundu.";
    EXPECT_EQ(ReadPanelBands(std::vector{Black, Grey, Black}).note, note);
    EXPECT_EQ(ReadPanelBands(std::vector{Black, Brown, Red, Black, Brown}).note, note);
    EXPECT_EQ(ReadPanelBands(std::vector{Brown, Black, Red, Black, Brown}).note, "");
    EXPECT_EQ(ReadPanelBands(std::vector{Black}).note, ""); // a zero-ohm part is standard
}

} // namespace

namespace {

// What either panel copies: its texts as shown, the blanks before the unit made one, and the colour
// names in reading order; the six-band line's coefficient without its caption.
TEST(ResultLine, JoinsTheShownTextsAndTheColourNames) {
    struct Row {
        std::string resistance, tolerance, temperature;
        std::vector<std::string_view> colours;
        std::string line;
    };
    using enum BandColour;
    const PanelReading six = ReadPanelBands(std::vector{Blue, Grey, Black, Gold, Silver, Black});
    const std::vector<Row> rows = {
        {"4.7   KOhm",
         "+/- %5",
         "",
         {"SARI", "MOR", "KIRMIZI", "ALTIN"},
         "4.7 KOhm +/- %5: SARI MOR KIRMIZI ALTIN"},
        {"4.7   KOhm", "", "", {"SARI", "MOR", "KIRMIZI"}, "4.7 KOhm: SARI MOR KIRMIZI"},
        {"4.75   KOhm",
         "",
         "",
         {"SARI", "MOR", "YEŞİL", "KAHVERENGİ"},
         "4.75 KOhm: SARI MOR YEŞİL KAHVERENGİ"},
        {"0.047   Ohm", "+/- %20", "", {"SARI", "MOR", "PEMBE"}, "0.047 Ohm +/- %20: SARI MOR PEMBE"},
        {six.resistance,
         six.tolerance,
         six.temperatureCoefficient,
         {"MAVİ", "GRİ", "SİYAH", "ALTIN", "GÜMÜŞ", "SİYAH"},
         "68 Ohm +/- %10, 250 ppm/K: MAVİ GRİ SİYAH ALTIN GÜMÜŞ SİYAH"},
        {"1000000   MOhm",
         "",
         "",
         {"KAHVERENGİ", "SİYAH", "KOYU GRİ"},
         "1000000 MOhm: KAHVERENGİ SİYAH KOYU GRİ"},
        {"", "+/- %5", "", {"SARI"}, ""}, // no resistance, no result
    };
    for (const Row& row : rows)
        EXPECT_EQ(ResultLine(row.resistance, row.tolerance, row.temperature, row.colours), row.line)
            << row.line;
}

// The bands' colour names come from the swatches' and the palette's own tables.
TEST(ResultLine, SwatchAndPaletteColoursAreNamedNoOtherColour) {
    EXPECT_EQ(SwatchColourName(SwatchAt(4).colour), "SARI");
    EXPECT_EQ(SwatchColourName(SwatchAt(SwatchIndex(3, 11)).colour), "ALTIN");
    EXPECT_EQ(SwatchColourName(PaletteColour(11)), "KOYU GRİ");
    EXPECT_EQ(SwatchColourName(ResetGrey), "");
}

// Bands with candidates: "kırmızı/turuncu mor siyah" is three bands, the first red or orange.
std::vector<std::vector<BandColour>> candidates(std::string_view text) {
    std::vector<std::vector<BandColour>> bands;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        std::string band(text.substr(0, blank));
        for (char& c : band)
            c = c == '/' ? ' ' : c;
        bands.push_back(colours(band));
        text = blank == std::string_view::npos ? "" : text.substr(blank + 1);
    }
    return bands;
}

// The ranked readings, one line each: the value, and "ters" from the other end.
std::vector<std::string> rankedLines(std::string_view text) {
    const Reading<std::vector<CandidateReading>> ranked = RankReadings(candidates(text));
    if (!ranked.value)
        return {"refused: " + ranked.refusal};
    std::vector<std::string> lines;
    for (const CandidateReading& reading : *ranked.value)
        lines.push_back(MarkedValueText(reading.value) + (reading.reversed ? " ters" : ""));
    return lines;
}

TEST(SeriesForTolerance, IsTheSeriesAMakerUsesForIt) {
    const std::vector<std::pair<Decimal, std::optional<Series>>> rows = {
        {Decimal{2, 1}, Series::E6},     {Decimal{1, 1}, Series::E12},   {Decimal{5, 0}, Series::E24},
        {Decimal{2, 0}, Series::E48},    {Decimal{1, 0}, Series::E96},   {Decimal{5, -1}, Series::E192},
        {Decimal{25, -2}, Series::E192}, {Decimal{5, -2}, Series::E192}, {Decimal{3, 0}, std::nullopt},
    };
    for (const auto& [tolerance, series] : rows)
        EXPECT_EQ(SeriesForTolerance(tolerance), series) << DecimalText(tolerance);
}

// Each row is decided by the step of the rule its comment names.
TEST(RankReadings, EachStepOfTheRuleDecidesARow) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> rows = {
        // 1: a black first band is no standard marking, though 200 Ohm is an E96 value.
        {"kahverengi/siyah kırmızı kırmızı kahverengi", {"1.2 KOhm +/- %1", "200 Ohm +/- %1"}},
        // 2, by value: 1.1 and 2.1 GOhm at 0.02 % are rare parts, whatever their series.
        {"sarı mor siyah kahverengi kahverengi/kırmızı",
         {"4.7 KOhm +/- %1", "4.7 KOhm +/- %2", "1.1 GOhm +/- %0.02 ters", "2.1 GOhm +/- %0.02 ters"}},
        {"mavi gri kırmızı kahverengi/kırmızı",
         {"6.8 KOhm +/- %1", "6.8 KOhm +/- %2", "1.2 GOhm +/- %0.25 ters", "2.2 GOhm +/- %0.25 ters"}},
        // 2 before 3: 3.7 KOhm is no standard value, but 47 GOhm is no common part.
        {"sarı/turuncu mor kırmızı/beyaz altın",
         {"4.7 KOhm +/- %5", "3.7 KOhm +/- %5", "47 GOhm +/- %5", "37 GOhm +/- %5"}},
        // 2, by tolerance: 0.02 % is rare though named first; 4.2 KOhm from the other end is common.
        {"kırmızı kırmızı kırmızı sarı/altın",
         {"2.2 KOhm +/- %5", "4.2 KOhm +/- %2 ters", "2.2 KOhm +/- %0.02"}},
        // 3: 3.2 KOhm lies in E192 only, neither in E24 nor in the E24 of a 5 % part.
        {"turuncu/kırmızı kırmızı kırmızı altın", {"2.2 KOhm +/- %5", "3.2 KOhm +/- %5"}},
        // 3: 7.81 KOhm is in no series; the other end's 11.1 GOhm is rare.
        {"mavi/mor gri kahverengi kahverengi kahverengi",
         {"6.81 KOhm +/- %1", "7.81 KOhm +/- %1", "11.1 GOhm +/- %0.25 ters", "11.1 GOhm +/- %0.1 ters"}},
        // 4: 10 and 20 KOhm are standard too, but read from the other end.
        {"kırmızı kırmızı siyah siyah kahverengi/kırmızı",
         {"220 Ohm +/- %1", "220 Ohm +/- %2", "10 KOhm +/- %2 ters", "20 KOhm +/- %2 ters"}},
        // 5: all four standard (120 Ohm is an E24 value); the first-named colour first in each direction.
        {"kahverengi siyah siyah turuncu/kırmızı kahverengi",
         {"100 KOhm +/- %1", "10 KOhm +/- %1", "130 Ohm +/- %1 ters", "120 Ohm +/- %1 ters"}},
        {"kahverengi siyah siyah kırmızı/turuncu kahverengi",
         {"10 KOhm +/- %1", "100 KOhm +/- %1", "120 Ohm +/- %1 ters", "130 Ohm +/- %1 ters"}},
        // 5: brown black black brown reads the same from both ends and is listed once, from the left.
        {"kahverengi siyah/kırmızı siyah kahverengi",
         {"10 Ohm +/- %1", "12 Ohm +/- %1", "1 KOhm +/- %1 ters"}},
        // Three bands mean 20 % and have one end.
        {"kahverengi siyah turuncu/kırmızı", {"10 KOhm +/- %20", "1 KOhm +/- %20"}},
        // Black is no tolerance; backwards black would come first, which no marking does.
        {"kahverengi kahverengi kahverengi siyah/kahverengi", {"110 Ohm +/- %1"}},
        {"altın/gümüş kırmızı kırmızı altın",
         {"refused: Adayların hiçbiri iki uçtan da geçerli bir renk kodu vermiyor; ilk adaylarla 1. bant: "
          "ALTIN rakam olamaz."}},
        {"kırmızı kırmızı/turuncu/mor/gri kırmızı altın", {"refused: 2. bantta en çok 3 aday olabilir."}},
        {"kırmızı/turuncu kırmızı", {"refused: Adaylı okuma 3 ile 6 bant arasında yapılır."}},
    };
    for (const auto& [bands, lines] : rows)
        EXPECT_EQ(rankedLines(bands), lines) << bands;
}

// Colours a worn, dirty or badly lit band is taken for, each pair both ways: neighbours on the
// colour wheel (red, orange, yellow; green, blue, violet), the dark ones (black, brown, red, orange),
// the pale ones (grey, white, silver; violet and grey), gold and yellow, pink and red.
std::vector<BandColour> lookAlikes(BandColour colour) {
    using enum BandColour;
    static constexpr std::pair<BandColour, BandColour> Pairs[] = {
        {Red, Orange},  {Brown, Red},    {Brown, Orange}, {Orange, Yellow}, {Blue, Violet},
        {Violet, Grey}, {Grey, White},   {Gold, Yellow},  {Silver, Grey},   {Green, Blue},
        {Black, Brown}, {Yellow, Green}, {Silver, White}, {Red, Pink},
    };
    std::vector<BandColour> alike;
    for (const auto& [a, b] : Pairs) {
        if (a == colour)
            alike.push_back(b);
        if (b == colour)
            alike.push_back(a);
    }
    return alike;
}

// A reading a person would take for an ordinary part, written out here on its own: no black first
// band, 1 Ohm up to 100 MOhm, a tolerance of 0.1 % or wider, and an E24 value or one of the series a
// maker uses for that tolerance.
bool plausible(const CandidateReading& reading) {
    const MarkedValue& value = reading.value;
    if (reading.colours.front() == BandColour::Black || !value.tolerance)
        return false;
    if (Compare(value.ohms, Decimal{1, 0}) < 0 || Compare(value.ohms, Decimal{1, 8}) >= 0 ||
        Compare(*value.tolerance, Decimal{1, -1}) < 0)
        return false;
    static const std::vector<std::pair<std::string, Series>> Makers = {
        {"20", Series::E6}, {"10", Series::E12},   {"5", Series::E24},     {"2", Series::E48},
        {"1", Series::E96}, {"0.5", Series::E192}, {"0.25", Series::E192}, {"0.1", Series::E192},
    };
    const std::vector<Series> in = SeriesOf(value.ohms);
    const auto lies = [&](Series series) { return std::ranges::find(in, series) != in.end(); };
    const std::string tolerance = DecimalText(*value.tolerance);
    return lies(Series::E24) || std::ranges::any_of(Makers, [&](const auto& maker) {
               return maker.first == tolerance && lies(maker.second);
           });
}

// The common parts: E24 values from 1 Ohm to 9.1 MOhm in four bands at 5, 10, 1 and 2 %; E24 and E96
// values in five and six bands at 1, 0.5, 0.25 and 0.1 % (E24 also at 5 and 2 %), six bands at 100 and
// 50 ppm/K.
std::vector<std::vector<BandColour>> commonParts() {
    using enum BandColour;
    std::vector<std::vector<BandColour>> parts;
    const std::vector<int> e24 = SeriesValues(Series::E24);
    const std::vector<int> e96 = SeriesValues(Series::E96);
    for (int place = 0; place <= 6; ++place)
        for (const int count : {4, 5, 6})
            for (const bool precise : {false, true}) {
                if (count == 4 && precise)
                    continue;
                for (const int leading : precise ? e96 : e24) {
                    if (precise && std::ranges::binary_search(e24, leading))
                        continue; // listed among the E24 values
                    const Reading<std::vector<BandColour>> code =
                        BandsForValue(MakeDecimal(std::uint64_t(leading), place - 2), count == 4 ? 4 : 5);
                    if (!code.value)
                        continue;
                    std::vector<BandColour> tolerances = {Brown, Green, Blue, Violet};
                    if (count == 4)
                        tolerances = {Gold, Silver, Brown, Red};
                    else if (!precise)
                        tolerances.insert(tolerances.end(), {Gold, Red});
                    for (const BandColour tolerance : tolerances)
                        for (const BandColour coefficient : {Brown, Red}) {
                            std::vector<BandColour> part = *code.value;
                            part.push_back(tolerance);
                            if (count == 6)
                                part.push_back(coefficient);
                            parts.push_back(part);
                            if (count != 6)
                                break;
                        }
                }
            }
    return parts;
}

// Every common part with one band doubted by a look-alike colour, named after or before the true
// one: the first reading is plausible whenever one is, the true reading ranks above every
// implausible one, and a reading from the left comes first whenever one of those is plausible.
TEST(RankReadings, ADoubtedBandOfACommonPartNeverPutsAnImplausibleOrReversedPartFirst) {
    int cases = 0;
    std::vector<std::string> exceptions;
    for (const std::vector<BandColour>& part : commonParts())
        for (std::size_t doubted = 0; doubted < part.size(); ++doubted)
            for (const BandColour alike : lookAlikes(part[doubted]))
                for (const bool trueFirst : {true, false}) {
                    std::vector<std::vector<BandColour>> bands;
                    for (const BandColour colour : part)
                        bands.push_back({colour});
                    bands[doubted] =
                        trueFirst ? std::vector{part[doubted], alike} : std::vector{alike, part[doubted]};
                    ++cases;
                    const Reading<std::vector<CandidateReading>> ranked = RankReadings(bands);
                    ASSERT_TRUE(ranked.value) << names(part) << ": " << ranked.refusal;
                    const std::vector<CandidateReading>& readings = *ranked.value;
                    const auto at = std::ranges::find_if(readings, [&](const CandidateReading& r) {
                        return !r.reversed && r.colours == part;
                    });
                    ASSERT_NE(at, readings.end()) << names(part);
                    ASSERT_TRUE(plausible(*at)) << names(part);
                    const bool implausibleAboveTrue = std::any_of(
                        readings.begin(), at, [](const CandidateReading& r) { return !plausible(r); });
                    const bool leftPlausible = std::ranges::any_of(
                        readings, [](const CandidateReading& r) { return !r.reversed && plausible(r); });
                    if (!plausible(readings.front()) || implausibleAboveTrue ||
                        (leftPlausible && readings.front().reversed))
                        exceptions.push_back(names(part) + ", band " + std::to_string(doubted + 1) + " or " +
                                             std::string(BandColourName(alike)) + ": " +
                                             MarkedValueText(readings.front().value));
                }
    EXPECT_GT(cases, 50000);
    EXPECT_EQ(exceptions.size(), 0u) << cases << " cases; the first: "
                                     << (exceptions.empty() ? "" : exceptions.front());
}

// A ranked reading's line as each face writes it: the window's ohms as its result labels' tips
// ("1000 Ohm", "1100 MOhm"), the companion's as its first line ("1 KOhm", "1.1 GOhm"); all else the same.
TEST(RankedReadingLine, BothFacesWriteTheSameFieldsEachWithItsOwnOhms) {
    struct Row {
        const char* bands;
        std::size_t reading; // its place in the ranking
        const char* window;
        const char* companion;
    };
    const Row rows[] = {
        {"sarı mor siyah kahverengi kahverengi/kırmızı", 2,
         "KAHVERENGİ KAHVERENGİ SİYAH MOR SARI: 1100 MOhm +/- %0.02, E192 (ters); nadir: 1100 MOhm, nadir: "
         "%0.02",
         "KAHVERENGİ KAHVERENGİ SİYAH MOR SARI: 1.1 GOhm +/- %0.02, E192 (ters); nadir: 1.1 GOhm, nadir: "
         "%0.02"},
        {"kahverengi/siyah siyah kırmızı kahverengi", 0,
         "KAHVERENGİ SİYAH KIRMIZI KAHVERENGİ: 1000 Ohm +/- %1, E96",
         "KAHVERENGİ SİYAH KIRMIZI KAHVERENGİ: 1 KOhm +/- %1, E96"},
        {"kahverengi/siyah siyah kırmızı kahverengi", 1,
         "KAHVERENGİ KIRMIZI SİYAH KAHVERENGİ: 12 Ohm +/- %1, E12, E24, E192 (E96 değil) (ters)",
         "KAHVERENGİ KIRMIZI SİYAH KAHVERENGİ: 12 Ohm +/- %1, E12, E24, E192 (E96 değil) (ters)"},
        {"kahverengi/siyah siyah kırmızı kahverengi", 2,
         "SİYAH SİYAH KIRMIZI KAHVERENGİ: 0 Ohm +/- %1, seride değil; siyah ilk bant, nadir: 0 Ohm, standart "
         "değer "
         "değil",
         "SİYAH SİYAH KIRMIZI KAHVERENGİ: 0 Ohm +/- %1, seride değil; siyah ilk bant, nadir: 0 Ohm, standart "
         "değer "
         "değil"},
        {"kırmızı/turuncu kırmızı kırmızı altın", 1,
         "TURUNCU KIRMIZI KIRMIZI ALTIN: 3.2 KOhm +/- %5, E192 (E24 değil); standart değer değil",
         "TURUNCU KIRMIZI KIRMIZI ALTIN: 3.2 KOhm +/- %5, E192 (E24 değil); standart değer değil"},
        {"mor kahverengi yeşil/mavi kahverengi kahverengi kahverengi", 1,
         "MOR KAHVERENGİ MAVİ KAHVERENGİ KAHVERENGİ KAHVERENGİ: 7.16 KOhm +/- %1, 100 ppm/K, seride değil; "
         "standart "
         "değer değil",
         "MOR KAHVERENGİ MAVİ KAHVERENGİ KAHVERENGİ KAHVERENGİ: 7.16 KOhm +/- %1, 100 ppm/K, seride değil; "
         "standart "
         "değer değil"},
        {"kahverengi siyah turuncu/kırmızı", 1, "KAHVERENGİ SİYAH KIRMIZI: 1000 Ohm +/- %20, E6",
         "KAHVERENGİ SİYAH KIRMIZI: 1 KOhm +/- %20, E6"},
    };
    for (const Row& row : rows) {
        const Reading<std::vector<CandidateReading>> ranked = RankReadings(candidates(row.bands));
        ASSERT_TRUE(ranked.value && ranked.value->size() > row.reading) << row.bands;
        const CandidateReading& reading = (*ranked.value)[row.reading];
        EXPECT_EQ(RankedReadingLine(reading, OhmsRule::Window), row.window) << row.bands;
        EXPECT_EQ(RankedReadingLine(reading, OhmsRule::Companion), row.companion) << row.bands;
    }
}

// The "?" goes beside the results that differ among the readings in the direction of the first.
TEST(DoubtOf, MarksTheResultsThatDifferAmongTheReadings) {
    const std::vector<std::tuple<const char*, bool, bool>> rows = {
        {"kırmızı kırmızı kırmızı altın", false, false},
        {"kırmızı kırmızı kırmızı altın/gümüş", false, true}, // gold and silver read as no digit backwards
        {"kırmızı/turuncu kırmızı kırmızı altın", true, false},
        {"kırmızı/turuncu kırmızı kırmızı altın/gümüş", true, true},
        // From the other end the tolerance's candidates are first digits (110, 210, 310 Ohm), but that
        // reading is no doubt of the candidates: from the left every reading is 1 KOhm.
        {"kahverengi siyah siyah kahverengi kahverengi/kırmızı/turuncu", false, true},
        // The one plausible reading is from the other end: the readings of that direction count.
        {"mor/gri kahverengi siyah siyah kahverengi", false, true},
    };
    for (const auto& [bands, resistance, tolerance] : rows) {
        const Reading<std::vector<CandidateReading>> ranked = RankReadings(candidates(bands));
        ASSERT_TRUE(ranked.value) << bands;
        const Doubt doubt = DoubtOf(*ranked.value);
        EXPECT_EQ(doubt.resistance, resistance) << bands;
        EXPECT_EQ(doubt.tolerance, tolerance) << bands;
    }
}

TEST(RankReadings, ThreeCandidatesInEverySixthBandGiveEachValidReadingOnceRanked) {
    const std::vector<std::vector<BandColour>> bands(
        6, {BandColour::Brown, BandColour::Red, BandColour::Orange});
    const Reading<std::vector<CandidateReading>> ranked = RankReadings(bands);
    ASSERT_TRUE(ranked.value) << ranked.refusal;
    std::vector<std::pair<std::vector<BandColour>, bool>> seen;
    for (const CandidateReading& reading : *ranked.value) {
        const std::vector<BandColour> left =
            reading.reversed ? std::vector(reading.colours.rbegin(), reading.colours.rend())
                             : reading.colours;
        const Reading<MarkedValue> read =
            reading.reversed ? Reading<MarkedValue>{ReadFromTheOtherEnd(left).reversed, {}} : ReadBands(left);
        EXPECT_EQ(read.value, reading.value) << names(reading.colours);
        seen.emplace_back(reading.colours, reading.reversed);
    }
    // Every plausible reading before every other one, and among them the readings from the left first.
    const auto rank = [](const CandidateReading& r) { return plausible(r) ? int(r.reversed) : 2; };
    EXPECT_TRUE(std::ranges::is_sorted(*ranked.value, {}, rank));
    // Brown, red and orange are each a valid digit, multiplier, tolerance and coefficient: every
    // choice reads from the left, and none from the other end repeats one.
    EXPECT_GE(ranked.value->size(), std::size_t(729));
    std::ranges::sort(seen);
    EXPECT_EQ(std::ranges::adjacent_find(seen), seen.end());
    EXPECT_EQ(RankReadings(bands).value->size(), ranked.value->size());
}

} // namespace
