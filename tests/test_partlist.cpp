// The list of parts read, without any window: rows merged and sorted, the three-way merge of two
// programs' changes, the file's text read back and refused, the cells, copied lines and CSV, where the
// file lives, and the SMD codes of a value.

#include "core/core.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;

namespace {

// Cuts the names at single blanks. A name that can't be read fails the test but is replaced by
// black, so the names after it are still read and reported too. At the last name `find` gives
// npos, `substr` takes the rest and the text becomes empty, which ends the loop.
std::vector<BandColour> colours(std::string_view names) {
    std::vector<BandColour> bands;
    while (!names.empty()) {
        const std::size_t blank = names.find(' ');
        const Reading<BandColour> colour = ReadColourName(names.substr(0, blank));
        EXPECT_TRUE(colour.value) << colour.refusal;
        bands.push_back(colour.value.value_or(BandColour::Black));
        names = blank == std::string_view::npos ? "" : names.substr(blank + 1);
    }
    return bands;
}

// EXPECT rather than ASSERT, because a fatal assertion returns without a value and works only in a
// void function. On a refusal the caller gets an empty `MarkedValue`, with the failure already
// recorded.
MarkedValue read(std::string_view names) {
    const Reading<MarkedValue> value = ReadBands(colours(names));
    EXPECT_TRUE(value.value) << value.refusal;
    return value.value.value_or(MarkedValue{});
}

// Adds the part the bands `names` read as.
void add(std::vector<ListRow>& rows, std::string_view names) {
    // The row keeps the colours beside the value read from them, so both are passed. A failed
    // ASSERT leaves just this helper; the calling test goes on.
    const Reading<std::size_t> added = AddPart(rows, read(names), colours(names));
    ASSERT_TRUE(added.value) << added.refusal;
}

// Rows are compared as their printed cells, without the header line, so a failure shows readable
// text and covers count, order and derived columns at once.
std::string shown(const std::vector<ListRow>& rows) {
    return TabSeparatedRows(rows, false);
}

// Five parts give four rows. 47 x 10^2 is 4700 Ohm and comes twice with one marking, so it counts
// 2. Of the equal values, +/- %5 stands before +/- %10.
TEST(PartList, EqualMarkingsShareARowAndRowsStaySortedByValue) {
    std::vector<ListRow> rows;
    add(rows, "SARI MOR KIRMIZI ALTIN");
    add(rows, "KAHVERENGİ SİYAH KAHVERENGİ ALTIN");
    add(rows, "SARI MOR KIRMIZI ALTIN");
    add(rows, "SARI MOR KIRMIZI GÜMÜŞ"); // the same value, another tolerance: a marking of its own
    // 100 x 10 is 1000 Ohm. From the other end the bands are brown, brown, black, black, brown:
    // 110 x 1 with +/- %1, so this row has a reverse reading. The rows that end in gold or silver
    // have none.
    add(rows, "KAHVERENGİ SİYAH SİYAH KAHVERENGİ KAHVERENGİ"); // 1 KOhm in five bands
    EXPECT_EQ(shown(rows),
              "1\t100 Ohm\t+/- %5\t\tKAHVERENGİ SİYAH KAHVERENGİ ALTIN\t\tE3, E6, E12, E24, E48, E96, E192\n"
              "1\t1000 Ohm\t+/- %1\t\tKAHVERENGİ SİYAH SİYAH KAHVERENGİ KAHVERENGİ\t110 Ohm +/- %1\tE3, E6, "
              "E12, E24, E48, E96, E192\n"
              "2\t4.7 KOhm\t+/- %5\t\tSARI MOR KIRMIZI ALTIN\t\tE3, E6, E12, E24, E192\n"
              "1\t4.7 KOhm\t+/- %10\t\tSARI MOR KIRMIZI GÜMÜŞ\t\tE3, E6, E12, E24, E192\n");
}

TEST(PartList, CellsShowTheOtherEndOnlyForAFullValidCodeAndTheCoefficient) {
    const auto row = [](std::uint32_t count, std::string_view names) {
        return ListRow{count, read(names), colours(names)};
    };
    // A typed value's digit and multiplier bands are no code to read backwards, nor its value a
    // reading of them with a tolerance.
    ListRow typed{1, MarkedValue{MakeDecimal(471, 1), {}, {}}, colours("SARI MOR KAHVERENGİ KAHVERENGİ")};
    // Red, red, brown, brown is 22 x 10 = 220 Ohm, and backwards 11 x 10^2 = 1.1 KOhm +/- %2. Six
    // bands add the coefficient: 680 x 0.1 = 68 Ohm with 250 ppm/K. A value in no series shows
    // "yok".
    const std::vector<std::pair<ListRow, std::string>> rows = {
        {row(3, "KIRMIZI KIRMIZI KAHVERENGİ KAHVERENGİ"),
         "3\t220 Ohm\t+/- %1\t\tKIRMIZI KIRMIZI KAHVERENGİ KAHVERENGİ\t1.1 KOhm +/- %2\tE3, E6, E12, E24\n"},
        {row(1, "MAVİ GRİ SİYAH ALTIN GÜMÜŞ SİYAH"),
         "1\t68 Ohm\t+/- %10\t250 ppm/K\tMAVİ GRİ SİYAH ALTIN GÜMÜŞ SİYAH\t\tE6, E12, E24\n"},
        {typed, "1\t4.71 KOhm\t\t\tSARI MOR KAHVERENGİ KAHVERENGİ\t\tyok\n"},
        {row(2, "SİYAH"), "2\t0 Ohm\t\t\tSİYAH\t\tyok\n"},
    };
    for (const auto& [listRow, line] : rows)
        EXPECT_EQ(TabSeparatedRows(std::vector<ListRow>{listRow}, false), line);
}

TEST(PartList, TheFileReadsBackAsTheRowsItWasWrittenFrom) {
    std::vector<ListRow> rows;
    for (const char* names :
         {"SARI MOR KIRMIZI ALTIN", "MAVİ GRİ SİYAH ALTIN GÜMÜŞ SİYAH", "SİYAH", "KAHVERENGİ SİYAH PEMBE",
          "SARI MOR KIRMIZI ALTIN", "BEYAZ BEYAZ BEYAZ GÜMÜŞ KAHVERENGİ"})
        add(rows, names);
    // Pushed straight into the vector, so it lands at the end whatever its value is. The sort with
    // `RowBefore` brings back the value order before the text is written.
    rows.push_back({1, MarkedValue{MakeDecimal(47, -1), {}, {}}, {}}); // a value with no colours
    std::sort(rows.begin(), rows.end(), RowBefore);
    const std::string text = ListFileText(rows);
    EXPECT_TRUE(text.starts_with("DIRENC-LISTESI 1\n"));
    // In the file a value is plain ohms, a tolerance a bare number, and a missing coefficient an
    // empty field between two tabs. The two equal parts are one line with count 2.
    EXPECT_NE(text.find("2\t4700\t5\t\tSARI MOR KIRMIZI ALTIN\n"), std::string::npos) << text;
    const Reading<std::vector<ListRow>> back = ReadListFile(text);
    ASSERT_TRUE(back.value) << back.refusal;
    EXPECT_EQ(shown(*back.value), shown(rows));
    // Writing what was read must give the same bytes, which also covers details the printed cells
    // would hide.
    EXPECT_EQ(ListFileText(*back.value), text);
}

TEST(PartList, AFileItCannotReadIsRefusedWithTheReason) {
    const std::string good = "DIRENC-LISTESI 1\n1\t4700\t5\t\tSARI MOR KIRMIZI ALTIN\n";
    const struct {
        const char* name;
        std::string text;
        std::string refusal;
    } rows[] = {
        {"empty", "", "bir direnç listesi dosyası değil"},
        {"foreign", "[Desktop Entry]\nName=x\n", "bir direnç listesi dosyası değil"},
        {"newer", "DIRENC-LISTESI 2\n", "programın daha yeni bir sürümünün dosyası (sürüm 2)"},
        {"cut short", good.substr(0, good.size() - 1), "2. satır yarım kalmış"},
        {"a field missing", "DIRENC-LISTESI 1\n1\t4700\t5\n", "2. satır okunamadı"},
        {"a value not as written", "DIRENC-LISTESI 1\n1\t4k7\t5\t\t\n", "2. satır okunamadı"},
        {"no count", "DIRENC-LISTESI 1\n0\t4700\t5\t\t\n", "2. satır okunamadı"},
        {"an unknown colour", "DIRENC-LISTESI 1\n1\t4700\t5\t\tSARI LACİVERT\n", "2. satır okunamadı"},
        {"seven colours", "DIRENC-LISTESI 1\n1\t1\t\t\tSİYAH SİYAH SİYAH SİYAH SİYAH SİYAH SİYAH\n",
         "2. satır okunamadı"},
        {"too large", "DIRENC-LISTESI 1\n" + std::string(MaxListFileBytes, '#'),
         "dosya çok büyük (en çok 2 MiB okunur)"},
    };
    for (const auto& [name, text, refusal] : rows) {
        const Reading<std::vector<ListRow>> read = ReadListFile(text);
        EXPECT_FALSE(read.value) << name;
        EXPECT_EQ(read.refusal, refusal) << name;
    }
    // The uncut text reads, so the "cut short" case above fails for its missing newline and
    // nothing else.
    EXPECT_TRUE(ReadListFile(good).value);
    // A line written twice by hand counts as one row of both counts.
    const Reading<std::vector<ListRow>> twice = ReadListFile(good + "2\t4700\t5\t\tSARI MOR KIRMIZI ALTIN\n");
    ASSERT_TRUE(twice.value);
    ASSERT_EQ(twice.value->size(), 1u);
    EXPECT_EQ(twice.value->front().count, 3u);
}

// Counts merge by their changes from the base: 4.7 KOhm goes from 1 to 2 on both sides, giving 1 +
// 1 + 1 = 3. A row one side removed and the other left alone goes, and a row one side added stays.
TEST(PartList, TwoProgramsChangesMergeWithoutLosingEitherOnesRows) {
    std::vector<ListRow> base;
    add(base, "SARI MOR KIRMIZI ALTIN");
    add(base, "KAHVERENGİ SİYAH KAHVERENGİ ALTIN");
    std::vector<ListRow> ours = base, theirs = base;
    add(ours, "SARI MOR KIRMIZI ALTIN");             // we counted one more
    // Rows are sorted by value, so the first one is 100 Ohm.
    ours.erase(ours.begin());                        // and removed 100 Ohm
    add(theirs, "KIRMIZI KIRMIZI KAHVERENGİ ALTIN"); // they added a row of their own
    add(theirs, "SARI MOR KIRMIZI ALTIN");           // and one more 4.7 KOhm
    const std::vector<ListRow> merged = MergeLists(base, ours, theirs);
    EXPECT_EQ(shown(merged), "1\t220 Ohm\t+/- %5\t\tKIRMIZI KIRMIZI KAHVERENGİ ALTIN\t\tE3, E6, E12, E24\n"
                             "3\t4.7 KOhm\t+/- %5\t\tSARI MOR KIRMIZI ALTIN\t\tE3, E6, E12, E24, E192\n");
    // Ours cleared: what they added since stays.
    EXPECT_EQ(MergeLists(base, {}, theirs).size(), 2u);
    EXPECT_EQ(shown(MergeLists(base, ours, base)), shown(ours)) << "nobody else changed it";
}

TEST(PartList, CopiedLinesAndCsvCarryTheHeaderAndQuoteAsTheStandardSays) {
    std::vector<ListRow> rows;
    add(rows, "KIRMIZI KIRMIZI KAHVERENGİ KAHVERENGİ");
    EXPECT_EQ(
        TabSeparatedRows(rows, true),
        "Adet\tDeğer\tTolerans\tSıcaklık katsayısı\tRenkler\tTers okuma\tSeri\n"
        "1\t220 Ohm\t+/- %1\t\tKIRMIZI KIRMIZI KAHVERENGİ KAHVERENGİ\t1.1 KOhm +/- %2\tE3, E6, E12, E24\n");
    // Lines end in CR LF, and a missing coefficient is nothing between two commas. The series cell
    // contains commas, so it alone is put in quotes.
    EXPECT_EQ(CsvRows(rows), "Adet,Değer,Tolerans,Sıcaklık katsayısı,Renkler,Ters okuma,Seri\r\n"
                             "1,220 Ohm,+/- %1,,KIRMIZI KIRMIZI KAHVERENGİ KAHVERENGİ,1.1 KOhm +/- %2,"
                             "\"E3, E6, E12, E24\"\r\n");
}

TEST(PartList, AFullListRefusesANewMarkingButCountsAKnownOne) {
    std::vector<ListRow> rows;
    // Filled directly with 1, 2, 3 Ohm and so on, which is already the sorted order. Zero is left
    // free to serve as the new marking.
    for (std::size_t i = 0; i < MaxListRows; ++i)
        rows.push_back({1, MarkedValue{MakeDecimal(i + 1, 0), {}, {}}, {}});
    EXPECT_FALSE(AddPart(rows, MarkedValue{MakeDecimal(0, 0), {}, {}}, {}).value);
    const Reading<std::size_t> known = AddPart(rows, MarkedValue{MakeDecimal(5, 0), {}, {}}, {});
    ASSERT_TRUE(known.value);
    // `AddPart` gives the index of the row it counted: 5 Ohm is at index 4.
    EXPECT_EQ(*known.value, 4u);
    EXPECT_EQ(rows[4].count, 2u);
    // A full list is written within the largest file that is read.
    rows.assign(MaxListRows, {MaxListCount, read("BEYAZ BEYAZ BEYAZ GÜMÜŞ KAHVERENGİ SİYAH"),
                              colours("BEYAZ BEYAZ BEYAZ GÜMÜŞ KAHVERENGİ SİYAH")});
    // A fraction of fifteen digits, 0.999999999999999, makes a long value field. The size is what
    // matters here, so it does no harm that the rows are equal markings.
    rows.front().value.ohms = MakeDecimal(999999999999999, -15);
    EXPECT_LE(ListFileText(rows).size(), MaxListFileBytes);
}

// An empty data folder falls back to `.local/share` under the home folder, which is tidied:
// `/home/a//b/./c/../` becomes `/home/a/b`. A data folder that is given is used as it stands, so
// its trailing slash leaves a double one.
TEST(ListFilePath, IsTheToolkitsApplicationDataFolderByItsRule) {
    const struct {
        const char* xdg;
        const char* home;
        const char* path;
    } rows[] = {
        {"/data", "/home/a", "/data/Direnc/direnc-listesi"},
        {"", "/home/a", "/home/a/.local/share/Direnc/direnc-listesi"},
        {"", "/home/a//b/./c/../", "/home/a/b/.local/share/Direnc/direnc-listesi"},
        {"", "", "//.local/share/Direnc/direnc-listesi"},
        {"relative/data/", "/home/a", "relative/data//Direnc/direnc-listesi"},
    };
    for (const auto& [xdg, home, path] : rows)
        EXPECT_EQ(ListFilePath(xdg, home, "Direnc"), path) << xdg << " " << home;
}

// A null pointer means the value has no code of that kind. 4750 needs three digits, so it has no
// three-digit code, but 475 x 10 gives "4751" and "66B". 10 Ohm is "100", which is 10 x 10^0.
TEST(SmdCodesOf, GivesEachCodeThatReadsBackAsTheValue) {
    const struct {
        Decimal ohms;
        const char *three, *four, *eia;
    } rows[] = {
        {MakeDecimal(47, 2), "472", "4701", nullptr},    {MakeDecimal(1, 4), "103", "1002", "01C"},
        {MakeDecimal(47, -1), "4R7", "4R70", nullptr},   {MakeDecimal(47, -2), "R47", "R470", nullptr},
        {MakeDecimal(1, 0), "1R0", "1R00", "01Y"},       {MakeDecimal(10, 0), "100", "10R0", "01X"},
        {MakeDecimal(4750, 0), nullptr, "4751", "66B"},  {MakeDecimal(0, 0), "000", "0000", nullptr},
        {MakeDecimal(1, 12), nullptr, nullptr, nullptr}, {MakeDecimal(1, -4), nullptr, nullptr, nullptr},
        {MakeDecimal(976, 5), nullptr, "9765", "96F"},
    };
    for (const auto& [ohms, three, four, eia] : rows) {
        const SmdCodes codes = SmdCodesOf(ohms);
        // A missing code is compared as "-". A code that is there must also read back as exactly
        // the same value, so a rounded code would fail even if it were in the table.
        const auto check = [&](const std::optional<std::string>& code, const char* expected) {
            EXPECT_EQ(code.value_or("-"), expected ? expected : "-") << DecimalText(ohms);
            if (code) {
                EXPECT_EQ(ReadSmdCode(*code).value, ohms) << *code;
            }
        };
        check(codes.threeDigit, three);
        check(codes.fourDigit, four);
        check(codes.eia96, eia);
    }
}

} // namespace
