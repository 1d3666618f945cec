#pragma once
// direnc-kod: the markings of a resistor on the command line. Each command prints its answer on the
// first line in a fixed form that scripts can read, then one line for each thing more it knows.
// Exit status 0 for an answer, 1 for refused input or an answer that could not be written (the
// reason on standard error, one line), 2 for a usage error.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// What a command line makes: the exit status, the answer and the lines for standard error.
struct Output {
    int status = 0;
    std::string out, err;
};

// `words` are the program's arguments after its name. With `terminalColours` the code table shows
// each colour's name in the terminal's colours; every other answer is the same either way.
Output Run(const std::vector<std::string_view>& words, bool terminalColours = false);

// Writes the answer to `out` and the reasons to `err`, and gives the exit status: the output's own,
// or 1 with a line saying why when the answer could not be written whole (a full disk, a closed
// standard output), so that a lost answer is never taken for one.
int Deliver(const Output& output, std::FILE* out, std::FILE* err);

} // namespace cli
