#pragma once
// The list of parts read: one row for each distinct marking the user added, with how many times it
// was added, kept sorted by value; the text of the file it is kept in, and the texts its rows are
// shown, copied and exported as. The file holds one line for the format and its version, then one
// line a row, its fields separated by tabs (the program's manual page describes it).

#include "core/bandcode.h"
#include "core/markedvalue.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// A marking as it was added: the value read, and the colours of its bands in reading order (those the
// user gave: a full band code, or the digit and multiplier bands of a typed value, which carries no
// tolerance).
struct ListRow {
    std::uint32_t count = 1;
    MarkedValue value;
    std::vector<BandColour> colours;
};

// The most rows a list holds, and the largest file it is read from; a list within the first is always
// written within the second.
inline constexpr std::size_t MaxListRows = 10000;
inline constexpr std::size_t MaxListFileBytes = 2 * 1024 * 1024;
// The most times one marking can be counted.
inline constexpr std::uint32_t MaxListCount = 999999;

// The format's first line, and the version this program writes and reads.
inline constexpr std::string_view ListFileMagic = "DIRENC-LISTESI";
inline constexpr int ListFileVersion = 1;

// Whether two rows hold the same marking (the same value and the same colours), whatever their counts.
bool SameMarking(const ListRow& a, const ListRow& b);

// Rows in the list's order: by value (ohms), then tolerance, temperature coefficient and colours.
bool RowBefore(const ListRow& a, const ListRow& b);

// Adds one part of `marking` to `rows` (sorted): one more to the count of its row, or a new row in its
// place. Refused, with the reason, when the list holds MaxListRows rows and this is a new one, or its
// row holds MaxListCount. Gives the index of the row.
Reading<std::size_t> AddPart(std::vector<ListRow>& rows, const MarkedValue& value,
                             std::span<const BandColour> colours);

// The list that two programs' changes since they both read `base` make together: for each marking,
// the count in `theirs` plus what `ours` added to or took from `base`'s count (no row below one
// survives), sorted.
std::vector<ListRow> MergeLists(std::span<const ListRow> base, std::span<const ListRow> ours,
                                std::span<const ListRow> theirs);

// The file's text for `rows`.
std::string ListFileText(std::span<const ListRow> rows);

// The rows of a file's text, sorted, equal markings merged; or why the text is not a list this program
// can read: too large, not a list file, from a newer version, a line that cannot be read.
Reading<std::vector<ListRow>> ReadListFile(std::string_view text);

// The columns of the list as the list window, the copied lines and the exported files show them.
inline constexpr int ListColumnCount = 7;
std::array<std::string, ListColumnCount> ListHeader();

// One row's cells: the count, the value as the window's labels write it ("4.7 KOhm"), the tolerance
// ("+/- %5"), the temperature coefficient ("100 ppm/K"), the colours' names, the reading from the
// other end where the colours are a full code and that reading a valid one ("740 Ohm +/- %5"), and the
// E-series of the value ("E3, E6, E12, E24, E192", "yok"). A cell with nothing to show is empty.
std::array<std::string, ListColumnCount> ListCells(const ListRow& row);

// The value as the window's result labels write it: one blank before the unit, a unit only above 1000
// ("1000 Ohm", "4.7 KOhm").
std::string LabelOhmsText(Decimal ohms);

// Rows as lines of tab-separated cells, each line ended by a newline, after the header's line where
// `header`. A tab or line break in a cell (none is written today) becomes a blank.
std::string TabSeparatedRows(std::span<const ListRow> rows, bool header);

// Rows as CSV (RFC 4180): the header's line, then a line a row, each ended by CR LF; a cell with a
// comma, a double quote or a line break is quoted, its double quotes doubled.
std::string CsvRows(std::span<const ListRow> rows);

} // namespace core
