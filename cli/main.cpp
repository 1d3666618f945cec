#include "cli/run.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <unistd.h>

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    // Colours only for a person at a terminal: never into a pipe or a file, and not where NO_COLOR
    // is set to anything.
    const char* noColour = std::getenv("NO_COLOR");
    const bool terminalColours = isatty(STDOUT_FILENO) == 1 && (noColour == nullptr || *noColour == '\0');
    return cli::Deliver(cli::Run(words, terminalColours), stdout, stderr);
}
