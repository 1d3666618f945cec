#include "cli/table.h"

#include "core/bandcode.h"
#include "core/conversions.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace cli {
namespace {

// Where a column's texts stand in it.
enum class Align { Left, Right };

constexpr std::array<std::string_view, 5> Headings = {"RENK", "RAKAM", "ÇARPAN", "TOLERANS",
                                                      "SICAKLIK KATSAYISI"};
constexpr std::array<Align, 5> Alignment = {Align::Left, Align::Right, Align::Right, Align::Right,
                                            Align::Right};

// The terminal's colour (of its 256) behind each name, in the order of BandColour, and whether the
// letters on it are black (else white).
struct TerminalColour {
    int background;
    bool blackLetters;
};
// clang-format off
constexpr std::array<TerminalColour, core::BandColourCount> TerminalColours{{
    {16,  false}, // black
    {130, false}, // brown
    {196, true},  // red
    {208, true},  // orange
    {226, true},  // yellow
    {28,  true},  // green
    {21,  false}, // blue
    {91,  false}, // violet
    {244, true},  // grey
    {231, true},  // white
    {178, true},  // gold
    {251, true},  // silver
    {218, true},  // pink
}};
// clang-format on

// Ten to the power `power` as the chart writes a multiplier: "0.01", "1", "100", "1K", "10M", "1G".
std::string multiplierText(int power) {
    if (power < 3)
        return core::DecimalText(core::MakeDecimal(1, power));
    return "1" + std::string(std::size_t(power % 3), '0') + "KMG"[power / 3 - 1];
}

std::array<std::string, 5> row(core::BandColour colour) {
    const core::BandMeaning& meaning = core::MeaningOf(colour);
    return {std::string(core::BandColourName(colour)), meaning.digit ? std::to_string(*meaning.digit) : "-",
            multiplierText(meaning.power),
            meaning.tolerance ? "+/- %" + core::DecimalText(*meaning.tolerance) : "-",
            meaning.temperatureCoefficient ? std::to_string(*meaning.temperatureCoefficient) + " ppm/K"
                                           : "-"};
}

std::string padded(const std::string& text, int width, Align align) {
    const std::string blanks = core::Blanks(width - core::TextLength(text));
    return align == Align::Left ? text + blanks : blanks + text;
}

} // namespace

std::string CodeTable(bool terminalColours) {
    std::vector<std::array<std::string, 5>> lines(1);
    for (std::size_t column = 0; column < Headings.size(); ++column)
        lines.front()[column] = Headings[column];
    for (int colour = 0; colour < core::BandColourCount; ++colour)
        lines.push_back(row(core::BandColour(colour)));
    std::array<int, 5> widths{};
    for (const auto& line : lines)
        for (std::size_t column = 0; column < line.size(); ++column)
            widths[column] = std::max(widths[column], core::TextLength(line[column]));

    std::string table;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        // A coloured name has a blank either side within its colour, and the heading above it one
        // in front, so that the colours stand as blocks and the columns still line up.
        std::string name = padded(line[0], widths[0], Align::Left);
        if (terminalColours)
            name = " " + name + " ";
        if (terminalColours && i > 0) {
            const TerminalColour& shown = TerminalColours[i - 1];
            name = "\x1b[48;5;" + std::to_string(shown.background) + ";38;5;" +
                   (shown.blackLetters ? "16" : "231") + "m" + name + "\x1b[0m";
        }
        table += name;
        for (std::size_t column = 1; column < line.size(); ++column)
            table += "  " + padded(line[column], widths[column], Alignment[column]);
        table += "\n";
    }
    return table;
}

} // namespace cli
