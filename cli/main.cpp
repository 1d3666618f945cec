#include "cli/run.h"

#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    return cli::Deliver(cli::Run(words), stdout, stderr);
}
