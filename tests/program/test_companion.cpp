// direnc-kod as a script or a user in a terminal runs it: a whole process with an empty environment,
// its exit status and both of its outputs read back whole.

#include "appinfo.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct CompanionRun {
    const char* name;
    std::vector<const char*> arguments;
    int exitCode;
    std::string out;
    std::string err;
};

void PrintTo(const CompanionRun& run, std::ostream* out) {
    *out << run.name;
}

const std::string usage = "Kullanım: direnc-kod KOMUT ARGÜMAN... (ayrıntılar için: direnc-kod --help)\n";

// clang-format off
const CompanionRun runs[] = {
    {"FourBands", {"deger", "sarı", "mor", "kırmızı", "altın"}, 0,
     "4.7 KOhm +/- %5\nAralık: 4.465 KOhm - 4.935 KOhm\nSeri: E3, E6, E12, E24, E192\nTers okuma: geçerli bir kod değil\n", ""},
    {"AnyCaseWithoutAccents", {"deger", "SARI", "Mor", "kirmizi", "ALTIN"}, 0,
     "4.7 KOhm +/- %5\nAralık: 4.465 KOhm - 4.935 KOhm\nSeri: E3, E6, E12, E24, E192\nTers okuma: geçerli bir kod değil\n", ""},
    {"FiveBandsReadFromBothEnds", {"deger", "kahverengi", "siyah", "siyah", "kırmızı", "kahverengi"}, 0,
     "10 KOhm +/- %1\nAralık: 9.9 KOhm - 10.1 KOhm\nSeri: E3, E6, E12, E24, E48, E96, E192\n"
     "Ters okuma: 120 Ohm +/- %1 (iki okuma da standart)\n", ""},
    {"SixBands", {"deger", "mor", "kahverengi", "yeşil", "kahverengi", "kahverengi", "KAHVERENGİ"}, 0,
     "7.15 KOhm +/- %1\nAralık: 7.0785 KOhm - 7.2215 KOhm\nSeri: E48, E96, E192\nSıcaklık katsayısı: 100 ppm/K\n"
     "Ters okuma: 11.1 MOhm +/- %1 (iki okuma da standart)\n", ""},
    {"ThreeBands", {"deger", "kahverengi", "siyah", "pembe"}, 0,
     "0.01 Ohm +/- %20\nAralık: 0.008 Ohm - 0.012 Ohm\nSeri: E3, E6, E12, E24, E48, E96, E192\n", ""},
    {"ZeroOhmBand", {"deger", "siyah"}, 0, "0 Ohm\nSeri: yok\n", ""},
    // Read as the window reads it, with a line that no standard marking starts so.
    {"BlackFirstBand", {"deger", "siyah", "gri", "siyah"}, 0,
     "8 Ohm +/- %20\nAralık: 6.4 Ohm - 9.6 Ohm\nSeri: yok\n"
     "Not: SİYAH ilk bant standart bir işaret değil; 0 rakamı olarak okundu.\n", ""},
    {"UnknownColour", {"deger", "sarı", "lila", "kırmızı", "altın"}, 1, "", "direnc-kod: Bilinmeyen renk: 'lila'.\n"},
    {"GoldAsADigit", {"deger", "altın", "mor", "kırmızı", "altın"}, 1, "", "direnc-kod: 1. bant: ALTIN rakam olamaz.\n"},
    {"TwoBands", {"deger", "sarı", "mor"}, 1, "", "direnc-kod: 2 bantlı bir renk kodu yoktur.\n"},
    {"SevenBands", {"deger", "sarı", "mor", "siyah", "kırmızı", "kahverengi", "siyah", "siyah"}, 2, "",
     "direnc-kod: deger: fazla argüman 'siyah'.\n" + usage},
    {"NoColour", {"deger"}, 2, "", "direnc-kod: deger: argüman eksik.\n" + usage},
    {"ColoursUnderTenOhms", {"renk", "4R7"}, 0,
     "SARI MOR ALTIN\nDeğer: 4.7 Ohm\nBant: 4 (tolerans bandı eklenmez)\nSeri: E3, E6, E12, E24, E192\n", ""},
    {"ColoursOfATenthOfAnOhm", {"renk", "0R1"}, 0,
     "KAHVERENGİ SİYAH GÜMÜŞ\nDeğer: 0.1 Ohm\nBant: 4 (tolerans bandı eklenmez)\nSeri: E3, E6, E12, E24, E48, E96, E192\n", ""},
    {"ColoursWithAUnit", {"renk", "33 kohm"}, 0,
     "TURUNCU TURUNCU TURUNCU\nDeğer: 33 KOhm\nBant: 4 (tolerans bandı eklenmez)\nSeri: E6, E12, E24\n", ""},
    {"ColoursNeedFiveBands", {"renk", "7.15k"}, 0,
     "MOR KAHVERENGİ YEŞİL KAHVERENGİ\nDeğer: 7.15 KOhm\nBant: 5 (tolerans bandı eklenmez)\nSeri: E48, E96, E192\n", ""},
    {"ColoursInFiveBandsAsked", {"renk", "4,7k", "--bant", "5"}, 0,
     "SARI MOR SİYAH KAHVERENGİ\nDeğer: 4.7 KOhm\nBant: 5 (tolerans bandı eklenmez)\nSeri: E3, E6, E12, E24, E192\n", ""},
    {"ColoursRefusedInFourBands", {"renk", "--bant=4", "10.1k"}, 1, "",
     "direnc-kod: 10.1 KOhm için 3 anlamlı rakam gerekir; 4 bantlı kod en çok 2 rakam taşır.\n"},
    {"ColoursOfANegativeValue", {"renk", "-4k7"}, 1, "", "direnc-kod: Değer negatif olamaz.\n"},
    {"ColoursNearTheTopOfTheRange", {"renk", "2G2", "--bant", "4"}, 0,
     "KIRMIZI KIRMIZI GRİ\nDeğer: 2.2 GOhm\nBant: 4 (tolerans bandı eklenmez)\nSeri: E3, E6, E12, E24\n", ""},
    {"ColoursInFiveBandsWhereFourCannotHoldTheMultiplier", {"renk", "100G"}, 0,
     "KAHVERENGİ SİYAH SİYAH BEYAZ\nDeğer: 100 GOhm\nBant: 5 (tolerans bandı eklenmez)\nSeri: E3, E6, E12, E24, E48, E96, E192\n", ""},
    {"ColoursOutOfRangeInFourBands", {"renk", "100G", "--bant", "4"}, 1, "",
     "direnc-kod: 100 GOhm 4 bantla kodlanamaz: çarpan PEMBE (10^-3) ile BEYAZ (10^9) arasında olmalı.\n"},
    {"ColoursTooLarge", {"renk", "1000G"}, 1, "",
     "direnc-kod: 1000 GOhm 5 bantla kodlanamaz: çarpan PEMBE (10^-3) ile BEYAZ (10^9) arasında olmalı.\n"},
    {"ColoursOfZeroOhms", {"renk", "0"}, 0, "SİYAH\nDeğer: 0 Ohm\nBant: 1 (sıfır ohm)\nSeri: yok\n", ""},
    {"ColoursOfZeroOhmsInFourBands", {"renk", "0", "--bant", "4"}, 1, "",
     "direnc-kod: 0 ohm tek bir SİYAH bantla işaretlenir.\n"},
    {"BandCountOdd", {"renk", "1k", "--bant", "6"}, 2, "", "direnc-kod: --bant 4 ya da 5 olmalı, '6' değil.\n" + usage},
    {"BandCountMissing", {"renk", "1k", "--bant"}, 2, "", "direnc-kod: --bant sonrası değer eksik.\n" + usage},
    {"SmdThreeDigits", {"smd", "103"}, 0, "10 KOhm\nSeri: E3, E6, E12, E24, E48, E96, E192\n", ""},
    {"SmdEia96", {"smd", "01C"}, 0, "10 KOhm\nSeri: E3, E6, E12, E24, E48, E96, E192\n", ""},
    {"SmdDecimalMark", {"smd", "R47"}, 0, "0.47 Ohm\nSeri: E3, E6, E12, E24, E192\n", ""},
    {"SmdJumper", {"smd", "000"}, 0, "0 Ohm\nSeri: yok\n", ""},
    {"SmdUnknownLetter", {"smd", "01G"}, 1, "", "direnc-kod: SMD kodu '01G' okunamadı: 'G' bir EIA-96 çarpan harfi değil.\n"},
    {"SeriesOfAStandardValue", {"seri", "4k7", "--seri", "E24"}, 0, "4.7 KOhm\nSeri: E3, E6, E12, E24, E192\nE24: seride\n", ""},
    {"SeriesOfAnOddValue", {"seri", "4.8k"}, 0,
     "4.8 KOhm\nSeri: yok\nE3: en yakın 4.7 KOhm ve 10 KOhm\nE6: en yakın 4.7 KOhm ve 6.8 KOhm\n"
     "E12: en yakın 4.7 KOhm ve 5.6 KOhm\nE24: en yakın 4.7 KOhm ve 5.1 KOhm\nE48: en yakın 4.64 KOhm ve 4.87 KOhm\n"
     "E96: en yakın 4.75 KOhm ve 4.87 KOhm\nE192: en yakın 4.75 KOhm ve 4.81 KOhm\n", ""},
    {"SeriesIrregularValue", {"seri", "920", "--seri", "E192"}, 0, "920 Ohm\nSeri: E192\nE192: seride\n", ""},
    {"SeriesUnknown", {"seri", "1k", "--seri", "E25"}, 2, "",
     "direnc-kod: Bilinmeyen seri 'E25': E3, E6, E12, E24, E48, E96 ya da E192 olmalı.\n" + usage},
    {"NoCommand", {}, 2, "", "direnc-kod: Komut eksik.\n" + usage},
    {"UnknownCommand", {"hesapla"}, 2, "", "direnc-kod: Bilinmeyen komut 'hesapla'.\n" + usage},
    {"UnknownOption", {"smd", "--bant", "4", "103"}, 2, "", "direnc-kod: smd: bilinmeyen seçenek '--bant'.\n" + usage},
    {"Version", {"--version"}, 0, "direnc-kod " DIRENC_VERSION "\n", ""},
    {"VersionShort", {"-v"}, 0, "direnc-kod " DIRENC_VERSION "\n", ""},
    {"HelpAndMore", {"--help", "deger"}, 2, "", "direnc-kod: Beklenmeyen argüman 'deger'.\n" + usage},
};
// clang-format on

class Companion : public testing::TestWithParam<CompanionRun> {};

TEST_P(Companion, AnswersRefusesOrTellsTheUsage) {
    const CompanionRun& expected = GetParam();
    QStringList arguments;
    for (const char* argument : expected.arguments)
        arguments += QString::fromUtf8(argument);
    QProcess process;
    process.setProgram(QStringLiteral(DIRENC_KOD));
    process.setArguments(arguments);
    process.setProcessEnvironment(QProcessEnvironment()); // empty: nothing is inherited
    process.start();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), expected.exitCode);
    EXPECT_EQ(process.readAllStandardOutput().toStdString(), expected.out);
    EXPECT_EQ(process.readAllStandardError().toStdString(), expected.err);
}

INSTANTIATE_TEST_SUITE_P(Program, Companion, testing::ValuesIn(runs),
                         [](const auto& info) { return std::string(info.param.name); });

// The help names every command and option, and starts with the usage.
TEST(Companion, HelpNamesEveryCommandAndOption) {
    QProcess process;
    process.start(QStringLiteral(DIRENC_KOD), {QStringLiteral("-h")});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
    const std::string help = process.readAllStandardOutput().toStdString();
    EXPECT_EQ(help.rfind("Kullanım: direnc-kod KOMUT ARGÜMAN...\n", 0), 0u) << help;
    for (const char* word :
         {"  deger RENK...", "  renk DEĞER [--bant 4|5]", "  smd KOD", "  seri DEĞER [--seri SERİ]",
          "  --bant 4|5", "  --seri SERİ", "  -h, --help", "  -v, --version"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
