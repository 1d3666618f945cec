#include "core/colours.h"

#include <array>
#include <stdexcept>
#include <string>

namespace core {
namespace {

// A colour as the tables store it, with the name a band that takes it is called by.
struct NamedColour {
    OLE_COLOR colour;
    std::string_view name;
};

// The colours of the code, in the order of CodeColour. Black, white and silver are stored as the
// system colours 7, 9 and 11, which the controls resolve to a fixed black, white and silver whatever
// the desktop's colour scheme, so that the code reads right under any theme.
constexpr std::array<NamedColour, CodeColourCount> CodeColours{{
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
    {0x0000C0C0, "ALTIN"},
    {0x8000000B, "GÜMÜŞ"},
}};

constexpr const NamedColour& code(CodeColour colour) {
    return CodeColours[std::size_t(colour)];
}

using enum CodeColour;

// The colour of each swatch column, the same in every picker.
constexpr std::array<CodeColour, ColumnCount> Columns{
    Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Silver, Gold,
};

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

// Palette swatch i stands for the digit or the power of ten i.
constexpr std::array<NamedColour, PaletteCount> Palette{
    code(Black),
    code(Brown),
    code(Red),
    code(Orange),
    code(Yellow),
    code(Green),
    code(Blue),
    code(Violet),
    code(Grey),
    code(White),
    code(Gold),
    // The application workspace colour, system colour 12, reached only by a multiplier of 10^11: no
    // colour of the code, so it has a name of its own.
    NamedColour{0x8000000C, "KOYU GRİ"},
};
static_assert(Palette[GoldPaletteIndex].colour == code(Gold).colour);

void checkRange(int value, int count, const char* what) {
    if (value < 0 || value >= count)
        throw std::out_of_range(std::string(what) + " out of range: " + std::to_string(value));
}

} // namespace

std::string_view SwatchColourName(OLE_COLOR colour) {
    for (const NamedColour& entry : CodeColours)
        if (entry.colour == colour)
            return entry.name;
    for (const NamedColour& entry : Palette)
        if (entry.colour == colour)
            return entry.name;
    return {};
}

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
    SwatchEntry entry{code(ColumnColour(column)).colour, cell.shown, std::nullopt};
    if (cell.text != nullptr)
        entry.bandText = cell.text;
    return entry;
}

std::string_view ColourName(CodeColour colour) {
    checkRange(int(colour), CodeColourCount, "code colour");
    return code(colour).name;
}

CodeColour ColumnColour(int column) {
    checkRange(column, ColumnCount, "column");
    return Columns[std::size_t(column)];
}

int ColumnOf(CodeColour colour) {
    checkRange(int(colour), CodeColourCount, "code colour");
    for (int column = 0; column < ColumnCount; ++column)
        if (Columns[std::size_t(column)] == colour)
            return column;
    return 0; // every colour of the code has its column
}

std::string_view ColumnColourName(int column) {
    return code(ColumnColour(column)).name;
}

OLE_COLOR PaletteColour(int index) {
    checkRange(index, PaletteCount, "palette index");
    return Palette[index].colour;
}

std::optional<std::string> BandSpokenName(std::string_view band, OLE_COLOR colour) {
    const std::string_view name = SwatchColourName(colour);
    if (name.empty())
        return std::nullopt;
    return std::string(band).append(": ").append(name);
}

std::string SwatchSpokenDescription(std::string_view picker, const std::optional<std::string>& bandText) {
    std::string description(picker);
    description.append(" için renk");
    if (bandText)
        description.append(", değeri ").append(*bandText);
    return description;
}

} // namespace core
