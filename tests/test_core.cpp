// The colour code without any window: the picker and palette tables, the text and number
// conversions, and the two calculations, each table also run under a Turkish C locale (decimal
// comma), whose results must not differ.

#include "core/core.h"
#include "support/turkishlocale.h"
#include "testcommand.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace core;

namespace {

// Compares core's lookup tables and conversions with literal expected rows, then adds checks by
// rule over random numbers and generated short texts. Number, resistance and band rows go through
// inBothLocales, which pairs each row with both values of Locale; InLocale switches the locale
// before the test body and puts it back afterwards, and rowName turns the pair into the test's
// name. The picker, palette, colour-name and text-operation tests run once, without a locale
// switch. The calculation tests lean on the conversions: the colour checks use IsNumericText,
// TextToNumber and NumberToText as their yardstick, so a conversion failure can show up there too.
enum class Locale { C, Turkish };

// GoogleTest takes only ASCII letters, digits and underscores in a parameter name, so each other
// byte becomes an underscore: "4.7" gives "4_7", and a two-byte character gives two underscores.
// Different texts can end up alike, as "4.7" and "4,7" do; rowName adds the index that keeps them
// apart.
std::string testName(std::string text) {
    std::string name;
    for (const char c : text) {
        // Explicit ranges give the same answer under both locales and hold for bytes that are
        // negative as char, where isalnum would depend on the locale and need a cast.
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        name += plain ? c : '_';
    }
    // A row whose text is "" would otherwise end in a bare underscore; TextToNumberTable's first
    // row becomes "C_0_empty".
    return name.empty() ? "empty" : name;
}

// Runs one table row per test, once in the C locale and once in the Turkish one.
template <class Row> class InLocale : public testing::TestWithParam<std::tuple<Locale, Row>> {
protected:
    // A C row changes nothing here and relies on the TearDown of the test before it having
    // restored the C locale.
    void SetUp() override {
        if (std::get<0>(this->GetParam()) != Locale::Turkish)
            return;
        // An empty string means the switch worked. Anything else is the reason it did not, and it
        // goes into the skip, since running the row regardless would only repeat the C case under
        // a Turkish name.
        if (const std::string why = testing_support::useTurkishLocale(); !why.empty()) {
            SKIP_FOR_WANT_OF(why);
        }
    }
    // GoogleTest runs this after a failed assertion and after a skip in SetUp as well, so the
    // Turkish locale does not leak into the tests that follow.
    void TearDown() override { testing_support::useCLocale(); }
    // The base class depends on Row, so GetParam is found only through this->.
    const Row& row() const { return std::get<1>(this->GetParam()); }
};

// Crosses the rows with the two locales, so the 17 rows of NumberToTextTable make 34 tests.
// Callers spell out Row because it can't be deduced from a braced list. ValuesIn copies the rows,
// so the temporary vector may go away after the call.
template <class Row> auto inBothLocales(const std::vector<Row>& rows) {
    return testing::Combine(testing::Values(Locale::C, Locale::Turkish), testing::ValuesIn(rows));
}

// A row's locale, as a test's description shows it beside the row.
void PrintTo(Locale locale, std::ostream* out) {
    *out << (locale == Locale::C ? "C" : "tr_TR");
}

// The index runs on through both locales: the row "4.7" of NumberToTextTable is "C_0_4_7" and, 17
// rows later, "tr_17_4_7". GoogleTest refuses duplicate names, so the index has to stay. Row needs
// a name() that gives a string.
template <class Row> std::string rowName(const testing::TestParamInfo<std::tuple<Locale, Row>>& info) {
    const Row& row = std::get<1>(info.param);
    return (std::get<0>(info.param) == Locale::C ? "C_" : "tr_") + std::to_string(info.index) + "_" +
           testName(row.name());
}

// ---- Picker and palette tables ----------------------------------------------------------------

struct Cell {
    // Runs through all four pickers, 0 to 47, and is the number SwatchAt takes.
    int index;
    // A swatch that is not shown still has its index and colour, and may have a text, such as the
    // "X" of some tolerance swatches.
    bool shown;
    const char* text; // nullptr: no label
};

// One colour followed across the four pickers; the subscript of picker is the picker number that
// SwatchIndex takes.
struct ColumnRow {
    int column;
    // Red is in the low byte, so KIRMIZI is 0x000000FF and MAVİ 0x00FF0000. A value with the top
    // bit set refers to a system colour instead of holding red, green and blue.
    OLE_COLOR colour;
    const char* name;
    Cell picker[4]; // "1.BAND", "2.BAND", "ÇARPAN", "TOLERANS"
};

// GoogleTest finds this overload because it is in the namespace of the row type. Without it a
// failure would show the struct as raw bytes, pointers included.
void PrintTo(const ColumnRow& row, std::ostream* out) {
    *out << "column " << row.column << " (" << row.name << ")";
}

constexpr bool S = true, H = false;
// The first picker counts upwards with the column and the other three count downwards: index = 12
// * picker + 11 - column. SARI, column 4, is therefore 4 in the first picker, then 12 + 7 = 19, 24
// + 7 = 31 and 36 + 7 = 43. New rows must keep to this, as the test compares both directions of
// the mapping.
const ColumnRow Columns[] = {
    {0, 0x80000007, "SİYAH", {{0, S, "0"}, {23, S, "0"}, {35, S, "0"}, {47, H, "X"}}},
    {1, 0x00004080, "KAHVERENGİ", {{1, S, "1"}, {22, S, "1"}, {34, S, "1"}, {46, S, "1"}}},
    {2, 0x000000FF, "KIRMIZI", {{2, S, "2"}, {21, S, "2"}, {33, S, "2"}, {45, S, "2"}}},
    {3, 0x000080FF, "TURUNCU", {{3, S, "3"}, {20, S, "3"}, {32, S, "3"}, {44, H, "X"}}},
    {4, 0x0000FFFF, "SARI", {{4, S, "4"}, {19, S, "4"}, {31, S, "4"}, {43, H, "X"}}},
    {5, 0x0000FF00, "YEŞİL", {{5, S, "5"}, {18, S, "5"}, {30, S, "5"}, {42, S, "0.5"}}},
    {6, 0x00FF0000, "MAVİ", {{6, S, "6"}, {17, S, "6"}, {29, S, "6"}, {41, S, "0.25"}}},
    {7, 0x00FF8080, "MOR", {{7, S, "7"}, {16, S, "7"}, {28, S, "7"}, {40, S, "0.1"}}},
    {8, 0x00C0C0C0, "GRİ", {{8, S, "8"}, {15, S, "8"}, {27, S, "8"}, {39, S, "0.05"}}},
    {9, 0x80000009, "BEYAZ", {{9, S, "9"}, {14, S, "9"}, {26, S, "9"}, {38, H, nullptr}}},
    {10, 0x8000000B, "GÜMÜŞ", {{10, H, "-2"}, {13, H, "-2"}, {25, S, "-2"}, {37, S, "10"}}},
    {11, 0x0000C0C0, "ALTIN", {{11, H, "-1"}, {12, H, "-1"}, {24, S, "-1"}, {36, S, "5"}}},
};

class PickerColumn : public testing::TestWithParam<ColumnRow> {};

TEST_P(PickerColumn, EverySwatchOfTheColumnHasItsIndexColourStateAndText) {
    const ColumnRow& row = GetParam();
    EXPECT_EQ(ColumnColourName(row.column), row.name);
    for (int picker = 0; picker < 4; ++picker) {
        SCOPED_TRACE("picker " + std::to_string(picker));
        const Cell& cell = row.picker[picker];
        // Fatal, unlike the checks below it: when the index is wrong, comparing the entry behind
        // it would say little about this column.
        ASSERT_EQ(SwatchIndex(picker, row.column), cell.index);
        EXPECT_EQ(SwatchPicker(cell.index), picker);
        EXPECT_EQ(SwatchColumn(cell.index), row.column);
        const SwatchEntry entry = SwatchAt(cell.index);
        EXPECT_EQ(entry.colour, row.colour);
        EXPECT_EQ(entry.shown, cell.shown);
        // A missing label and a label with some text are different results, and a std::string must
        // not be built from a null pointer, so the two cases are compared separately.
        if (cell.text == nullptr)
            EXPECT_FALSE(entry.bandText.has_value());
        else
            EXPECT_EQ(entry.bandText, std::optional<std::string>(cell.text));
    }
}

INSTANTIATE_TEST_SUITE_P(Core, PickerColumn, testing::ValuesIn(Columns),
                         [](const auto& info) { return "column_" + std::to_string(info.param.column); });

// Sweeps all 48 swatches, hidden ones included. Index 38 is picker 3, column 9: 36 + 11 - 9.
TEST(PickerTables, OnlyTheTolerancePickersWhiteSwatchHasNoLabel) {
    for (int index = 0; index < SwatchCount; ++index)
        EXPECT_EQ(SwatchAt(index).bandText.has_value(), index != 38) << "PIC(" << index << ")";
}

// The first ten entries equal the picker colours of columns 0 to 9, but the last two do not follow
// the columns: index 10 holds the ALTIN colour, which is column 11 in the pickers, and index 11
// holds a colour found in no picker column. A palette index above 9 must not be used as a column,
// nor the other way round.
TEST(PaletteTable, TwelveColoursByTheValueTheyStandFor) {
    const OLE_COLOR expected[PaletteCount] = {0x80000007, 0x00004080, 0x000000FF, 0x000080FF,
                                              0x0000FFFF, 0x0000FF00, 0x00FF0000, 0x00FF8080,
                                              0x00C0C0C0, 0x80000009, 0x0000C0C0, 0x8000000C};
    for (int index = 0; index < PaletteCount; ++index)
        EXPECT_EQ(PaletteColour(index), expected[index]) << "PICC(" << index << ")";
    EXPECT_EQ(ResetGrey, 0x00646464u);
}

TEST(ColourTables, EveryBandColourHasItsNameAndOtherColoursNone) {
    for (const ColumnRow& row : Columns)
        EXPECT_EQ(BandSpokenName("2.BAND", row.colour), std::string("2.BAND: ") + row.name);
    // This colour is in the palette only, so the loop over Columns does not reach it.
    EXPECT_EQ(BandSpokenName("ÇARPAN", PaletteColour(11)), "ÇARPAN: KOYU GRİ");
    EXPECT_EQ(BandSpokenName("3.BAND", ResetGrey), std::nullopt);
    // One below the GÜMÜŞ value 0x8000000B: the lookup goes by the exact colour and does not
    // settle for a near one.
    EXPECT_EQ(BandSpokenName("1.BAND", 0x8000000A), std::nullopt);
    EXPECT_EQ(BandSpokenName("1.BAND", 0x0000FFFF), "1.BAND: SARI");
    EXPECT_EQ(BandSpokenName("TOLERANS", ResetGrey), std::nullopt);
}

// CodeColour ends with gold and then silver, while the picker columns have silver at 10 and gold
// at 11. Casting one numbering to the other would swap these two names; the last two checks pin
// the correct pairs.
TEST(ColourTables, TheCodeColoursAreNamedInTheOrderOfTheCodeTable) {
    const char* names[CodeColourCount] = {"SİYAH", "KAHVERENGİ", "KIRMIZI", "TURUNCU", "SARI",  "YEŞİL",
                                          "MAVİ",  "MOR",        "GRİ",     "BEYAZ",   "ALTIN", "GÜMÜŞ"};
    for (int i = 0; i < CodeColourCount; ++i)
        EXPECT_EQ(ColourName(CodeColour(i)), names[i]) << i;
    EXPECT_EQ(ColourName(CodeColour::Silver), ColumnColourName(10));
    EXPECT_EQ(ColourName(CodeColour::Gold), ColumnColourName(11));
}

// Takes the first value past the ends of the tables. The column needs its own check: by the index
// pattern of the first picker, column 12 would give 12, a valid index that belongs to the second
// picker's ALTIN swatch.
TEST(ColourTables, AnIndexOutsideATableIsRefused) {
    EXPECT_THROW(SwatchAt(-1), std::out_of_range);
    EXPECT_THROW(SwatchAt(48), std::out_of_range);
    EXPECT_THROW(SwatchIndex(4, 0), std::out_of_range);
    EXPECT_THROW(SwatchIndex(0, 12), std::out_of_range);
    EXPECT_THROW(SwatchIndex(-1, 0), std::out_of_range);
    EXPECT_THROW(SwatchColumn(48), std::out_of_range);
    EXPECT_THROW(ColumnColourName(12), std::out_of_range);
    EXPECT_THROW(ColumnColourName(-1), std::out_of_range);
    EXPECT_THROW(PaletteColour(12), std::out_of_range);
    EXPECT_THROW(PaletteColour(-1), std::out_of_range);
    EXPECT_THROW(ColourName(CodeColour(12)), std::out_of_range);
}

// ---- Text and number conversions ----------------------------------------------------------------

struct WriteRow {
    double number;
    const char* text;
    // rowName and PrintTo both go through name(), so each row type used with InLocale provides
    // one.
    std::string name() const { return text; }
};

void PrintTo(const WriteRow& row, std::ostream* out) {
    *out << '"' << row.name() << '"';
}

using NumberToTextTable = InLocale<WriteRow>;

TEST_P(NumberToTextTable, WritesAtMostFifteenDigitsWithAFullStop) {
    EXPECT_EQ(NumberToText(row().number), row().text);
    // Texts are compared here, not numbers, because NaN equals nothing and a text of 15 digits
    // need not give back the same double: 1.0 / 3 is written as 0.333333333333333, which reads as
    // a slightly smaller number but is written the same way again.
    EXPECT_EQ(NumberToText(TextToNumber(row().text)), row().text) << "reads back";
}

// The rows sit at the edges of the format. 0.1 + 0.2 is slightly more than 0.3 and loses the
// excess at 15 digits; 999999999999999 still fits in 15 digits, while 1e15 needs 16 and changes to
// an exponent. Negative zero loses its sign, whereas NaN keeps it.
INSTANTIATE_TEST_SUITE_P(Core, NumberToTextTable,
                         inBothLocales<WriteRow>({
                             {47 * Power(10, -1), "4.7"},
                             {33 * 0.01, "0.33"},
                             {1000000, "1000000"},
                             {99000000000, "99000000000"},
                             {999999999999999, "999999999999999"},
                             {1e15, "1e+15"},
                             {0.1 + 0.2, "0.3"},
                             {0.05, "0.05"},
                             {9999999999999 / 1e6, "9999999.999999"},
                             {-15000, "-15000"},
                             {-0.0, "0"},
                             {0.00001, "1e-05"},
                             {1.0 / 3, "0.333333333333333"},
                             {std::numeric_limits<double>::infinity(), "inf"},
                             {-std::numeric_limits<double>::infinity(), "-inf"},
                             {std::numeric_limits<double>::quiet_NaN(), "nan"},
                             {-std::numeric_limits<double>::quiet_NaN(), "-nan"},
                         }),
                         rowName<WriteRow>);

struct ReadRow {
    const char* text;
    double number;
    std::string name() const { return text; }
};

void PrintTo(const ReadRow& row, std::ostream* out) {
    *out << '"' << row.name() << '"';
}

using TextToNumberTable = InLocale<ReadRow>;

TEST_P(TextToNumberTable, ReadsTheLeadingNumberWithAFullStop) {
    EXPECT_EQ(TextToNumber(row().text), row().number);
}

// Reading stops at the first character that can't continue the number, so "4,7" gives 4 under the
// Turkish locale too, and "4e+" gives 4 because an exponent without digits is not taken. A leading
// blank or plus gives 0, and "inf" counts in lower case only. Digits too large for a double give
// the largest finite one with their sign, not infinity: "0.0001e400" would be 1e396.
INSTANTIATE_TEST_SUITE_P(Core, TextToNumberTable,
                         inBothLocales<ReadRow>({
                             {"", 0},
                             {"4.7", 4.7},
                             {"04", 4},
                             {"0.33", 0.33},
                             {"-15000", -15000},
                             {"4,7", 4},
                             {"12abc", 12},
                             {"abc", 0},
                             {"4.", 4},
                             {".5", 0.5},
                             {"-", 0},
                             {" 47", 0},
                             {"+47", 0},
                             {"1e+15", 1e15},
                             {"1e-05", 0.00001},
                             {"4e", 4},
                             {"4e+", 4},
                             {"inf", std::numeric_limits<double>::infinity()},
                             {"-inf", -std::numeric_limits<double>::infinity()},
                             {"infinity", std::numeric_limits<double>::infinity()},
                             {"Inf", 0},
                             {"in", 0},
                             {"-i", 0},
                             {"1e999", std::numeric_limits<double>::max()},
                             {"-1e999", -std::numeric_limits<double>::max()},
                             {"1e-999", 0},
                             {"0.0001e400", std::numeric_limits<double>::max()},
                         }),
                         rowName<ReadRow>);

// NaN equals nothing, so it is checked by kind and sign: an undefined product written as "nan"
// must not come back as 0 and be shown as "0   Ohm".
TEST(TextToNumber, ReadsNotANumberBackWithItsSign) {
    for (const char* text : {"nan", "-nan", "nan(1)"}) {
        const double number = TextToNumber(text);
        EXPECT_TRUE(std::isnan(number)) << text;
        // A comparison can't show the sign of a NaN, so the sign bit is read directly.
        EXPECT_EQ(std::signbit(number), text[0] == '-') << text;
    }
    EXPECT_EQ(TextToNumber("NaN"), 0);
}

// 400 nines exceed the range and stop at the largest double, a one in the 401st decimal place is
// below the smallest double and becomes 0, and 301 digits still fit and must give exactly 1e300.
TEST(TextToNumber, ReadsAHundredDigitsAndTheTinyWithoutFailing) {
    EXPECT_EQ(TextToNumber(std::string(400, '9')), std::numeric_limits<double>::max());
    EXPECT_EQ(TextToNumber("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(TextToNumber("1" + std::string(300, '0')), 1e300);
}

TEST(IsNumericText, OneToThirteenAsciiDigitsOnly) {
    for (const char* yes : {"0", "4", "47", "0470", "1234567890123"})
        EXPECT_TRUE(IsNumericText(yes)) << yes;
    // Stricter than TextToNumber, which does read "-47", "4.7" and "4e3". Digits of other scripts,
    // an invisible mark after a digit and an invalid byte are refused as well.
    for (const char* no : {"", "abc", "12345678901234", "-47", "+47", "4.7", "4,7", " 47", "47 ", "4e3",
                           "\t1", "٣", "４", "4\u200f", "1\xff"})
        EXPECT_FALSE(IsNumericText(no)) << no;
    // The length 3 keeps the zero byte; without it the string would end there and be "4", which is
    // accepted. The literal is split because "\07" in one piece would be a single octal escape.
    EXPECT_FALSE(IsNumericText(std::string("4\0"
                                           "7",
                                           3)));
}

// Texts are counted in characters (code points), not bytes; invalid UTF-8 still gives characters,
// never a read past the end.
struct TextOperationRow {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything; the operation
    // runs inside the test, not while the table is set up.
    std::string (*operation)();
    const char* expected;
};

void PrintTo(const TextOperationRow& row, std::ostream* out) {
    *out << row.name;
}

class TextOperations : public testing::TestWithParam<TextOperationRow> {};

// Positions start at 1, so "47" has "4" at 1 and nothing at 0, 3 or -5. In invalid UTF-8 a
// sequence cut short comes back as the bytes it has, and two continuation bytes with no lead byte
// count as one character.
TEST_P(TextOperations, CountCharactersNotBytes) {
    EXPECT_EQ(GetParam().operation(), GetParam().expected);
}

// Gives the count as text so that length rows fit the same table as the rows that return strings.
std::string lengthOf(std::string_view text) {
    return std::to_string(TextLength(text));
}

// clang-format off
const TextOperationRow TextOperationRows[] = {
    {"CharAtFirst",               [] { return CharAt("47", 1); },         "4"},
    {"CharAtSecond",              [] { return CharAt("47", 2); },         "7"},
    {"CharAtPastTheEnd",          [] { return CharAt("47", 3); },         ""},
    {"CharAtZero",                [] { return CharAt("47", 0); },         ""},
    {"CharAtNegative",            [] { return CharAt("47", -5); },        ""},
    {"CharAtOfEmpty",             [] { return CharAt("", 1); },           ""},
    {"CharAtTurkishFirst",        [] { return CharAt("ÇIKIŞ", 1); },      "Ç"},
    {"CharAtTurkishLast",         [] { return CharAt("ÇIKIŞ", 5); },      "Ş"},
    {"CharAtArabicIndicDigit",    [] { return CharAt("4٣7", 2); },        "٣"},
    {"LengthOfEmpty",             [] { return lengthOf(""); },            "0"},
    {"LengthOfTurkish",           [] { return lengthOf("ÇIKIŞ"); },       "5"},
    {"LengthWithEmoji",           [] { return lengthOf("😀1"); },         "2"},
    {"LengthOfLoneContinuations", [] { return lengthOf("\x80\x80"); },    "1"},
    {"CharAtOfCutSequence",       [] { return CharAt("\xe2\x82", 1); },   "\xe2\x82"},
    {"CharAtOfCutLastCharacter",  [] { return CharAt("a\xc3", 2); },      "\xc3"},
    {"ThreeBlanks",               [] { return Blanks(3); },               "   "},
    {"NoBlanks",                  [] { return Blanks(0); },               ""},
    {"NegativeBlanks",            [] { return Blanks(-2); },              ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Core, TextOperations, testing::ValuesIn(TextOperationRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Compared exactly, not within a tolerance: 0.1 * 0.1 is not the double nearest to 0.01, so a
// power built by repeated multiplication could fail. The exponents cover the multiplier labels -2
// to 9, and exponent + 2 moves them to subscripts 0 to 11.
TEST(Power, TenToEveryMultiplierIsTheNearestDouble) {
    const double expected[] = {0.01, 0.1, 1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    for (int exponent = -2; exponent <= 9; ++exponent)
        EXPECT_EQ(Power(10, exponent), expected[exponent + 2]) << exponent;
}

TEST(DigitValue, DigitsGiveTheirValueAnythingElseZero) {
    for (int digit = 0; digit <= 9; ++digit)
        EXPECT_EQ(DigitValue(std::string(1, char('0' + digit))), digit);
    // Only a text of exactly one ASCII digit counts, so "12" gives 0 and not 1 or 12.
    for (const char* other : {"", "-", "a", "12", "٣", " "})
        EXPECT_EQ(DigitValue(std::string_view(other)), 0) << other;
}

TEST(IsAboveZero, ComparesTheNumberNotTheText) {
    for (const char* yes : {"1", "5", "9", "0.5"})
        EXPECT_TRUE(IsAboveZero(yes)) << yes;
    // As text, "a" sorts after "0" and would pass; as a number it reads as 0.
    for (const char* no : {"0", "", "-1", "a"})
        EXPECT_FALSE(IsAboveZero(no)) << no;
}

// Every text NumberToText writes reads back as the number it was written from, to 15 digits, and
// writes again as the same text (random bit patterns); a decimal of at most 15 digits survives the
// trip exactly (random decimals).
void checkBitPatterns() {
    // The fixed seed makes the engine give the same sequence on each run, so a failure can be
    // repeated.
    std::mt19937_64 random(20261222);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 20000; ++i) {
        double number;
        const std::uint64_t pattern = bits(random);
        // Copying the bytes makes a double of any bit pattern, so very small numbers, NaN and both
        // signs can turn up, which a distribution over a numeric range would hardly give.
        std::memcpy(&number, &pattern, sizeof number);
        const std::string text = NumberToText(number);
        const double back = TextToNumber(text);
        // Holds at the top of the range too: the largest double is written rounded up as
        // 1.79769313486232e+308, which is out of range, and is read back as the largest double
        // instead of infinity.
        ASSERT_EQ(NumberToText(back), text) << text;
        // For NaN and infinity the difference below would be NaN, and no comparison with NaN
        // holds.
        if (!std::isfinite(number))
            continue;
        // Rounding to 15 digits moves a number by at most 5e-15 of its size, so the bound leaves a
        // factor of two.
        ASSERT_LE(std::abs(back - number), std::abs(number) * 1e-14) << text;
    }
}

void checkDecimals() {
    std::mt19937_64 random(20261222);
    // At most 15 digits, the length a double is sure to keep; with 16 digits the exact comparison
    // below could fail.
    std::uniform_int_distribution<std::int64_t> mantissas(-999999999999999, 999999999999999);
    std::uniform_int_distribution<int> exponents(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        const std::string decimal =
            std::to_string(mantissas(random)) + "e" + std::to_string(exponents(random));
        double number = 0;
        // std::from_chars ignores the C locale, so the number to compare with is the same in both
        // runs.
        std::from_chars(decimal.data(), decimal.data() + decimal.size(), number);
        ASSERT_EQ(TextToNumber(NumberToText(number)), number) << decimal;
    }
}

struct RoundTripRow {
    const char* what;
    // Returns void because the ASSERT macros need that. A failed ASSERT leaves the check only, so
    // the test body that calls it must not rely on anything after the call.
    void (*check)();
    std::string name() const { return what; }
};

void PrintTo(const RoundTripRow& row, std::ostream* out) {
    *out << '"' << row.name() << '"';
}

using NumberTextRoundTrips = InLocale<RoundTripRow>;

TEST_P(NumberTextRoundTrips, ReadBackWhatWasWritten) {
    row().check();
}

INSTANTIATE_TEST_SUITE_P(Core, NumberTextRoundTrips,
                         inBothLocales<RoundTripRow>({
                             {"RandomBitPatterns", checkBitPatterns},
                             {"RandomDecimals", checkDecimals},
                         }),
                         rowName<RoundTripRow>);

// ---- Resistance text ----------------------------------------------------------------------------

struct ResistanceRow {
    // Text, not a double, because that is what ResistanceText takes; this lets "abc" and "nan" be
    // rows.
    const char* number;
    const char* text;
    std::string name() const { return number; }
};

void PrintTo(const ResistanceRow& row, std::ostream* out) {
    *out << '"' << row.name() << '"';
}

using ResistanceTable = InLocale<ResistanceRow>;

TEST_P(ResistanceTable, ScalesToTheUnitWithThreeBlanks) {
    EXPECT_EQ(ResistanceText(row().number), row().text);
}

INSTANTIATE_TEST_SUITE_P(Core, ResistanceTable,
                         inBothLocales<ResistanceRow>({
                             {"0", "0   Ohm"},
                             {"0.01", "0.01   Ohm"},
                             {"4.7", "4.7   Ohm"},
                             {"999", "999   Ohm"},
                             {"1000", "1000   Ohm"},
                             {"1001", "1.001   KOhm"},
                             {"1000.5", "1.0005   KOhm"},
                             {"4700", "4.7   KOhm"},
                             {"999999", "999.999   KOhm"},
                             {"1000000", "1000   KOhm"},
                             {"1000001", "1.000001   MOhm"},
                             {"2200000", "2.2   MOhm"},
                             {"1000000000", "1000   MOhm"},
                             {"99000000000", "99000   MOhm"},
                             {"9999999999999", "9999999.999999   MOhm"},
                             {"-15000", "-15000   Ohm"},
                             {"abc", "0   Ohm"},
                             {"inf", "inf   MOhm"},
                             {"-inf", "-inf   Ohm"},
                             {"nan", "nan   Ohm"},
                         }),
                         rowName<ResistanceRow>);

// ---- Value from bands ---------------------------------------------------------------------------

struct BandsRow {
    // Band labels as text, with "" for a band that has none. The multiplier is the exponent of
    // ten, not the factor: "3" stands for 1000 and "-1" for a tenth.
    const char *band1, *band2, *multiplier, *tolerance;
    BandsValue expected;
    std::string name() const {
        return std::string("b") + band1 + "_" + band2 + "_m" + multiplier + "_t" + tolerance;
    }
};

void PrintTo(const BandsRow& row, std::ostream* out) {
    *out << '"' << row.name() << '"';
}

using ValueFromBandsTable = InLocale<BandsRow>;

// Follows the value through its stages: "4" and "7" are joined to "47", the multiplier "3" scales
// that to "47000", and the scaled value is shown as "47   KOhm". Each stage has its own check, so
// a failure shows where the value went wrong. The joined text keeps a leading zero, as in "04",
// which the scaled one drops.
TEST_P(ValueFromBandsTable, JoinsScalesAndAddsTheUnit) {
    const BandsValue value = ValueFromBands(row().band1, row().band2, row().multiplier, row().tolerance);
    EXPECT_EQ(value.joined, row().expected.joined);
    EXPECT_EQ(value.scaled, row().expected.scaled);
    EXPECT_EQ(value.tolerance, row().expected.tolerance);
    EXPECT_EQ(value.resistance, row().expected.resistance);
}

// An empty multiplier leaves the value unscaled, and the tolerance text is put after "+/- %"
// without being read as a number, so "-1" and "" appear as they are. With "308" the power of ten
// still fits in a double, and it is the product with 99 that overflows.
INSTANTIATE_TEST_SUITE_P(Core, ValueFromBandsTable,
                         inBothLocales<BandsRow>({
                             {"4", "7", "3", "5", {"47", "47000", "+/- %5", "47   KOhm"}},
                             {"1", "0", "2", "5", {"10", "1000", "+/- %5", "1000   Ohm"}},
                             {"1", "0", "5", "1", {"10", "1000000", "+/- %1", "1000   KOhm"}},
                             {"1", "0", "6", "2", {"10", "10000000", "+/- %2", "10   MOhm"}},
                             {"9", "9", "9", "2", {"99", "99000000000", "+/- %2", "99000   MOhm"}},
                             {"4", "7", "-1", "5", {"47", "4.7", "+/- %5", "4.7   Ohm"}},
                             {"3", "3", "-2", "10", {"33", "0.33", "+/- %10", "0.33   Ohm"}},
                             {"0", "4", "3", "0.05", {"04", "4000", "+/- %0.05", "4   KOhm"}},
                             {"4", "", "", "", {"4", "4", "+/- %", "4   Ohm"}},
                             {"4", "", "3", "", {"4", "4000", "+/- %", "4   KOhm"}},
                             {"", "", "3", "", {"", "0", "+/- %", "0   Ohm"}},
                             {"", "", "", "", {"", "0", "+/- %", "0   Ohm"}},
                             {"", "", "-1", "-1", {"", "0", "+/- %-1", "0   Ohm"}},
                             {"4", "7", "2", "5", {"47", "4700", "+/- %5", "4.7   KOhm"}},
                             // Too large for a double: the product stays infinite to the last step.
                             {"4", "7", "400", "5", {"47", "inf", "+/- %5", "inf   MOhm"}},
                             {"9", "9", "308", "5", {"99", "inf", "+/- %5", "inf   MOhm"}},
                             {"4", "7", "-400", "5", {"47", "0", "+/- %5", "0   Ohm"}},
                         }),
                         rowName<BandsRow>);

// ---- Colours from value -------------------------------------------------------------------------

struct EntryRow {
    const char* entry;
    // When false, the remaining fields of the row are fillers that the test does not compare.
    bool numeric;
    // Palette indices. band3 is compared even where the third band is not shown.
    int band1, band2, band3, multiplier;
    bool thirdBand;
    const char* resistance;
    std::string name() const { return entry; }
};

void PrintTo(const EntryRow& row, std::ostream* out) {
    *out << '"' << row.name() << '"';
}

using ColoursFromValueTable = InLocale<EntryRow>;

TEST_P(ColoursFromValueTable, ReadsColoursFromTheDigitsAndTextFromTheNumber) {
    const ValueColours colours = ColoursFromValue(row().entry);
    ASSERT_EQ(colours.numeric, row().numeric);
    if (!row().numeric)
        return;
    EXPECT_EQ(colours.band1, row().band1);
    EXPECT_EQ(colours.band2, row().band2);
    EXPECT_EQ(colours.band3, row().band3);
    EXPECT_EQ(colours.multiplier, row().multiplier);
    EXPECT_EQ(colours.thirdBand, row().thirdBand);
    EXPECT_EQ(colours.resistance, row().resistance);
    // The value comes from the number and the bands from the digits: "0470" has the bands 0, 4 and
    // 7 but the value "470".
    EXPECT_EQ(colours.value, NumberToText(TextToNumber(row().entry)));
}

constexpr bool Shown3 = true, Hidden3 = false;
// The third digit decides the case. In "4750" it is 5, so three bands are used and one digit
// remains: multiplier 1. In "4705" it is 0, so the third band is hidden, two digits remain and the
// colours say 4700, while the text still says 4.705 KOhm. Thirteen digits with a hidden third band
// give 11, the last palette index. A one-digit "5" becomes 5, 0 and index 10, where gold makes it
// 50 * 0.1.
INSTANTIATE_TEST_SUITE_P(Core, ColoursFromValueTable,
                         inBothLocales<EntryRow>({
                             {"4700", true, 4, 7, 0, 2, Hidden3, "4.7   KOhm"},
                             {"4705", true, 4, 7, 0, 2, Hidden3, "4.705   KOhm"},
                             {"4750", true, 4, 7, 5, 1, Shown3, "4.75   KOhm"},
                             {"470", true, 4, 7, 0, 1, Hidden3, "470   Ohm"},
                             {"475", true, 4, 7, 5, 0, Shown3, "475   Ohm"},
                             {"100", true, 1, 0, 0, 1, Hidden3, "100   Ohm"},
                             {"000", true, 0, 0, 0, 1, Hidden3, "0   Ohm"},
                             {"1000", true, 1, 0, 0, 2, Hidden3, "1000   Ohm"},
                             {"1050", true, 1, 0, 5, 1, Shown3, "1.05   KOhm"},
                             {"105", true, 1, 0, 5, 0, Shown3, "105   Ohm"},
                             {"0470", true, 0, 4, 7, 1, Shown3, "470   Ohm"},
                             {"1000000", true, 1, 0, 0, 5, Hidden3, "1000   KOhm"},
                             {"2200000", true, 2, 2, 0, 5, Hidden3, "2.2   MOhm"},
                             {"47000000000", true, 4, 7, 0, 9, Hidden3, "47000   MOhm"},
                             {"100000000000", true, 1, 0, 0, 10, Hidden3, "100000   MOhm"},
                             {"1000000000000", true, 1, 0, 0, 11, Hidden3, "1000000   MOhm"},
                             {"9999999999999", true, 9, 9, 9, 10, Shown3, "9999999.999999   MOhm"},
                             {"47", true, 4, 7, 0, 0, Hidden3, "47   Ohm"},
                             {"5", true, 5, 0, 0, 10, Hidden3, "5   Ohm"},
                             {"0", true, 0, 0, 0, 10, Hidden3, "0   Ohm"},
                             {"", false, 0, 0, 0, 0, Hidden3, ""},
                             {"abc", false, 0, 0, 0, 0, Hidden3, ""},
                             {"-47", false, 0, 0, 0, 0, Hidden3, ""},
                             {"4.7", false, 0, 0, 0, 0, Hidden3, ""},
                             {"12345678901234", false, 0, 0, 0, 0, Hidden3, ""},
                         }),
                         rowName<EntryRow>);

// The value the colours of a result stand for: significant digits times ten to the multiplier,
// where a one-digit entry uses the gold multiplier as a tenth.
double colourValue(const ValueColours& colours, int length) {
    const double digits = colours.thirdBand ? colours.band1 * 100 + colours.band2 * 10 + colours.band3
                                            : colours.band1 * 10 + colours.band2;
    // Index 10 has two meanings, a tenth for a one-digit entry and ten to the tenth for entries
    // such as "100000000000", so the length must be known to tell them apart.
    const int exponent = length == 1 ? -1 : colours.multiplier;
    return digits * std::pow(10.0, exponent);
}

// The value a plain-digit entry's colours can show: the entry with its digits after the two or three
// significant ones set to zero.
double significantValue(const std::string& entry, bool thirdBand) {
    const std::size_t kept = thirdBand ? 3 : 2;
    std::string rounded = entry;
    // "4705" with two bands becomes "4700". An entry no longer than the kept digits is left as it
    // is, so "5" stays "5".
    for (std::size_t i = kept; i < rounded.size(); ++i)
        rounded[i] = '0';
    return TextToNumber(rounded);
}

// Checks what must hold for any text, without a table row. As its ASSERTs return from this
// function only, callers go on with their next entry after a failure.
void checkEntry(const std::string& entry) {
    const ValueColours colours = ColoursFromValue(entry);
    ASSERT_EQ(colours.numeric, IsNumericText(entry)) << entry;
    // Checked for refused entries as well: their indices must also be usable with PaletteColour.
    for (const int index : {colours.band1, colours.band2, colours.band3, colours.multiplier}) {
        ASSERT_GE(index, 0) << entry;
        ASSERT_LT(index, PaletteCount) << entry;
    }
    // The order matters, as front() must not be called on an empty string, which is never numeric.
    // With the first digit above 0 the expected value is above 0 too, so the relative tolerance
    // below can't shrink to nothing.
    if (colours.numeric && entry.front() != '0') {
        const double expected = significantValue(entry, colours.thirdBand);
        ASSERT_NEAR(colourValue(colours, TextLength(entry)), expected, expected * 1e-12) << entry;
        ASSERT_EQ(colours.value, NumberToText(TextToNumber(entry))) << entry;
    }
}

TEST(ColoursFromValue, EveryShortTextGivesIndicesInRangeAndColoursThatMatchTheValue) {
    const std::vector<std::string> alphabet = {"0", "1", "5", "9", "-", "+", ".", ",", " ", "a", "٣"};
    std::vector<std::string> texts = {""};
    for (int length = 1; length <= 4; ++length) {
        std::vector<std::string> longer;
        // Only the texts of the previous length are extended; otherwise shorter ones would be
        // built again in each round. The length is in characters because the last letter of the
        // alphabet takes two bytes. Eleven letters give 11 + 121 + 1331 + 14641 = 16104 texts.
        for (const std::string& text : texts)
            if (TextLength(text) == length - 1)
                for (const std::string& letter : alphabet)
                    longer.push_back(text + letter);
        for (const std::string& text : longer)
            checkEntry(text);
        // Added after the loops, since growing texts while iterating over it would invalidate the
        // iterators.
        texts.insert(texts.end(), longer.begin(), longer.end());
    }
}

TEST(ColoursFromValue, LongTextsAndEveryDigitLengthStayInRange) {
    std::mt19937 random(47);
    std::uniform_int_distribution<int> digit(0, 9);
    // Goes past the limit of 13 digits, so lengths 14 to 16 test the refusal.
    for (int length = 1; length <= 16; ++length)
        for (int i = 0; i < 500; ++i) {
            std::string entry;
            for (int d = 0; d < length; ++d)
                entry += char('0' + digit(random));
            checkEntry(entry);
        }
    checkEntry(std::string(1000, '9'));
    // Thirteen bytes, as many as the longest accepted entry has, but none of them a digit.
    checkEntry(std::string(13, '\xff'));
    checkEntry("٣٣٣٣");
}

} // namespace
