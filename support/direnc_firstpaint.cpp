// The very start-up of `direnc`, ended right after the main window's first paint: the start-up
// benchmark times it (bench/startup.sh), and a test shows that it gets there and ends by itself.

#include "mainwindow/application.h"
#include "support/firstpaint.h"

#include <QCoreApplication>

namespace {

// Runs as the program's application is made, before the start-up goes on to build the window.
void endAfterFirstPaint() {
    bench::exitAfterFirstPaint();
}
Q_COREAPP_STARTUP_FUNCTION(endAfterFirstPaint)

} // namespace

int main(int argc, char* argv[]) {
    return mainwindow::runProgram(argc, argv);
}
