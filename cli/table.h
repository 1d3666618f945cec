#pragma once
// The colour code as a table for the terminal: each colour of the code table's chart and pink, with
// what it stands for as a digit, a multiplier, a tolerance and a temperature coefficient.

#include <string>

namespace cli {

// A heading line, then one line per colour in the chart's order (black to white, gold, silver) and
// pink last; columns aligned by characters, "-" where a band cannot hold the colour. With
// `terminalColours` each name stands on its own colour in the terminal's 256 colours, in black or
// white letters, whichever reads better on it.
std::string CodeTable(bool terminalColours);

} // namespace cli
