// Any bytes as direnc-kod's whole command line, run in-process as main runs it: the first byte says
// whether standard output is a full device (odd) or takes everything (even); the rest, cut at NUL
// bytes, are the arguments. Whatever they are, the exit status is 0, 1 or 2; an answer is text on
// whole lines; a refusal is one line and a usage error its line and the usage, each quoting what it
// was given without a control character; a lost answer ends with status 1 and one line saying so.

#include "check.h"
#include "cli/run.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using fuzzing::require;

namespace {

// Lines of text: no control character but the line ends and the tabs between the fields of a
// tab-separated answer ("liste"), and the last line ended.
bool wholeLines(std::string_view text) {
    for (const char c : text)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') || c == 0x7f)
            return false;
    return text.empty() || text.back() == '\n';
}

std::size_t lines(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        count += c == '\n';
    return count;
}

// What Deliver writes to standard error, read back from a stream in memory.
std::string delivered(const cli::Output& output, std::FILE* out, int& status) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* err = open_memstream(&buffer, &size);
    require(err != nullptr, "a stream in memory opens");
    status = cli::Deliver(output, out, err);
    std::fclose(err);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const bool full = !input.empty() && (input.front() & 1) != 0;
    if (!input.empty())
        input.remove_prefix(1);
    std::vector<std::string> arguments;
    while (!input.empty()) {
        const std::size_t end = input.find('\0');
        arguments.emplace_back(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    const std::vector<std::string_view> words(arguments.begin(), arguments.end());

    const cli::Output output = cli::Run(words);
    const std::string shown = output.out.substr(0, 200) + " | " + output.err.substr(0, 200);
    require(output.status >= 0 && output.status <= 2, "the status is 0, 1 or 2", shown);
    require(wholeLines(output.out) && wholeLines(output.err), "text on whole lines", shown);
    require(output.status == 0 ? !output.out.empty() && output.err.empty() : output.out.empty(),
            "an answer or reasons", shown);
    if (output.status == 1)
        require(lines(output.err) == 1, "a refusal is one line", shown);
    if (output.status == 2)
        require(lines(output.err) == 2, "a usage error is its line and the usage", shown);
    require(output.err.size() < 1000, "a refusal quotes a long argument cut", shown);

    std::FILE* out = std::fopen(full ? "/dev/full" : "/dev/null", "w");
    require(out != nullptr, "the output device opens");
    int status = 0;
    const std::string err = delivered(output, out, status);
    std::fclose(out);
    if (full && !output.out.empty()) {
        require(status == 1, "a lost answer ends with status 1", shown);
        require(err == output.err + "direnc-kod: yanıt yazılamadı: aygıtta yer kalmadı\n",
                "a lost answer is told on one line", err);
    } else {
        require(status == output.status && err == output.err, "what was written ends as it was made", err);
    }
    return 0;
}
