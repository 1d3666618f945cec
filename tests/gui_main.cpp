// Runs the widget tests inside one QApplication on the offscreen platform, set up as the program
// sets itself up.
#include "guitest.h"
#include "mainwindow/application.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a runtime folder the toolkit makes /tmp/runtime-USER and leaves it there: the tests
    // get a private one (mode 0700, as the toolkit wants it) that goes with them. A test's child
    // process takes its parent's, so that a child killed on purpose leaves no folder behind.
    std::optional<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime.emplace();
        qputenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit());
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    mainwindow::setUpApplication(application);
    guitest::installModalGuard();
    return RUN_ALL_TESTS();
}
