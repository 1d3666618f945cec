// Reading the fonts and pictures ahead at start: the warm-up thread ends in every case, what it
// leaves is the font list the windows use, and each picture read ahead goes to one control.

#include "controls/fonts.h"
#include "controls/fontwarmup.h"
#include "controls/picturesahead.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <QSvgRenderer>
#include <QThread>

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

// A picture read ahead is parsed, belongs to the thread that made the warm-up, and is handed out once;
// those nobody took are gone after finish().
TEST(FontWarmUp, HandsEachPictureReadAheadOutOnce) {
    if (!DIRENC_QUICK_START)
        GTEST_SKIP() << "built with the plain start-up: nothing is read ahead";
    const QString taken = QStringLiteral(":/assets/cikis.svg");
    const QString left = QStringLiteral(":/assets/tablo.svg");
    controls::FontWarmUp warmUp(QStringList{taken, left});
    warmUp.applicationExists();
    const std::unique_ptr<QSvgRenderer> renderer = controls::takePictureReadAhead(taken);
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->isValid());
    EXPECT_EQ(renderer->thread(), QThread::currentThread());
    EXPECT_EQ(controls::takePictureReadAhead(taken), nullptr);
    warmUp.finish();
    EXPECT_EQ(controls::takePictureReadAhead(left), nullptr);
}

} // namespace
