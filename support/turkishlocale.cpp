/*
 * Switches the process-wide C locale to Turkish and back, confirming the decimal comma before
 * reporting success.
 */
#include "turkishlocale.h"

#include <clocale>

namespace testing_support {

std::string useTurkishLocale() {
    if (std::setlocale(LC_ALL, "tr_TR.UTF-8") == nullptr)
        return "the locale tr_TR.UTF-8 is not installed here (the test command generates it with "
               "localedef, from the Debian package 'locales')";
    // A failed setlocale changes nothing, but on this failure tr_TR.UTF-8 stays in force until
    // useCLocale() runs.
    if (std::localeconv()->decimal_point[0] != ',')
        return "the locale tr_TR.UTF-8 is set but writes no decimal comma";
    return {};
}

void useCLocale() {
    std::setlocale(LC_ALL, "C");
}

} // namespace testing_support
