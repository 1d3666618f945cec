/*
 * Holds the parts list as rows in one fixed order and turns it into file text, display cells,
 * copied lines and CSV. A single comparison decides that order, and the search in AddPart, the
 * sort after a file is read and the map in MergeLists all rest on it. ReadListFile and MergeLists
 * return sorted rows, which is the state AddPart needs its rows to be in. ListFileText and readRow
 * mirror each other field by field, so a change to one needs the same change in the other.
 */
#include "core/partlist.h"

#include "core/eseries.h"
#include "core/resistance.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace core {
namespace {

// The marking's order, count left out: value, tolerance (none first), coefficient (none first),
// colours.
int compareMarkings(const ListRow& a, const ListRow& b) {
    if (const int ohms = Compare(a.value.ohms, b.value.ohms))
        return ohms;
    // The ohms are equal from here on. Settling presence first also means that both tolerances
    // exist, or neither does, when they are dereferenced below.
    if (a.value.tolerance.has_value() != b.value.tolerance.has_value())
        return a.value.tolerance ? 1 : -1;
    if (a.value.tolerance)
        if (const int tolerance = Compare(*a.value.tolerance, *b.value.tolerance))
            return tolerance;
    // An empty optional compares less than one with a value, which puts rows without a coefficient
    // first with no separate test.
    if (a.value.temperatureCoefficient != b.value.temperatureCoefficient)
        return a.value.temperatureCoefficient < b.value.temperatureCoefficient ? -1 : 1;
    // Vectors compare element by element, and a sequence that is the beginning of a longer one
    // sorts before it.
    if (a.colours != b.colours)
        return a.colours < b.colours ? -1 : 1;
    return 0;
}

std::string coloursText(std::span<const BandColour> colours) {
    std::string text;
    for (const BandColour colour : colours)
        text.append(text.empty() ? "" : " ").append(BandColourName(colour));
    return text;
}

// Empty parts are kept: two separators in a row give an empty part between them, and empty text
// gives one empty part. readRow counts on this, since an absent tolerance or coefficient is an
// empty field that must still hold its place.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

template <typename T> std::optional<T> wholeNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" would pass as 12 without the
    // check of the end. The empty test stands before text[0] so that the index is never out of
    // range.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || text[0] == '+')
        return std::nullopt;
    return value;
}

// A decimal exactly as DecimalText writes it, and nothing else.
std::optional<Decimal> exactDecimal(std::string_view text) {
    const std::optional<Decimal> value = ReadValueText(text).value;
    if (!value || DecimalText(*value) != text)
        return std::nullopt;
    return value;
}

// Reads one line without its newline: count, ohms, tolerance, coefficient, colours. The last three
// may be empty, but their tabs must be there. One bad field refuses the whole row, so nothing is
// half read.
std::optional<ListRow> readRow(std::string_view line) {
    const std::vector<std::string_view> fields = split(line, '\t');
    if (fields.size() != 5)
        return std::nullopt;
    ListRow row;
    const std::optional<std::uint32_t> count = wholeNumber<std::uint32_t>(fields[0]);
    const std::optional<Decimal> ohms = exactDecimal(fields[1]);
    // The upper limit also keeps the addition in normalise within 32 bits: two full counts make
    // 1999998 at most.
    if (!count || *count < 1 || *count > MaxListCount || !ohms)
        return std::nullopt;
    row.count = *count;
    row.value.ohms = *ohms;
    if (!fields[2].empty()) {
        row.value.tolerance = exactDecimal(fields[2]);
        if (!row.value.tolerance)
            return std::nullopt;
    }
    if (!fields[3].empty()) {
        row.value.temperatureCoefficient = wholeNumber<int>(fields[3]);
        if (!row.value.temperatureCoefficient)
            return std::nullopt;
    }
    // Splitting an empty field would still give one empty name, so a row without colours has to
    // skip the loop.
    if (!fields[4].empty())
        for (const std::string_view name : split(fields[4], ' ')) {
            const std::optional<BandColour> colour = ReadColourName(name).value;
            // A name is accepted only in the spelling BandColourName gives, so a row read is
            // written back with the same names. The size is tested before the push, which holds a
            // row to MaxBands colours.
            if (!colour || BandColourName(*colour) != name || row.colours.size() == std::size_t(MaxBands))
                return std::nullopt;
            row.colours.push_back(*colour);
        }
    return row;
}

// Sorts and merges equal markings, their counts added (at most MaxListCount).
void normalise(std::vector<ListRow>& rows) {
    // Sorting brings equal markings next to each other, so comparing each row with the last merged
    // one is enough to find them.
    std::sort(rows.begin(), rows.end(), RowBefore);
    std::vector<ListRow> merged;
    for (ListRow& row : rows) {
        if (!merged.empty() && SameMarking(merged.back(), row))
            merged.back().count = std::min(MaxListCount, merged.back().count + row.count);
        else
            merged.push_back(std::move(row));
    }
    rows = std::move(merged);
}

std::string oneLine(std::string cell) {
    std::replace_if(
        cell.begin(), cell.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return cell;
}

// A cell holding a"b becomes "a""b", while a cell with no special character is returned unquoted.
std::string csvCell(const std::string& cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos)
        return cell;
    std::string quoted = "\"";
    for (const char c : cell)
        quoted.append(c == '"' ? "\"\"" : std::string(1, c));
    return quoted + "\"";
}

// The separator goes before each cell except the first, so empty cells still keep their column.
template <typename Cell>
std::string joined(const std::array<std::string, ListColumnCount>& cells, char separator, Cell cell) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i)
        line.append(i == 0 ? "" : std::string(1, separator)).append(cell(cells[i]));
    return line;
}

} // namespace

bool SameMarking(const ListRow& a, const ListRow& b) {
    return a.value == b.value && a.colours == b.colours;
}

bool RowBefore(const ListRow& a, const ListRow& b) {
    return compareMarkings(a, b) < 0;
}

Reading<std::size_t> AddPart(std::vector<ListRow>& rows, const MarkedValue& value,
                             std::span<const BandColour> colours) {
    const ListRow added{1, value, {colours.begin(), colours.end()}};
    // The binary search needs `rows` sorted by RowBefore. It finds the first row not before the
    // new one, which is either the same marking or the place where inserting keeps the order.
    const auto place = std::lower_bound(rows.begin(), rows.end(), added, RowBefore);
    // The index is taken now because the insertion below may move the rows and leave `place`
    // invalid.
    const auto index = std::size_t(place - rows.begin());
    if (place != rows.end() && SameMarking(*place, added)) {
        if (place->count >= MaxListCount)
            return {std::nullopt,
                    "Bu işaret listede en çok " + std::to_string(MaxListCount) + " kez sayılır."};
        ++place->count;
        return {index, {}};
    }
    // This comes after the search for an equal row, so a full list can still count another part of
    // a marking it already holds.
    if (rows.size() >= MaxListRows)
        return {std::nullopt, "Liste en çok " + std::to_string(MaxListRows) + " satır tutar."};
    rows.insert(place, added);
    return {index, {}};
}

std::vector<ListRow> MergeLists(std::span<const ListRow> base, std::span<const ListRow> ours,
                                std::span<const ListRow> theirs) {
    // Counts by marking: theirs, plus ours, minus base.
    struct Before {
        bool operator()(const ListRow& a, const ListRow& b) const { return RowBefore(a, b); }
    };
    // The order ignores the count, so rows of one marking from the three lists share a key. The
    // totals are signed because taking away `base` can bring one below zero.
    std::map<ListRow, std::int64_t, Before> counts;
    const auto tally = [&counts](std::span<const ListRow> rows, std::int64_t sign) {
        for (const ListRow& row : rows)
            counts[row] += sign * std::int64_t(row.count);
    };
    tally(theirs, 1);
    tally(ours, 1);
    // With 5 in `base`, 7 in `ours` and 4 in `theirs`, the total is 4 + 7 - 5 = 6. A row that
    // `ours` deleted and `theirs` left at 5 comes to 0 and is dropped below.
    tally(base, -1);
    std::vector<ListRow> merged;
    for (const auto& [row, count] : counts)
        if (count > 0 && merged.size() < MaxListRows) {
            // The key still carries the count of whichever row created it, so the copy's count is
            // replaced by the total.
            ListRow kept = row;
            kept.count = std::uint32_t(std::min<std::int64_t>(count, MaxListCount));
            merged.push_back(std::move(kept));
        }
    return merged;
}

// The tabs are written even around absent values, because readRow accepts only lines of exactly
// five fields.
std::string ListFileText(std::span<const ListRow> rows) {
    std::string text = std::string(ListFileMagic) + " " + std::to_string(ListFileVersion) + "\n";
    for (const ListRow& row : rows) {
        text += std::to_string(row.count) + "\t" + DecimalText(row.value.ohms) + "\t";
        if (row.value.tolerance)
            text += DecimalText(*row.value.tolerance);
        text += "\t";
        if (row.value.temperatureCoefficient)
            text += std::to_string(*row.value.temperatureCoefficient);
        text.append("\t").append(coloursText(row.colours)).append("\n");
    }
    return text;
}

Reading<std::vector<ListRow>> ReadListFile(std::string_view text) {
    if (text.size() > MaxListFileBytes)
        return {std::nullopt, "dosya çok büyük (en çok " + std::to_string(MaxListFileBytes / (1024 * 1024)) +
                                  " MiB okunur)"};
    const std::size_t firstEnd = text.find('\n');
    const std::string_view first = text.substr(0, firstEnd);
    // The piece compared includes the blank after the magic word. A shorter first line gives a
    // shorter piece and fails the comparison, so the version is read only from a line long enough
    // to hold it.
    const std::string_view magic = first.substr(0, std::min(first.size(), ListFileMagic.size() + 1));
    if (firstEnd == std::string_view::npos || magic != std::string(ListFileMagic) + " ")
        return {std::nullopt, "bir direnç listesi dosyası değil"};
    const std::optional<int> version = wholeNumber<int>(first.substr(magic.size()));
    if (!version || *version < 1)
        return {std::nullopt, "bir direnç listesi dosyası değil"};
    // Checked before any row is read, so a newer format is reported as such and not as an
    // unreadable line.
    if (*version > ListFileVersion)
        return {std::nullopt,
                "programın daha yeni bir sürümünün dosyası (sürüm " + std::to_string(*version) + ")"};
    std::vector<ListRow> rows;
    std::string_view rest = text.substr(firstEnd + 1);
    // Numbering starts at 2 because the format line is the first.
    for (int lineNumber = 2; !rest.empty(); ++lineNumber) {
        const std::size_t end = rest.find('\n');
        // Each row must end in a newline, so a file cut off inside its last line is refused even
        // if the remaining part would parse.
        if (end == std::string_view::npos)
            return {std::nullopt, std::to_string(lineNumber) + ". satır yarım kalmış"};
        const std::optional<ListRow> row = readRow(rest.substr(0, end));
        if (!row)
            return {std::nullopt, std::to_string(lineNumber) + ". satır okunamadı"};
        // The limit counts lines before equal markings are merged.
        if (rows.size() == MaxListRows)
            return {std::nullopt, "liste çok uzun (en çok " + std::to_string(MaxListRows) + " satır okunur)"};
        rows.push_back(*row);
        rest.remove_prefix(end + 1);
    }
    // The file's own order is not relied on: the rows are sorted here, as AddPart needs them.
    normalise(rows);
    return {std::move(rows), {}};
}

std::array<std::string, ListColumnCount> ListHeader() {
    return {"Adet", "Değer", "Tolerans", "Sıcaklık katsayısı", "Renkler", "Ters okuma", "Seri"};
}

std::string LabelOhmsText(Decimal ohms) {
    return ResistanceTipText(DecimalText(ohms));
}

// The cells follow the order of ListHeader, and those not assigned stay empty strings.
std::array<std::string, ListColumnCount> ListCells(const ListRow& row) {
    std::array<std::string, ListColumnCount> cells;
    cells[0] = std::to_string(row.count);
    cells[1] = LabelOhmsText(row.value.ohms);
    if (row.value.tolerance)
        cells[2] = "+/- %" + DecimalText(*row.value.tolerance);
    if (row.value.temperatureCoefficient)
        cells[3] = std::to_string(*row.value.temperatureCoefficient) + " ppm/K";
    cells[4] = coloursText(row.colours);
    // Only a full band code of this value has another end to read it from: the digit and multiplier
    // bands of a typed value do not.
    const Reading<MarkedValue> forward = ReadBands(row.colours);
    if (row.colours.size() >= 4 && forward.value && *forward.value == row.value)
        if (const std::optional<MarkedValue> reversed = ReadFromTheOtherEnd(row.colours).reversed) {
            cells[5] = LabelOhmsText(reversed->ohms);
            if (reversed->tolerance)
                cells[5] += " +/- %" + DecimalText(*reversed->tolerance);
        }
    cells[6] = SeriesListText(SeriesOf(row.value.ohms));
    return cells;
}

// oneLine replaces tabs and line breaks inside cells, which would otherwise shift columns or split
// a row.
std::string TabSeparatedRows(std::span<const ListRow> rows, bool header) {
    std::string text;
    if (header)
        text += joined(ListHeader(), '\t', oneLine) + "\n";
    for (const ListRow& row : rows)
        text += joined(ListCells(row), '\t', oneLine) + "\n";
    return text;
}

std::string CsvRows(std::span<const ListRow> rows) {
    std::string text = joined(ListHeader(), ',', csvCell) + "\r\n";
    for (const ListRow& row : rows)
        text += joined(ListCells(row), ',', csvCell) + "\r\n";
    return text;
}

} // namespace core
