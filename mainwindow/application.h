#pragma once
// The program's start-up: what runs from the command line to the main window's first paint, and how
// the program introduces itself to the desktop.

class QApplication;

namespace mainwindow {

// The program's start-up and event loop: reads the command line (and ends there when it is answered
// or refused), makes the application and sets it up, builds the main window (its load procedure runs
// as it is built), shows it centred and runs until the program ends.
int runProgram(int argc, char* argv[]);

// Names the application, gives it its icon, loads the toolkit's Turkish standard texts and installs
// the controls' accessible interfaces. Called once, right after the QApplication is made (by the
// program and by the widget tests).
void setUpApplication(QApplication& application);

} // namespace mainwindow
