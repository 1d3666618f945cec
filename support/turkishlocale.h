#pragma once
// Puts the C locale into Turkish, which writes a decimal comma, so that tests can show that numbers
// are still read and written with a full stop.

#include <string>

namespace testing_support {

// Sets LC_ALL to tr_TR.UTF-8. Returns an empty string on success, else why it could not: the locale
// is the system's (the test command generates it once, before any test runs).
std::string useTurkishLocale();

void useCLocale();

} // namespace testing_support
