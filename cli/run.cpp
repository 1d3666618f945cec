/*
 * Carries out one command line and writes its answer. Run has the words parsed, then picks one
 * function per command; each of these gets a Reading from core, which holds either a value or the
 * reason for refusing, and builds its whole text in memory. Nothing is printed on the way, so a
 * refusal found late leaves no half answer behind. Deliver is the one place that touches the
 * output streams, and it may still change the exit status if writing fails.
 */
#include "cli/run.h"

#include "cli/arguments.h"
#include "cli/table.h"
#include "core/bandcode.h"
#include "core/candidates.h"
#include "core/eseries.h"
#include "core/listpath.h"
#include "core/markedvalue.h"
#include "core/marking.h"
#include "core/partlist.h"
#include "core/rankedline.h"
#include "core/smdcode.h"
#include "core/text.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace cli {
namespace {

// Opens the error lines and the version line, so the name is spelt the same in each.
constexpr std::string_view Program = "direnc-kod";

constexpr std::string_view Usage =
    "Kullanım: direnc-kod KOMUT ARGÜMAN... (ayrıntılar için: direnc-kod --help)\n";

// The limits and lists in this text are written by hand, while the code takes its own from core
// (MaxBands, MaxCandidates, TolerancesFor, TemperatureCoefficients). A change there has to be
// repeated here.
constexpr std::string_view Help =
    "Kullanım: direnc-kod KOMUT ARGÜMAN...\n"
    "Sabit dirençlerin işaretlerini okur: 1 ile 6 arasında renk bandı, SMD kodları ve E-serileri.\n"
    "\n"
    "Komutlar:\n"
    "  deger RENK...             Bantların renklerinden değeri, toleransı ve aralığı bulur\n"
    "                            (1, 3, 4, 5 ya da 6 renk; SARI, sari, Sarı, PEMBE gibi).\n"
    "                            Emin olunmayan bantta en çok 3 aday \"/\" ile: KIRMIZI/TURUNCU;\n"
    "                            en olası okuma ilk satırda (öteki uçtan okunduysa \"(ters)\"),\n"
    "                            ardından iki uçtan olası okumalar, en olası önce: standart\n"
    "                            işaret (SİYAH ilk bant sona), yaygın parça (1 Ohm ile 100 MOhm\n"
    "                            altı, %0.1 ya da geniş tolerans), standart değer (E24'te ya da\n"
    "                            toleransın serisinde), soldan okuma, adayların sırası.\n"
    "  renk DEĞER [--bant 4|5|6 [--tolerans T] [--sicaklik K]]\n"
    "                            Bir değerin bantlarının renklerini bulur (4700, 4k7, 4.7k,\n"
    "                            4,7k, 2M2, 4R7, 0R1, 1G; birim Ω ya da ohm). --bant ile tüm\n"
    "                            işaret: rakamlar, çarpan, tolerans ve 6 bantta sıcaklık\n"
    "                            katsayısı; değerin toleransın serisinde olup olmadığı.\n"
    "  smd KOD                   Bir SMD kodunu okur (103, 1002, 4R7, 01C, 0).\n"
    "  seri DEĞER [--seri SERİ]  Değerin hangi E-serilerinde olduğunu ve en yakın seri\n"
    "                            değerlerini bulur.\n"
    "  tablo                     Renk kodu tablosunu yazar: her rengin rakamı, çarpanı, toleransı\n"
    "                            ve sıcaklık katsayısı (uçbirimde adlar kendi renklerinde;\n"
    "                            NO_COLOR verilmişse, TERM boş ya da dumb ise renksiz).\n"
    "  liste                     Programın tuttuğu direnç listesini pencerenin gösterdiği gibi\n"
    "                            yazar: başlık satırı, sonra her satır sekmeyle ayrılmış.\n"
    "\n"
    "Seçenekler:\n"
    "  --bant 4|5|6   renk: bant sayısı (verilmezse yalnız rakam ve çarpan bantları: 4 bant,\n"
    "                 değer 4 banda sığmazsa 5 bant; 0 ohm tek bir SİYAH bant).\n"
    "  --tolerans T   renk: yüzde tolerans; 4 bantta 10, 5, 2, 1 (verilmezse 5), 5 ve 6\n"
    "                 bantta 2, 1, 0.5, 0.25, 0.1, 0.05, 0.02 (verilmezse 1).\n"
    "  --sicaklik K   renk, 6 bant: sıcaklık katsayısı (ppm/K): 250, 100, 50, 25, 20, 15,\n"
    "                 10, 5 ya da 1 (verilmezse 100).\n"
    "  --seri SERİ    seri: yalnız bu seri (E3, E6, E12, E24, E48, E96, E192).\n"
    "  -h, --help     Bu yardımı yazar (bir komuttan sonra da).\n"
    "  -v, --version  Sürüm bilgisini yazar.\n"
    "\n"
    "Çıkış durumu: 0 yanıt, 1 okunamayan giriş ya da yazılamayan yanıt, 2 kullanım hatası.\n";

// The program's name and the line break are added here, so a reason is passed without either. The
// answer stays empty.
Output refused(std::string_view reason) {
    return {1, {}, std::string(Program) + ": " + std::string(reason) + "\n"};
}

std::string seriesLine(core::Decimal ohms) {
    return "Seri: " + core::SeriesListText(core::SeriesOf(ohms)) + "\n";
}

// `reversed` is empty when the bands make no valid code from the other end; that is told as a line
// of its own and is not a refusal.
std::string otherEndLine(const core::OtherEnd& otherEnd, const core::MarkedValue& forward) {
    if (!otherEnd.reversed)
        return "Ters okuma: geçerli bir kod değil\n";
    return core::OtherEndLine(otherEnd, forward, core::OhmsRule::Companion) + "\n";
}

// Whether a candidate is empty or blanks only: no colour named.
bool blank(std::string_view candidate) {
    // An empty candidate counts as blank too, since the search finds nothing in it.
    return candidate.find_first_not_of(" \t") == std::string_view::npos;
}

// Bands with candidates joined by "/" ("KIRMIZI/TURUNCU"): the most plausible reading ("(ters)" when
// it is read from the other end), then every reading from both ends, most plausible first, one a
// line, each with what it has against it.
Output rankedValue(const std::vector<std::string_view>& names) {
    // One inner list per band, in the order given. The inner list is added before its candidates
    // are read, so bands.size() is already the band's number counted from 1 in the refusals below.
    std::vector<std::vector<core::BandColour>> bands;
    for (const std::string_view name : names) {
        std::vector<core::BandColour>& band = bands.emplace_back();
        // `<=` lets a trailing "/" give one last, empty candidate, which is then refused: in
        // "KIRMIZI/" the slash is at 7, start becomes 8, and 8 is still within the size of 8. An
        // empty name is caught the same way.
        for (std::size_t start = 0; start <= name.size();) {
            // The last candidate has no "/" after it; the minimum turns npos into the end of the
            // name. "KIRMIZI/TURUNCU" gives 0 to 7, then 8 to 15, and start = 16 ends the loop.
            const std::size_t end = std::min(name.find('/', start), name.size());
            const std::string_view candidate = name.substr(start, end - start);
            if (blank(candidate))
                return refused(std::to_string(bands.size()) + ". bantta boş aday: " + core::Quoted(name) +
                               ".");
            // Checked before the colour is read, so a candidate over the limit is refused for the
            // count even if its name is unknown or repeated.
            if (band.size() == std::size_t(core::MaxCandidates))
                return refused(std::to_string(bands.size()) + ". bantta en çok " +
                               std::to_string(core::MaxCandidates) + " aday olabilir: " + core::Quoted(name) +
                               ".");
            const core::Reading<core::BandColour> colour = core::ReadColourName(candidate);
            if (!colour.value)
                return refused(std::to_string(bands.size()) +
                               ". bantta bilinmeyen renk: " + core::Quoted(candidate) + ".");
            // Colours are compared, not spellings, so "SARI/sari" is a repeat.
            if (std::find(band.begin(), band.end(), *colour.value) != band.end())
                return refused(std::to_string(bands.size()) + ". bantta " +
                               std::string(core::BandColourName(*colour.value)) + " iki kez verildi.");
            band.push_back(*colour.value);
            start = end + 1;
        }
    }
    const core::Reading<std::vector<core::CandidateReading>> ranked = core::RankReadings(bands);
    if (!ranked.value)
        return refused(ranked.refusal);
    // Relies on a successful ranking holding at least one reading, the most plausible in front.
    // That reading appears twice in the answer: alone on the first line, and again at the head of
    // the list.
    const core::CandidateReading& best = ranked.value->front();
    std::string out =
        core::MarkedValueText(best.value) + (best.reversed ? " (ters)" : "") + "\nOlası okumalar:\n";
    for (const core::CandidateReading& reading : *ranked.value)
        out += "  " + core::RankedReadingLine(reading, core::OhmsRule::Companion) + "\n";
    return {0, out, {}};
}

Output value(const std::vector<std::string_view>& names) {
    // A single "/" sends the whole marking to rankedValue, where a band without one is simply a
    // band with one candidate.
    if (std::any_of(names.begin(), names.end(),
                    [](std::string_view name) { return name.find('/') != std::string_view::npos; }))
        return rankedValue(names);
    std::vector<core::BandColour> bands;
    for (const std::string_view name : names) {
        const core::Reading<core::BandColour> colour = core::ReadColourName(name);
        if (!colour.value)
            return refused(colour.refusal);
        bands.push_back(*colour.value);
    }
    // The colours are known by now, but together they may still make no valid marking, which is a
    // second ground for refusal.
    const core::Reading<core::MarkedValue> reading = core::ReadBands(bands);
    if (!reading.value)
        return refused(reading.refusal);
    const core::MarkedValue& marked = *reading.value;
    std::string out = core::MarkedValueText(marked) + "\n";
    // Lines that do not apply are left out instead of printed empty, so a script should find them
    // by their label and not by their position.
    if (const std::optional<core::ValueRange> range = core::RangeOf(marked))
        out += "Aralık: " + core::RangeText(*range) + "\n";
    out += seriesLine(marked.ohms);
    if (marked.temperatureCoefficient)
        out += "Sıcaklık katsayısı: " + std::to_string(*marked.temperatureCoefficient) + " ppm/K\n";
    // Shorter markings get no line about the other end at all, not even the one saying that it is
    // no valid code.
    if (bands.size() >= 4)
        out += otherEndLine(core::ReadFromTheOtherEnd(bands), marked);
    if (core::BlackFirstBand(bands))
        out += std::string(core::BlackFirstBandNote(bands)) + "\n";
    return {0, out, {}};
}

// The whole marking in the count asked for, as the colour panel draws it: the colours, the value with
// its tolerance and coefficient, and whether it lies in the series of its tolerance.
Output marking(core::Decimal ohms, const Arguments& arguments) {
    // Expects a band count other than 0; `colours` calls this only then, with a tolerance that
    // ParseArguments has matched to the count.
    const core::Reading<core::Marking> marking =
        core::WriteMarking(ohms, arguments.bands, arguments.tolerance, arguments.temperatureCoefficient);
    if (!marking.value)
        return refused(marking.refusal);
    std::string out;
    // The separator depends on whether anything has been written yet, so there is no blank before
    // the first colour or after the last.
    for (const core::BandColour colour : marking.value->bands)
        out.append(out.empty() ? "" : " ").append(core::BandColourName(colour));
    out += "\nDeğer: " + core::OhmsText(ohms) + " " + core::ToleranceText(arguments.tolerance);
    // Asked of the marking and not of `arguments`, whose coefficient holds a default even when the
    // band count has no place for one.
    if (marking.value->value.temperatureCoefficient)
        out += ", " + std::to_string(*marking.value->value.temperatureCoefficient) + " ppm/K";
    out += "\nBant: " + std::to_string(arguments.bands) + "\nSeri: " + marking.value->seriesClaim + "\n";
    return {0, out, {}};
}

Output colours(std::string_view text, const Arguments& arguments) {
    const core::Reading<core::Decimal> ohms = core::ReadValueText(text);
    if (!ohms.value)
        return refused(ohms.refusal);
    // 0 means that --bant was not given.
    if (arguments.bands != 0)
        return marking(*ohms.value, arguments);
    // The count includes the tolerance band, though its colour is not listed. 4700 has two
    // significant digits and fits four bands, so three colours are printed beside "Bant: 4"; 4990
    // needs a third digit and goes to five.
    int bands = 0;
    // Without --bant: the one black band of a zero-ohm part, four bands where they hold the value,
    // else five, digits and multiplier only.
    if (ohms.value->digits == 0)
        bands = 1;
    else
        bands = core::BandsForValue(*ohms.value, 4).value ? 4 : 5;
    // Five bands were chosen without a trial, so this call can still fail, for example on a value
    // with too many digits. The reason given is then the one for five bands.
    const core::Reading<std::vector<core::BandColour>> code = core::BandsForValue(*ohms.value, bands);
    if (!code.value)
        return refused(code.refusal);
    std::string out;
    for (const core::BandColour colour : *code.value)
        out.append(out.empty() ? "" : " ").append(core::BandColourName(colour));
    out += "\nDeğer: " + core::OhmsText(*ohms.value) + "\n";
    out += bands == 1 ? "Bant: 1 (sıfır ohm)\n"
                      : "Bant: " + std::to_string(bands) + " (tolerans bandı eklenmez)\n";
    return {0, out + seriesLine(*ohms.value), {}};
}

Output smd(std::string_view code) {
    const core::Reading<core::Decimal> ohms = core::ReadSmdCode(code);
    if (!ohms.value)
        return refused(ohms.refusal);
    // The reading and its series come from the same Decimal, so the two lines cannot disagree.
    return {0, core::OhmsText(*ohms.value) + "\n" + seriesLine(*ohms.value), {}};
}

Output series(std::string_view text, std::optional<core::Series> only) {
    const core::Reading<core::Decimal> ohms = core::ReadValueText(text);
    if (!ohms.value)
        return refused(ohms.refusal);
    // The series line names every series the value is in, even with --seri; `only` narrows just
    // the lines that follow.
    std::string out = core::OhmsText(*ohms.value) + "\n" + seriesLine(*ohms.value);
    if (ohms.value->digits == 0)
        return {0, out, {}}; // no series has a zero-ohm value, nor one next to it
    // Looked up once, ahead of the loop, as the answer is the same for each series.
    const std::vector<core::Series> member = core::SeriesOf(*ohms.value);
    for (const core::Series s : core::AllSeries) {
        // Without --seri `only` is empty and no series is skipped.
        if (only && s != *only)
            continue;
        out += std::string(core::SeriesName(s)) + ": ";
        if (std::find(member.begin(), member.end(), s) != member.end()) {
            out += "seride\n";
            continue;
        }
        // Reached only for a value outside this series, so the two neighbours lie on either side
        // of it.
        const core::Neighbours near = core::NearestInSeries(*ohms.value, s);
        out += "en yakın " + core::OhmsText(near.below) + " ve " + core::OhmsText(near.above) + "\n";
    }
    return {0, out, {}};
}

// The list the program keeps, as its window shows it. No file yet is an empty list; a file that is not
// a regular one is not opened (a pipe would never end), as the program does not open it either.
Output list() {
    const std::string path = core::ListFilePathFromEnvironment(DIRENC_APPLICATION_FOLDER);
    const auto unreadable = [&path](std::string_view why) {
        return refused("liste dosyası " + path + ": " + std::string(why) + ".");
    };
    // A symbolic link is followed to a regular file only, as the program follows it.
    std::error_code error;
    // Looks at the path itself without following a link. A link whose target is gone is therefore
    // not taken for "no file yet": it goes on to the next check and is refused there.
    const std::filesystem::file_status link = std::filesystem::symlink_status(path, error);
    if (link.type() == std::filesystem::file_type::not_found)
        return {0, core::TabSeparatedRows({}, true), {}};
    // Follows the link. The error code keeps both calls from throwing; a failed lookup gives a
    // type other than regular, so `error` itself need not be read.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() != std::filesystem::file_type::regular)
        return unreadable("düzenli bir dosya değil");
    std::ifstream file(path, std::ios::binary);
    // One byte more than the limit, so that a file that is too long arrives longer than the limit
    // instead of being cut to a length that looks allowed.
    std::string text(core::MaxListFileBytes + 1, '\0');
    file.read(text.data(), std::streamsize(text.size()));
    // A file shorter than the buffer sets the stream's end and fail flags, which is the ordinary
    // case here. Only bad() tells of a real read error, and is_open() of a file that could not be
    // opened; testing fail() would refuse ordinary lists.
    if (file.bad() || !file.is_open())
        return unreadable("dosya açılamadı");
    // Drops the zero bytes of the buffer that the file did not fill.
    text.resize(std::size_t(file.gcount()));
    const core::Reading<std::vector<core::ListRow>> rows = core::ReadListFile(text);
    if (!rows.value)
        return unreadable(rows.refusal);
    return {0, core::TabSeparatedRows(*rows.value, true), {}};
}

} // namespace

// The front() calls below rely on ParseArguments, which lets "renk", "smd" and "seri" through only
// with exactly one operand.
Output Run(const std::vector<std::string_view>& words, bool terminalColours) {
    const Parsed parsed = ParseArguments(words);
    // A usage error takes two lines on standard error: what was wrong, then the short usage.
    if (!parsed.arguments)
        return {2, {}, std::string(Program) + ": " + parsed.usageError + "\n" + std::string(Usage)};
    const Arguments& arguments = *parsed.arguments;
    switch (arguments.command) {
    case Command::Help:
        return {0, std::string(Help), {}};
    case Command::Version:
        // DIRENC_VERSION is joined to its neighbour by the compiler, so it has to be a string
        // literal.
        return {0, std::string(Program) + " " DIRENC_VERSION "\n", {}};
    case Command::Value:
        return value(arguments.operands);
    case Command::Colours:
        return colours(arguments.operands.front(), arguments);
    case Command::Smd:
        return smd(arguments.operands.front());
    case Command::Series:
        return series(arguments.operands.front(), arguments.series);
    case Command::Table:
        return {0, CodeTable(terminalColours), {}};
    case Command::List:
        return list();
    }
    // Each Command has its case above; one added without a case would end here as a usage error.
    return {2, {}, std::string(Usage)};
}

int Deliver(const Output& output, std::FILE* out, std::FILE* err) {
    int status = output.status;
    std::string errors = output.err;
    // Cleared so that the reason reported below comes from this write and is not left over from an
    // earlier call.
    errno = 0;
    std::fwrite(output.out.data(), 1, output.out.size(), out);
    // The text may still sit in the stream's buffer after fwrite, so a full disk can show up only
    // at the flush. ferror catches a failure during fwrite itself, whose result is not looked at.
    // Without both checks a lost answer would end with status 0.
    if (std::fflush(out) != 0 || std::ferror(out) != 0) {
        // Added after the output's own lines, so that a refusal or usage error already there is
        // kept.
        errors += std::string(Program) + ": yanıt yazılamadı: " + core::WriteFailureReason(errno) + "\n";
        status = 1;
    }
    // Comes after the answer has been flushed, so the line about a failed write can still be
    // included.
    std::fwrite(errors.data(), 1, errors.size(), err);
    std::fflush(err);
    return status;
}

} // namespace cli
