// Bands the user is not sure of, through the window: candidates added by a right click on a swatch
// and by the menu key or Shift+F10 on a focused one, in four bands (every open picker's band) and in
// the other counts, and removed by a second right click; the picker open all the while and marking the
// colours held; the band drawn split, its name, the most plausible reading in the results marked
// uncertain, every reading ranked in the value's tooltip and description, the limit and its reason,
// and a left click, Escape, "DEĞERiNi BUL" and a count switch.

#include "guitest.h"
#include "valuepaneltest.h"

#include "controls/frame.h"
#include "controls/label.h"
#include "controls/picturebutton.h"
#include "controls/swatch.h"
#include "controls/textbox.h"
#include "core/bandcounts.h"
#include "core/colours.h"
#include "mainwindow/form1.h"
#include "mainwindow/valuemodel.h"
#include "mainwindow/valuepanel.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

using core::BandColour;
using Band = mainwindow::ValueModel::Band;
using namespace guitest;

namespace {

class CandidatesTest : public ValuePanelTest {
protected:
    controls::Label* mark() const { return named(QStringLiteral("BELIRSIZLB")); }
    controls::Label* toleranceMark() const { return named(QStringLiteral("TOLBELIRSIZLB")); }
    controls::Label* note() const { return named(QStringLiteral("ADAYNOTLB")); }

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
    // The four bands of red red red gold, the first red or orange; its picker closed again.
    void redOrOrange() {
        for (int k = 0; k < 3; ++k)
            pickFour(k, 2);
        pickFour(3, 11);
        addFour(0, 3);
        QTest::keyClick(form.get(), Qt::Key_Escape);
        ASSERT_TRUE(panel->RENKFR1[0]->isHidden());
    }

    void chooseCount(int n) {
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, twipsIn(form.get(), panel, 3240, 870));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* item : menu->actions())
            if (item->text() == QStringLiteral("&%1 bant").arg(n))
                item->trigger();
        menu->close();
        ASSERT_EQ(model->count(), n);
    }
    controls::Label* otherBand(int band) const { return named(QStringLiteral("BANT(%1)").arg(band)); }
    controls::Frame* otherPicker(int band) const {
        return named<controls::Frame>(QStringLiteral("BANTFR(%1)").arg(band));
    }
    controls::Swatch* otherSwatch(int band, BandColour colour) const {
        return named<controls::Swatch>(
            QStringLiteral("BANTPIC(%1,%2)").arg(band).arg(core::BandColourColumn(colour)));
    }
    void pickOther(int band, BandColour colour, bool candidate = false) {
        clickOn(form.get(), otherBand(band));
        ASSERT_TRUE(otherPicker(band)->isVisible());
        if (candidate)
            rightClickOn(otherSwatch(band, colour));
        else
            clickOn(form.get(), otherSwatch(band, colour));
    }

    static QString said(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    }
    // Every reading listed in the value's description, which its tooltip shows unwrapped.
    static QStringList readings(QWidget* value) {
        const QString description =
            QAccessible::queryAccessibleInterface(value)->text(QAccessible::Description);
        EXPECT_TRUE(value->toolTip().contains(QStringLiteral("white-space:pre")));
        EXPECT_TRUE(value->toolTip().contains(description.section('\n', -1).toHtmlEscaped()));
        return description.section(QStringLiteral("Olası okumalar, en olası önce:\n"), 1).split('\n');
    }
    // What the band shows at `fraction` of its width, halfway down.
    QColor pixelOf(QWidget* band, double fraction) {
        const QImage shot = form->grab().toImage();
        const QPoint at = band->mapTo(form.get(), QPoint(int(band->width() * fraction), band->height() / 2));
        return shot.pixelColor(at * shot.devicePixelRatio());
    }
    static QColor colourOf(BandColour colour, int count = 4) {
        return controls::resolveColour(core::BandSwatchColour(colour, count), QPalette());
    }
};

// A right click on a swatch adds its colour after the band's own; the band is split, named with
// both, its picker stays open marking both, and the results show the most plausible reading, marked,
// with the others ranked after it.
TEST_F(CandidatesTest, ARightClickAddsACandidateAndTheResultsRankTheReadings) {
    for (int k = 0; k < 3; ++k)
        pickFour(k, 2);
    pickFour(3, 11);
    EXPECT_FALSE(mark()->isVisible());
    const QString plainTip = panel->DEGER->toolTip();
    EXPECT_TRUE(
        fourBandSwatch(0, 3)->toolTip().contains(QString::fromUtf8("Sağ tık: aday renk olarak ekler")))
        << "the tooltip tells what a right click does";

    addFour(0, 3);
    EXPECT_TRUE(panel->RENKFR1[0]->isVisible()) << "the picker stays open for the next candidate";
    EXPECT_EQ(model->band(0), (Band{BandColour::Red, BandColour::Orange}));
    EXPECT_EQ(said(panel->RENKOD1), QString::fromUtf8("1.BAND: KIRMIZI ya da TURUNCU"));
    EXPECT_EQ(panel->RENKOD1->toolTip(), QString::fromUtf8("1.BAND: KIRMIZI ya da TURUNCU"));
    EXPECT_EQ(panel->DEGER->text(), "2.2   KOhm");
    EXPECT_EQ(panel->TOLDEGER->text(), "+/- %5");
    EXPECT_TRUE(mark()->isVisible());
    EXPECT_EQ(mark()->text(), "?");
    EXPECT_GT(mark()->x(), panel->DEGER->geometry().right()) << "beside the value, not over it";
    EXPECT_FALSE(toleranceMark()->isVisible());
    EXPECT_EQ(readings(panel->DEGER).join('\n').toStdString(),
              "KIRMIZI KIRMIZI KIRMIZI ALTIN: 2.2 KOhm +/- %5, E24\n"
              "TURUNCU KIRMIZI KIRMIZI ALTIN: 3.2 KOhm +/- %5, E192 (E24 değil); standart değer değil");
    const QString description =
        QAccessible::queryAccessibleInterface(panel->DEGER)->text(QAccessible::Description);
    EXPECT_TRUE(description.startsWith(QString::fromUtf8("Belirsiz")));
    EXPECT_TRUE(description.contains(plainTip)) << "the range and series of the reading shown";

    // The reopened picker marks the colours held, for the eye and for a screen reader.
    for (int column = 0; column < core::ColumnCount; ++column) {
        controls::Swatch* swatch = fourBandSwatch(0, column);
        EXPECT_EQ(swatch->isMarked(), column == 2 || column == 3) << column;
        EXPECT_EQ(said(swatch).endsWith(QString::fromUtf8(" (aday)")), column == 2 || column == 3) << column;
    }
    EXPECT_EQ(said(fourBandSwatch(0, 3)), QString::fromUtf8("TURUNCU (aday)"));
    EXPECT_FALSE(fourBandSwatch(1, 3)->isMarked()) << "another band's picker marks its own band's";

    // Split side by side, the colour named first on the left.
    EXPECT_EQ(pixelOf(panel->RENKOD1, 0.25), colourOf(BandColour::Red));
    EXPECT_EQ(pixelOf(panel->RENKOD1, 0.75), colourOf(BandColour::Orange));
    EXPECT_EQ(pixelOf(panel->RENKOD2, 0.75), colourOf(BandColour::Red)) << "a band of one colour is whole";

    // Copied as shown, marked uncertain.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(form.get(), QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUtf8("2.2 KOhm +/- %5: KIRMIZI KIRMIZI KIRMIZI ALTIN (belirsiz)"));

    // A second right click on the candidate removes it: the band is one colour again.
    rightClickOn(fourBandSwatch(0, 3));
    EXPECT_EQ(model->band(0), (Band{BandColour::Red}));
    EXPECT_FALSE(fourBandSwatch(0, 3)->isMarked());
    EXPECT_FALSE(mark()->isVisible());
    EXPECT_EQ(said(panel->RENKOD1), QString::fromUtf8("1.BAND: KIRMIZI"));
    EXPECT_EQ(pixelOf(panel->RENKOD1, 0.75), colourOf(BandColour::Red));
    EXPECT_EQ(panel->DEGER->text(), "2.2   KOhm");
    EXPECT_FALSE(description.isEmpty());
    EXPECT_EQ(panel->DEGER->toolTip(), plainTip);

    // Escape closes the picker.
    QTest::keyClick(fourBandSwatch(0, 3), Qt::Key_Escape);
    EXPECT_TRUE(panel->RENKFR1[0]->isHidden());
}

// In four bands a right click gives every open picker's band the candidate, as a left click there
// paints them all; a band without a colour yet takes it as a left click gives it. Every picker stays
// open.
TEST_F(CandidatesTest, InFourBandsEveryOpenPickersBandTakesTheCandidate) {
    pickFour(0, 1);
    pickFour(1, 0);
    clickOn(form.get(), panel->RENKOD1);
    clickOn(form.get(), panel->RENKOD2);
    clickOn(form.get(), panel->RENKOD3);
    rightClickOn(fourBandSwatch(2, 2)); // the open picker on top is "ÇARPAN"'s
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(panel->RENKFR1[std::size_t(k)]->isVisible()) << k;
    EXPECT_EQ(model->band(0), (Band{BandColour::Brown, BandColour::Red}));
    EXPECT_EQ(model->band(1), (Band{BandColour::Black, BandColour::Red}));
    EXPECT_EQ(model->band(2), (Band{BandColour::Red})) << "it had no colour: one as a left click gives";
    EXPECT_EQ(panel->RENKOD3->backColour(), core::BandSwatchColour(BandColour::Red));
    EXPECT_EQ(panel->TX1->text(), "1") << "the band value text of the colour it had";
    EXPECT_EQ(panel->TX3->text(), "2");
    // Without a tolerance yet no reading can be ranked.
    EXPECT_TRUE(panel->DEGER->text().isEmpty());
    EXPECT_TRUE(mark()->isVisible());
}

// Up to three a band; one more is refused, and so is the band's own colour, each with its reason in
// a line over the open picker, and the band keeps what it has.
TEST_F(CandidatesTest, ABandHoldsAtMostThreeCandidatesAndARefusalSaysWhy) {
    redOrOrange();
    addFour(0, 1); // brown
    EXPECT_FALSE(note()->isVisible());
    addFour(0, 4); // yellow: a fourth
    EXPECT_EQ(model->band(0), (Band{BandColour::Red, BandColour::Orange, BandColour::Brown}));
    ASSERT_TRUE(note()->isVisible());
    EXPECT_TRUE(note()->text().contains(QString::fromUtf8("En çok 3 aday"))) << note()->text().toStdString();
    EXPECT_TRUE(panel->RENKFR1[0]->isVisible());
    EXPECT_EQ(form->childAt(centreIn(form.get(), note())), note()) << "over the open picker, readable";
    EXPECT_EQ(said(panel->RENKOD1), QString::fromUtf8("1.BAND: KIRMIZI, TURUNCU ya da KAHVERENGİ"));
    EXPECT_EQ(pixelOf(panel->RENKOD1, 0.15), colourOf(BandColour::Red));
    EXPECT_EQ(pixelOf(panel->RENKOD1, 0.5), colourOf(BandColour::Orange));
    EXPECT_EQ(pixelOf(panel->RENKOD1, 0.85), colourOf(BandColour::Brown));
    EXPECT_EQ(readings(panel->DEGER).size(), 3);

    addFour(0, 3); // orange again: removed
    EXPECT_EQ(model->band(0), (Band{BandColour::Red, BandColour::Brown}));
    EXPECT_FALSE(note()->isVisible()) << "a change clears the reason";
    addFour(0, 2); // the band's own red
    EXPECT_EQ(model->band(0), (Band{BandColour::Red, BandColour::Brown}));
    EXPECT_TRUE(note()->isVisible());
    EXPECT_TRUE(note()->text().contains(QString::fromUtf8("sol tıklayın"))) << note()->text().toStdString();
}

// A left click leaves its band one colour, and with no candidates left the panel is what it is
// without them; "DEĞERiNi BUL" and a count switch clear every band.
TEST_F(CandidatesTest, ALeftClickResetAndACountSwitchLeaveTheBandsOneColour) {
    redOrOrange();
    addFour(2, 3);
    QTest::keyClick(form.get(), Qt::Key_Escape);
    pickFour(0, 4); // yellow
    EXPECT_EQ(model->band(0), (Band{BandColour::Yellow}));
    EXPECT_EQ(model->band(2).size(), 2u) << "the other band keeps its candidates";
    EXPECT_TRUE(panel->RENKFR1[0]->isHidden());
    EXPECT_EQ(said(panel->RENKOD1), QString::fromUtf8("1.BAND: SARI"));
    EXPECT_EQ(pixelOf(panel->RENKOD1, 0.75), colourOf(BandColour::Yellow));
    EXPECT_TRUE(mark()->isVisible());
    pickFour(2, 2);
    EXPECT_FALSE(model->uncertain());
    EXPECT_FALSE(mark()->isVisible());
    EXPECT_EQ(panel->DEGER->text(), "4.2   KOhm");
    EXPECT_FALSE(panel->DEGER->toolTip().contains(QString::fromUtf8("Olası")));

    redOrOrange();
    press(form.get(), "DEGERBULCB");
    EXPECT_FALSE(model->uncertain());
    EXPECT_FALSE(mark()->isVisible());
    EXPECT_EQ(said(panel->RENKOD1), "1.BAND");
    EXPECT_EQ(pixelOf(panel->RENKOD1, 0.75), QColor(100, 100, 100)) << "the reset grey, whole";

    redOrOrange();
    chooseCount(5);
    EXPECT_FALSE(model->uncertain());
    EXPECT_EQ(model->bands().size(), 5u);
}

// The menu key and Shift+F10 on a focused swatch offer "Aday olarak ekle", which does what a right
// click there does and leaves the focus on the swatch; elsewhere in the panel the keys still open
// the band count menu.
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
        ASSERT_EQ(menu->objectName(), "ADAYMENU") << "not the band count menu";
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->activeAction()->text(), "&Aday olarak ekle");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(menu)->role(), QAccessible::PopupMenu);
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_EQ(model->band(0), (Band{BandColour::Red, BandColour::Orange}));
        EXPECT_EQ(panel->DEGER->text(), "2.2   KOhm");
        EXPECT_EQ(QApplication::focusWidget(), orange) << "the focus stays on the swatch";
        // Once held, the same keys offer to remove it.
        QTest::keySequence(orange, keys);
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->activeAction()->text(), QString::fromUtf8("Adaylardan &çıkar"));
        menu->close();
    }
    form->TABLOCB->setFocus();
    QTest::keySequence(form->TABLOCB, QKeySequence(Qt::Key_Menu));
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget()->objectName(), "BANTMENU");
}

// The other counts: a swatch sets only its own band, and so does its candidate; six bands show the
// most plausible reading's temperature coefficient; readings from the other end are ranked with
// "(ters)".
TEST_F(CandidatesTest, TheOtherCountsTakeCandidatesBandByBand) {
    chooseCount(5);
    pickOther(0, BandColour::Blue);
    pickOther(0, BandColour::Violet, true);
    EXPECT_TRUE(otherPicker(0)->isVisible()) << "open for the next candidate";
    EXPECT_TRUE(otherSwatch(0, BandColour::Violet)->isMarked());
    EXPECT_EQ(said(otherSwatch(0, BandColour::Violet)), QString::fromUtf8("MOR (aday)"));
    pickOther(1, BandColour::Grey);
    EXPECT_FALSE(otherPicker(0)->isVisible()) << "one picker open at a time";
    pickOther(2, BandColour::Brown);
    pickOther(3, BandColour::Brown);
    pickOther(4, BandColour::Brown);
    EXPECT_EQ(model->band(0), (Band{BandColour::Blue, BandColour::Violet}));
    EXPECT_EQ(said(otherBand(0)), QString::fromUtf8("1.BAND: MAVİ ya da MOR"));
    EXPECT_EQ(panel->DEGER->text(), "6.81   KOhm");
    EXPECT_EQ(panel->TOLDEGER->text(), "+/- %1");
    EXPECT_TRUE(mark()->isVisible());
    EXPECT_EQ(readings(panel->DEGER).front(),
              QString::fromUtf8("MAVİ GRİ KAHVERENGİ KAHVERENGİ KAHVERENGİ: 6.81 KOhm +/- %1, E96"));
    EXPECT_EQ(pixelOf(otherBand(0), 0.25), colourOf(BandColour::Blue, 5));
    EXPECT_EQ(pixelOf(otherBand(0), 0.75), colourOf(BandColour::Violet, 5));

    // A candidate on a band not chosen yet is its colour, as a left click gives it.
    press(form.get(), "DEGERBULCB");
    pickOther(0, BandColour::Brown, true);
    EXPECT_EQ(model->band(0), (Band{BandColour::Brown}));
    EXPECT_FALSE(model->uncertain());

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
    EXPECT_TRUE(named(QStringLiteral("TERSLB"))->text().isEmpty()) << "the other end is among the readings";

    chooseCount(6);
    for (const auto& [band, colour] : std::vector<std::pair<int, BandColour>>{{0, BandColour::Brown},
                                                                              {1, BandColour::Black},
                                                                              {2, BandColour::Black},
                                                                              {3, BandColour::Red},
                                                                              {4, BandColour::Brown},
                                                                              {5, BandColour::Red}})
        pickOther(band, colour);
    pickOther(5, BandColour::Brown, true);
    EXPECT_EQ(said(otherBand(5)), QString::fromUtf8("SICAKLIK KATSAYISI: KIRMIZI ya da KAHVERENGİ"));
    EXPECT_EQ(named(QStringLiteral("SICAKLIKLB"))->text(), "SICAKLIK KATSAYISI: 50 ppm/K");
}

// Beyond four bands every band target is reached by Tab and opened by Space or Return.
TEST_F(CandidatesTest, TheOtherCountsBandsAreReachedByTabAndOpenedByTheKeys) {
    chooseCount(3);
    QWidget* focus = panel->PIC[0];
    focus->setFocus(); // the last stop of the four-band keyboard order
    for (int band = 0; band < 3; ++band) {
        focus = focus->nextInFocusChain();
        while (!focus->isVisible() || focus->focusPolicy() == Qt::NoFocus)
            focus = focus->nextInFocusChain();
        ASSERT_EQ(focus, otherBand(band)) << band;
        focus->setFocus();
        QTest::keyClick(focus, band == 1 ? Qt::Key_Return : Qt::Key_Space);
        ASSERT_NE(otherPicker(band), nullptr);
        EXPECT_TRUE(otherPicker(band)->isVisible()) << band;
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(otherPicker(band)->isVisible()) << band;
    }
}

// The "?" stands beside the result that differs among the readings, and the window ranks the readings
// in the companion's very lines on the same colours, each face writing ohms by its own rule.
struct Ranked {
    const char* name;
    std::vector<Band> bands;
    bool valueInDoubt, toleranceInDoubt;
    // The companion's value text and the window's for it, where their units differ.
    const char* companionOhms;
    const char* windowOhms;
};

void PrintTo(const Ranked& row, std::ostream* out) {
    *out << row.name;
}

class RankedAsTheCompanion : public CandidatesTest, public testing::WithParamInterface<Ranked> {};

TEST_P(RankedAsTheCompanion, LinesAndMark) {
    const Ranked& row = GetParam();
    const int count = int(row.bands.size());
    if (count != 4)
        chooseCount(count);
    for (int band = 0; band < count; ++band) {
        const Band& colours = row.bands[std::size_t(band)];
        for (std::size_t i = 0; i < colours.size(); ++i) {
            if (count == 4) {
                clickOn(form.get(), panel->bands()[std::size_t(band)]);
                QWidget* swatch = fourBandSwatch(band, core::BandColourColumn(colours[i]));
                if (i == 0)
                    clickOn(form.get(), swatch);
                else
                    rightClickOn(swatch);
            } else {
                pickOther(band, colours[i], i > 0);
            }
        }
        QTest::keyClick(form.get(), Qt::Key_Escape);
    }
    ASSERT_EQ(model->bands(), row.bands);
    EXPECT_EQ(mark()->isVisible(), row.valueInDoubt);
    EXPECT_EQ(toleranceMark()->isVisible(), row.toleranceInDoubt);
    if (row.toleranceInDoubt) {
        EXPECT_GT(toleranceMark()->x(), panel->TOLDEGER->geometry().right()) << "beside the tolerance";
    }

    QStringList names;
    for (const Band& colours : row.bands) {
        QStringList either;
        for (const BandColour colour : colours)
            either << QString::fromUtf8(core::BandColourName(colour));
        names << either.join('/');
    }
    QProcess companion;
    companion.start(QStringLiteral(DIRENC_KOD), QStringList{QStringLiteral("deger")} + names);
    ASSERT_TRUE(companion.waitForFinished(10000));
    ASSERT_EQ(companion.exitCode(), 0) << companion.readAllStandardError().toStdString();
    QStringList expected;
    for (const QString& line : QString::fromUtf8(companion.readAllStandardOutput())
                                   .section(QString::fromUtf8("Olası okumalar:\n"), 1)
                                   .split('\n', Qt::SkipEmptyParts))
        expected << QString(line.trimmed())
                        .replace(QString::fromUtf8(row.companionOhms), QString::fromUtf8(row.windowOhms));
    EXPECT_EQ(readings(panel->DEGER).join('\n').toStdString(), expected.join('\n').toStdString());
}

using enum BandColour;
INSTANTIATE_TEST_SUITE_P(
    Readings, RankedAsTheCompanion,
    testing::Values(
        Ranked{"FirstBandRedOrOrange", {{Red, Orange}, {Red}, {Red}, {Gold}}, true, false, "", ""},
        Ranked{"ToleranceAloneInDoubt",
               {{Brown}, {Black}, {Black}, {Brown}, {Brown, Red, Orange}},
               false,
               true,
               ": 1 KOhm",
               ": 1000 Ohm"},
        Ranked{"BothInDoubt",
               {{Brown}, {Black, Red}, {Black}, {Brown}, {Brown, Red}},
               true,
               true,
               ": 1 KOhm",
               ": 1000 Ohm"}),
    [](const testing::TestParamInfo<Ranked>& info) { return std::string(info.param.name); });

} // namespace
