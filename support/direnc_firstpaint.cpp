// The very start-up of `direnc`, ended right after the main window's first paint, or, built with
// DIRENC_SETTLE_MS, that many milliseconds after it, once the idle work that follows the first paint
// is done: the start-up benchmark times it (bench/startup.sh), and a test shows that it gets there and
// ends by itself.

#include "mainwindow/application.h"
#include "support/firstpaint.h"

#include <QCoreApplication>

#ifndef DIRENC_SETTLE_MS
#define DIRENC_SETTLE_MS 0
#endif

namespace {

// Runs as the program's application is made, before the start-up goes on to build the window.
void endAfterFirstPaint() {
    bench::exitAfterFirstPaint(std::chrono::milliseconds(DIRENC_SETTLE_MS));
}
Q_COREAPP_STARTUP_FUNCTION(endAfterFirstPaint)

} // namespace

int main(int argc, char* argv[]) {
    return mainwindow::runProgram(argc, argv);
}
