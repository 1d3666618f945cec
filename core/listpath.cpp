#include "core/listpath.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace core {
namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// The home folder as the toolkit cleans it: no repeated or trailing slash, no "." and no ".." that
// can be resolved in the text.
std::string cleanPath(std::string_view path) {
    std::vector<std::string_view> parts;
    const bool absolute = path.starts_with('/');
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part == ".." && !parts.empty() && parts.back() != "..")
            parts.pop_back();
        else if (part == ".." && absolute)
            ; // nothing above the root
        else if (!part.empty() && part != ".")
            parts.push_back(part);
        start = end + 1;
    }
    std::string clean = absolute ? "/" : "";
    for (const std::string_view part : parts)
        clean.append(clean.empty() || clean == "/" ? "" : "/").append(part);
    return clean.empty() ? "." : clean;
}

} // namespace

std::string ListFilePath(std::string_view xdgDataHome, std::string_view home,
                         std::string_view applicationFolder) {
    std::string folder(xdgDataHome);
    if (folder.empty()) {
        // Without a home, "/" and then "/.local/share", as the toolkit joins them: "//.local/share".
        folder = cleanPath(home.empty() ? "/" : home) + "/.local/share";
    }
    return folder + "/" + std::string(applicationFolder) + "/" + std::string(ListFileName);
}

std::string ListFilePathFromEnvironment(std::string_view applicationFolder) {
    return ListFilePath(environment("XDG_DATA_HOME"), environment("HOME"), applicationFolder);
}

} // namespace core
