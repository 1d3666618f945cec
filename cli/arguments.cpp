/*
 * Turns the words after the program's name into an Arguments, or into a one-line usage error.
 * ParseArguments answers help and version first, finds the command in Commands, then walks the
 * remaining words once, sorting them into operands and option values. Operand counts and option
 * values are checked only after that walk, so a misspelt option is reported before a missing
 * operand. The operands are views, so the text behind the words must outlive the result.
 */
#include "cli/arguments.h"

#include "core/bandcode.h"
#include "core/text.h"

#include <algorithm>
#include <array>

namespace cli {
namespace {

// An option's place in `options` is also the place of its value in ParseArguments' optionValues.
// Unused places hold zero-length names, which a word starting with "--" cannot match.
struct CommandName {
    std::string_view name;
    Command command;
    std::array<std::string_view, 3> options; // the options the command takes, if any
    std::size_t fewest, most;                // operands
};
// The order of the options of "renk" matters: ParseArguments hands the three values to
// readMarkingChoice by position.
constexpr CommandName Commands[] = {
    {"deger", Command::Value, {}, 1, std::size_t(core::MaxBands)},
    {"renk", Command::Colours, {"--bant", "--tolerans", "--sicaklik"}, 1, 1},
    {"smd", Command::Smd, {}, 1, 1},
    {"seri", Command::Series, {"--seri"}, 1, 1},
    {"tablo", Command::Table, {}, 0, 0},
    {"liste", Command::List, {}, 0, 0},
};

Parsed usageError(std::string error) {
    return {std::nullopt, std::move(error)};
}

// The values of --bant, --tolerans and --sicaklik of "renk" (none where not given) into `arguments`;
// the usage error where they do not make a marking's choice.
std::optional<std::string> readMarkingChoice(const std::optional<std::string_view>& bands,
                                             const std::optional<std::string_view>& tolerance,
                                             const std::optional<std::string_view>& coefficient,
                                             Arguments& arguments) {
    if (bands) {
        if (*bands != "4" && *bands != "5" && *bands != "6")
            return "--bant 4, 5 ya da 6 olmalı, " + core::Quoted(*bands) + " değil.";
        // The exact comparison above leaves a single digit, so '5' - '0' gives 5; "05" has already
        // been refused.
        arguments.bands = (*bands)[0] - '0';
        // The default depends on the band count, so it is set before --tolerans is read, which may
        // then replace it.
        arguments.tolerance = core::DefaultTolerance(arguments.bands);
    } else if (tolerance || coefficient) {
        return std::string(tolerance ? "--tolerans" : "--sicaklik") + " yalnız --bant ile verilir.";
    }
    if (tolerance) {
        const core::Reading<core::Decimal> percent = core::ReadTolerance(*tolerance);
        if (!percent.value)
            return percent.refusal;
        std::string offered;
        for (const core::ToleranceBand& band : core::TolerancesFor(arguments.bands)) {
            offered.append(offered.empty() ? "" : ", ").append(core::DecimalText(band.percent));
            if (band.percent == *percent.value)
                arguments.tolerance = *percent.value;
        }
        // No flag is needed: a percentage that no offered band matches leaves the default in
        // place, and the two differ. With 4 bands and 0.5 asked for, the tolerance stays at its
        // default of 5 and the error lists what was offered.
        if (arguments.tolerance != *percent.value)
            return "--tolerans " + std::to_string(arguments.bands) + " bantta " + offered + " olabilir, " +
                   core::Quoted(*tolerance) + " değil.";
    }
    if (coefficient) {
        if (arguments.bands != 6)
            return std::string("--sicaklik yalnız --bant 6 ile verilir.");
        std::string offered;
        bool known = false;
        for (const core::CoefficientBand& band : core::TemperatureCoefficients()) {
            offered.append(offered.empty() ? "" : ", ").append(std::to_string(band.ppm));
            // Compared as text, so no number has to be parsed: "100" matches 100, "0100" does not.
            if (std::to_string(band.ppm) == *coefficient) {
                arguments.temperatureCoefficient = band.ppm;
                known = true;
            }
        }
        if (!known)
            return "--sicaklik " + offered + " olabilir (ppm/K), " + core::Quoted(*coefficient) + " değil.";
    }
    return std::nullopt;
}

} // namespace

Parsed ParseArguments(const std::vector<std::string_view>& words) {
    if (words.empty())
        return usageError("Komut eksik.");
    const std::string_view first = words.front();
    if (first == "-h" || first == "--help" || first == "-v" || first == "--version") {
        if (words.size() > 1)
            return usageError("Beklenmeyen argüman " + core::Quoted(words[1]) + ".");
        Arguments arguments;
        arguments.command = first == "-h" || first == "--help" ? Command::Help : Command::Version;
        return {arguments, {}};
    }
    const CommandName* command = nullptr;
    // The names in Commands differ, so at most one matches and the loop needs no early exit.
    for (const CommandName& known : Commands)
        if (known.name == first)
            command = &known;
    if (command == nullptr)
        return usageError("Bilinmeyen komut " + core::Quoted(first) + ".");

    Arguments arguments;
    arguments.command = command->command;
    // The value given to each of the command's options, in the order of its options.
    std::array<std::optional<std::string_view>, 3> optionValues;
    bool options = true; // until "--", after which every word is an operand
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // Only the first "--" is swallowed; a second one is an operand, since `options` is false
        // by then.
        if (options && word == "--") {
            options = false;
            continue;
        }
        // "tablo -h" asks for the help as "-h" alone does.
        if (options && (word == "-h" || word == "--help")) {
            // A fresh Arguments drops the operands read so far. An unknown option earlier in the
            // line has already returned its error.
            Arguments help;
            help.command = Command::Help;
            return {help, {}};
        }
        // "--bant 5" or "--bant=5"; a word starting with "--" is never a value.
        if (options && word.starts_with("--")) {
            // Without "=" the find gives npos and the name is the whole word. For "--bant=5" the
            // name is the first 6 characters and the value starts at 7; "--bant=" gives an empty
            // value that still counts as given.
            const std::string_view name = word.substr(0, word.find('='));
            const auto known = std::ranges::find(command->options, name);
            if (known == command->options.end())
                return usageError(std::string(command->name) + ": bilinmeyen seçenek " + core::Quoted(name) +
                                  ".");
            std::optional<std::string_view>& optionValue =
                optionValues[std::size_t(known - command->options.begin())];
            // Both spellings fill the same place, so "--bant 4 --bant=5" is refused as well.
            if (optionValue)
                return usageError(std::string(name) + " bir kez verilir.");
            if (name.size() < word.size())
                optionValue = word.substr(name.size() + 1);
            else if (i + 1 < words.size())
                optionValue = words[++i];
            else
                return usageError(std::string(name) + " sonrası değer eksik.");
            continue;
        }
        // Words with a single dash other than "-h" land here too, so "-5" is an operand.
        arguments.operands.push_back(word);
    }
    const std::size_t count = arguments.operands.size();
    if (count < command->fewest)
        return usageError(std::string(command->name) + ": argüman eksik.");
    // Operands count from 0, so the one at `most` is the first too many: "smd 103 104" names 104.
    if (count > command->most)
        return usageError(std::string(command->name) + ": fazla argüman " +
                          core::Quoted(arguments.operands[command->most]) + ".");
    if (command->command == Command::Colours)
        if (const std::optional<std::string> error =
                readMarkingChoice(optionValues[0], optionValues[1], optionValues[2], arguments))
            return usageError(*error);
    // The first place holds --bant for "renk" and --seri for "seri", so the command has to be
    // checked as well.
    if (const std::optional<std::string_view>& name = optionValues[0];
        name && command->command == Command::Series) {
        arguments.series = core::SeriesNamed(*name);
        if (!arguments.series)
            return usageError("Bilinmeyen seri " + core::Quoted(*name) +
                              ": E3, E6, E12, E24, E48, E96 ya da E192 olmalı.");
    }
    return {arguments, {}};
}

} // namespace cli
