// Reading the fonts ahead at start: the warm-up thread ends in every case, and what it leaves is the
// font list the windows use.

#include "controls/fonts.h"
#include "controls/fontwarmup.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>

namespace {

// Runs `steps` on a thread of its own and fails the whole run, rather than hang, when they do not end.
void endsInTime(const std::function<void()>& steps) {
    auto done = std::async(std::launch::async, steps);
    if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        std::fputs("FontWarmUp: the warm-up thread did not end\n", stderr);
        std::_Exit(1);
    }
}

TEST(FontWarmUp, EndsWhenTheApplicationIsNeverAnnounced) {
    endsInTime([] {
        controls::FontWarmUp fonts;
        fonts.finish();
    });
}

TEST(FontWarmUp, EndsByItselfWhenFinishIsNotCalled) {
    endsInTime([] {
        controls::FontWarmUp fonts;
        fonts.applicationExists();
    });
}

TEST(FontWarmUp, LeavesTheFontListWithTheWindowsFaces) {
    endsInTime([] {
        controls::FontWarmUp fonts;
        fonts.applicationExists();
        fonts.finish();
    });
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(families.contains(QStringLiteral("Liberation Sans")));
    EXPECT_TRUE(families.contains(QStringLiteral("Liberation Serif")));
    EXPECT_EQ(QFontInfo(controls::windowDefaultFont()).family(), QStringLiteral("Liberation Sans"));
}

} // namespace
