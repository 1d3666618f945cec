#pragma once
// The start of the window system, which the toolkit opens as the application is made, and the
// program's end when it cannot: with no display, a display that cannot be connected to, a platform
// the toolkit does not have or one that finds no screen, the toolkit would abort with its advice in
// English (status 134). The program says instead in one Turkish line on standard error what it could
// not open, and exits with status 1.

namespace mainwindow {

struct CommandLine;

// Called right before the application is made. Until windowSystemOpened(), a fatal message of the
// toolkit ends the program as above, and its other messages are held back: dropped when the program
// ends, passed on when the window system has opened.
void expectWindowSystem(const CommandLine& commandLine);

// Called right after the application is made, before any window: ends the program as above when the
// window system has no screen to show a window on, or when the X display does not offer the visual
// the command line asks for; otherwise passes on what the toolkit said meanwhile.
void windowSystemOpened();

} // namespace mainwindow
