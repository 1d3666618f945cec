// The program as the start-up benchmark runs it: the very start-up of `direnc`, ended right after the
// main window's first paint.

#include "bench/firstpaint.h"
#include "mainwindow/application.h"

int main(int argc, char* argv[]) {
    return mainwindow::runProgram(argc, argv, bench::exitAfterFirstPaint);
}
