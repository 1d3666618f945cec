// The command line as a user meets it on a text console: the program run as a process with an empty
// environment (no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM), its exit status and both of its
// outputs read back whole. A program that tried to open a window here would end with the platform
// plugin's abort and its complaint on standard error.

#include "appinfo.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Outcome {
    int exitCode = -1;
    bool crashed = true;
    std::string out;
    std::string err;
};

Outcome runProgram(const QStringList& arguments) {
    QProcess process;
    process.setProgram(QStringLiteral(DIRENC_PROGRAM));
    process.setArguments(arguments);
    process.setProcessEnvironment(QProcessEnvironment()); // empty: nothing is inherited
    process.start();
    Outcome run;
    if (!process.waitForFinished(20000)) {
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
    usage + "Sabit dirençlerin renk kodu: dört bandın renklerinden direncin değerini ve toleransını, ohm "
            "cinsinden bir değerden de bantların renklerini bulur.\n"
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
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Program, CommandLine, testing::ValuesIn(commandLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The environment above really has no display: without arguments the program goes for its windows,
// and cannot open them.
TEST(CommandLine, WithoutArgumentsTheProgramNeedsADisplay) {
    const Outcome run = runProgram({});
    EXPECT_TRUE(run.crashed || run.exitCode != 0);
    EXPECT_NE(run.err.find("could not connect to display"), std::string::npos) << run.err;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
