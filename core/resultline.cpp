#include "core/resultline.h"

#include "core/bandcounts.h"

namespace core {
namespace {

// The text with each run of blanks made one blank, as a value is written in running text.
std::string singleBlanks(std::string_view text) {
    std::string single;
    for (const char c : text)
        if (c != ' ' || single.empty() || single.back() != ' ')
            single += c;
    return single;
}

// The coefficient alone from its line, which begins with the six-band part's last caption.
std::string_view coefficientOf(std::string_view temperatureLine) {
    const std::string caption = std::string(BandCaption(6, 5)) + ": ";
    if (temperatureLine.starts_with(caption))
        temperatureLine.remove_prefix(caption.size());
    return temperatureLine;
}

} // namespace

std::string ResultLine(std::string_view resistance, std::string_view tolerance,
                       std::string_view temperatureLine, std::span<const std::string_view> colourNames) {
    if (resistance.empty())
        return {};
    std::string line = singleBlanks(resistance);
    if (!tolerance.empty())
        line.append(" ").append(tolerance);
    if (!temperatureLine.empty())
        line.append(", ").append(coefficientOf(temperatureLine));
    line += ':';
    for (const std::string_view name : colourNames)
        line.append(" ").append(name);
    return line;
}

} // namespace core
