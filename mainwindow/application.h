#pragma once
// What the program is called and how it introduces itself to the desktop.

#include <QString>

class QApplication;

namespace mainwindow {

// The one name of the program: the message box title, the desktop entry, the package.
QString applicationName();

// Names the application, gives it its icon, loads the toolkit's Turkish standard texts and installs
// the controls' accessible interfaces. Called once, right after the QApplication is made (by the
// program and by the widget tests).
void setUpApplication(QApplication& application);

// The program's start-up and event loop: reads the command line (and ends there when it is answered
// or refused), makes the application and sets it up, builds the main
// window (its load procedure runs as it is built), shows it centred and runs until the program ends.
int runProgram(int argc, char* argv[]);

} // namespace mainwindow
