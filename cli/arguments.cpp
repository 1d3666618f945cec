#include "cli/arguments.h"

#include "core/bandcode.h"
#include "core/text.h"

namespace cli {
namespace {

struct CommandName {
    std::string_view name;
    Command command;
    std::string_view option;  // the one option the command takes, if any
    std::size_t fewest, most; // operands
};
constexpr CommandName Commands[] = {
    {"deger", Command::Value, "", 1, std::size_t(core::MaxBands)},
    {"renk", Command::Colours, "--bant", 1, 1},
    {"smd", Command::Smd, "", 1, 1},
    {"seri", Command::Series, "--seri", 1, 1},
    {"tablo", Command::Table, "", 0, 0},
};

Parsed usageError(std::string error) {
    return {std::nullopt, std::move(error)};
}

} // namespace

Parsed ParseArguments(const std::vector<std::string_view>& words) {
    if (words.empty())
        return usageError("Komut eksik.");
    const std::string_view first = words.front();
    if (first == "-h" || first == "--help" || first == "-v" || first == "--version") {
        if (words.size() > 1)
            return usageError("Beklenmeyen argüman " + core::Quoted(words[1]) + ".");
        return {Arguments{first == "-h" || first == "--help" ? Command::Help : Command::Version, {}, 0, {}},
                {}};
    }
    const CommandName* command = nullptr;
    for (const CommandName& known : Commands)
        if (known.name == first)
            command = &known;
    if (command == nullptr)
        return usageError("Bilinmeyen komut " + core::Quoted(first) + ".");

    Arguments arguments{command->command, {}, 0, {}};
    std::optional<std::string_view> optionValue;
    bool options = true; // until "--", after which every word is an operand
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (options && word == "--") {
            options = false;
            continue;
        }
        // "tablo -h" asks for the help as "-h" alone does.
        if (options && (word == "-h" || word == "--help"))
            return {Arguments{Command::Help, {}, 0, {}}, {}};
        // "--bant 5" or "--bant=5"; a word starting with "--" is never a value.
        if (options && word.starts_with("--")) {
            const std::string_view name = word.substr(0, word.find('='));
            if (name != command->option || command->option.empty())
                return usageError(std::string(command->name) + ": bilinmeyen seçenek " + core::Quoted(name) +
                                  ".");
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
        arguments.operands.push_back(word);
    }
    const std::size_t count = arguments.operands.size();
    if (count < command->fewest)
        return usageError(std::string(command->name) + ": argüman eksik.");
    if (count > command->most)
        return usageError(std::string(command->name) + ": fazla argüman " +
                          core::Quoted(arguments.operands[command->most]) + ".");
    if (optionValue && command->command == Command::Colours) {
        if (*optionValue != "4" && *optionValue != "5")
            return usageError("--bant 4 ya da 5 olmalı, " + core::Quoted(*optionValue) + " değil.");
        arguments.bands = *optionValue == "4" ? 4 : 5;
    }
    if (optionValue && command->command == Command::Series) {
        arguments.series = core::SeriesNamed(*optionValue);
        if (!arguments.series)
            return usageError("Bilinmeyen seri " + core::Quoted(*optionValue) +
                              ": E3, E6, E12, E24, E48, E96 ya da E192 olmalı.");
    }
    return {arguments, {}};
}

} // namespace cli
