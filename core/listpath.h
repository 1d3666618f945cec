#pragma once
// Where the list of parts read is kept: the file "direnc-listesi" in the program's data folder, the
// one the toolkit's QStandardPaths::AppDataLocation gives the windows on a free desktop: the user's
// data folder ($XDG_DATA_HOME, or ~/.local/share where it is unset or empty), then the toolkit's
// application name (no organisation name is set). The companion has no toolkit, so it finds the
// folder by the same rule here; a test holds the two against each other.

#include <string>
#include <string_view>

namespace core {

inline constexpr std::string_view ListFileName = "direnc-listesi";

// The file's path for the environment's XDG_DATA_HOME and HOME (each the empty text where unset) and
// the toolkit's application name `applicationFolder`, joined as the toolkit joins them (a folder given
// with a slash at its end keeps it, so "/data/" gives "/data//Direnc/..."). Without a home the toolkit
// takes "/".
std::string ListFilePath(std::string_view xdgDataHome, std::string_view home,
                         std::string_view applicationFolder);

// The same from this process's environment.
std::string ListFilePathFromEnvironment(std::string_view applicationFolder);

} // namespace core
