/*
 * Reads resistor colour bands into a value and finds the bands for a value, with one constant
 * table, Meanings, saying what each colour can stand for. ReadColourName brings a given name and
 * the known names to the same accent-free form before comparing them. ReadFromTheOtherEnd puts the
 * bands through ReadBands twice, as given and reversed, and StandardReadingsText puts the
 * comparison into words. BandsForValue works out its colours from the order of BandColour instead
 * of the table, so the two orders must stay in step. A refused input comes back as an empty value
 * with a Turkish reason.
 */
#include "core/bandcode.h"

#include "core/candidates.h"
#include "core/eseries.h"
#include "core/text.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

// What each colour stands for, in the order of BandColour. Tolerances are in per cent, as digits and
// a power of ten.
constexpr std::optional<int> None;
// An empty optional marks a kind of band the colour cannot stand in, and ReadBands turns it into a
// refusal. A tolerance is digits and exponent: {25, -2} is 0.25 %.
constexpr std::optional<Decimal> NoTolerance;
// clang-format off
constexpr std::array<BandMeaning, BandColourCount> Meanings{{
    {0,    0,  NoTolerance,     250},  // black
    {1,    1,  Decimal{1, 0},   100},  // brown
    {2,    2,  Decimal{2, 0},   50},   // red
    {3,    3,  Decimal{5, -2},  15},   // orange
    {4,    4,  Decimal{2, -2},  25},   // yellow
    {5,    5,  Decimal{5, -1},  20},   // green
    {6,    6,  Decimal{25, -2}, 10},   // blue
    {7,    7,  Decimal{1, -1},  5},    // violet
    {8,    8,  Decimal{5, -2},  1},    // grey
    {9,    9,  NoTolerance,     None}, // white
    {None, -1, Decimal{5, 0},   None}, // gold
    {None, -2, Decimal{1, 1},   None}, // silver
    {None, -3, NoTolerance,     None}, // pink
}};
// clang-format on

// The ASCII letter a Turkish letter is written as without its accent and in lower case; nothing for
// a character that no colour name has.
std::optional<char> foldLetter(std::string_view character) {
    // The size is in bytes, so one byte means an ASCII character; a space, digit or hyphen refuses
    // the whole name.
    if (character.size() == 1) {
        const char c = character.front();
        if (c >= 'a' && c <= 'z')
            return c;
        if (c >= 'A' && c <= 'Z')
            return char(c - 'A' + 'a');
        return std::nullopt;
    }
    // Dotted and dotless i both become 'i', as does the ASCII 'I' above, so it does not matter
    // which rules of upper and lower case a name was written by.
    static constexpr std::pair<std::string_view, char> Accented[] = {
        {"İ", 'i'}, {"ı", 'i'}, {"Ş", 's'}, {"ş", 's'}, {"Ç", 'c'}, {"ç", 'c'},
        {"Ğ", 'g'}, {"ğ", 'g'}, {"Ö", 'o'}, {"ö", 'o'}, {"Ü", 'u'}, {"ü", 'u'},
    };
    for (const auto& [letter, plain] : Accented)
        if (letter == character)
            return plain;
    return std::nullopt;
}

// A Turkish letter of a colour name written decomposed, as a plain letter and a combining accent,
// and "i" with a combining dot above, which a lower-casing that is not Turkish makes of "İ".
std::optional<std::string_view> decomposedAt(std::string_view name, std::size_t at) {
    // Without these pairs the accent, which foldLetter does not know, would refuse the name. The
    // view returned points into this table but has the same bytes as the name, so its size is also
    // the distance to move on.
    static constexpr std::string_view Decomposed[] = {
        "I\u0307", "i\u0307", "S\u0327", "s\u0327", "C\u0327", "c\u0327",
        "G\u0306", "g\u0306", "O\u0308", "o\u0308", "U\u0308", "u\u0308",
    };
    for (const std::string_view letter : Decomposed)
        if (name.substr(at, letter.size()) == letter)
            return letter;
    return std::nullopt;
}

// `name` in lower-case ASCII letters without accents ("Kırmızı" as "kirmizi"); nothing when it has a
// character that no colour name has.
std::optional<std::string> folded(std::string_view name) {
    std::string letters;
    for (std::size_t at = 0; at < name.size();) {
        const std::optional<std::string_view> decomposed = decomposedAt(name, at);
        const std::string_view character = decomposed ? *decomposed : CharacterAt(name, at);
        // A decomposed letter folds as its plain letter, the accent dropped.
        const std::optional<char> letter = foldLetter(decomposed ? character.substr(0, 1) : character);
        if (!letter)
            return std::nullopt;
        letters += *letter;
        // Moves on by the bytes read, not the letters written: "i" with a combining dot takes
        // three bytes and adds one letter.
        at += character.size();
    }
    return letters;
}

// `band` counts from 0 and the message from 1: band 0 in gold with "rakam" gives "1. bant: ALTIN
// rakam olamaz."
Reading<MarkedValue> refuse(std::size_t band, BandColour colour, std::string_view what) {
    return {std::nullopt, std::to_string(band + 1) + ". bant: " + std::string(BandColourName(colour)) + " " +
                              std::string(what) + " olamaz."};
}

} // namespace

// The colour is the index into the table, unchecked, so it must be one of the enumerators.
const BandMeaning& MeaningOf(BandColour colour) {
    return Meanings[std::size_t(colour)];
}

// Pink's number is one past the last CodeColour, so it is answered here before the cast.
std::string_view BandColourName(BandColour colour) {
    return colour == BandColour::Pink ? "PEMBE" : ColourName(CodeColour(int(colour)));
}

Reading<BandColour> ReadColourName(std::string_view name) {
    if (const std::optional<std::string> letters = folded(name))
        for (int i = 0; i < BandColourCount; ++i)
            if (folded(BandColourName(BandColour(i))) == letters)
                return {BandColour(i), {}};
    return {std::nullopt, "Bilinmeyen renk: " + Quoted(name) + "."};
}

// The checks on the count come first, since the indexes further down rely on 3 to 6 bands. The
// bands are then checked from the left, and the first that cannot hold its colour is the one
// reported. The multiplier band is never refused, as each colour has a power.
Reading<MarkedValue> ReadBands(std::span<const BandColour> bands) {
    const std::size_t count = bands.size();
    if (count == 0)
        return {std::nullopt, "Renk verilmedi."};
    if (count == 2)
        return {std::nullopt, "2 bantlı bir renk kodu yoktur."};
    if (count > std::size_t(MaxBands))
        return {std::nullopt, "En çok " + std::to_string(MaxBands) + " bant okunur."};
    if (count == 1) {
        if (bands[0] != BandColour::Black)
            return {std::nullopt, "Tek bant yalnız SİYAH olabilir (sıfır ohm)."};
        return {MarkedValue{}, {}};
    }

    // The multiplier follows the digits and the tolerance follows it. Yellow, violet, red, gold:
    // digits 4 and 7 make 47, red is the power 2, so 4700 ohms, and gold gives 5 %.
    const std::size_t digits = count >= 5 ? 3 : 2;
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const std::optional<int> digit = MeaningOf(bands[i]).digit;
        if (!digit)
            return refuse(i, bands[i], "rakam");
        number = number * 10 + std::uint64_t(*digit);
    }
    MarkedValue value;
    value.ohms = MakeDecimal(number, MeaningOf(bands[digits]).power);
    value.tolerance = Decimal{2, 1}; // three bands: +/- 20 %
    if (count >= 4) {
        value.tolerance = MeaningOf(bands[digits + 1]).tolerance;
        if (!value.tolerance)
            return refuse(digits + 1, bands[digits + 1], "tolerans");
    }
    if (count == 6) {
        value.temperatureCoefficient = MeaningOf(bands[5]).temperatureCoefficient;
        if (!value.temperatureCoefficient)
            return refuse(5, bands[5], "sıcaklık katsayısı");
    }
    return {value, {}};
}

// The size test also keeps front() off an empty span.
bool BlackFirstBand(std::span<const BandColour> bands) {
    return bands.size() >= 3 && bands.front() == BandColour::Black;
}

std::string_view BlackFirstBandNote(std::span<const BandColour> bands) {
    return BlackFirstBand(bands) ? "Not: SİYAH ilk bant standart bir işaret değil; 0 rakamı olarak okundu."
                                 : "";
}

OtherEnd ReadFromTheOtherEnd(std::span<const BandColour> bands) {
    OtherEnd otherEnd;
    if (bands.size() < 4 || bands.size() > std::size_t(MaxBands))
        return otherEnd;
    const std::vector<BandColour> backwards(bands.rbegin(), bands.rend());
    const Reading<MarkedValue> forward = ReadBands(bands);
    const Reading<MarkedValue> reversed = ReadBands(backwards);
    // ReadBands takes a black first band as the digit 0, so a reversed code that starts with black
    // has to be dropped here. Without a reversed value, reversedStandard stays false.
    if (!BlackFirstBand(backwards))
        otherEnd.reversed = reversed.value;
    otherEnd.forwardStandard = forward.value && StandardValue(*forward.value);
    otherEnd.reversedStandard = otherEnd.reversed && StandardValue(*otherEnd.reversed);
    return otherEnd;
}

std::string StandardReadingsText(const OtherEnd& otherEnd, std::string_view forwardOhms) {
    // Equal flags mean both or neither; past this line exactly one reading is standard.
    if (otherEnd.forwardStandard == otherEnd.reversedStandard)
        return otherEnd.forwardStandard ? "iki okuma da standart" : "iki okuma da standart değil";
    if (otherEnd.forwardStandard)
        return "standart değil; standart olan: " + std::string(forwardOhms);
    return "standart olan bu; " + std::string(forwardOhms) + " standart değil";
}

Reading<std::vector<BandColour>> BandsForValue(Decimal ohms, int bands) {
    auto refuse = [](std::string reason) {
        return Reading<std::vector<BandColour>>{std::nullopt, std::move(reason)};
    };
    if (bands != 1 && bands != 4 && bands != 5)
        return refuse("Bant sayısı 1, 4 ya da 5 olmalı.");
    // Zero and a single band must come together: either without the other is refused. The steps
    // below therefore work on a value other than zero.
    if ((ohms.digits == 0) != (bands == 1))
        return refuse(bands == 1 ? "Tek bant yalnız 0 ohm işaretler."
                                 : "0 ohm tek bir SİYAH bantla işaretlenir.");
    if (bands == 1)
        return {std::vector{BandColour::Black}, {}};
    const int digits = bands - 2;
    const int significant = SignificantDigits(ohms);
    if (significant > digits)
        return refuse(OhmsText(ohms) + " için " + std::to_string(significant) + " anlamlı rakam gerekir; " +
                      std::to_string(bands) + " bantlı kod en çok " + std::to_string(digits) +
                      " rakam taşır.");
    // Fills the digit bands with zeros and lowers the power by as many, which leaves the value
    // unchanged. Digits 1 with exponent 2 in 4 bands become 10 with power 1: brown, black, brown.
    std::uint64_t number = ohms.digits;
    for (int i = significant; i < digits; ++i)
        number *= 10;
    const int power = ohms.exponent - (digits - significant);
    // The bounds also protect the cast at the end, where a power of 10 would come out as gold.
    if (power < -3 || power > 9)
        return refuse(OhmsText(ohms) + " " + std::to_string(bands) +
                      " bantla kodlanamaz: çarpan PEMBE (10^-3) ile BEYAZ (10^9) arasında olmalı.");

    // The last digit is split off first, so each goes in at the front. A digit's colour has the
    // digit as its number.
    std::vector<BandColour> code;
    for (int i = digits - 1; i >= 0; --i, number /= 10)
        code.insert(code.begin(), BandColour(number % 10));
    // Gold, silver and pink follow one another in BandColour, so -1 gives gold, -2 silver and -3
    // pink.
    code.push_back(power >= 0 ? BandColour(power) : BandColour(int(BandColour::Gold) - 1 - power));
    return {code, {}};
}

} // namespace core
