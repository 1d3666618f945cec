/*
 * Switches the whole process to a Turkish locale, trying the system's own first and otherwise one
 * built in a temporary folder, which later calls reuse.
 */
#include "turkishlocale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>

namespace testing_support {
namespace {

constexpr const char* Turkish = "tr_TR.UTF-8";

bool decimalComma() {
    return std::localeconv()->decimal_point[0] == ',';
}

} // namespace

std::string useTurkishLocale() {
    if (std::setlocale(LC_ALL, Turkish) != nullptr && decimalComma())
        return {};
    const auto folder = std::filesystem::temp_directory_path() / "direnc-test-locales";
    std::filesystem::create_directories(folder);
    const std::string command =
        "localedef -i tr_TR -f UTF-8 '" + (folder / Turkish).string() + "' 2>/dev/null";
    // A non-zero exit alone is not failure: localedef also returns one after mere warnings, with
    // the locale written, so its presence is checked again.
    if (!std::filesystem::exists(folder / Turkish) && std::system(command.c_str()) != 0 &&
        !std::filesystem::exists(folder / Turkish))
        return "tr_TR.UTF-8 is not installed and localedef could not generate it "
               "(the Debian package 'locales' provides both)";
    ::setenv("LOCPATH", folder.c_str(), 1);
    if (std::setlocale(LC_ALL, Turkish) == nullptr || !decimalComma())
        return "tr_TR.UTF-8 was generated but could not be set";
    return {};
}

// Resets the locale only; a LOCPATH set by useTurkishLocale stays in the environment.
void useCLocale() {
    std::setlocale(LC_ALL, "C");
}

} // namespace testing_support
