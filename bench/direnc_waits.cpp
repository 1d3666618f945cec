// The program as the waits benchmark runs it: `direnc` itself, with the instruction count cut at each
// click when it runs under callgrind (bench/waitcount.cpp).

#include "mainwindow/application.h"

int main(int argc, char* argv[]) {
    return mainwindow::runProgram(argc, argv);
}
