// Runs the widget tests inside one QApplication on the offscreen platform, set up as the program
// sets itself up.
#include "guitest.h"
#include "mainwindow/application.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    mainwindow::setUpApplication(application);
    guitest::installModalGuard();
    return RUN_ALL_TESTS();
}
