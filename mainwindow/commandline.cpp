#include "mainwindow/commandline.h"
#include "mainwindow/programname.h"
#include "mainwindow/standardtexts.h"

#include "appinfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace mainwindow {

namespace {

// Writes the parser's error and the usage line to standard error, as a refused command line is
// answered.
int refuse(const QCommandLineParser& parser, const QString& program, const QString& error) {
    const QString usage = parser.helpText().section(QLatin1Char('\n'), 0, 0);
    std::fputs(
        qPrintable(program + QStringLiteral(": ") + error + QLatin1Char('\n') + usage + QLatin1Char('\n')),
        stderr);
    return EXIT_FAILURE;
}

// Every option that the toolkit takes from the command line as the windows' application is made,
// which the program accepts, keeps out of its help and leaves to the toolkit. The toolkit reads each
// with one dash or two ("-style fusion", "--style fusion").
struct ToolkitOption {
    const char* name;
    bool takesValue;
};
// clang-format off
const ToolkitOption toolkitOptions[] = {
    // The core application: the script debugger.
    {"qmljsdebugger", true},
    // The graphical application: the platform plugin and its theme, further plugins, the first
    // window's geometry, title and icon (also by their X names), right-to-left layout, the session a
    // session manager restores, the testing hook and the widget style.
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true}, {"qwindowtitle", true}, {"title", true},
    {"qwindowicon", true}, {"icon", true}, {"reverse", false}, {"session", true},
    {"testability", false}, {"style", true},
    // The X window system's platform: the display, the windows' instance name, the visual, and
    // whether the pointer and keyboard may be grabbed.
    {"display", true}, {"name", true}, {"visual", true}, {"nograb", false}, {"dograb", false},
    // The widgets' application: the style sheet, the widget count at the end, and two options it
    // still takes and ignores.
    {"stylesheet", true}, {"widgetcount", false}, {"qdevel", false}, {"qdebug", false},
};
// clang-format on

void acceptToolkitOptions(QCommandLineParser& parser) {
    for (const ToolkitOption& toolkitOption : toolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(toolkitOption.name));
        if (toolkitOption.takesValue)
            option.setValueName(QStringLiteral("değer"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The style sheet that -stylesheet names, which the toolkit reads whole into memory as the application
// is made, before any window shows: a device such as /dev/zero would be read until memory runs out, a
// named pipe waited on for ever. Only a readable regular file is taken, of at most 1 MB, many times
// the size of a sheet for the program's few windows. Returns the reason for refusing it, or nothing.
std::optional<QString> styleSheetFault(const QString& path) {
    constexpr qint64 largestStyleSheet = 1024 * 1024;
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return QStringLiteral("Stil sayfası '%1' okunabilir bir dosya değil.").arg(path);
    if (file.size() > largestStyleSheet)
        return QStringLiteral("Stil sayfası '%1' çok büyük: en çok 1 MB olabilir.").arg(path);
    return std::nullopt;
}

// The command line read by the toolkit's parser, in a core application of its own that goes before
// the windows' application is made; --help and --version end the program here.
std::variant<int, CommandLine> parse(int argc, char* argv[], CommandLine commandLine) {
    // The application takes the options of its own out of the list it is given: it gets a copy, so
    // that the list stays whole for the windows' application.
    std::vector<char*> consoleArguments(argv, argv + argc);
    consoleArguments.push_back(nullptr);
    int consoleArgumentCount = argc;
    QCoreApplication console(consoleArgumentCount, consoleArguments.data());
    loadTurkishStandardTexts(console);
    QCoreApplication::setApplicationName(applicationName());
    QCoreApplication::setApplicationVersion(QStringLiteral(DIRENC_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Sabit dirençlerin renk kodu: dört bandın renklerinden direncin değerini ve toleransını, ohm "
        "cinsinden bir değerden de bantların renklerini bulur."));
    parser.addHelpOption();
    parser.addVersionOption();
    // The toolkit's options are written with one dash ("-style fusion"), as its programs take them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    acceptToolkitOptions(parser);
    const QStringList arguments = QCoreApplication::arguments();
    if (!parser.parse(arguments))
        return refuse(parser, commandLine.program, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(
            parser, commandLine.program,
            QStringLiteral("Beklenmeyen argüman '%1'.").arg(parser.positionalArguments().constFirst()));
    parser.process(arguments); // ends the program here with the help or the version when asked
    for (const QString& styleSheet : parser.values(QStringLiteral("stylesheet")))
        if (const std::optional<QString> fault = styleSheetFault(styleSheet))
            return refuse(parser, commandLine.program, *fault);
    // The last of each counts, as the toolkit takes it.
    if (const QStringList platforms = parser.values(QStringLiteral("platform")); !platforms.isEmpty())
        commandLine.platform = platforms.constLast();
    if (const QStringList displays = parser.values(QStringLiteral("display")); !displays.isEmpty())
        commandLine.display = displays.constLast();
    return commandLine;
}

} // namespace

std::variant<int, CommandLine> readCommandLine(int argc, char* argv[]) {
    CommandLine commandLine;
    if (argc > 0)
        commandLine.program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    // With no argument there is nothing to answer, and the windows open at once.
    if (argc <= 1)
        return commandLine;
    return parse(argc, argv, commandLine);
}

} // namespace mainwindow
