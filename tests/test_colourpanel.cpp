// The colour panel: its layout and stacking, "İŞLEMİ YAP" with the band colours and the result it
// gives, the message for an entry that is not a number, the entry box, the keyboard, and the names a
// screen reader hears for the bands.

#include "guitest.h"
#include "support/turkishlocale.h"
#include "testcommand.h"

#include "controls/commandbutton.h"
#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/picturebutton.h"
#include "controls/shape.h"
#include "controls/swatch.h"
#include "controls/textbox.h"
#include "controls/twips.h"
#include "core/colours.h"
#include "mainwindow/colourpanel.h"
#include "mainwindow/form1.h"
#include "mainwindow/programname.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using controls::OLE_COLOR;
using controls::twipsRect;
using namespace guitest;

namespace {

// OLE_COLOR values hold blue, green and red from the high byte down, so 0x00004080 is RGB (128,
// 64, 0). With the top bit set the low byte is instead an index into the system colours.
constexpr OLE_COLOR Black = 0x80000007, Brown = 0x00004080, Red = 0x000000FF, Yellow = 0x0000FFFF,
                    Green = 0x0000FF00, Violet = 0x00FF8080, White = 0x80000009, Gold = 0x0000C0C0,
                    Workspace = 0x8000000C;

// Each test gets a main window of its own with the colour panel opened. The usual path is to type
// into TXX, press TAMAMCB, then read the colours and visibility of LBD and the text of DEGERLB.
// The palette PICC stays hidden but supplies the band colours.
class ColourPanelTest : public testing::Test {
protected:
    // The click on RENKBULCB both opens the panel and resets it. A failed assertion here keeps the
    // test body from running, so tests may rely on a visible panel.
    void SetUp() override {
        form = showMainWindow();
        panel = form->FR2;
        clickOn(form.get(), form->RENKBULCB);
        ASSERT_TRUE(panel->isVisible());
    }

    // Runs after a failed or skipped test too, so the Turkish locale of one test cannot reach the
    // next.
    void TearDown() override { testing_support::useCLocale(); }

    // This member hides the helper of the same name, so the call inside must be qualified or it
    // would not compile.
    void typeEntry(const QString& text) { guitest::typeEntry(form.get(), panel->TXX, text); }

    void pressTamam() { clickOn(form.get(), panel->TAMAMCB); }

    // Grabs the whole panel, not the widget alone, so a hidden band yields whatever lies beneath
    // it. The widget must be a direct child of the panel, and image pixels must match widget
    // pixels one to one.
    QColor pixelAtCentreOf(QWidget* widget) const {
        return panel->grab().toImage().pixelColor(widget->geometry().center());
    }

    void checkCalculations();

    // The form owns the panel, so the plain pointer below is valid just as long as the form is.
    std::unique_ptr<mainwindow::Form1> form;
    mainwindow::ColourPanel* panel = nullptr;
};

// The expected colours are given twice, as palette indexes and as literal values, so a palette
// that changes together with the bands still fails the check.
struct CalculationRow {
    const char* entry;
    // For 4750 the digits 4, 7, 5 and one further zero give {4, 7, 5, 1}. Index 10 serves as
    // multiplier both for 9999999999999, which is 999 and ten more digits, and for 5, which is 50
    // times a tenth.
    std::array<int, 4> palette; // PICC index of band 1, band 2, band 3, multiplier
    std::array<OLE_COLOR, 4> colours;
    // False when the third digit is zero or absent, as in 4700 and 47. The hidden band is still
    // given black. A leading zero counts as a digit, so 0470 shows 0, 4, 7.
    bool thirdShown;
    const char* result;
};

// In this order, so that every row changes the third band's visibility or a colour from the row before.
const CalculationRow Calculations[] = {
    {"4700", {4, 7, 0, 2}, {Yellow, Violet, Black, Red}, false, "4.7   KOhm"},
    {"4750", {4, 7, 5, 1}, {Yellow, Violet, Green, Brown}, true, "4.75   KOhm"},
    {"1000000", {1, 0, 0, 5}, {Brown, Black, Black, Green}, false, "1000   KOhm"},
    {"105", {1, 0, 5, 0}, {Brown, Black, Green, Black}, true, "105   Ohm"},
    {"0470", {0, 4, 7, 1}, {Black, Yellow, Violet, Brown}, true, "470   Ohm"},
    {"1000000000000", {1, 0, 0, 11}, {Brown, Black, Black, Workspace}, false, "1000000   MOhm"},
    {"9999999999999", {9, 9, 9, 10}, {White, White, White, Gold}, true, "9999999.999999   MOhm"},
    {"47", {4, 7, 0, 0}, {Yellow, Violet, Black, Black}, false, "47   Ohm"},
    {"5", {5, 0, 0, 10}, {Green, Black, Black, Gold}, false, "5   Ohm"},
};

// The rows run in one window without a reset between them, so each calculation must overwrite
// everything the previous one left, including a third band that was shown or hidden.
void ColourPanelTest::checkCalculations() {
    const QRect resultPlace = twipsRect(1560, 240, 1695, 255);
    for (const CalculationRow& row : Calculations) {
        SCOPED_TRACE(row.entry);
        typeEntry(QString::fromUtf8(row.entry));
        pressTamam();
        for (int band = 0; band < 4; ++band) {
            const OLE_COLOR colour = panel->LBD[band]->backColour();
            EXPECT_EQ(hex(colour), hex(row.colours[band])) << "LBD(" << band << ")";
            // Compares with the swatch as it is now, while the line before compares with the fixed
            // value.
            EXPECT_EQ(colour, panel->PICC[row.palette[band]]->backColour()) << "LBD(" << band << ")";
        }
        // A calculation leaves the fifth band alone: the entry says nothing of a tolerance, so it
        // keeps the grey of the reset.
        EXPECT_EQ(panel->LBD[4]->backColour(), core::ResetGrey);
        EXPECT_EQ(panel->LBD[2]->isVisibleTo(panel), row.thirdShown);
        EXPECT_EQ(panel->DEGERLB->text().toStdString(), row.result);
        EXPECT_EQ(panel->DEGERLB->geometry(), resultPlace) << "the result label never grows";
        // The entry is not tidied up: 0470 keeps its leading zero although the result reads 470.
        EXPECT_EQ(panel->TXX->text().toStdString(), row.entry);
    }
}

TEST_F(ColourPanelTest, TamamGivesTheBandsTheirPaletteColoursAndShowsTheResistance) {
    checkCalculations();
}

TEST_F(ColourPanelTest, TheSameUnderATurkishCLocale) {
    // A non-empty answer is the reason the locale could not be set, and the test is then skipped.
    // Under a decimal comma, a result formatted through the C locale would read 4,75 instead of
    // 4.75.
    const std::string why = testing_support::useTurkishLocale();
    if (!why.empty()) {
        SKIP_FOR_WANT_OF(why);
    }
    checkCalculations();
}

// The first digit of 4700 is 4, so band 1 must take the colour just put into PICC[4]. A colour
// fixed elsewhere in the code would still give yellow.
TEST_F(ColourPanelTest, BandsCopyWhateverColourThePaletteSwatchHolds) {
    panel->PICC[4]->setBackColour(0x00123456);
    typeEntry("4700");
    pressTamam();
    EXPECT_EQ(hex(panel->LBD[0]->backColour()), "00123456");
}

TEST_F(ColourPanelTest, AnEntryThatIsNoNumberAsksForDigitsAndChangesNothing) {
    // A finished calculation comes first so that the panel differs from its reset state; otherwise
    // an entry that wrongly cleared it would go unnoticed.
    typeEntry("4750");
    pressTamam();
    const std::string before = colourPanelState(panel);
    ASSERT_EQ(before, "0000FFFF 00FF8080 0000FF00 00004080 00646464 third shown, \"4.75   KOhm\"");

    // Only a non-empty run of ASCII digits counts as a number. A sign, a decimal point, a leading
    // space and digits of another script are each refused, even though results themselves may
    // contain a point.
    const char* entries[] = {"", "abc", "-47", "4.7", " 47", "\u0664\u0667" /* Arabic-Indic 47 */};
    for (const char* entry : entries) {
        SCOPED_TRACE(entry);
        typeEntry(QString::fromUtf8(entry));
        // The message box blocks inside pressTamam, so the checks run from the handler while it is
        // open. The handler must click the button, or the press would not return.
        const int shown =
            expectModal([this] { pressTamam(); },
                        [](QWidget* dialog) {
                            auto* box = qobject_cast<QMessageBox*>(dialog);
                            ASSERT_NE(box, nullptr);
                            EXPECT_EQ(box->text(), "RAKAM GiRiNiZ");
                            EXPECT_EQ(box->windowTitle(), mainwindow::applicationName());
                            EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
                            ASSERT_EQ(box->buttons().size(), 1);
                            EXPECT_EQ(box->standardButton(box->buttons().front()), QMessageBox::Ok);
                            QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
                        });
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(colourPanelState(panel), before);
        EXPECT_EQ(panel->TXX->text(), QString::fromUtf8(entry));
    }
}

TEST_F(ColourPanelTest, TypingAndEnterCalculateNothing) {
    // This text covers the band colours, the third band and the result but not the entry, so it
    // can stay equal while TXX fills up.
    const std::string before = colourPanelState(panel);
    typeEntry("4750");
    QTest::keyClick(panel->TXX, Qt::Key_Return);
    QTest::keyClick(panel->TXX, Qt::Key_Enter);
    EXPECT_EQ(colourPanelState(panel), before); // a message box would fail the test through the modal guard
    EXPECT_EQ(panel->TXX->text(), "4750");
}

TEST_F(ColourPanelTest, TheEntryTakesAnyCharactersButNoFourteenth) {
    // Fourteen characters are typed and the last is dropped. The limit of 13 makes 9999999999999
    // the largest value that can be entered.
    typeEntry("12345678901234");
    EXPECT_EQ(panel->TXX->text(), "1234567890123");
    typeEntry("a,b -.x");
    EXPECT_EQ(panel->TXX->text(), "a,b -.x");

    // Pasting does not arrive key by key, so the limit is checked separately: of 20 characters the
    // first 13 remain.
    panel->TXX->clear();
    QApplication::clipboard()->setText("abcdefghij1234567890");
    panel->TXX->paste();
    EXPECT_EQ(panel->TXX->text(), "abcdefghij123");
}

TEST_F(ColourPanelTest, ResetBetweenTwoCalculationsKeepsTheThirdBandUntilTheNextClick) {
    typeEntry("4750");
    pressTamam();
    // Green here proves the third band was really drawn before the reset, which gives the later
    // checks of its visibility their meaning.
    EXPECT_EQ(pixelAtCentreOf(panel->LBD[2]), QColor(0, 255, 0));

    clickOn(form.get(), form->RENKBULCB);
    for (const controls::Label* band : panel->LBD)
        EXPECT_EQ(band->backColour(), core::ResetGrey) << band->objectName().toStdString();
    // The reset greys the bands and empties both texts but does not touch visibility. Only the
    // next calculation decides it again, here hiding the band because the third digit of 4700 is
    // zero.
    EXPECT_TRUE(panel->LBD[2]->isVisibleTo(panel));
    EXPECT_EQ(panel->TXX->text(), "");
    EXPECT_EQ(panel->DEGERLB->text(), "");

    typeEntry("4700");
    pressTamam();
    EXPECT_FALSE(panel->LBD[2]->isVisibleTo(panel));
    // The colour is the fill of Shape5, 0x00808000, written as RGB.
    EXPECT_EQ(pixelAtCentreOf(panel->LBD[2]), QColor(0, 128, 128)) << "the body shows where the band was";
}

TEST_F(ColourPanelTest, TheDrawnResistorShowsTheBandsOverItsBody) {
    // The entry needs a third digit other than zero, or the third band would be hidden and its
    // centre would show the body.
    typeEntry("4750");
    pressTamam();
    // One picture serves both loops. The later points fall beside the bands: LBD(1) ends at 1260 +
    // 405 = 1665 twips and LBD(2) starts at 1740, so 1700 lies in the gap.
    const QImage picture = panel->grab().toImage();
    const QColor expected[] = {{255, 255, 0}, {128, 128, 255}, {0, 255, 0}, {128, 64, 0}, {100, 100, 100}};
    for (int band = 0; band < 5; ++band)
        EXPECT_EQ(picture.pixelColor(panel->LBD[band]->geometry().center()), expected[band])
            << "LBD(" << band << ")";
    // The body between the second and third band, and the two end caps beside their bands.
    for (const QPoint twipsPoint : {QPoint(1700, 800), QPoint(620, 800), QPoint(3960, 800)})
        EXPECT_EQ(picture.pixelColor(controls::twips(twipsPoint.x()), controls::twips(twipsPoint.y())),
                  QColor(0, 128, 128))
            << twipsPoint.x() << "," << twipsPoint.y();
}

TEST_F(ColourPanelTest, ControlsStandInTheOrderOfTheLayoutTopmostFirst) {
    QStringList topFirst;
    // Qt keeps children from the bottom of the stack to the top, so prepending gives topmost
    // first. Only direct children are listed, which is why no PICC swatch appears.
    for (QObject* child : panel->children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            topFirst.prepend(widget->objectName());
    EXPECT_EQ(topFirst.join(", ").toStdString(),
              "TAMAMCB, TXX, Frame2, DEGERLB, Label5, Label4, LBD(4), LBD(3), LBD(2), LBD(1), LBD(0), "
              "Line4, Line3, Shape6, Shape5, Shape4");
    // The button covers the lowest pixel row of the entry box.
    const QPoint overlap(panel->TXX->geometry().center().x(), panel->TXX->geometry().bottom());
    // The entry box ends at 1350 + 375 = 1725 twips and the button starts at 1710, so they overlap
    // by 15. childAt returns the upper one, which depends on the stacking order.
    EXPECT_EQ(panel->childAt(overlap), panel->TAMAMCB);
}

struct PlaceRow {
    const char* name;
    // Left, top, width and height in twips, not pixels; the loop in the test converts them before
    // comparing.
    QRect twips;
};

TEST_F(ColourPanelTest, ControlsStandWhereTheLayoutPutsThem) {
    const PlaceRow rows[] = {
        {"TAMAMCB", {1980, 1710, 1305, 345}}, {"TXX", {1980, 1350, 1305, 375}},
        {"Frame2", {4200, 1140, 4935, 855}},  {"DEGERLB", {1560, 240, 1695, 255}},
        {"LBD(4)", {3510, 360, 405, 915}},    {"LBD(3)", {2340, 570, 405, 465}},
        {"LBD(2)", {1740, 570, 405, 465}},    {"LBD(1)", {1260, 570, 405, 465}},
        {"LBD(0)", {690, 330, 405, 915}},     {"Shape6", {3420, 360, 615, 945}},
        {"Shape5", {1170, 540, 2265, 525}},   {"Shape4", {570, 330, 615, 945}},
    };
    for (const PlaceRow& row : rows) {
        const QRect& t = row.twips;
        EXPECT_EQ(control(panel, row.name)->geometry(), twipsRect(t.x(), t.y(), t.width(), t.height()))
            << row.name;
    }
    // The swatches stand 390 twips apart, so number 11 starts at 90 + 390 * 11 = 4380. The last
    // two are taller than the ten for the digits.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(panel->PICC[i]->geometry(), twipsRect(90 + 390 * i, 210, 345, i < 10 ? 345 : 525)) << i;

    // The self-sizing captions start at their corner, fit their text, and leave the entry box clear.
    for (controls::Label* label : {panel->Label4, panel->Label5}) {
        // The width follows the font, so no fixed size can be given; the label is compared with
        // the size its own caption needs.
        EXPECT_EQ(label->size(), label->captionSize()) << label->objectName().toStdString();
        EXPECT_EQ(label->y(), controls::twips(1410));
    }
    EXPECT_EQ(panel->Label4->x(), controls::twips(450));
    EXPECT_EQ(panel->Label5->x(), controls::twips(3420));
    EXPECT_LT(panel->Label4->geometry().right(), panel->TXX->x());

    EXPECT_EQ(panel->Line4->start(), QPoint(controls::twips(4050), controls::twips(840)));
    EXPECT_EQ(panel->Line4->end(), QPoint(controls::twips(4410), controls::twips(840)));
    // This line runs from right to left, so its start has the larger x. Swapping the ends would
    // look alike but fail here.
    EXPECT_EQ(panel->Line3->start(), QPoint(controls::twips(570), controls::twips(750)));
    EXPECT_EQ(panel->Line3->end(), QPoint(controls::twips(240), controls::twips(750)));
}

TEST_F(ColourPanelTest, ControlsHaveTheirLookAndStartState) {
    const QFont bold = controls::screenFont(controls::Face::Sans, 8.25, controls::Style::Bold);
    EXPECT_EQ(panel->TAMAMCB->text(), "İŞLEMİ YAP");
    EXPECT_EQ(panel->TAMAMCB->font(), bold);
    // A default or auto-default button could answer Return, and Enter in the entry box must not
    // calculate.
    EXPECT_FALSE(panel->TAMAMCB->isDefault() || panel->TAMAMCB->autoDefault());

    EXPECT_EQ(hex(panel->TXX->backColour()), "80000006");
    EXPECT_EQ(hex(panel->TXX->foreColour()), "0000FF00");
    EXPECT_EQ(panel->TXX->font(), controls::windowDefaultFont());
    EXPECT_EQ(panel->TXX->maxCharacters(), 13);

    EXPECT_EQ(panel->Frame2->caption(), "RENKLER");
    EXPECT_EQ(panel->Frame2->captionFont(), controls::windowDefaultFont());
    // Hidden even while the panel is open. The swatches inside still matter, since calculations
    // read their colours.
    EXPECT_TRUE(panel->Frame2->isHidden());
    // Indexes 0 to 9 are the colours of the digits; 10 and 11 are reached only as multipliers.
    const OLE_COLOR palette[] = {Black,      Brown,  Red,        0x000080FF, Yellow, Green,
                                 0x00FF0000, Violet, 0x00C0C0C0, White,      Gold,   Workspace};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(hex(panel->PICC[i]->backColour()), hex(palette[i])) << i;
        // Keeps the swatches out of the Tab order, which holds just the entry box and the button.
        EXPECT_EQ(panel->PICC[i]->focusPolicy(), Qt::NoFocus) << i;
    }

    EXPECT_EQ(hex(panel->DEGERLB->foreColour()), "000000FF");
    EXPECT_EQ(panel->DEGERLB->font(), bold);
    // With automatic sizing off, the label keeps its place even for a result as long as
    // 9999999.999999   MOhm.
    EXPECT_FALSE(panel->DEGERLB->autoSize());
    EXPECT_EQ(panel->Label5->text(), "Ohm.");
    EXPECT_EQ(panel->Label4->text(), "DEĞER GiRiNiZ :");
    for (controls::Label* label : {panel->Label4, panel->Label5}) {
        EXPECT_EQ(label->font(), bold);
        EXPECT_TRUE(label->autoSize());
    }

    for (controls::Line* lead : {panel->Line4, panel->Line3}) {
        EXPECT_EQ(hex(lead->penColour()), "80000007");
        EXPECT_EQ(lead->penWidth(), 2);
    }
    using Kind = controls::Shape::Kind;
    const std::pair<controls::Shape*, Kind> shapes[] = {{panel->Shape6, Kind::RoundedRectangle},
                                                        {panel->Shape5, Kind::Rectangle},
                                                        {panel->Shape4, Kind::RoundedRectangle}};
    for (const auto& [shape, kind] : shapes) {
        EXPECT_EQ(shape->kind(), kind);
        EXPECT_EQ(hex(shape->borderColour()), "80000008");
        EXPECT_EQ(shape->borderWidth(), 2);
        // A shape without a fill yields 00000000, which fails the comparison instead of reading an
        // empty optional.
        EXPECT_EQ(hex(shape->fill().value_or(0)), "00808000");
    }
}

// Does not use the fixture, whose SetUp would already have opened and reset the panel.
TEST(ColourPanelAtStart, IsHiddenWithTheThirdBandHiddenAndEverythingEmpty) {
    const auto form = showMainWindow();
    EXPECT_FALSE(form->FR2->isVisible());
    // isHidden asks for the band's own flag. isVisible would be false for every band while the
    // panel itself is hidden.
    EXPECT_TRUE(form->FR2->LBD[2]->isHidden());
    EXPECT_EQ(form->FR2->TXX->text(), "");
    EXPECT_EQ(form->FR2->DEGERLB->text(), "");
}

TEST_F(ColourPanelTest, TabGoesFromTheEntryToTheButtonAndSpacePressesIt) {
    EXPECT_EQ(panel->focusChain(), (QList<QWidget*>{panel->TXX, panel->TAMAMCB}));
    form->activateWindow();
    // Keyboard focus moves only within an active window, so the Tab key must wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    typeEntry("4750");
    QTest::keyClick(panel->TXX, Qt::Key_Tab);
    // Stops the test if focus went elsewhere, because the next key is sent straight to the button
    // and would press it regardless of focus.
    ASSERT_EQ(QApplication::focusWidget(), panel->TAMAMCB);
    QTest::keyClick(panel->TAMAMCB, Qt::Key_Space);
    EXPECT_EQ(panel->DEGERLB->text(), "4.75   KOhm");
}

std::string accessibleNames(const std::array<controls::Label*, 5>& bands) {
    std::string names;
    for (controls::Label* band : bands) {
        // Qt owns the interface, so it is not deleted. A band without one is listed as "(none)",
        // which shows its position in the failure instead of crashing.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(band);
        names += (face != nullptr ? face->text(QAccessible::Name).toStdString() : "(none)") + "; ";
    }
    return names;
}

// DEGERLB looks as it always has; resting the pointer on it tells whether the value is standard, or
// else its nearest E24 and E96 values; nothing before a calculation or after a reset.
TEST_F(ColourPanelTest, ResultTellsWhetherTheValueIsStandardWhenThePointerRests) {
    EXPECT_EQ(panel->DEGERLB->toolTip(), "");
    // 4700 is absent from E96, whose neighbours are 4.64 and 4.75 KOhm, yet present in E192. For a
    // value outside a series the tip names the neighbour below and the one above.
    const std::vector<std::pair<QString, std::string>> rows = {
        {QStringLiteral("4700"), "Standart değer: E3, E6, E12, E24, E192"},
        {QStringLiteral("4705"), "Standart değer değil.\nEn yakın E24 değerleri: 4.7 KOhm ve 5.1 KOhm\n"
                                 "En yakın E96 değerleri: 4.64 KOhm ve 4.75 KOhm"},
        // Beside "999   Ohm" the nearest values are written as the label writes them: 1000 in "Ohm".
        {QStringLiteral("999"), "Standart değer değil.\nEn yakın E24 değerleri: 910 Ohm ve 1000 Ohm\n"
                                "En yakın E96 değerleri: 976 Ohm ve 1000 Ohm"},
        {QStringLiteral("920"), "Standart değer: E192"},
    };
    // The last row must stay 920, because its tip is the one looked for on screen after the loop.
    for (const auto& [entry, tip] : rows) {
        typeEntry(entry);
        pressTamam();
        EXPECT_EQ(panel->DEGERLB->toolTip().toStdString(), tip) << entry.toStdString();
    }
    const QPoint centre = panel->DEGERLB->rect().center();
    // The event is built by hand and delivered at once, so the test need not wait for the pointer
    // to rest.
    QHelpEvent rest(QEvent::ToolTip, centre, panel->DEGERLB->mapToGlobal(centre));
    QApplication::sendEvent(panel->DEGERLB, &rest);
    EXPECT_EQ(QToolTip::text().toStdString(), "Standart değer: E192");
    // The tip is shared by the whole application and would otherwise stay up for later checks.
    QToolTip::hideText();

    clickOn(form.get(), form->RENKBULCB);
    EXPECT_EQ(panel->DEGERLB->toolTip(), "");
}

TEST_F(ColourPanelTest, BandsAreNamedWithTheirBandAndTheColourTheyShowNow) {
    typeEntry("4750");
    pressTamam();
    // The colour follows the band's name after a colon. TOLERANS has none because that band is
    // still the grey of the reset.
    EXPECT_EQ(accessibleNames(panel->LBD),
              "1.BAND: SARI; 2.BAND: MOR; 3.BAND: YEŞİL; ÇARPAN: KAHVERENGİ; TOLERANS; ");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panel->LBD[0])->role(), QAccessible::StaticText);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panel->DEGERLB)->text(QAccessible::Name), "4.75   KOhm");

    typeEntry("1000000000000");
    pressTamam();
    // The third band is hidden for this entry but still named black, since the name follows its
    // colour and not its visibility. Multiplier index 11 reads as KOYU GRİ.
    EXPECT_EQ(accessibleNames(panel->LBD),
              "1.BAND: KAHVERENGİ; 2.BAND: SİYAH; 3.BAND: SİYAH; ÇARPAN: KOYU GRİ; TOLERANS; ");

    clickOn(form.get(), form->RENKBULCB);
    EXPECT_EQ(accessibleNames(panel->LBD), "1.BAND; 2.BAND; 3.BAND; ÇARPAN; TOLERANS; ");
}

} // namespace
