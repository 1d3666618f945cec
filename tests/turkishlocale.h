#pragma once
// Puts the C locale into Turkish, which writes a decimal comma, so that tests can show that numbers
// are still read and written with a full stop.

#include <string>

namespace testing_support {

// Sets LC_ALL to tr_TR.UTF-8, generating the locale into a private folder (LOCPATH) with localedef
// when the system does not have it. Returns an empty string on success, else why it could not.
std::string useTurkishLocale();

void useCLocale();

} // namespace testing_support
