#include "cli/run.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <unistd.h>

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    // Colours only for a person at a terminal that names itself as one that shows them: never into a
    // pipe or a file, not at a terminal whose TERM is unset, empty or "dumb" (which would print the
    // escapes as text), and not where NO_COLOR is set to anything.
    const char* noColour = std::getenv("NO_COLOR");
    const char* terminal = std::getenv("TERM");
    const bool terminalColours = isatty(STDOUT_FILENO) == 1 && (noColour == nullptr || *noColour == '\0') &&
                                 terminal != nullptr && *terminal != '\0' &&
                                 std::string_view(terminal) != "dumb";
    return cli::Deliver(cli::Run(words, terminalColours), stdout, stderr);
}
