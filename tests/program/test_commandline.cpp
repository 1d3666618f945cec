// The command line as a user meets it on a text console: the program run as a process with an empty
// environment (no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM), its exit status and both of its
// outputs read back whole. A program that tried to open a window here would end with the platform
// plugin's abort and its complaint on standard error; this one says in one Turkish line which window
// system it could not open, and exits with status 1.

#include "appinfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Outcome {
    int exitCode = -1;
    bool crashed = true;
    std::string out;
    std::string err;
    qint64 milliseconds = 0;
};

// Runs the program with the arguments and with only the environment variables given ("NAME=value").
Outcome runProgram(const QStringList& arguments, const QStringList& environment = {}) {
    QProcess process;
    process.setProgram(QStringLiteral(DIRENC_PROGRAM));
    process.setArguments(arguments);
    QProcessEnvironment variables; // empty: nothing is inherited
    // No session bus: none is reachable, and none is started for the program (a bus that the
    // toolkit's accessibility bridge autolaunched could hold a sanitizer build's start).
    variables.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    for (const QString& variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(variables);
    QElapsedTimer clock;
    clock.start();
    process.start();
    Outcome run;
    const bool ended = process.waitForFinished(20000);
    run.milliseconds = clock.elapsed();
    if (!ended) {
        process.kill();
        process.waitForFinished();
        run.err = "did not end within 20 s";
        return run;
    }
    run.exitCode = process.exitCode();
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

const std::string program = DIRENC_PROGRAM;
const std::string usage = "Kullanım: " + program + " [seçenekler]\n";
const std::string help =
    usage + "Sabit dirençlerin renk kodu: 3, 4, 5 ya da 6 bandın renklerinden (emin olunmayan bantta en çok "
            "üç adayla) direncin değerini ve toleransını, ohm cinsinden bir değerden de bantların renklerini "
            "bulur; sonucu panoya kopyalar, renk kod tablosunu yazdırır ya da PDF olarak kaydeder.\n"
            "\n"
            "Seçenekler:\n"
            "  -h, --help     Komut satırı seçenekleriyle ilgili yardımı görüntüler.\n"
            "  --help-all     Qt'ye özgü seçenekleri içeren yardımı görüntüler.\n"
            "  -v, --version  Sürüm bilgilerini görüntüler.\n";
const std::string version = std::string(DIRENC_APP_NAME) + " " + DIRENC_VERSION + "\n";

struct CommandLineCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    std::string out;
    std::string err;
};

void PrintTo(const CommandLineCase& commandLine, std::ostream* out) {
    *out << commandLine.name;
}

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, IsAnsweredWithoutADisplay) {
    const CommandLineCase& expected = GetParam();
    const Outcome run = runProgram(expected.arguments);
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, expected.exitCode);
    EXPECT_EQ(run.out, expected.out);
    EXPECT_EQ(run.err, expected.err);
}

// clang-format off
const CommandLineCase commandLineCases[] = {
    {"Help",          {QStringLiteral("--help")},    0, help,    ""},
    {"HelpShort",     {QStringLiteral("-h")},        0, help,    ""},
    {"Version",       {QStringLiteral("--version")}, 0, version, ""},
    {"VersionShort",  {QStringLiteral("-v")},        0, version, ""},
    {"UnknownOption", {QStringLiteral("--renk")},    1, "", "direnc: Bilinmeyen seçenek 'renk'.\n" + usage},
    {"UnknownShort",  {QStringLiteral("-x")},        1, "", "direnc: Bilinmeyen seçenek 'x'.\n" + usage},
    {"StrayArgument", {QStringLiteral("4700")},      1, "", "direnc: Beklenmeyen argüman '4700'.\n" + usage},
    {"StrayAfterOne", {QStringLiteral("-v"), QStringLiteral("x")}, 1, "", "direnc: Beklenmeyen argüman 'x'.\n" + usage},
    {"ToolkitOptionWithoutValue", {QStringLiteral("-style")}, 1, "", "direnc: '-style' sonrası değer eksik.\n" + usage},
    {"ToolkitOptionBeforeVersion", {QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-v")}, 0, version, ""},
    {"XOptionsBeforeVersion",      {QStringLiteral("-geometry"), QStringLiteral("200x100+0+0"), QStringLiteral("-nograb"), QStringLiteral("--dograb"), QStringLiteral("-name"), QStringLiteral("direnc"), QStringLiteral("-icon"), QStringLiteral("kelebek"), QStringLiteral("-v")}, 0, version, ""},
    {"GuiOptionsBeforeVersion",    {QStringLiteral("-qwindowtitle"), QStringLiteral("Başlık"), QStringLiteral("-testability"), QStringLiteral("-widgetcount"), QStringLiteral("-qmljsdebugger=port:1234"), QStringLiteral("-v")}, 0, version, ""},
    {"ToolkitFlagWithValue",       {QStringLiteral("-nograb=1")}, 1, "", "direnc: '-nograb' sonrası beklenmeyen değer.\n" + usage},
    // What the user wrote is quoted on one line, its controls escaped and cut after 32 characters.
    {"UnknownOptionWithAnEscape",  {QStringLiteral("--\x1b[31mX")}, 1, "", "direnc: Bilinmeyen seçenek '\\x1b[31mX'.\n" + usage},
    {"UnknownOptionWithALineEnd",  {QStringLiteral("--foo\nbar")}, 1, "", "direnc: Bilinmeyen seçenek 'foo\\nbar'.\n" + usage},
    {"UnknownOptionVeryLong",      {"--" + QString(100000, QLatin1Char('y'))}, 1, "",
     "direnc: Bilinmeyen seçenek '" + std::string(32, 'y') + "'….\n" + usage},
    {"StrayArgumentRightToLeft",   {QStringLiteral("SARI\u202eROM")}, 1, "", "direnc: Beklenmeyen argüman 'SARI\\u202eROM'.\n" + usage},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Program, CommandLine, testing::ValuesIn(commandLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A path of ASCII characters as a refusal quotes it: cut after 32 characters.
std::string quotedPath(const QString& path) {
    const std::string text = path.toStdString();
    return "'" + text.substr(0, 32) + "'" + (text.size() > 32 ? "…" : "");
}

// The style sheet that -stylesheet names is read before any window shows: one that is not a readable
// regular file of at most 64 KiB, whatever size the file system reports for it, is refused before
// that, as a command line the program does not take. A sheet within the limit is taken, and the
// program goes on to its windows.
TEST(CommandLine, TakesOnlyASmallReadableFileAsStyleSheet) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pipe = folder.filePath(QStringLiteral("boru"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString large = folder.filePath(QStringLiteral("buyuk.qss"));
    const QString largest = folder.filePath(QStringLiteral("enbuyuk.qss"));
    const QString small = folder.filePath(QStringLiteral("kucuk.qss"));
    for (const auto& [path, size] : {std::pair(large, 64 * 1024 + 1), std::pair(largest, 64 * 1024)}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.write(QByteArray(size, ' ')) == size);
    }
    QFile smallFile(small);
    ASSERT_TRUE(smallFile.open(QIODevice::WriteOnly));
    smallFile.write("QToolTip { color: black; }\n");
    smallFile.close();
    const auto notAFile = [](const QString& path) {
        return "direnc: Stil sayfası " + quotedPath(path) + " okunabilir bir dosya değil.\n" + usage;
    };
    const std::string noDisplay = "direnc: Pencereler açılamıyor: ekran yok (DISPLAY boş).\n";
    struct StyleSheetCase {
        QStringList arguments;
        std::string err;
    };
    const StyleSheetCase cases[] = {
        {{QStringLiteral("-stylesheet"), QStringLiteral("/dev/zero")}, notAFile(QStringLiteral("/dev/zero"))},
        {{QStringLiteral("-stylesheet=/dev/zero")}, notAFile(QStringLiteral("/dev/zero"))},
        {{QStringLiteral("--stylesheet"), pipe}, notAFile(pipe)},
        {{QStringLiteral("-stylesheet"), folder.path()}, notAFile(folder.path())},
        {{QStringLiteral("-stylesheet"), folder.filePath(QStringLiteral("yok.qss"))},
         notAFile(folder.filePath(QStringLiteral("yok.qss")))},
        // A file the file system gives the size 0, though reading it would not end for a long time.
        {{QStringLiteral("-stylesheet"), QStringLiteral("/proc/self/pagemap")},
         notAFile(QStringLiteral("/proc/self/pagemap"))},
        {{QStringLiteral("-stylesheet"), large},
         "direnc: Stil sayfası " + quotedPath(large) + " çok büyük: en çok 64 KB olabilir.\n" + usage},
        {{QStringLiteral("-stylesheet"), largest}, noDisplay},
        {{QStringLiteral("-stylesheet"), small}, noDisplay},
    };
    for (const StyleSheetCase& expected : cases) {
        SCOPED_TRACE(expected.arguments.join(QLatin1Char(' ')).toStdString());
        const Outcome run = runProgram(expected.arguments);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, expected.err);
        EXPECT_LT(run.milliseconds, 2000);
    }
}

// The windows' icon that -qwindowicon or -icon names by an absolute path, and the file of screens that
// the offscreen platform's "configfile=" names, are checked as the style sheet is, before the toolkit
// opens them: a named pipe, a device, a folder, a missing file or one over 1 MiB is
// refused at once (a pipe no longer holds the start in open() for ever). A small regular file and an
// icon theme's name go on to the windows.
TEST(CommandLine, TakesOnlyASmallRegularFileAsIcon) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pipe = folder.filePath(QStringLiteral("boru"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString large = folder.filePath(QStringLiteral("b.png"));
    const QString small = folder.filePath(QStringLiteral("k.png"));
    for (const auto& [path, size] : {std::pair(large, 1024 * 1024 + 1), std::pair(small, 100)}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.write(QByteArray(size, 'x')) == size);
    }
    const std::string noDisplay = "direnc: Pencereler açılamıyor: ekran yok (DISPLAY boş).\n";
    // The offscreen platform's file of screens, which the platform reads as it starts, likewise.
    {
        const Outcome run = runProgram({QStringLiteral("-platform"), "offscreen:configfile=" + pipe});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "direnc: Platform ayar dosyası " + quotedPath(pipe) +
                               " okunabilir bir dosya değil.\n" + usage);
        EXPECT_LT(run.milliseconds, 1000);
    }
    for (const char* option : {"-qwindowicon", "-icon", "--icon"}) {
        const auto notAFile = [](const QString& path) {
            return "direnc: Simge " + quotedPath(path) + " okunabilir bir dosya değil.\n" + usage;
        };
        const std::pair<QString, std::string> cases[] = {
            {pipe, notAFile(pipe)},
            {QStringLiteral("/dev/zero"), notAFile(QStringLiteral("/dev/zero"))},
            {folder.path(), notAFile(folder.path())},
            {folder.filePath(QStringLiteral("yok.png")),
             notAFile(folder.filePath(QStringLiteral("yok.png")))},
            {QStringLiteral("/proc/self/pagemap"), notAFile(QStringLiteral("/proc/self/pagemap"))},
            {large, "direnc: Simge " + quotedPath(large) + " çok büyük: en çok 1 MB olabilir.\n" + usage},
            {small, noDisplay},
            {QStringLiteral("kelebek"), noDisplay},
        };
        for (const auto& [path, err] : cases) {
            SCOPED_TRACE(std::string(option) + " " + path.toStdString());
            const Outcome run = runProgram({QString::fromLatin1(option), path});
            EXPECT_FALSE(run.crashed);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err, err);
            EXPECT_LT(run.milliseconds, 1000);
        }
    }
}

// An answer that cannot be written, to a full device or to a standard output the program was started
// with closed, is not passed off as success: the program says so in one line on standard error and
// exits with status 1.
TEST(CommandLine, ReportsAnAnswerItCouldNotWrite) {
    const QStringList answers[] = {
        {QStringLiteral("--help")},
        {QStringLiteral("-h")},
        {QStringLiteral("--help-all")},
        {QStringLiteral("--version")},
        {QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-v")}};
    const std::string lost = "direnc: Standart çıktıya yazılamadı: ";
    for (const QStringList& arguments : answers) {
        for (const bool closed : {false, true}) {
            SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString() + (closed ? " >&-" : " >/dev/full"));
            QProcess process;
            process.setProgram(QStringLiteral(DIRENC_PROGRAM));
            process.setArguments(arguments);
            process.setProcessEnvironment(QProcessEnvironment());
            if (closed)
                process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
            else
                process.setStandardOutputFile(QStringLiteral("/dev/full"));
            process.start();
            ASSERT_TRUE(process.waitForFinished(20000));
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(process.exitCode(), 1);
            const std::string err = process.readAllStandardError().toStdString();
            // One line with the reason, worded as direnc-kod words it.
            EXPECT_EQ(err, lost + (closed ? "standart çıktı kapalı" : "aygıtta yer kalmadı") + ".\n");
        }
    }
}

// A window system that does not open, whether none is there or the one named cannot be used, ends the
// program within two seconds with one Turkish line naming what it could not open, and status 1.
struct WindowSystemCase {
    const char* name;
    QStringList arguments;
    QStringList environment;
    std::string err;
};

void PrintTo(const WindowSystemCase& windowSystem, std::ostream* out) {
    *out << windowSystem.name;
}

class WindowSystem : public testing::TestWithParam<WindowSystemCase> {};

TEST_P(WindowSystem, ThatDoesNotOpenEndsTheProgramWithOneLine) {
    const WindowSystemCase& expected = GetParam();
    const Outcome run = runProgram(expected.arguments, expected.environment);
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "direnc: Pencereler açılamıyor: " + expected.err + ".\n");
    EXPECT_LT(run.milliseconds, 2000);
}

// A display number no X server takes, a display name that is none, and a file that describes an
// offscreen platform with no screen at all; that platform asks for a runtime folder as it starts.
const QString noServer = QStringLiteral(":99999");
const QString noScreen = QStringLiteral("offscreen:configfile=" DIRENC_NO_SCREEN);
const QString runtimeFolder = QStringLiteral("XDG_RUNTIME_DIR=" DIRENC_RUNTIME_DIR);

// clang-format off
const WindowSystemCase windowSystemCases[] = {
    {"NoDisplay",               {}, {}, "ekran yok (DISPLAY boş)"},
    {"EmptyDisplay",            {}, {QStringLiteral("DISPLAY=")}, "ekran yok (DISPLAY boş)"},
    {"WaylandDisplayOnly",      {}, {QStringLiteral("WAYLAND_DISPLAY=wayland-0")}, "ekran yok (DISPLAY boş)"},
    {"DisplayWithoutServer",    {}, {"DISPLAY=" + noServer}, "':99999' ekranına bağlanılamadı"},
    {"DisplayOption",           {QStringLiteral("-display"), noServer}, {}, "':99999' ekranına bağlanılamadı"},
    {"DisplayOptionWithEquals", {"-display=" + noServer}, {}, "':99999' ekranına bağlanılamadı"},
    {"DisplayOptionTwoDashesEquals", {"--display=" + noServer}, {QStringLiteral("DISPLAY=:99998")}, "':99999' ekranına bağlanılamadı"},
    {"DisplayOptionNoName",     {QStringLiteral("--display"), QStringLiteral("yok")}, {QStringLiteral("DISPLAY=:0")}, "'yok' ekranına bağlanılamadı"},
    {"XPlatformNoDisplay",      {QStringLiteral("-platform"), QStringLiteral("xcb")}, {}, "ekran yok (DISPLAY boş)"},
    {"UnknownPlatformOption",   {QStringLiteral("-platform"), QStringLiteral("yok")}, {}, "'yok' adında bir platform yok"},
    {"UnknownPlatformVariable", {}, {QStringLiteral("QT_QPA_PLATFORM=yok")}, "'yok' adında bir platform yok"},
    {"OptionOverVariable",      {QStringLiteral("-platform"), QStringLiteral("yok")}, {QStringLiteral("QT_QPA_PLATFORM=offscreen")}, "'yok' adında bir platform yok"},
    {"UnknownPlatformEscaped",  {QStringLiteral("-platform"), QStringLiteral("y\x1bk\u2067")}, {}, "'y\\x1bk\\u2067' adında bir platform yok"},
    {"EmptyPlatformWithEquals", {QStringLiteral("-platform=")}, {QStringLiteral("DISPLAY=:0")}, "platform adı boş"},
    {"EmptyPlatformOverVariable", {QStringLiteral("-platform"), QString()}, {QStringLiteral("QT_QPA_PLATFORM=offscreen")}, "platform adı boş"},
    {"EmptyPlatformWithArguments", {QStringLiteral("--platform=:fontconfig")}, {}, "platform adı boş"},
    {"DisplayEscaped",          {QStringLiteral("-display"), QStringLiteral("\x1b[1m:99999")}, {}, "'\\x1b[1m:99999' ekranına bağlanılamadı"},
    // The visual is read by the X window system alone: elsewhere it is refused, naming the platform.
    {"VisualOffscreen",         {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-visual"), QStringLiteral("0x21")}, {runtimeFolder, "DISPLAY=" + noServer}, "-visual yalnız X pencere sisteminde geçerli, 'offscreen' platformunda değil"},
    {"VisualNotANumberOffscreen", {QStringLiteral("-visual"), QStringLiteral("abc")}, {runtimeFolder, QStringLiteral("QT_QPA_PLATFORM=offscreen")}, "-visual yalnız X pencere sisteminde geçerli, 'offscreen' platformunda değil"},
    {"VisualMinimal",           {QStringLiteral("-visual=33")}, {runtimeFolder, QStringLiteral("QT_QPA_PLATFORM=minimal")}, "-visual yalnız X pencere sisteminde geçerli, 'minimal' platformunda değil"},
    {"PlatformWithoutScreen",   {QStringLiteral("-platform"), noScreen}, {runtimeFolder}, "'offscreen' platformu başlatılamadı"},
    {"PlatformWithEquals",      {"-platform=" + noScreen}, {runtimeFolder}, "'offscreen' platformu başlatılamadı"},
    {"PlatformTwoDashesEquals", {"--platform=" + noScreen}, {runtimeFolder, "DISPLAY=" + noServer}, "'offscreen' platformu başlatılamadı"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Program, WindowSystem, testing::ValuesIn(windowSystemCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
