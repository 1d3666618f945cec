// The program: its start-up reads the command line, creates the main window and runs the event loop.

#include "mainwindow/application.h"

int main(int argc, char* argv[]) {
    return mainwindow::runProgram(argc, argv);
}
