#pragma once
// The program's command line, read once, before any window system is touched: --help and --version
// are answered on a text console with no display, and a command line the program does not take is
// refused with the usage line and status 1, opening no window. The program has no options of its
// own beyond those two; it takes the toolkit's own options (the platform, the X display, the window
// geometry, the widget style, ...) and leaves them to the toolkit.

#include <QString>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace mainwindow {

// What the command line asks of the start-up, as far as the program itself reads it.
struct CommandLine {
    // The program's file name, which starts every line it writes on standard error.
    QString program;
    // The toolkit's platform (-platform) and X display (-display) when given, else empty: the
    // window system the toolkit is asked to open, which the program names when it does not open. A
    // platform given with no name is refused as the command line is read.
    QString platform;
    QString display;
    // The visual the X platform is asked to give the windows (-visual), when given.
    std::optional<QString> visual;
    // The text of the style sheet that -stylesheet names, read by the program (which hands the text,
    // not the file, to the toolkit), when given.
    std::optional<QString> styleSheet;
    // The command line as the toolkit is given it: the program's name, then each of the toolkit's
    // options in the one form it reads them all in ("-display" and ":1" as two arguments, whether the
    // user wrote "-display :1", "--display :1", "-display=:1" or "--display=:1"). The style sheet is
    // not among them.
    std::vector<std::string> toolkitArguments;
};

// `text` as the program's refusals quote what they were given: between single quotes, on one line,
// its control characters, separators and bidirectional controls escaped and cut after a few
// characters, as direnc-kod quotes it (core::Quoted).
QString quoted(const QString& text);

// Reads the command line. Returns the exit status when the program ends here (its answer or refusal
// written), else what the command line asks of the windows.
std::variant<int, CommandLine> readCommandLine(int argc, char* argv[]);

} // namespace mainwindow
