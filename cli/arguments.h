#pragma once
// The command line of direnc-kod: a command and its arguments, or the usage error that stops it.

#include "core/eseries.h"
#include "core/marking.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class Command { Help, Version, Value, Colours, Smd, Series, Table, List };

struct Arguments {
    Command command = Command::Help;
    std::vector<std::string_view> operands; // the colours, the value or the code
    int bands = 0;                          // --bant of "renk"; 0 when not given
    std::optional<core::Series> series;     // --seri of "seri"; none when not given
    // --tolerans and --sicaklik of "renk" with --bant: the count's default where not given.
    core::Decimal tolerance;
    int temperatureCoefficient = core::DefaultTemperatureCoefficient;
};

struct Parsed {
    std::optional<Arguments> arguments;
    std::string usageError; // in Turkish, one line, when there are no arguments to act on
};

// `words` are the program's arguments after its name.
Parsed ParseArguments(const std::vector<std::string_view>& words);

} // namespace cli
