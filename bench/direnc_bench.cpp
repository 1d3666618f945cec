// The program as the start-up benchmark runs it: the very start-up of `direnc`, ended right after the
// main window's first paint.

#include "bench/firstpaint.h"
#include "mainwindow/application.h"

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
