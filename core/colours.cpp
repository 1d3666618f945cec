#include "core/colours.h"

#include <array>
#include <stdexcept>
#include <string>

namespace core {
namespace {

struct ColumnColour_ {
    OLE_COLOR colour;
    std::string_view name;
};

// Black, white and silver are system colours so that they follow the desktop's colour scheme.
constexpr std::array<ColumnColour_, ColumnCount> Columns{{
    {0x80000007, "SİYAH"},
    {0x00004080, "KAHVERENGİ"},
    {0x000000FF, "KIRMIZI"},
    {0x000080FF, "TURUNCU"},
    {0x0000FFFF, "SARI"},
    {0x0000FF00, "YEŞİL"},
    {0x00FF0000, "MAVİ"},
    {0x00FF8080, "MOR"},
    {0x00C0C0C0, "GRİ"},
    {0x80000009, "BEYAZ"},
    {0x8000000B, "GÜMÜŞ"},
    {0x0000C0C0, "ALTIN"},
}};

// Each picker's swatches by column: the band value text of the swatch's hidden label, and whether
// the swatch is shown. Hidden swatches cannot be clicked, so their texts never reach a band. The
// tolerance picker's white swatch has no label at all.
struct Cell {
    const char* text;
    bool shown;
};
constexpr bool Shown = true, Hidden = false;
// clang-format off
constexpr std::array<std::array<Cell, ColumnCount>, PickerCount> Cells{{
    {{{"0", Shown}, {"1", Shown}, {"2", Shown}, {"3", Shown}, {"4", Shown}, {"5", Shown},
      {"6", Shown}, {"7", Shown}, {"8", Shown}, {"9", Shown}, {"-2", Hidden}, {"-1", Hidden}}},
    {{{"0", Shown}, {"1", Shown}, {"2", Shown}, {"3", Shown}, {"4", Shown}, {"5", Shown},
      {"6", Shown}, {"7", Shown}, {"8", Shown}, {"9", Shown}, {"-2", Hidden}, {"-1", Hidden}}},
    {{{"0", Shown}, {"1", Shown}, {"2", Shown}, {"3", Shown}, {"4", Shown}, {"5", Shown},
      {"6", Shown}, {"7", Shown}, {"8", Shown}, {"9", Shown}, {"-2", Shown}, {"-1", Shown}}},
    {{{"X", Hidden}, {"1", Shown}, {"2", Shown}, {"X", Hidden}, {"X", Hidden}, {"0.5", Shown},
      {"0.25", Shown}, {"0.1", Shown}, {"0.05", Shown}, {nullptr, Hidden}, {"10", Shown}, {"5", Shown}}},
}};
// clang-format on

constexpr std::array<OLE_COLOR, PaletteCount> Palette{
    0x80000007, 0x00004080, 0x000000FF, 0x000080FF, 0x0000FFFF, 0x0000FF00,
    0x00FF0000, 0x00FF8080, 0x00C0C0C0, 0x80000009, 0x0000C0C0,
    0x8000000C, // the application workspace colour, reached only by a multiplier of 10^11
};

// clang-format off
constexpr std::array<std::string_view, PaletteCount> PaletteNames{
    "SİYAH", "KAHVERENGİ", "KIRMIZI", "TURUNCU", "SARI", "YEŞİL",
    "MAVİ",  "MOR",        "GRİ",     "BEYAZ",   "ALTIN", "KOYU GRİ",
};
// clang-format on

void checkRange(int value, int count, const char* what) {
    if (value < 0 || value >= count)
        throw std::out_of_range(std::string(what) + " out of range: " + std::to_string(value));
}

} // namespace

int SwatchIndex(int picker, int column) {
    checkRange(picker, PickerCount, "picker");
    checkRange(column, ColumnCount, "column");
    return picker == 0 ? column : ColumnCount * picker + ColumnCount - 1 - column;
}

int SwatchPicker(int index) {
    checkRange(index, SwatchCount, "swatch index");
    return index / ColumnCount;
}

int SwatchColumn(int index) {
    const int picker = SwatchPicker(index);
    const int place = index % ColumnCount;
    return picker == 0 ? place : ColumnCount - 1 - place;
}

SwatchEntry SwatchAt(int index) {
    const int picker = SwatchPicker(index);
    const int column = SwatchColumn(index);
    const Cell& cell = Cells[picker][column];
    SwatchEntry entry{Columns[column].colour, cell.shown, std::nullopt};
    if (cell.text != nullptr)
        entry.bandText = cell.text;
    return entry;
}

OLE_COLOR ColumnColour(int column) {
    checkRange(column, ColumnCount, "column");
    return Columns[column].colour;
}

std::string_view ColumnColourName(int column) {
    checkRange(column, ColumnCount, "column");
    return Columns[column].name;
}

OLE_COLOR PaletteColour(int index) {
    checkRange(index, PaletteCount, "palette index");
    return Palette[index];
}

std::string_view PaletteColourName(int index) {
    checkRange(index, PaletteCount, "palette index");
    return PaletteNames[index];
}

std::string_view BandColourName(OLE_COLOR colour) {
    for (const ColumnColour_& column : Columns)
        if (column.colour == colour)
            return column.name;
    for (int index = 0; index < PaletteCount; ++index)
        if (Palette[index] == colour)
            return PaletteNames[index];
    return {};
}

std::string BandSpokenName(std::string_view band, OLE_COLOR colour) {
    const std::string_view name = BandColourName(colour);
    std::string spoken(band);
    if (!name.empty())
        spoken.append(": ").append(name);
    return spoken;
}

std::string SwatchSpokenDescription(std::string_view picker, const std::optional<std::string>& bandText) {
    std::string description(picker);
    description.append(" için renk");
    if (bandText)
        description.append(", değeri ").append(*bandText);
    return description;
}

} // namespace core
