// Bands the user is not sure of, through the window: candidates added by a right click on a swatch
// and by the menu key or Shift+F10 on a focused one, in four bands (every open picker's band) and in
// the other counts; the band drawn split, its name, the most plausible reading in the results marked
// uncertain, every reading ranked in the value's tooltip and description, the limit, and a left click,
// "DEĞERiNi BUL" and a count switch leaving the bands one colour again.

#include "guitest.h"

#include "controls/frame.h"
#include "controls/label.h"
#include "controls/picturebutton.h"
#include "controls/swatch.h"
#include "controls/textbox.h"
#include "core/bandcounts.h"
#include "core/colours.h"
#include "mainwindow/bandcounts.h"
#include "mainwindow/candidates.h"
#include "mainwindow/copyresult.h"
#include "mainwindow/form1.h"
#include "mainwindow/valuepanel.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using core::BandColour;
using mainwindow::BandCounts;
using mainwindow::Candidates;
using namespace guitest;

namespace {

class CandidatesTest : public testing::Test {
protected:
    void SetUp() override {
        form = showMainWindow();
        panel = form->FR1;
        counts = panel->findChild<BandCounts*>();
        candidates = panel->findChild<Candidates*>();
        ASSERT_NE(counts, nullptr);
        ASSERT_NE(candidates, nullptr);
    }
    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        flushDeletes();
    }

    void rightClickOn(QWidget* widget) {
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, centreIn(form.get(), widget));
    }

    // Swatch `column` (0..11: the digits, silver, gold) of four-band picker `k`.
    controls::Swatch* fourBandSwatch(int k, int column) const {
        return panel->PIC[std::size_t(core::SwatchIndex(k, column))];
    }
    void pickFour(int k, int column) {
        clickOn(form.get(), panel->bands()[std::size_t(k)]);
        clickOn(form.get(), fourBandSwatch(k, column));
    }
    void addFour(int k, int column) {
        clickOn(form.get(), panel->bands()[std::size_t(k)]);
        rightClickOn(fourBandSwatch(k, column));
    }
    // The four bands of red red red gold, the first red or orange.
    void redOrOrange() {
        for (int k = 0; k < 3; ++k)
            pickFour(k, 2);
        pickFour(3, 11);
        addFour(0, 3);
    }

    void chooseCount(int n) {
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, twipsIn(form.get(), panel, 3240, 870));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* item : menu->actions())
            if (item->text() == QStringLiteral("%1 bant").arg(n))
                item->trigger();
        menu->close();
        ASSERT_EQ(counts->count(), n);
    }
    controls::Swatch* otherSwatch(int band, BandColour colour) const {
        const int column = colour == BandColour::Silver ? 10 : colour == BandColour::Gold ? 11 : int(colour);
        return counts->pickers[std::size_t(band)]->findChild<controls::Swatch*>(
            QStringLiteral("BANTPIC(%1,%2)").arg(band).arg(column));
    }
    void pickOther(int band, BandColour colour, bool candidate = false) {
        clickOn(form.get(), counts->bands[std::size_t(band)]);
        ASSERT_TRUE(counts->pickers[std::size_t(band)]->isVisible());
        if (candidate)
            rightClickOn(otherSwatch(band, colour));
        else
            clickOn(form.get(), otherSwatch(band, colour));
    }

    static QString said(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    }
    static QStringList readings(QWidget* value) {
        const QString description =
            QAccessible::queryAccessibleInterface(value)->text(QAccessible::Description);
        EXPECT_EQ(description, value->toolTip());
        return description.section(QStringLiteral("Olası okumalar, en olası önce:\n"), 1).split('\n');
    }
    // What the band shows at `fraction` of its width, halfway down.
    QColor pixelOf(QWidget* band, double fraction) {
        const QImage shot = form->grab().toImage();
        const QPoint at = band->mapTo(form.get(), QPoint(int(band->width() * fraction), band->height() / 2));
        return shot.pixelColor(at * shot.devicePixelRatio());
    }
    static QColor colourOf(BandColour colour) {
        return controls::resolveColour(core::BandSwatchColour(colour), QPalette());
    }

    std::unique_ptr<mainwindow::Form1> form;
    mainwindow::ValuePanel* panel = nullptr;
    BandCounts* counts = nullptr;
    Candidates* candidates = nullptr;
};

// A right click on a swatch adds its colour after the band's own; the band is split, named with
// both, its picker closed, and the results show the most plausible reading, marked, with the others
// ranked after it.
TEST_F(CandidatesTest, ARightClickAddsACandidateAndTheResultsRankTheReadings) {
    for (int k = 0; k < 3; ++k)
        pickFour(k, 2);
    pickFour(3, 11);
    EXPECT_FALSE(panel->findChild<controls::Label*>(QStringLiteral("BELIRSIZLB"))->isVisible());
    const QString plainTip = panel->DEGER->toolTip();

    addFour(0, 3);
    EXPECT_TRUE(panel->RENKFR1[0]->isHidden());
    EXPECT_EQ(candidates->held()[0], (std::vector{BandColour::Red, BandColour::Orange}));
    EXPECT_EQ(said(panel->RENKOD1), QString::fromUtf8("1.BAND: KIRMIZI ya da TURUNCU"));
    EXPECT_EQ(panel->RENKOD1->toolTip(), QString::fromUtf8("1.BAND: KIRMIZI ya da TURUNCU"));
    EXPECT_EQ(panel->DEGER->text(), "2.2   KOhm");
    EXPECT_EQ(panel->TOLDEGER->text(), "+/- %5");
    EXPECT_TRUE(candidates->mark()->isVisible());
    EXPECT_EQ(candidates->mark()->text(), "?");
    EXPECT_GT(candidates->mark()->x(), panel->DEGER->geometry().right()) << "beside the value, not over it";
    EXPECT_EQ(readings(panel->DEGER),
              QStringList({QString::fromUtf8("KIRMIZI KIRMIZI KIRMIZI ALTIN: 2.2 KOhm +/- %5, E24"),
                           QString::fromUtf8("TURUNCU KIRMIZI KIRMIZI ALTIN: 3.2 KOhm +/- %5, E192")}));
    EXPECT_TRUE(panel->DEGER->toolTip().startsWith(QString::fromUtf8("Belirsiz")));
    EXPECT_TRUE(panel->DEGER->toolTip().contains(plainTip)) << "the range and series of the reading shown";

    // Split side by side, the colour named first on the left.
    EXPECT_EQ(pixelOf(panel->RENKOD1, 0.25), colourOf(BandColour::Red));
    EXPECT_EQ(pixelOf(panel->RENKOD1, 0.75), colourOf(BandColour::Orange));
    EXPECT_EQ(pixelOf(panel->RENKOD2, 0.75), colourOf(BandColour::Red)) << "a band of one colour is whole";

    // Copied as shown, marked uncertain.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(form.get(), QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUtf8("2.2 KOhm +/- %5: KIRMIZI KIRMIZI KIRMIZI ALTIN (belirsiz)"));
}

// In four bands a right click gives every open picker's band the candidate, as a left click there
// paints them all; a band without a colour yet takes it as a left click gives it.
TEST_F(CandidatesTest, InFourBandsEveryOpenPickersBandTakesTheCandidate) {
    pickFour(0, 1);
    pickFour(1, 0);
    clickOn(form.get(), panel->RENKOD1);
    clickOn(form.get(), panel->RENKOD2);
    clickOn(form.get(), panel->RENKOD3);
    rightClickOn(fourBandSwatch(2, 2)); // the open picker on top is "ÇARPAN"'s
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(panel->RENKFR1[std::size_t(k)]->isHidden()) << k;
    EXPECT_EQ(candidates->held()[0], (std::vector{BandColour::Brown, BandColour::Red}));
    EXPECT_EQ(candidates->held()[1], (std::vector{BandColour::Black, BandColour::Red}));
    EXPECT_TRUE(candidates->held()[2].empty()) << "it had no colour: one as a left click gives";
    EXPECT_EQ(panel->RENKOD3->backColour(), core::BandSwatchColour(BandColour::Red));
    EXPECT_EQ(panel->TX1->text(), "1") << "the band value text of the colour it had";
    // Without a tolerance yet no reading can be ranked.
    EXPECT_TRUE(panel->DEGER->text().isEmpty());
    EXPECT_TRUE(candidates->mark()->isVisible());
}

// Up to three a band, each once; one more is refused and the band keeps its three.
TEST_F(CandidatesTest, ABandHoldsAtMostThreeCandidatesEachOnce) {
    redOrOrange();
    addFour(0, 3); // orange again
    addFour(0, 1); // brown
    addFour(0, 4); // yellow: a fourth
    EXPECT_EQ(candidates->held()[0], (std::vector{BandColour::Red, BandColour::Orange, BandColour::Brown}));
    EXPECT_EQ(said(panel->RENKOD1), QString::fromUtf8("1.BAND: KIRMIZI, TURUNCU ya da KAHVERENGİ"));
    EXPECT_EQ(pixelOf(panel->RENKOD1, 0.15), colourOf(BandColour::Red));
    EXPECT_EQ(pixelOf(panel->RENKOD1, 0.5), colourOf(BandColour::Orange));
    EXPECT_EQ(pixelOf(panel->RENKOD1, 0.85), colourOf(BandColour::Brown));
    EXPECT_EQ(readings(panel->DEGER).size(), 3);
}

// A left click leaves its band one colour, and with no candidates left the panel is what it is
// without them; "DEĞERiNi BUL" and a count switch clear every band.
TEST_F(CandidatesTest, ALeftClickResetAndACountSwitchLeaveTheBandsOneColour) {
    redOrOrange();
    addFour(2, 3);
    pickFour(0, 4); // yellow
    EXPECT_TRUE(candidates->held()[0].empty());
    EXPECT_FALSE(candidates->held()[2].empty()) << "the other band keeps its candidates";
    EXPECT_EQ(said(panel->RENKOD1), QString::fromUtf8("1.BAND: SARI"));
    EXPECT_EQ(pixelOf(panel->RENKOD1, 0.75), colourOf(BandColour::Yellow));
    EXPECT_TRUE(candidates->mark()->isVisible());
    pickFour(2, 2);
    EXPECT_FALSE(candidates->any());
    EXPECT_FALSE(candidates->mark()->isVisible());
    EXPECT_EQ(panel->DEGER->text(), "4.2   KOhm");
    EXPECT_FALSE(panel->DEGER->toolTip().contains(QString::fromUtf8("Olası")));

    redOrOrange();
    press(form.get(), "DEGERBULCB");
    EXPECT_FALSE(candidates->any());
    EXPECT_FALSE(candidates->mark()->isVisible());
    EXPECT_EQ(said(panel->RENKOD1), "1.BAND");

    redOrOrange();
    chooseCount(5);
    EXPECT_FALSE(candidates->any());
    EXPECT_EQ(candidates->held().size(), 5u);
}

// The menu key and Shift+F10 on a focused swatch offer "Aday olarak ekle", which does what a right
// click there does; elsewhere in the panel the keys still open the band count menu.
TEST_F(CandidatesTest, TheKeysOnAFocusedSwatchOfferAddingItAsACandidate) {
    for (const QKeySequence& keys : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        TearDown();
        SetUp(); // a window of its own for each, active as at start
        for (int k = 0; k < 3; ++k)
            pickFour(k, 2);
        pickFour(3, 11);
        clickOn(form.get(), panel->RENKOD1);
        controls::Swatch* orange = fourBandSwatch(0, 3);
        orange->setFocus();
        QTest::keySequence(orange, keys);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << keys.toString().toStdString();
        ASSERT_EQ(menu, candidates->menu()) << "not the band count menu";
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->activeAction()->text(), "Aday olarak ekle");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(menu)->role(), QAccessible::PopupMenu);
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_EQ(candidates->held()[0], (std::vector{BandColour::Red, BandColour::Orange}));
        EXPECT_EQ(panel->DEGER->text(), "2.2   KOhm");
    }
    form->TABLOCB->setFocus();
    QTest::keySequence(form->TABLOCB, QKeySequence(Qt::Key_Menu));
    EXPECT_EQ(QApplication::activePopupWidget(), counts->menu());
}

// The other counts: a swatch sets only its own band, and so does its candidate; six bands show the
// most plausible reading's temperature coefficient; readings from the other end are ranked with
// "(ters)".
TEST_F(CandidatesTest, TheOtherCountsTakeCandidatesBandByBand) {
    chooseCount(5);
    pickOther(0, BandColour::Blue);
    pickOther(0, BandColour::Violet, true);
    pickOther(1, BandColour::Grey);
    pickOther(2, BandColour::Brown);
    pickOther(3, BandColour::Brown);
    pickOther(4, BandColour::Brown);
    EXPECT_EQ(candidates->held()[0], (std::vector{BandColour::Blue, BandColour::Violet}));
    EXPECT_EQ(said(counts->bands[0]), QString::fromUtf8("1.BAND: MAVİ ya da MOR"));
    EXPECT_EQ(panel->DEGER->text(), "6.81   KOhm");
    EXPECT_EQ(panel->TOLDEGER->text(), "+/- %1");
    EXPECT_TRUE(candidates->mark()->isVisible());
    EXPECT_EQ(readings(panel->DEGER).front(),
              QString::fromUtf8("MAVİ GRİ KAHVERENGİ KAHVERENGİ KAHVERENGİ: 6.81 KOhm +/- %1, E96"));
    EXPECT_EQ(pixelOf(counts->bands[0], 0.25), colourOf(BandColour::Blue));
    EXPECT_EQ(pixelOf(counts->bands[0], 0.75), colourOf(BandColour::Violet));

    // A candidate on a band not chosen yet is its colour, as a left click gives it.
    press(form.get(), "DEGERBULCB");
    pickOther(0, BandColour::Brown, true);
    EXPECT_EQ(counts->chosen()[0], BandColour::Brown);
    EXPECT_FALSE(candidates->any());

    for (const auto& [band, colour] : std::vector<std::pair<int, BandColour>>{
             {1, BandColour::Black}, {2, BandColour::Black}, {3, BandColour::Red}, {4, BandColour::Brown}})
        pickOther(band, colour);
    pickOther(3, BandColour::Orange, true);
    const QStringList ranked = readings(panel->DEGER);
    ASSERT_GE(ranked.size(), 4);
    EXPECT_TRUE(ranked[0].contains("10 KOhm")) << ranked.join('\n').toStdString();
    EXPECT_TRUE(ranked[1].contains("100 KOhm")) << ranked.join('\n').toStdString();
    // Both standard from the other end: the red named first before the orange.
    EXPECT_TRUE(ranked[2].endsWith("(ters)") && ranked[2].contains("120 Ohm"))
        << ranked.join('\n').toStdString();
    EXPECT_TRUE(ranked[3].endsWith("(ters)") && ranked[3].contains("130 Ohm"))
        << ranked.join('\n').toStdString();
    EXPECT_TRUE(counts->otherEndLine->text().isEmpty()) << "the other end is among the readings";

    chooseCount(6);
    for (const auto& [band, colour] : std::vector<std::pair<int, BandColour>>{{0, BandColour::Brown},
                                                                              {1, BandColour::Black},
                                                                              {2, BandColour::Black},
                                                                              {3, BandColour::Red},
                                                                              {4, BandColour::Brown},
                                                                              {5, BandColour::Red}})
        pickOther(band, colour);
    pickOther(5, BandColour::Brown, true);
    EXPECT_EQ(said(counts->bands[5]), QString::fromUtf8("SICAKLIK KATSAYISI: KIRMIZI ya da KAHVERENGİ"));
    EXPECT_EQ(counts->temperatureLine->text(), "SICAKLIK KATSAYISI: 50 ppm/K");
}

} // namespace
