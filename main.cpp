// The program's entry: the main window and the event loop.

#include "mainwindow/application.h"

int main(int argc, char* argv[]) {
    return mainwindow::runProgram(argc, argv);
}
