// Reads the command line, then creates the main window and runs the event loop.

#include "appinfo.h"
#include "mainwindow/application.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace {

// Writes the parser's error and the usage line to standard error, as a refused command line is
// answered.
int refuse(const QCommandLineParser& parser, const QString& error) {
    const QString command = QFileInfo(QCoreApplication::arguments().constFirst()).fileName();
    const QString usage = parser.helpText().section(QLatin1Char('\n'), 0, 0);
    std::fputs(
        qPrintable(command + QStringLiteral(": ") + error + QLatin1Char('\n') + usage + QLatin1Char('\n')),
        stderr);
    return EXIT_FAILURE;
}

// The toolkit's own options (the platform plugin, the widget style, right-to-left layout, the session
// a session manager restores, ...), which the windows' application takes from the command line
// itself: accepted here, kept out of the help, and left in place for it.
void acceptToolkitOptions(QCommandLineParser& parser) {
    struct ToolkitOption {
        const char* name;
        bool takesValue;
    };
    // clang-format off
    static const ToolkitOption toolkitOptions[] = {
        {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
        {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"reverse", false},
        {"session", true}, {"display", true}, {"name", true}, {"title", true}, {"visual", true},
        {"style", true}, {"stylesheet", true}, {"widgetcount", false},
    };
    // clang-format on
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

// Answers --help and --version and refuses what the program does not take, before any window system
// is touched: the answers work on a text console with no display, and a refused command line opens
// no window. Returns the exit status when the program ends here, nothing when the windows are to open.
std::optional<int> answerCommandLine(int& argc, char* argv[]) {
    QCoreApplication console(argc, argv);
    mainwindow::loadTurkishStandardTexts(console);
    QCoreApplication::setApplicationName(QStringLiteral(DIRENC_APP_NAME));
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
        return refuse(parser, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(
            parser,
            QStringLiteral("Beklenmeyen argüman '%1'.").arg(parser.positionalArguments().constFirst()));
    parser.process(arguments); // ends the program here with the help or the version when asked
    for (const QString& styleSheet : parser.values(QStringLiteral("stylesheet")))
        if (const std::optional<QString> fault = styleSheetFault(styleSheet))
            return refuse(parser, *fault);
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    // With no argument there is nothing to answer, and the windows open at once.
    if (argc > 1)
        if (const std::optional<int> status = answerCommandLine(argc, argv))
            return *status;
    return mainwindow::runProgram(argc, argv);
}
