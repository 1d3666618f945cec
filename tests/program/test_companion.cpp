// direnc-kod as a script or a user in a terminal runs it: a whole process with an empty environment,
// its exit status and both of its outputs read back whole.

#include "appinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <sys/stat.h>

namespace {

// Starts the program named by DIRENC_KOD as a child process, waits up to ten seconds for it, and
// compares its exit code and the bytes it wrote with literal expectations. Two tables carry most
// of the cases: runs drives Companion with an empty environment, and lostAnswers drives
// CompanionLosingItsAnswer, which takes standard output away from the program. What a table row
// cannot express has a test of its own: invalid bytes passed through a shell, colours at a
// terminal, the help text, and a list file in a temporary home. The tables hold pointers into
// string constants of the same namespace, so those constants have to be defined above them. A
// change to the wording of an answer or a refusal therefore has to be made here too, down to the
// blanks and the last newline.
struct CompanionRun {
    // Becomes the last part of the test's name through the lambda given to
    // INSTANTIATE_TEST_SUITE_P, so it must be unique within its table and made of ASCII letters,
    // digits and underscores.
    const char* name;
    // What follows the program's name on its command line, in UTF-8. The pointers are not owned:
    // they point to literals or into longArgument and manyZeros, which live until the process
    // ends.
    std::vector<const char*> arguments;
    // In the runs table 0 goes with an answer, 1 with a refusal of the input, and 2 with a misuse
    // of the command line, whose error text then ends with the usage line.
    int exitCode;
    // The whole of standard output, last newline included; empty in the rows that fail. In
    // FourBands, sarı and mor give 47, kırmızı multiplies by 100 to make 4700 Ohm, and altın
    // allows 5 percent, or 235 Ohm, either way: hence the range 4.465 KOhm to 4.935 KOhm.
    std::string out;
    // The whole of standard error; empty in the rows that end with 0, so an answer that also
    // printed a warning there would fail its test.
    std::string err;
};

// GoogleTest finds this overload by argument-dependent lookup and prints a parameter with it.
// Without it, a failure would show the struct as a dump of its bytes.
void PrintTo(const CompanionRun& run, std::ostream* out) {
    *out << run.name;
}

// Appended to the message in each row that expects exit code 2. A refusal with code 1 leaves it
// out, so the two kinds differ in their text as well as in their status.
const std::string usage = "Kullanım: direnc-kod KOMUT ARGÜMAN... (ayrıntılar için: direnc-kod --help)\n";
// Far longer than what a refusal quotes: the row using it expects the first 32 characters, the
// closing quote and then an ellipsis. It has to stay above runs, which takes its c_str() while it
// is being initialised; objects of one source file are initialised in the order they are defined.
const std::string longArgument(100000, 'x');
// A 1 and 300 zeros, 301 digits in all, well over the 40 digits the refusal names as the limit. It
// too must be defined before runs.
const std::string manyZeros = std::string("1").append(300, '0');
// The colour code as the code table's chart orders it, then pink; tolerances and temperature
// coefficients of IEC 60062.
const std::string codeTable = "RENK        RAKAM  ÇARPAN   TOLERANS  SICAKLIK KATSAYISI\n"
                              "SİYAH           0       1          -           250 ppm/K\n"
                              "KAHVERENGİ      1      10     +/- %1           100 ppm/K\n"
                              "KIRMIZI         2     100     +/- %2            50 ppm/K\n"
                              "TURUNCU         3      1K  +/- %0.05            15 ppm/K\n"
                              "SARI            4     10K  +/- %0.02            25 ppm/K\n"
                              "YEŞİL           5    100K   +/- %0.5            20 ppm/K\n"
                              "MAVİ            6      1M  +/- %0.25            10 ppm/K\n"
                              "MOR             7     10M   +/- %0.1             5 ppm/K\n"
                              "GRİ             8    100M  +/- %0.05             1 ppm/K\n"
                              "BEYAZ           9      1G          -                   -\n"
                              "ALTIN           -     0.1     +/- %5                   -\n"
                              "GÜMÜŞ           -    0.01    +/- %10                   -\n"
                              "PEMBE           -   0.001          -                   -\n";
// The answer for 4k7: SARI 4, MOR 7 and KIRMIZI times 100 make 4700 Ohm. Only three colours are
// listed beside a band count of 4, because the tolerance band is left out when no count was asked
// for.
const std::string fourBandAnswer =
    "SARI MOR KIRMIZI\nDeğer: 4.7 KOhm\nBant: 4 (tolerans bandı eklenmez)\nSeri: E3, E6, E12, E24, E192\n";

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
     "Ters okuma: 11.1 MOhm +/- %1 (standart değil; standart olan: 7.15 KOhm)\n", ""},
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
    // Candidates joined by "/": the most plausible reading first, in the form scripts read, then every
    // reading, a plausible part first, each with what it has against it.
    {"CandidatesInTheImpliedSeriesFirst", {"deger", "KIRMIZI/TURUNCU", "KIRMIZI", "KIRMIZI", "ALTIN"}, 0,
     "2.2 KOhm +/- %5\nOlası okumalar:\n  KIRMIZI KIRMIZI KIRMIZI ALTIN: 2.2 KOhm +/- %5, E24\n"
     "  TURUNCU KIRMIZI KIRMIZI ALTIN: 3.2 KOhm +/- %5, E192 (E24 değil); standart değer değil\n", ""},
    {"CandidatesInNoSeriesLast", {"deger", "MAVİ/mor", "GRİ", "KAHVERENGİ", "KAHVERENGİ", "KAHVERENGİ"}, 0,
     "6.81 KOhm +/- %1\nOlası okumalar:\n  MAVİ GRİ KAHVERENGİ KAHVERENGİ KAHVERENGİ: 6.81 KOhm +/- %1, E96\n"
     "  MOR GRİ KAHVERENGİ KAHVERENGİ KAHVERENGİ: 7.81 KOhm +/- %1, seride değil; standart değer değil\n"
     "  KAHVERENGİ KAHVERENGİ KAHVERENGİ GRİ MAVİ: 11.1 GOhm +/- %0.25, E192 (ters); nadir: 11.1 GOhm\n"
     "  KAHVERENGİ KAHVERENGİ KAHVERENGİ GRİ MOR: 11.1 GOhm +/- %0.1, E192 (ters); nadir: 11.1 GOhm\n", ""},
    {"CandidatesReadFromBothEnds", {"deger", "KAHVERENGİ", "SİYAH", "SİYAH", "kirmizi/Turuncu", "KAHVERENGİ"}, 0,
     "10 KOhm +/- %1\nOlası okumalar:\n  KAHVERENGİ SİYAH SİYAH KIRMIZI KAHVERENGİ: 10 KOhm +/- %1, E96\n"
     "  KAHVERENGİ SİYAH SİYAH TURUNCU KAHVERENGİ: 100 KOhm +/- %1, E96\n"
     "  KAHVERENGİ KIRMIZI SİYAH SİYAH KAHVERENGİ: 120 Ohm +/- %1, E12, E24, E192 (E96 değil) (ters)\n"
     "  KAHVERENGİ TURUNCU SİYAH SİYAH KAHVERENGİ: 130 Ohm +/- %1, E96 (ters)\n", ""},
    // A part whose one plausible reading is from the other end says so on its first line.
    {"CandidatesMostPlausibleFromTheOtherEnd", {"deger", "MOR/GRİ", "KAHVERENGİ", "SİYAH", "SİYAH", "KAHVERENGİ"}, 0,
     "1 KOhm +/- %0.1 (ters)\nOlası okumalar:\n  KAHVERENGİ SİYAH SİYAH KAHVERENGİ MOR: 1 KOhm +/- %0.1, E192 (ters)\n"
     "  MOR KAHVERENGİ SİYAH SİYAH KAHVERENGİ: 710 Ohm +/- %1, seride değil; standart değer değil\n"
     "  GRİ KAHVERENGİ SİYAH SİYAH KAHVERENGİ: 810 Ohm +/- %1, seride değil; standart değer değil\n"
     "  KAHVERENGİ SİYAH SİYAH KAHVERENGİ GRİ: 1 KOhm +/- %0.05, E192 (ters); nadir: %0.05\n", ""},
    // A black first band ranks last, though 200 Ohm is an E96 value.
    {"CandidatesBlackFirstLast", {"deger", "KAHVERENGİ/SİYAH", "KIRMIZI", "KIRMIZI", "KAHVERENGİ"}, 0,
     "1.2 KOhm +/- %1\nOlası okumalar:\n  KAHVERENGİ KIRMIZI KIRMIZI KAHVERENGİ: 1.2 KOhm +/- %1, E12, E24, E192 (E96 değil)\n"
     "  SİYAH KIRMIZI KIRMIZI KAHVERENGİ: 200 Ohm +/- %1, E96; siyah ilk bant\n", ""},
    {"CandidatesOfSixBands", {"deger", "mor", "kahverengi", "yeşil/mavi", "kahverengi", "kahverengi", "kahverengi"}, 0,
     "7.15 KOhm +/- %1\nOlası okumalar:\n"
     "  MOR KAHVERENGİ YEŞİL KAHVERENGİ KAHVERENGİ KAHVERENGİ: 7.15 KOhm +/- %1, 100 ppm/K, E96\n"
     "  MOR KAHVERENGİ MAVİ KAHVERENGİ KAHVERENGİ KAHVERENGİ: 7.16 KOhm +/- %1, 100 ppm/K, seride değil; "
     "standart değer değil\n"
     "  KAHVERENGİ KAHVERENGİ KAHVERENGİ YEŞİL KAHVERENGİ MOR: 11.1 MOhm +/- %1, 5 ppm/K, E192 (E96 değil) (ters); "
     "standart değer değil\n"
     "  KAHVERENGİ KAHVERENGİ KAHVERENGİ MAVİ KAHVERENGİ MOR: 111 MOhm +/- %1, 5 ppm/K, E192 (E96 değil) (ters); "
     "nadir: 111 MOhm, standart değer değil\n", ""},
    {"CandidatesGivingNoCode", {"deger", "altın/gümüş", "kırmızı", "kırmızı", "altın"}, 1, "",
     "direnc-kod: Adayların hiçbiri iki uçtan da geçerli bir renk kodu vermiyor; ilk adaylarla 1. bant: ALTIN "
     "rakam olamaz.\n"},
    {"CandidateEmpty", {"deger", "sarı", "mor/", "kırmızı"}, 1, "", "direnc-kod: 2. bantta boş aday: 'mor/'.\n"},
    {"CandidatesFour", {"deger", "sarı", "mor/gri/mavi/beyaz", "kırmızı"}, 1, "",
     "direnc-kod: 2. bantta en çok 3 aday olabilir: 'mor/gri/mavi/beyaz'.\n"},
    {"CandidateTwice", {"deger", "sarı", "mor/MOR", "kırmızı"}, 1, "", "direnc-kod: 2. bantta MOR iki kez verildi.\n"},
    {"CandidateUnknown", {"deger", "sarı", "mor/lila", "kırmızı"}, 1, "",
     "direnc-kod: 2. bantta bilinmeyen renk: 'lila'.\n"},
    // A candidate of blanks names no colour: its band is told, not an unknown colour ' '.
    {"CandidateBlank", {"deger", " /TURUNCU", "mor", "kırmızı"}, 1, "", "direnc-kod: 1. bantta boş aday: ' /TURUNCU'.\n"},
    {"CandidatesInOneBand", {"deger", "siyah/kahverengi"}, 1, "",
     "direnc-kod: Adaylı okuma 3 ile 6 bant arasında yapılır.\n"},
    {"CandidateQuotedEscaped", {"deger", "sarı", "mor/\x1b[2J", "kırmızı"}, 1, "",
     "direnc-kod: 2. bantta bilinmeyen renk: '\\x1b[2J'.\n"},
    {"CandidateQuotedRightToLeftOverrideEscaped", {"deger", "sarı", "mor/li\u202ela", "kırmızı"}, 1, "",
     "direnc-kod: 2. bantta bilinmeyen renk: 'li\\u202ela'.\n"},
    {"ColoursUnderTenOhms", {"renk", "4R7"}, 0,
     "SARI MOR ALTIN\nDeğer: 4.7 Ohm\nBant: 4 (tolerans bandı eklenmez)\nSeri: E3, E6, E12, E24, E192\n", ""},
    {"ColoursOfATenthOfAnOhm", {"renk", "0R1"}, 0,
     "KAHVERENGİ SİYAH GÜMÜŞ\nDeğer: 0.1 Ohm\nBant: 4 (tolerans bandı eklenmez)\nSeri: E3, E6, E12, E24, E48, E96, E192\n", ""},
    {"ColoursWithAUnit", {"renk", "33 kohm"}, 0,
     "TURUNCU TURUNCU TURUNCU\nDeğer: 33 KOhm\nBant: 4 (tolerans bandı eklenmez)\nSeri: E6, E12, E24\n", ""},
    {"ColoursNeedFiveBands", {"renk", "7.15k"}, 0,
     "MOR KAHVERENGİ YEŞİL KAHVERENGİ\nDeğer: 7.15 KOhm\nBant: 5 (tolerans bandı eklenmez)\nSeri: E48, E96, E192\n", ""},
    {"ColoursInFiveBandsAsked", {"renk", "4,7k", "--bant", "5"}, 0,
     "SARI MOR SİYAH KAHVERENGİ KAHVERENGİ\nDeğer: 4.7 KOhm +/- %1\nBant: 5\n"
     "Seri: E96'da değil; en yakın: 4.64 KOhm, 4.75 KOhm\n", ""},
    {"ColoursRefusedInFourBands", {"renk", "--bant=4", "10.1k"}, 1, "",
     "direnc-kod: 10100 Ohm 4 bantta yazılamaz: 3 anlamlı rakam gerekir. 5 ya da 6 bantta yazılır. "
     "En yakın E24: 10 KOhm, 11 KOhm\n"},
    {"ColoursInSixBandsWithToleranceAndCoefficient", {"renk", "4k7", "--bant", "6", "--tolerans", "1", "--sicaklik", "50"}, 0,
     "SARI MOR SİYAH KAHVERENGİ KAHVERENGİ KIRMIZI\nDeğer: 4.7 KOhm +/- %1, 50 ppm/K\nBant: 6\n"
     "Seri: E96'da değil; en yakın: 4.64 KOhm, 4.75 KOhm\n", ""},
    {"ColoursInSixBandsByDefault", {"renk", "0R1", "--bant=6"}, 0,
     "KAHVERENGİ SİYAH SİYAH PEMBE KAHVERENGİ KAHVERENGİ\nDeğer: 0.1 Ohm +/- %1, 100 ppm/K\nBant: 6\nSeri: E96 değeri\n", ""},
    {"ColoursInFourBandsWithATolerance", {"renk", "4R7", "--tolerans=%10", "--bant", "4"}, 0,
     "SARI MOR ALTIN GÜMÜŞ\nDeğer: 4.7 Ohm +/- %10\nBant: 4\nSeri: E12 değeri\n", ""},
    {"ColoursWithAToleranceWrittenWithAComma", {"renk", "475", "--bant", "5", "--tolerans", "0,25"}, 0,
     "SARI MOR YEŞİL SİYAH MAVİ\nDeğer: 475 Ohm +/- %0.25\nBant: 5\nSeri: E192 değeri\n", ""},
    {"ColoursOfFourSignificantDigitsInFourBands", {"renk", "4705", "--bant", "4"}, 1, "",
     "direnc-kod: 4705 Ohm 4 bantta yazılamaz: 4 anlamlı rakam gerekir. En yakın E24: 4.7 KOhm, 5.1 KOhm\n"},
    {"ToleranceWithoutBandCount", {"renk", "4k7", "--tolerans", "1"}, 2, "",
     "direnc-kod: --tolerans yalnız --bant ile verilir.\n" + usage},
    {"ToleranceTheCountCannotCarry", {"renk", "4k7", "--bant", "5", "--tolerans", "5"}, 2, "",
     "direnc-kod: --tolerans 5 bantta 2, 1, 0.5, 0.25, 0.1, 0.05, 0.02 olabilir, '5' değil.\n" + usage},
    {"ToleranceUnreadable", {"renk", "4k7", "--bant", "4", "--tolerans", "beş"}, 2, "",
     "direnc-kod: Tolerans okunamadı: 'beş'.\n" + usage},
    {"ToleranceGivenTwice", {"renk", "4k7", "--bant", "4", "--tolerans", "1", "--tolerans=2"}, 2, "",
     "direnc-kod: --tolerans bir kez verilir.\n" + usage},
    {"CoefficientBelowSixBands", {"renk", "4k7", "--bant", "5", "--sicaklik", "50"}, 2, "",
     "direnc-kod: --sicaklik yalnız --bant 6 ile verilir.\n" + usage},
    {"CoefficientUnknown", {"renk", "4k7", "--bant", "6", "--sicaklik", "30"}, 2, "",
     "direnc-kod: --sicaklik 250, 100, 50, 25, 20, 15, 10, 5, 1 olabilir (ppm/K), '30' değil.\n" + usage},
    {"ColoursOfANegativeValue", {"renk", "-4k7"}, 1, "", "direnc-kod: Değer negatif olamaz.\n"},
    {"ColoursNearTheTopOfTheRange", {"renk", "2G2", "--bant", "4"}, 0,
     "KIRMIZI KIRMIZI GRİ ALTIN\nDeğer: 2.2 GOhm +/- %5\nBant: 4\nSeri: E24 değeri\n", ""},
    {"ColoursInFiveBandsWhereFourCannotHoldTheMultiplier", {"renk", "100G"}, 0,
     "KAHVERENGİ SİYAH SİYAH BEYAZ\nDeğer: 100 GOhm\nBant: 5 (tolerans bandı eklenmez)\nSeri: E3, E6, E12, E24, E48, E96, E192\n", ""},
    {"ColoursOutOfRangeInFourBands", {"renk", "100G", "--bant", "4"}, 1, "",
     "direnc-kod: 100000000000 Ohm 4 bantta yazılamaz: çarpan PEMBE (10^-3) ile BEYAZ (10^9) arasında olmalı. "
     "5 ya da 6 bantta yazılır.\n"},
    {"ColoursTooLarge", {"renk", "1000G"}, 1, "",
     "direnc-kod: 1000 GOhm 5 bantla kodlanamaz: çarpan PEMBE (10^-3) ile BEYAZ (10^9) arasında olmalı.\n"},
    {"ColoursOfZeroOhms", {"renk", "0"}, 0, "SİYAH\nDeğer: 0 Ohm\nBant: 1 (sıfır ohm)\nSeri: yok\n", ""},
    {"ColoursOfZeroOhmsInFourBands", {"renk", "0", "--bant", "4"}, 1, "",
     "direnc-kod: 0 Ohm 4 bantta yazılamaz: sıfır ohm tek bir SİYAH bantla işaretlenir.\n"},
    {"BandCountOdd", {"renk", "1k", "--bant", "3"}, 2, "", "direnc-kod: --bant 4, 5 ya da 6 olmalı, '3' değil.\n" + usage},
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
    // Into a pipe: plain text, no escape.
    {"CodeTable", {"tablo"}, 0, codeTable, ""},
    {"CodeTableAfterEndOfOptions", {"tablo", "--"}, 0, codeTable, ""},
    {"CodeTableWithAnOperand", {"tablo", "x"}, 2, "", "direnc-kod: tablo: fazla argüman 'x'.\n" + usage},
    {"CodeTableWithAnOption", {"tablo", "--bant", "4"}, 2, "", "direnc-kod: tablo: bilinmeyen seçenek '--bant'.\n" + usage},
    {"ListWithAnOperand", {"liste", "x"}, 2, "", "direnc-kod: liste: fazla argüman 'x'.\n" + usage},
    {"NoCommand", {}, 2, "", "direnc-kod: Komut eksik.\n" + usage},
    {"UnknownCommand", {"hesapla"}, 2, "", "direnc-kod: Bilinmeyen komut 'hesapla'.\n" + usage},
    {"UnknownOption", {"smd", "--bant", "4", "103"}, 2, "", "direnc-kod: smd: bilinmeyen seçenek '--bant'.\n" + usage},
    // A refusal quotes what it was given on one line, escaped where a terminal would act on it, and
    // cut where it is long.
    {"RefusalQuotesALineBreak", {"deger", "SARI\nMOR"}, 1, "", "direnc-kod: Bilinmeyen renk: 'SARI\\nMOR'.\n"},
    {"RefusalQuotesATerminalEscape", {"smd", "\x1b]2;PWNED\a"}, 1, "",
     "direnc-kod: SMD kodu '\\x1b]2;PWNED\\x07' tanınmadı: 3 ya da 4 rakam, R'li bir kod (4R7) ya da EIA-96 kodu "
     "(01C) bekleniyordu.\n"},
    {"RefusalCutsALongArgument", {"deger", longArgument.c_str()}, 1, "",
     "direnc-kod: Bilinmeyen renk: '" + longArgument.substr(0, 32) + "'….\n"},
    {"UsageErrorQuotesTheWord", {"hesapla\r\n"}, 2, "", "direnc-kod: Bilinmeyen komut 'hesapla\\r\\n'.\n" + usage},
    {"SmdFourZeros", {"smd", "0000"}, 0, "0 Ohm\nSeri: yok\n", ""},
    // "i̇" as a lower-casing that is not Turkish makes it of "İ", and "GÜMÜŞ" decomposed.
    {"DecomposedColourNames", {"deger", "kahverengi", "si\u0307yah", "siyah", "GU\u0308MU\u0308S\u0327"}, 0,
     "10 Ohm +/- %10\nAralık: 9 Ohm - 11 Ohm\nSeri: E3, E6, E12, E24, E48, E96, E192\nTers okuma: geçerli bir kod değil\n",
     ""},
    {"EndOfOptions", {"renk", "--", "4k7"}, 0, fourBandAnswer, ""},
    {"EndOfOptionsThenAnOptionsName", {"renk", "--", "--bant"}, 1, "", "direnc-kod: Değer negatif olamaz.\n"},
    {"OptionAfterEndOfOptionsIsAnOperand", {"renk", "4k7", "--", "--bant=4"}, 2, "",
     "direnc-kod: renk: fazla argüman '--bant=4'.\n" + usage},
    {"ValueWrittenWithTooManyZeros", {"renk", manyZeros.c_str()}, 1, "",
     "direnc-kod: Değer en çok 40 rakamla yazılabilir (baştaki ve sondaki sıfırlar dahil).\n"},
    {"Version", {"--version"}, 0, "direnc-kod " DIRENC_VERSION "\n", ""},
    {"VersionShort", {"-v"}, 0, "direnc-kod " DIRENC_VERSION "\n", ""},
    {"HelpAndMore", {"--help", "deger"}, 2, "", "direnc-kod: Beklenmeyen argüman 'deger'.\n" + usage},
};
// clang-format on

QStringList argumentList(const std::vector<const char*>& arguments) {
    QStringList list;
    // QProcess takes its arguments as QString, so the bytes are decoded here. Malformed UTF-8
    // would turn into replacement characters on the way, so a table row can test valid text only;
    // the invalid bytes get a test that goes through the shell.
    for (const char* argument : arguments)
        list += QString::fromUtf8(argument);
    return list;
}

// Holds no state; it only ties the parameter type to the tests. The instantiated tests belong to
// the suite Program/Companion, while the plain TEST(Companion, ...) cases below belong to
// Companion, so the two can share the name although their fixtures differ.
class Companion : public testing::TestWithParam<CompanionRun> {};

// Runs one row of the table. The three comparisons are EXPECTs, so a failing row shows its exit
// code and both of its outputs together, which usually tells at once whether the wording or the
// decision changed.
TEST_P(Companion, AnswersRefusesOrTellsTheUsage) {
    const CompanionRun& expected = GetParam();
    QProcess process;
    process.setProgram(QStringLiteral(DIRENC_KOD));
    process.setArguments(argumentList(expected.arguments));
    process.setProcessEnvironment(QProcessEnvironment()); // empty: nothing is inherited
    process.start();
    // False if the program could not be started or is still running after 10000 ms. The test stops
    // here then, since the exit code and the outputs would mean nothing.
    ASSERT_TRUE(process.waitForFinished(10000));
    // Checked apart from the exit code, because QProcess gives a meaningful exit code only for a
    // process that ended normally and not for one that crashed.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), expected.exitCode);
    // Compares bytes: QByteArray::toStdString() copies without decoding, so the Turkish letters
    // have to match in their exact UTF-8 form, composed or decomposed.
    EXPECT_EQ(process.readAllStandardOutput().toStdString(), expected.out);
    EXPECT_EQ(process.readAllStandardError().toStdString(), expected.err);
}

// The lambda puts the row's name into the test's name, as in
// Program/Companion.AnswersRefusesOrTellsTheUsage/FourBands, so that one row can be picked with a
// filter and adding a row does not rename the others, as index numbers would.
INSTANTIATE_TEST_SUITE_P(Program, Companion, testing::ValuesIn(runs),
                         [](const auto& info) { return std::string(info.param.name); });

// Bytes that are no UTF-8 are quoted escaped. A shell passes them, as a user types $'\xff\xfe'.
TEST(Companion, RefusalQuotesInvalidBytesEscaped) {
    QProcess process;
    // With sh -c, the first argument after the script becomes $0, here the program's path. The
    // shell reads '\377\376' once C++ has taken the doubled backslashes, and printf turns these
    // octal numbers into the bytes 0xff and 0xfe. exec replaces the shell, so the status and the
    // outputs read below are the program's own.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("exec \"$0\" seri \"$(printf '\\377\\376')\""),
                   QStringLiteral(DIRENC_KOD)});
    ASSERT_TRUE(process.waitForFinished(10000));
    // A refusal of the value and not a misuse of the command line: seri was given its one operand,
    // only an unreadable one.
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(process.readAllStandardError().toStdString(), "direnc-kod: Değerde sayı yok: '\\xff\\xfe'.\n");
}

// An answer that cannot be written is no success: with standard output on a full device or closed,
// every command that answers ends with status 1 and one line on standard error saying why. What
// writes nothing to standard output (a refusal, a usage error) keeps its own status and lines.
struct LostAnswer {
    // Used for the test's name, under the same rules as CompanionRun::name.
    const char* name;
    std::vector<const char*> arguments;
    // Expected whichever way standard output was lost. A lost answer and a refusal both end with
    // 1, so only the text on standard error tells them apart; a usage error keeps its 2.
    int exitCode;
    std::string err; // of a refusal or a usage error; empty for a command that answers
};

void PrintTo(const LostAnswer& run, std::ostream* out) {
    *out << run.name;
}

// clang-format off
const LostAnswer lostAnswers[] = {
    {"Value", {"deger", "sarı", "mor", "kırmızı", "altın"}, 1, ""},
    {"ValueOfCandidates", {"deger", "kırmızı/turuncu", "kırmızı", "kırmızı", "altın"}, 1, ""},
    {"CandidatesRefused", {"deger", "sarı", "mor/", "kırmızı"}, 1, "direnc-kod: 2. bantta boş aday: 'mor/'.\n"},
    {"Colours", {"renk", "4k7"}, 1, ""},
    {"Smd", {"smd", "103"}, 1, ""},
    {"Series", {"seri", "4k7"}, 1, ""},
    {"CodeTable", {"tablo"}, 1, ""},
    {"Help", {"--help"}, 1, ""},
    {"HelpShort", {"-h"}, 1, ""},
    {"Version", {"--version"}, 1, ""},
    {"VersionShort", {"-v"}, 1, ""},
    {"Refusal", {"smd", "01G"}, 1, "direnc-kod: SMD kodu '01G' okunamadı: 'G' bir EIA-96 çarpan harfi değil.\n"},
    {"UsageError", {"hesapla"}, 2, "direnc-kod: Bilinmeyen komut 'hesapla'.\n" + usage},
};
// clang-format on

class CompanionLosingItsAnswer : public testing::TestWithParam<LostAnswer> {};

// Runs each row twice, once writing to a full device and once with standard output closed, and
// expects the same exit code from both. Neither process is given an environment of its own, so
// unlike the runs table they inherit the one of the tests.
TEST_P(CompanionLosingItsAnswer, SaysSoAndFails) {
    const LostAnswer& expected = GetParam();
    // Gives the expected error text for one cause. For the Smd row, whose err is empty, the full
    // device makes it "direnc-kod: yanıt yazılamadı: aygıtta yer kalmadı"; for the Refusal row it
    // is the row's own text whatever the cause, as nothing was to be written to standard output.
    auto lost = [&](const char* why) {
        return expected.err.empty() ? "direnc-kod: yanıt yazılamadı: " + std::string(why) + "\n"
                                    : expected.err;
    };
    QProcess full;
    // On Linux this device can be opened like any other, but a write to it fails with "no space
    // left on device". The loss thus shows only when the program writes, not when it starts.
    full.setStandardOutputFile(QStringLiteral("/dev/full"));
    full.start(QStringLiteral(DIRENC_KOD), argumentList(expected.arguments));
    // As a shell closes it with ">&-".
    QProcess shut;
    // The program is $0 and its arguments are "$@", which hands them on unchanged: quoted this
    // way, the shell neither splits nor expands them. The redirection closes descriptor 1 before
    // exec, so the program starts without a standard output at all.
    shut.start(QStringLiteral("/bin/sh"),
               QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" >&-"),
                           QStringLiteral(DIRENC_KOD)} +
                   argumentList(expected.arguments));
    // Both processes were started before either is waited for, so they run side by side. The first
    // element spells out std::pair so that the list's type can be deduced from it; the second, in
    // bare braces, is converted to that type.
    for (auto [process, err] :
         {std::pair{&full, lost("aygıtta yer kalmadı")}, {&shut, lost("standart çıktı kapalı")}}) {
        // An ASSERT leaves the whole test, so if the first process hangs the second is not looked
        // at; the destructors of the QProcess objects then end whatever is still running.
        ASSERT_TRUE(process->waitForFinished(10000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), expected.exitCode);
        EXPECT_EQ(process->readAllStandardError().toStdString(), err);
    }
}

// The prefix Program is used a second time, which is allowed because a prefix has to be unique
// only among the instantiations of one fixture.
INSTANTIATE_TEST_SUITE_P(Program, CompanionLosingItsAnswer, testing::ValuesIn(lostAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

// The words of a line, the blanks between them dropped.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> found;
    std::istringstream in(line);
    // Extraction skips runs of blanks and fails at the end of the line, which ends the loop. A
    // blank line gives an empty vector, so a caller that takes front() must know that the line has
    // a word.
    for (std::string word; in >> word;)
        found.push_back(word);
    return found;
}

// Splits at "\n" and drops it. A newline at the end opens no further, empty line: codeTable gives
// 14 entries, the heading and 13 colours, whether or not its last line is ended.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        found.push_back(line);
    return found;
}

// At a terminal each name of the code table stands in a colour of its own, its escape before it and
// the end of the colour after it, and the table is otherwise the one written into a pipe; NO_COLOR set
// to anything makes it plain, an empty one does not; so does a terminal that does not name itself as
// one that shows colours (TERM unset, empty or "dumb"). The program gets a terminal for its output
// under script, which copies what it writes, line ends as "\r\n".
TEST(Companion, CodeTableColoursItsNamesAtATerminalUnlessNoColourIsSet) {
    // Searched for in the PATH of the tests, as the process started below gets an environment
    // without one. The result is an absolute path, or empty if there is no such program.
    const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
    ASSERT_FALSE(script.isEmpty()) << "script, to give the program a terminal";
    const QString xterm = QStringLiteral("xterm-256color");
    const struct {
        const char* name;
        // No value leaves NO_COLOR unset, whereas an empty QString sets it to nothing. The two are
        // separate cases that must give the same result, so they cannot share one representation.
        std::optional<QString> noColour;
        // TERM in the same manner: unset without a value, set but empty with an empty QString.
        std::optional<QString> terminal;
        bool coloured;
    } cases[] = {{"NoColourUnset", std::nullopt, xterm, true},
                 {"NoColourEmpty", QString(), xterm, true},
                 {"NoColourSet", QStringLiteral("1"), xterm, false},
                 {"TerminalUnnamed", std::nullopt, std::nullopt, false},
                 {"TerminalEmpty", std::nullopt, QString(), false},
                 {"TerminalDumb", std::nullopt, QStringLiteral("dumb"), false}};
    // The uncoloured table, split once, is what each coloured output is measured against line by
    // line.
    const std::vector<std::string> plain = lines(codeTable);
    for (const auto& run : cases) {
        SCOPED_TRACE(run.name);
        // Starts out empty, so a NO_COLOR or TERM set where the tests are run cannot decide the
        // outcome; only what the case inserts reaches script and the program.
        QProcessEnvironment environment;
        if (run.noColour)
            environment.insert(QStringLiteral("NO_COLOR"), *run.noColour);
        if (run.terminal)
            environment.insert(QStringLiteral("TERM"), *run.terminal);
        QProcess process;
        process.setProcessEnvironment(environment);
        // The option q keeps script's own start and end messages out of the output, and c gives
        // the command to run. That command is read by a shell, hence the single quotes, which keep
        // a path with blanks in one piece. The record script makes goes to /dev/null, so only its
        // copy on standard output is left to read.
        process.start(script, {QStringLiteral("-qc"), QStringLiteral("'" DIRENC_KOD "' tablo"),
                               QStringLiteral("/dev/null")});
        // Puts script's standard input at its end, so that it does not wait for something to be
        // typed.
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 0);
        std::string out = process.readAllStandardOutput().toStdString();
        // The terminal turns each "\n" into "\r\n". With the carriage returns gone the text can be
        // compared with codeTable, which has none.
        std::erase(out, '\r');
        // Without colours the output must equal the piped table byte for byte, padding included.
        // The checks further down compare words only, because the escapes stand among the blanks
        // that align the columns.
        if (!run.coloured) {
            EXPECT_EQ(out, codeTable);
            continue;
        }
        const std::vector<std::string> shown = lines(out);
        // Has to stop the test on a difference: the loop below takes its bound from plain and
        // indexes shown with it.
        ASSERT_EQ(shown.size(), plain.size()) << out;
        EXPECT_EQ(words(shown[0]), words(plain[0])) << "the heading, without a colour";
        // Collects the colour escape of each row. As a set keeps equal entries once, its final
        // size tells whether two names share a colour.
        std::set<std::string> colours;
        // Starts at 1 to pass over the heading, which was compared above and has no colour.
        for (std::size_t i = 1; i < plain.size(); ++i) {
            const std::string& line = shown[i];
            const std::string name = words(plain[i]).front();
            // The opening escape has the form ESC [48;5;N m, which sets a background out of 256
            // colours. Its parameters are digits and semicolons, so the first 'm' of the line is
            // the one that ends it; the names, in capitals, could not be mistaken for it.
            const std::size_t start = line.find('m'), end = line.find("\x1b[0m");
            // Stops before the substrings below are cut, since their lengths are worked out from
            // end and would be nonsense if the closing escape were not found.
            ASSERT_TRUE(line.starts_with("\x1b[48;5;") && end != std::string::npos) << line;
            // Takes everything before the 'm', so any further parameters in the same escape count
            // as part of the colour.
            colours.insert(line.substr(0, start));
            // Between the two escapes stands the name and nothing else but blanks; a second escape
            // in there would show up as another word or as part of the name.
            EXPECT_EQ(words(line.substr(start + 1, end - start - 1)), std::vector{name}) << line;
            // The closing escape is four bytes long: ESC, '[', '0' and 'm'. What follows are the
            // remaining columns, and with the name put back in front they must be the words of the
            // plain row.
            std::vector<std::string> rest = words(line.substr(end + 4));
            rest.insert(rest.begin(), name);
            EXPECT_EQ(rest, words(plain[i])) << line;
        }
        // One less than the number of lines for the heading: 14 lines, 13 different colours.
        EXPECT_EQ(colours.size(), plain.size() - 1) << "a colour of its own for each name";
    }
}

// Runs the program and returns its standard output, checking on the way that it ended with 0 and
// wrote no error. The checks are EXPECTs because an ASSERT returns without a value, which a
// function returning a string cannot do.
std::string helpOf(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(DIRENC_KOD), arguments);
    EXPECT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0) << arguments.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(process.readAllStandardError().toStdString(), "");
    return process.readAllStandardOutput().toStdString();
}

// The help names every command and option, and starts with the usage; "-h" or "--help" after a
// command gives the same help.
TEST(Companion, HelpNamesEveryCommandAndOption) {
    const std::string help = helpOf({QStringLiteral("-h")});
    // rfind with position 0 can match only at the very start, so this tests the beginning without
    // searching the whole text. The line differs from the usage constant, which goes on with a
    // pointer to --help where this one ends.
    EXPECT_EQ(help.rfind("Kullanım: direnc-kod KOMUT ARGÜMAN...\n", 0), 0u) << help;
    // The two leading blanks belong to the help's layout, so that a command or option has to be
    // found where it is listed and not just anywhere in a sentence.
    for (const char* word :
         {"  deger RENK...", "KIRMIZI/TURUNCU", "  renk DEĞER [--bant 4|5|6 [--tolerans T] [--sicaklik K]]",
          "  smd KOD", "  seri DEĞER [--seri SERİ]", "  tablo", "  liste", "  --bant 4|5|6", "  --tolerans T",
          "  --sicaklik K", "  --seri SERİ", "  -h, --help", "  -v, --version"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    // After a command the request for help wins wherever it stands, before an operand or after
    // one. The other order is an error: "--help deger" ends with 2, as the HelpAndMore row
    // expects.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("tablo"), QStringLiteral("-h")},
          QStringList{QStringLiteral("tablo"), QStringLiteral("--help")},
          QStringList{QStringLiteral("deger"), QStringLiteral("sarı"), QStringLiteral("-h")},
          QStringList{QStringLiteral("renk"), QStringLiteral("--help"), QStringLiteral("4k7")}})
        EXPECT_EQ(helpOf(arguments), help) << arguments.join(QLatin1Char(' ')).toStdString();
}

// The list the program keeps, found where the program keeps it: in $XDG_DATA_HOME, or else in
// ~/.local/share, in the folder of the program's toolkit name.
TEST(Companion, ListPrintsTheKeptListOrSaysInOneLineWhyNot) {
    // Serves as HOME for the runs below, so the list of whoever runs the tests is neither read nor
    // changed. It is removed with its contents when the test ends.
    const QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral(".local/share/" DIRENC_WM_CLASS));
    // The folder is made at once but the file is not, so the first run meets an existing folder
    // without a list in it.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/direnc-listesi");
    // Seven columns separated by tabs. An empty column keeps its tab, which is why the expected
    // rows below have two tabs in a row.
    const std::string header = "Adet\tDeğer\tTolerans\tSıcaklık katsayısı\tRenkler\tTers okuma\tSeri\n";
    // Runs "liste" and returns the exit code, standard output and standard error as one tuple, so
    // that a single comparison covers all three. HOME is always set; XDG_DATA_HOME stays unset
    // unless a folder is passed.
    const auto run = [&home](const QString& xdg = {}) {
        QProcess process;
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("HOME"), home.path());
        if (!xdg.isEmpty())
            environment.insert(QStringLiteral("XDG_DATA_HOME"), xdg);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(DIRENC_KOD), {QStringLiteral("liste")});
        EXPECT_TRUE(process.waitForFinished(10000));
        return std::tuple(process.exitCode(), process.readAllStandardOutput().toStdString(),
                          process.readAllStandardError().toStdString());
    };
    // A missing list counts as an empty one and not as a failure: the heading alone, and status 0.
    EXPECT_EQ(run(), std::tuple(0, header, std::string())) << "no list yet";
    // Opening with WriteOnly truncates, so each call replaces the whole list. The QFile closes
    // when the lambda returns, which puts the bytes on disk before the next run reads them. A
    // failed ASSERT leaves only the lambda, not the test.
    const auto write = [&path](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // The first line carries the format's number. Each further line holds a count, the ohms, the
    // tolerance, the temperature coefficient, empty here, and the colours, separated by tabs.
    write("DIRENC-LISTESI 1\n3\t4700\t5\t\tSARI MOR KIRMIZI ALTIN\n1\t220\t1\t\tKIRMIZI KIRMIZI KAHVERENGİ "
          "KAHVERENGİ\n");
    // The 220 Ohm part is printed first although it is second in the file. Read from its other end
    // it is KAHVERENGİ KAHVERENGİ KIRMIZI KIRMIZI: 11 times 100, or 1.1 KOhm, with 2 percent. The
    // 4.7 KOhm part would begin with ALTIN, which is no digit, so its column for the other reading
    // stays empty.
    EXPECT_EQ(run(),
              std::tuple(0,
                         header + "1\t220 Ohm\t+/- %1\t\tKIRMIZI KIRMIZI KAHVERENGİ KAHVERENGİ\t1.1 KOhm +/- "
                                  "%2\tE3, E6, E12, E24\n"
                                  "3\t4.7 KOhm\t+/- %5\t\tSARI MOR KIRMIZI ALTIN\t\tE3, E6, E12, E24, E192\n",
                         std::string()));
    // The list under HOME is still there, yet only the heading comes out: once XDG_DATA_HOME is
    // set, the program does not fall back to ~/.local/share, even if the folder named does not
    // exist.
    EXPECT_EQ(run(home.filePath(QStringLiteral("elsewhere"))), std::tuple(0, header, std::string()))
        << "XDG_DATA_HOME first";
    const std::string where = "direnc-kod: liste dosyası " + path.toStdString() + ": ";
    write("DIRENC-LISTESI 1\n3\t4700\t5\n");
    EXPECT_EQ(run(), std::tuple(1, std::string(), where + "2. satır okunamadı.\n"));
    // A higher format number is refused with a message of its own, so that a list written by a
    // newer program is not taken for a damaged one.
    write("DIRENC-LISTESI 9\n");
    EXPECT_EQ(run(),
              std::tuple(1, std::string(), where + "programın daha yeni bir sürümünün dosyası (sürüm 9).\n"));
    // A pipe in the file's place is not opened, so the command does not wait on it.
    QFile::remove(path);
    // mkfifo fails if the path exists, so the list has to be removed first. The file name goes
    // through encodeName because the call takes the system's bytes and not a QString.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(run(), std::tuple(1, std::string(), where + "düzenli bir dosya değil.\n"));
}

} // namespace

int main(int argc, char** argv) {
    // Created before the tests run and destroyed after them, so it exists for as long as any
    // QProcess here does. It keeps references to argc and argv, which therefore must outlive it,
    // as the parameters of main do.
    QCoreApplication application(argc, argv);
    // Takes GoogleTest's own flags, such as a filter, out of argc and argv; it has to come before
    // RUN_ALL_TESTS, which acts on them.
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
