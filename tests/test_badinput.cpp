// What a user may type or paste into the colour panel's entry box, each entry named with what it
// must give: the band colours and the resistance of a number, or the one message "RAKAM GiRiNiZ" and
// no change. Entries go in through the clipboard, which brings in no character that no key types,
// and as a whole text, and "İŞLEMİ YAP" is clicked through the window.

#include "guitest.h"

#include "controls/commandbutton.h"
#include "controls/label.h"
#include "controls/picturebutton.h"
#include "controls/textbox.h"
#include "core/colours.h"
#include "core/valuecolours.h"
#include "mainwindow/colourpanel.h"
#include "mainwindow/form1.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

using namespace std::string_view_literals;
using namespace guitest;

namespace {

// A number's bands: palette indices of band 1, band 2, band 3 and the multiplier, whether the third
// band is shown, and the resistance text.
struct Bands {
    int band1, band2, band3, multiplier;
    bool third;
    const char* resistance;
};

struct BadInput {
    const char* name;
    std::u16string_view entry;
    std::optional<Bands> bands; // none: the message, and nothing changes
    // What a paste gives where it differs: it leaves out the characters no key types.
    const Bands* pasted = nullptr;
};

const Bands FourPointSevenKilohm{4, 7, 0, 2, false, "4.7   KOhm"};

constexpr std::nullopt_t Message = std::nullopt;

std::ostream& operator<<(std::ostream& out, const BadInput& row) {
    return out << row.name;
}

// clang-format off
const BadInput Rows[] = {
    {"Empty", u""sv, Message},
    {"OneBlank", u" "sv, Message},
    {"Blanks", u"     "sv, Message},
    {"BlankBefore", u" 4700"sv, Message},
    {"BlankAfter", u"4700 "sv, Message},
    {"BlankAsThousandsMark", u"4 700"sv, Message},
    {"NoBreakSpace", u"4\u00A0700"sv, Message},
    {"Tab", u"\t"sv, Message},
    {"TabAfter", u"4700\t"sv, Message, &FourPointSevenKilohm},
    {"LineEnd", u"4700\n"sv, Message, &FourPointSevenKilohm},
    {"Minus", u"-4700"sv, Message},
    {"Plus", u"+4700"sv, Message},
    {"MinusSign", u"\u22124700"sv, Message},
    {"FullStop", u"4.7"sv, Message},
    {"DecimalComma", u"4,7"sv, Message},
    {"FullStopAsThousandsMark", u"4.700"sv, Message},
    {"WholeWithDecimals", u"4700.0"sv, Message},
    {"LeadingFullStop", u".47"sv, Message},
    {"Exponent", u"47e2"sv, Message},
    {"CapitalExponent", u"4.7E3"sv, Message},
    {"Letters", u"abc"sv, Message},
    {"LetterOForZero", u"47O0"sv, Message},
    {"UnitLetter", u"4K7"sv, Message},
    {"OhmSign", u"470\u03A9"sv, Message},
    {"TurkishLetters", u"İŞLEMİ"sv, Message},
    {"TurkishLowerCase", u"ığüşöç"sv, Message},
    {"ArabicIndicDigits", u"\u0664\u0667\u0660\u0660"sv, Message},
    {"ExtendedArabicIndicDigits", u"\u06F4\u06F7\u06F0\u06F0"sv, Message},
    {"FullWidthDigits", u"\uFF14\uFF17\uFF10\uFF10"sv, Message},
    {"DigitsThenArabicIndic", u"47\u0660\u0660"sv, Message},
    {"RightToLeftMarkBefore", u"\u200F4700"sv, Message},
    {"RightToLeftMarkAfter", u"4700\u200F"sv, Message},
    {"Emoji", u"\U0001F600"sv, Message},
    {"DigitsThenEmoji", u"4700\U0001F600"sv, Message},
    // Thirteen characters in fourteen UTF-16 units: the box keeps the emoji whole.
    {"EmojiAsThirteenth", u"123456789012\U0001F600"sv, Message},
    // The fourteenth character goes, the whole of it.
    {"EmojiAsFourteenth", u"1234567890123\U0001F600"sv, Bands{1, 2, 3, 10, true, "1234567.890123   MOhm"}},
    {"SevenEmoji", u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"sv, Message},
    // A letter whose mark does not fit goes with its mark, leaving twelve digits.
    {"MarkPastTheLimit", u"123456789012e\u0301"sv, Bands{1, 2, 3, 9, true, "123456.789012   MOhm"}},
    {"Nul", u"\0"sv, Message},
    {"NulAmongDigits", u"47\0" u"00"sv, Message, &FourPointSevenKilohm},
    {"ThirteenDigits", u"1234567890123"sv, Bands{1, 2, 3, 10, true, "1234567.890123   MOhm"}},
    {"FourteenDigitsCutToThirteen", u"12345678901234"sv, Bands{1, 2, 3, 10, true, "1234567.890123   MOhm"}},
    {"FourteenDigitsLongestFourBand", u"10000000000000"sv, Bands{1, 0, 0, 11, false, "1000000   MOhm"}},
    {"LeadingZeros", u"0047"sv, Bands{0, 0, 4, 1, true, "47   Ohm"}},
    {"ZerosOnly", u"0000"sv, Bands{0, 0, 0, 2, false, "0   Ohm"}},
    {"ThirteenZeros", u"0000000000000"sv, Bands{0, 0, 0, 11, false, "0   Ohm"}},
    {"OneDigit", u"5"sv, Bands{5, 0, 0, 10, false, "5   Ohm"}},
    {"Zero", u"0"sv, Bands{0, 0, 0, 10, false, "0   Ohm"}},
    {"TwoDigits", u"47"sv, Bands{4, 7, 0, 0, false, "47   Ohm"}},
};
// clang-format on

// The first `count` characters (code points) of `text`, without a letter whose combining mark
// would be cut off.
QString wholeCharacters(const QString& text, int count) {
    const QList<uint> points = text.toUcs4();
    if (points.size() <= count)
        return text;
    qsizetype keep = count;
    // A mark that does not fit takes its letter with it.
    while (keep > 0 && QChar::category(char32_t(points[keep])) == QChar::Mark_NonSpacing)
        --keep;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), keep);
}

// `text` without the characters that no key types into a box of one line: control characters, line
// and paragraph separators.
QString typable(const QString& text) {
    QString kept;
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control && c.category() != QChar::Separator_Line &&
            c.category() != QChar::Separator_Paragraph)
            kept += c;
    return kept;
}

enum class Way { Paste, SetText };

class BadInputTest : public testing::TestWithParam<BadInput> {
protected:
    void SetUp() override {
        form = showMainWindow();
        panel = form->FR2;
    }

    QString entry() const {
        const std::u16string_view e = GetParam().entry;
        return QString(reinterpret_cast<const QChar*>(e.data()), qsizetype(e.size()));
    }

    // Starts from a calculation of "4750", so that a change shows in every band and in the result.
    void calculateKnownValue() {
        clickOn(form.get(), form->RENKBULCB);
        panel->TXX->setText(QStringLiteral("4750"));
        clickOn(form.get(), panel->TAMAMCB);
        ASSERT_EQ(panel->DEGERLB->text(), "4.75   KOhm");
    }

    void putIn(Way way, const QString& text) {
        if (way == Way::SetText) {
            panel->TXX->setText(text);
            return;
        }
        QApplication::clipboard()->setText(text);
        clickOn(form.get(), panel->TXX);
        QTest::keyClick(panel->TXX, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(panel->TXX, Qt::Key_V, Qt::ControlModifier);
    }

    void check(Way way);

    std::unique_ptr<mainwindow::Form1> form;
    mainwindow::ColourPanel* panel = nullptr;
};

void BadInputTest::check(Way way) {
    ASSERT_NO_FATAL_FAILURE(calculateKnownValue());
    const std::string before = colourPanelState(panel);
    putIn(way, entry());
    const QString held = panel->TXX->text();
    const QString taken = way == Way::Paste ? typable(entry()) : entry();
    ASSERT_EQ(held, wholeCharacters(taken, 13)) << "the box holds the entry, at most 13 characters of it";

    // Whatever the entry, the core's palette indices stay inside the palette.
    const core::ValueColours result = core::ColoursFromValue(held.toStdString());
    for (const int index : {result.band1, result.band2, result.band3, result.multiplier}) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, core::PaletteCount);
    }

    const std::optional<Bands> bands =
        way == Way::Paste && GetParam().pasted != nullptr ? *GetParam().pasted : GetParam().bands;
    const auto [boxes, message] = closeBoxesOf([this] { clickOn(form.get(), panel->TAMAMCB); });
    EXPECT_EQ(panel->TXX->text(), held) << "the click leaves the entry alone";
    if (!bands) {
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(message, "RAKAM GiRiNiZ");
        EXPECT_EQ(colourPanelState(panel), before);
        return;
    }
    EXPECT_EQ(boxes, 0);
    const int indices[] = {bands->band1, bands->band2, bands->band3, bands->multiplier};
    for (int band = 0; band < 4; ++band)
        EXPECT_EQ(panel->LBD[band]->backColour(), core::PaletteColour(indices[band]))
            << "LBD(" << band << ")";
    EXPECT_EQ(panel->LBD[4]->backColour(), core::ResetGrey);
    EXPECT_EQ(!panel->LBD[2]->isHidden(), bands->third);
    EXPECT_EQ(panel->DEGERLB->text().toStdString(), bands->resistance);
}

TEST_P(BadInputTest, PastedGivesWhatItsRowNames) {
    check(Way::Paste);
}

TEST_P(BadInputTest, SetGivesWhatItsRowNames) {
    check(Way::SetText);
}

INSTANTIATE_TEST_SUITE_P(Entries, BadInputTest, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<BadInput>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
