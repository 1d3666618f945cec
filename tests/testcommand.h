#pragma once
// A test that needs something a machine may lack (the Turkish locale, the toolkit's Turkish texts)
// skips when a developer runs it by hand on a machine without it. The test command installs and
// generates all of these (scripts/test.sh sets DIRENC_TEST_COMMAND=1 for the tests it runs): there
// such a skip would hide a missing install step under a green summary, so it fails instead, with
// the same reason.

#include <cstdlib>
#include <gtest/gtest.h>
#include <string_view>

namespace testing_support {

inline bool underTheTestCommand() {
    const char* value = std::getenv("DIRENC_TEST_COMMAND");
    return value != nullptr && std::string_view(value) == "1";
}

} // namespace testing_support

// Skips the test with `why`, or fails it with `why` under the test command. A statement of its own:
// write it in braces after an if.
#define SKIP_FOR_WANT_OF(why)                                                                                \
    if (testing_support::underTheTestCommand())                                                              \
        FAIL() << (why) << " (the test command, scripts/test.sh, should have provided it)";                  \
    else                                                                                                     \
        GTEST_SKIP() << (why)
