#include "mainwindow/commandline.h"
#include "mainwindow/programname.h"
#include "mainwindow/standardtexts.h"

#include "appinfo.h"
#include "core/text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace mainwindow {

namespace {

// Writes the error and the usage line to standard error, as a refused command line is answered.
int refuse(const QCommandLineParser& parser, const QString& program, const QString& error) {
    const QString usage = parser.helpText().section(QLatin1Char('\n'), 0, 0);
    std::fputs(
        qPrintable(program + QStringLiteral(": ") + error + QLatin1Char('\n') + usage + QLatin1Char('\n')),
        stderr);
    return EXIT_FAILURE;
}

// Every option that the toolkit takes from the command line as the windows' application is made,
// which the program accepts, keeps out of its help and leaves to the toolkit. The toolkit reads each
// with one dash or two and its value as the next argument ("-style fusion", "--style fusion"), and
// only a few also with the value after an equals sign ("-style=fusion"); the program reads every
// form of each, and gives the toolkit each in the first.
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

// The error the parser found, with what the user wrote in it quoted as every refusal quotes it: an
// option the program does not take is named by the parser as given, control characters and all; the
// parser's other errors name only options the program knows.
QString parseError(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("Bilinmeyen seçenek %1.").arg(quoted(unknown.constFirst()));
    return parser.errorText();
}

// A file that an option names and that is read as the windows' application is made, before any window
// shows: a device such as /dev/zero would be read until memory runs out, a named pipe waited on for
// ever, and a file under /proc, whose size the file system gives as 0, read to its end. Only a regular
// file is read, and at most one byte past `largest`. Returns the reason for refusing it, in words that
// start with `what` ("Stil sayfası"), or nothing with the file's bytes in `bytes`.
std::optional<QString> readSmallFile(const QString& what, const QString& path, qint64 largest,
                                     const QString& largestText, QByteArray& bytes) {
    const QString unreadable = QStringLiteral("%1 %2 okunabilir bir dosya değil.").arg(what, quoted(path));
    if (!QFileInfo(path).isFile())
        return unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return unreadable;
    bytes = file.read(largest + 1);
    if (file.error() != QFileDevice::NoError)
        return unreadable;
    if (bytes.size() > largest)
        return QStringLiteral("%1 %2 çok büyük: en çok %3 olabilir.").arg(what, quoted(path), largestText);
    return std::nullopt;
}

// The style sheet that -stylesheet names, which the toolkit would read whole into memory itself. The
// program reads it instead, and hands the toolkit the text: at most 64 KiB, many times the size of a
// sheet for the program's few windows and small enough that the windows still show well within a
// second with the sheet applied (bench/README.md).
std::optional<QString> readStyleSheet(const QString& path, QString& text) {
    QByteArray bytes;
    if (std::optional<QString> fault =
            readSmallFile(QStringLiteral("Stil sayfası"), path, 64 * 1024, QStringLiteral("64 KB"), bytes))
        return fault;
    text = QString::fromUtf8(bytes);
    return std::nullopt;
}

// The windows' icon that -qwindowicon or -icon names by an absolute path, which the toolkit opens and
// reads as an image as the application is made (a name that is not an absolute path is an icon of the
// desktop's icon theme, looked up in the theme's folders). It is checked as the style sheet is, before
// the toolkit opens it: a regular file of at most 1 MiB, far more than an icon needs.
std::optional<QString> checkIcon(const QString& path) {
    if (!QFileInfo(path).isAbsolute())
        return std::nullopt;
    QByteArray bytes;
    return readSmallFile(QStringLiteral("Simge"), path, 1024 * 1024, QStringLiteral("1 MB"), bytes);
}

// The files that the platform's arguments name ("offscreen:configfile=FILE", the screens of the
// offscreen platform), which the platform reads as it starts: checked as the style sheet is.
std::optional<QString> checkPlatformFiles(const QString& platform) {
    const QStringList arguments = platform.split(QLatin1Char(':')).mid(1);
    for (const QString& argument : arguments) {
        if (!argument.startsWith(QLatin1String("configfile=")))
            continue;
        QByteArray bytes;
        if (std::optional<QString> fault =
                readSmallFile(QStringLiteral("Platform ayar dosyası"), argument.section(QLatin1Char('='), 1),
                              64 * 1024, QStringLiteral("64 KB"), bytes))
            return fault;
    }
    return std::nullopt;
}

// The toolkit's options as the toolkit is given them: each in the one form it reads, in the order
// given, the style sheet left out.
std::vector<std::string> toolkitArguments(const QCommandLineParser& parser, const char* program) {
    std::vector<std::string> arguments{program};
    std::map<QString, qsizetype> valuesTaken;
    for (const QString& name : parser.optionNames()) {
        if (name == QLatin1String("stylesheet"))
            continue;
        arguments.push_back((QLatin1Char('-') + name).toStdString());
        const QStringList values = parser.values(name);
        if (!values.isEmpty())
            arguments.push_back(values.at(valuesTaken[name]++).toLocal8Bit().toStdString());
    }
    return arguments;
}

// Ends the program with status 1 and a line on standard error when what it wrote on standard output
// could not all be written (a full disk, a closed output), instead of letting the lost answer pass
// for success, as the GNU tools do. Runs as the program ends, after the answer to --help or --version.
void checkStandardOutput() {
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0 && std::fclose(stdout) == 0)
        return;
    const int error = errno;
    std::fputs(qPrintable(QString::fromLocal8Bit(program_invocation_short_name) +
                          QStringLiteral(": Standart çıktıya yazılamadı: ") +
                          QString::fromStdString(core::WriteFailureReason(error)) + QStringLiteral(".\n")),
               stderr);
    std::_Exit(EXIT_FAILURE);
}

// A standard output or error that the program was started with closed (">&-") is held on /dev/null
// opened for reading only, before anything opens a file: otherwise the next file opened (the toolkit's
// event notifier, the X connection) would take its number and receive what is written there. Held so,
// a write fails as it does on a closed output, and the answer's check reports it.
void holdClosedOutputs() {
    for (const int output : {STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(output, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = open("/dev/null", O_RDONLY);
        if (held != -1 && held != output) {
            dup2(held, output);
            close(held);
        }
    }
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
        "Sabit dirençlerin renk kodu: 3, 4, 5 ya da 6 bandın renklerinden (emin olunmayan bantta en çok "
        "üç adayla) direncin değerini ve toleransını, ohm cinsinden bir değerden de bantların renklerini "
        "bulur; sonucu panoya kopyalar, renk kod tablosunu yazdırır ya da PDF olarak kaydeder."));
    parser.addHelpOption();
    parser.addVersionOption();
    // The toolkit's options are written with one dash ("-style fusion"), as its programs take them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    acceptToolkitOptions(parser);
    const QStringList arguments = QCoreApplication::arguments();
    if (!parser.parse(arguments))
        return refuse(parser, commandLine.program, parseError(parser));
    if (!parser.positionalArguments().isEmpty())
        return refuse(
            parser, commandLine.program,
            QStringLiteral("Beklenmeyen argüman %1.").arg(quoted(parser.positionalArguments().constFirst())));
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
        parser.isSet(QStringLiteral("version"))) {
        std::atexit(checkStandardOutput);
        parser.process(arguments); // ends the program here with the help or the version
    }
    // The last of each counts, as the toolkit takes it.
    const auto last = [&parser](const char* name) -> std::optional<QString> {
        const QStringList values = parser.values(QString::fromLatin1(name));
        return values.isEmpty() ? std::nullopt : std::optional(values.constLast());
    };
    if (const std::optional<QString> path = last("stylesheet")) {
        QString text;
        if (const std::optional<QString> fault = readStyleSheet(*path, text))
            return refuse(parser, commandLine.program, *fault);
        commandLine.styleSheet = text;
    }
    // Both names of the icon option are read by the toolkit, each on its own.
    for (const char* name : {"qwindowicon", "icon"})
        if (const std::optional<QString> path = last(name))
            if (const std::optional<QString> fault = checkIcon(*path))
                return refuse(parser, commandLine.program, *fault);
    commandLine.platform = last("platform").value_or(QString());
    if (const std::optional<QString> fault = checkPlatformFiles(commandLine.platform))
        return refuse(parser, commandLine.program, *fault);
    // "-platform=" or "-platform ''" would have the toolkit look for a plugin with no name.
    if (last("platform") && commandLine.platform.section(QLatin1Char(':'), 0, 0).isEmpty()) {
        std::fputs(
            qPrintable(commandLine.program + QStringLiteral(": Pencereler açılamıyor: platform adı boş.\n")),
            stderr);
        return EXIT_FAILURE;
    }
    commandLine.display = last("display").value_or(QString());
    commandLine.visual = last("visual");
    commandLine.toolkitArguments = toolkitArguments(parser, argv[0]);
    return commandLine;
}

} // namespace

QString quoted(const QString& text) {
    return QString::fromStdString(core::Quoted(text.toStdString()));
}

std::variant<int, CommandLine> readCommandLine(int argc, char* argv[]) {
    holdClosedOutputs();
    CommandLine commandLine;
    if (argc > 0) {
        commandLine.program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
        commandLine.toolkitArguments.emplace_back(argv[0]);
    }
    // With no argument there is nothing to answer, and the windows open at once.
    if (argc <= 1)
        return commandLine;
    return parse(argc, argv, commandLine);
}

} // namespace mainwindow
