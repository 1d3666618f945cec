// The value panel's bands typed by keys, through the window as a keyboard types: parts of 3, 4, 5
// and 6 bands against a table of IEC 60062 written here; the current band outlined and moving on;
// Backspace, Escape, a key the band cannot hold and its reason, "/" and its candidates; in four bands
// one band a key, whatever pickers are open; Return adding the part typed to the list; and the keys
// the window had before kept.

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
#include "partlist/partlist.h"

#include <QApplication>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using core::BandColour;
using Band = mainwindow::ValueModel::Band;
using namespace guitest;

namespace {

// The list of parts read is kept in a folder of the tests' own, never the user's.
const QTemporaryDir& listFolder() {
    static const QTemporaryDir data;
    static const bool set = qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    EXPECT_TRUE(set);
    return data;
}

class BandKeysTest : public ValuePanelTest {
protected:
    void SetUp() override {
        listFolder();
        ValuePanelTest::SetUp();
    }

    QString value() const { return named(QStringLiteral("DEGER"))->text(); }
    QString tolerance() const { return named(QStringLiteral("TOLDEGER"))->text(); }
    controls::Label* note() const { return named(QStringLiteral("ADAYNOTLB")); }

    // Band `band` (0 upwards) of the count in view.
    controls::Label* target(int band) const {
        return model->count() == 4 ? named(QStringLiteral("RENKOD%1").arg(band + 1))
                                   : named(QStringLiteral("BANT(%1)").arg(band));
    }
    // The bands outlined as the keys' current one.
    std::vector<int> outlined() const {
        std::vector<int> found;
        for (int k = 0; k < model->count(); ++k)
            if (target(k)->isOutlined())
                found.push_back(k);
        return found;
    }

    // Each character a key, as the window system delivers it, to the control with the focus.
    void type(const char* keys) {
        for (const char* c = keys; *c != '\0'; ++c)
            QTest::keyClick(form->windowHandle(), *c);
    }
    void key(Qt::Key k) { QTest::keyClick(form->windowHandle(), k); }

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
};

using enum BandColour;

// IEC 60062, by hand: the keys, the colours they stand for, and what the panel shows.
struct Part {
    int count;
    const char* keys;
    std::vector<BandColour> colours;
    const char* resistance;
    const char* tolerance;
    const char* coefficient; // six bands
};
const Part Parts[] = {
    {3, "475", {Yellow, Violet, Green}, "4.7   MOhm", "+/- %20", nullptr},
    {3, "33a", {Orange, Orange, Gold}, "3.3   Ohm", "+/- %20", nullptr},
    {4, "47a2", {Yellow, Violet, Gold, Red}, "4.7   Ohm", "+/- %2", nullptr},
    {4, "1031", {Brown, Black, Orange, Brown}, "10   KOhm", "+/- %1", nullptr},
    {4, "56g5", {Green, Blue, Silver, Green}, "0.56   Ohm", "+/- %0.5", nullptr},
    {4, "2227", {Red, Red, Red, Violet}, "2.2   KOhm", "+/- %0.1", nullptr},
    {4, "68ag", {Blue, Grey, Gold, Silver}, "6.8   Ohm", "+/- %10", nullptr},
    {5, "47025", {Yellow, Violet, Black, Red, Green}, "47   KOhm", "+/- %0.5", nullptr},
    {5, "249p6", {Red, Yellow, White, Pink, Blue}, "0.249   Ohm", "+/- %0.25", nullptr},
    {5, "12034", {Brown, Red, Black, Orange, Yellow}, "120   KOhm", "+/- %0.02", nullptr},
    {6,
     "100a21",
     {Brown, Black, Black, Gold, Red, Brown},
     "10   Ohm",
     "+/- %2",
     "SICAKLIK KATSAYISI: 100 ppm/K"},
    {6,
     "3324g0",
     {Orange, Orange, Red, Yellow, Silver, Black},
     "3.32   MOhm",
     "+/- %10",
     "SICAKLIK KATSAYISI: 250 ppm/K"},
    {6,
     "750183",
     {Violet, Green, Black, Brown, Grey, Orange},
     "7.5   KOhm",
     "+/- %0.05",
     "SICAKLIK KATSAYISI: 15 ppm/K"},
};

TEST_F(BandKeysTest, PartsTypedInEveryCountReadAsTheCodeSays) {
    for (const Part& part : Parts) {
        SCOPED_TRACE(part.keys);
        if (model->count() != part.count)
            chooseCount(part.count);
        type(part.keys);
        std::vector<Band> bands;
        for (const BandColour colour : part.colours)
            bands.push_back({colour});
        EXPECT_EQ(model->bands(), bands);
        EXPECT_EQ(value(), QString::fromUtf8(part.resistance));
        EXPECT_EQ(tolerance(), QString::fromUtf8(part.tolerance));
        if (part.coefficient != nullptr) {
            EXPECT_EQ(named(QStringLiteral("SICAKLIKLB"))->text(), QString::fromUtf8(part.coefficient));
        }
        EXPECT_TRUE(note()->isHidden()) << note()->text().toStdString();
        EXPECT_TRUE(outlined().empty()); // past the last band
        // The next key begins the next part.
        type("1");
        EXPECT_EQ(model->band(0), Band{Brown});
        for (int k = 1; k < model->count(); ++k)
            EXPECT_TRUE(model->band(k).empty()) << k;
        EXPECT_EQ(outlined(), std::vector<int>{1});
        key(Qt::Key_Escape);
    }
}

TEST_F(BandKeysTest, TheCurrentBandIsOutlinedAndNamedFromTheFirstKeyUntilTheMouse) {
    EXPECT_TRUE(outlined().empty()); // the window as it starts
    type("4");
    EXPECT_EQ(outlined(), std::vector<int>{1});
    EXPECT_EQ(target(1)->accessibleDescription(), QString::fromUtf8("Tuşla girilecek bant"));
    EXPECT_TRUE(target(0)->accessibleDescription().isEmpty());
    EXPECT_EQ(target(0)->accessibleName(), QString::fromUtf8("1.BAND: SARI"));
    // A click gives band 3 its colour: no outline, and the keys go on at the first band without one.
    clickOn(form.get(), target(2));
    clickOn(form.get(), panel->PIC[std::size_t(core::SwatchIndex(2, 2))]);
    EXPECT_TRUE(outlined().empty());
    type("7");
    EXPECT_EQ(model->bands(), (std::vector<Band>{{Yellow}, {Violet}, {Red}, {}}));
    EXPECT_EQ(outlined(), std::vector<int>{2});
    EXPECT_EQ(value(), QStringLiteral("4.7   KOhm"));
}

TEST_F(BandKeysTest, BackspaceStepsBackAndTakesTheBandsColourAway) {
    for (const int count : {4, 5}) {
        SCOPED_TRACE(count);
        if (model->count() != count)
            chooseCount(count);
        type(count == 4 ? "47a2" : "47025");
        key(Qt::Key_Backspace);
        EXPECT_TRUE(model->band(count - 1).empty());
        EXPECT_EQ(outlined(), std::vector<int>{count - 1});
        key(Qt::Key_Backspace);
        EXPECT_TRUE(model->band(count - 2).empty());
        EXPECT_EQ(model->band(0), Band{Yellow});
        EXPECT_EQ(model->band(1), Band{Violet});
        EXPECT_EQ(outlined(), std::vector<int>{count - 2});
        EXPECT_EQ(target(count - 2)->accessibleName().toStdString(), "ÇARPAN"); // no colour to name
        EXPECT_EQ(target(count - 2)->backColour(), core::ResetGrey);
        if (count == 4) { // the four-band panel reads what it has: no tolerance
            EXPECT_EQ(tolerance(), QStringLiteral("+/- %"));
        } else {
            EXPECT_TRUE(value().isEmpty());
        }
        // Typed again, the part reads as before.
        type(count == 4 ? "a2" : "25");
        EXPECT_EQ(value(), count == 4 ? QStringLiteral("4.7   Ohm") : QStringLiteral("47   KOhm"));
        EXPECT_EQ(tolerance(), count == 4 ? QStringLiteral("+/- %2") : QStringLiteral("+/- %0.5"));
    }
}

TEST_F(BandKeysTest, EscapeAfterKeysClearsThePanelKeepingItsCountAndClosesAnOpenPickerFirst) {
    chooseCount(6);
    type("100a2");
    key(Qt::Key_Escape);
    EXPECT_EQ(model->count(), 6);
    EXPECT_EQ(model->bands(), std::vector<Band>(6));
    EXPECT_TRUE(value().isEmpty());
    EXPECT_TRUE(tolerance().isEmpty());
    EXPECT_EQ(outlined(), std::vector<int>{0});
    // With a picker open, Escape closes it and the bands stay.
    type("47");
    clickOn(form.get(), target(3));
    auto* picker = named<controls::Frame>(QStringLiteral("BANTFR(3)"));
    ASSERT_TRUE(picker->isVisible());
    key(Qt::Key_Escape);
    EXPECT_TRUE(picker->isHidden());
    EXPECT_EQ(model->band(1), Band{Violet});
    key(Qt::Key_Escape);
    EXPECT_EQ(model->bands(), std::vector<Band>(6));
    // After the mouse set a band, Escape leaves it as it always has.
    clickOn(form.get(), target(0));
    clickOn(form.get(),
            named<controls::Swatch>(QStringLiteral("BANTPIC(0,%1)").arg(core::BandColourColumn(Red))));
    key(Qt::Key_Escape);
    EXPECT_EQ(model->band(0), Band{Red});
    EXPECT_TRUE(outlined().empty());
}

TEST_F(BandKeysTest, AKeyTheBandCannotHoldChangesNothingAndSaysWhy) {
    struct Refused {
        int count;
        const char* before;
        char key;
        const char* reason;
    };
    const Refused cases[] = {
        {4, "", 'a', "1.BAND: ALTIN rakam olamaz."},
        {4, "47", 'p', "ÇARPAN: PEMBE 4 bantta yok; 5 ya da 6 bantta seçilir."},
        {4, "471", '3', "TOLERANS: TURUNCU 4 bantta yok; 5 ya da 6 bantta seçilir."},
        {4, "471", '0', "TOLERANS: SİYAH tolerans olamaz."},
        {5, "4702", '9', "TOLERANS: BEYAZ tolerans olamaz."},
        {6, "47025", 'a', "SICAKLIK KATSAYISI: ALTIN sıcaklık katsayısı olamaz."},
        {3, "", 'g', "1.BAND: GÜMÜŞ rakam olamaz."},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.reason);
        if (model->count() != c.count)
            chooseCount(c.count);
        key(Qt::Key_Escape);
        type(c.before);
        const std::vector<Band> before = model->bands();
        const QString shown = value();
        const char keys[] = {c.key, '\0'};
        type(keys);
        EXPECT_EQ(model->bands(), before);
        EXPECT_EQ(value(), shown);
        EXPECT_TRUE(note()->isVisible());
        EXPECT_EQ(note()->text(), QString::fromUtf8(c.reason));
        EXPECT_EQ(outlined(), std::vector<int>{int(std::strlen(c.before))});
        // The next key the band can hold takes the line away.
        type("1");
        EXPECT_TRUE(note()->isHidden());
    }
}

TEST_F(BandKeysTest, SlashAddsACandidateToTheBandJustSet) {
    for (const int count : {4, 5}) {
        SCOPED_TRACE(count);
        if (model->count() != count)
            chooseCount(count);
        key(Qt::Key_Escape);
        type("2/3");
        EXPECT_EQ(model->band(0), (Band{Red, Orange}));
        EXPECT_EQ(target(0)->accessibleName(), QString::fromUtf8("1.BAND: KIRMIZI ya da TURUNCU"));
        EXPECT_EQ(outlined(), std::vector<int>{1});
        type("/3");
        EXPECT_EQ(note()->text(), QString::fromUtf8("1.BAND zaten TURUNCU tutuyor."));
        type("/4/5");
        EXPECT_EQ(model->band(0), (Band{Red, Orange, Yellow}));
        EXPECT_EQ(note()->text(), QString::fromUtf8("En çok 3 aday renk olur."));
        // The rest of the part, and the most plausible reading marked uncertain.
        type(count == 4 ? "2a1" : "20a1");
        EXPECT_EQ(model->band(count - 1), Band{Brown});
        EXPECT_TRUE(named(QStringLiteral("BELIRSIZLB"))->isVisible());
        EXPECT_FALSE(value().isEmpty());
    }
    key(Qt::Key_Escape);
    type("/");
    EXPECT_EQ(note()->text(), QString::fromUtf8("Aday renk için önce bandın kendi rengini girin."));
    type("5");
    EXPECT_EQ(model->band(0), Band{Green}); // the band's own colour: "/" was refused
}

TEST_F(BandKeysTest, InFourBandsAKeySetsOneBandWhateverPickersAreOpen) {
    clickOn(form.get(), panel->RENKOD1);
    clickOn(form.get(), panel->RENKOD2);
    ASSERT_TRUE(panel->RENKFR1[0]->isVisible() && panel->RENKFR1[1]->isVisible());
    type("4");
    EXPECT_EQ(model->bands(), (std::vector<Band>{{Yellow}, {}, {}, {}}));
    EXPECT_TRUE(panel->RENKFR1[0]->isVisible() && panel->RENKFR1[1]->isVisible());
    EXPECT_EQ(panel->RENKOD2->backColour(), controls::ActiveBorder); // as it starts, untouched
    // The mouse path as it was: a swatch click sets the bands of both open pickers.
    clickOn(form.get(), panel->PIC[std::size_t(core::SwatchIndex(1, 7))]);
    EXPECT_EQ(model->bands(), (std::vector<Band>{{Violet}, {Violet}, {}, {}}));
    EXPECT_TRUE(panel->RENKFR1[0]->isHidden() && panel->RENKFR1[1]->isHidden());
    // The keys go on at the first band without a colour, and the panel reads its own texts.
    type("31");
    EXPECT_EQ(value(), QStringLiteral("77   KOhm"));
    EXPECT_EQ(tolerance(), QStringLiteral("+/- %1"));
}

TEST_F(BandKeysTest, ReturnAddsThePartTypedAndTheKeysBeginAgainAtTheFirstBand) {
    chooseCount(5);
    type("47025");
    key(Qt::Key_Return);
    EXPECT_EQ(model->bands(), std::vector<Band>(5));
    type("1");
    EXPECT_EQ(model->band(0), Band{Brown});
    EXPECT_EQ(outlined(), std::vector<int>{1});

    partlist::showList();
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("ListWindow") && w->isVisible())
            window = w;
    ASSERT_NE(window, nullptr);
    const QAbstractItemModel* rows = control<QTableView>(window, QStringLiteral("listTable"))->model();
    QStringList read;
    for (int r = 0; r < rows->rowCount(); ++r)
        read << rows->index(r, 0).data().toString() + QLatin1Char(' ') + rows->index(r, 1).data().toString();
    EXPECT_TRUE(read.contains(QStringLiteral("1 47 KOhm"))) << read.join(QLatin1Char('|')).toStdString();
    window->close();
}

TEST_F(BandKeysTest, TheKeysOfTheWindowKeepTheirMeaning) {
    // Digits typed into the colour panel's entry go to the entry.
    press(form.get(), "RENKBULCB");
    auto* entry = control<controls::TextBox>(form.get(), QStringLiteral("TXX"));
    ASSERT_NE(entry, nullptr);
    typeEntry(form.get(), entry, QStringLiteral("4750"));
    EXPECT_EQ(entry->text(), QStringLiteral("4750"));
    key(Qt::Key_Backspace);
    EXPECT_EQ(entry->text(), QStringLiteral("475"));
    EXPECT_EQ(model->bands(), std::vector<Band>(4));

    // In five bands Tab reaches a band target and Space opens its picker; the digits still type.
    press(form.get(), "DEGERBULCB");
    chooseCount(5);
    form->TABLOCB->setFocus(Qt::OtherFocusReason);
    controls::Label* first = target(0);
    for (int i = 0; i < 200 && QApplication::focusWidget() != first; ++i)
        key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), first);
    key(Qt::Key_Space);
    auto* picker = named<controls::Frame>(QStringLiteral("BANTFR(0)"));
    ASSERT_TRUE(picker->isVisible());
    // Space and Return on a focused swatch of it do nothing, as before; a click chooses.
    auto* swatch = named<controls::Swatch>(QStringLiteral("BANTPIC(0,%1)").arg(core::BandColourColumn(Red)));
    swatch->setFocus(Qt::OtherFocusReason);
    key(Qt::Key_Return);
    key(Qt::Key_Space);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(model->band(0), Band{});
    clickOn(form.get(), swatch);
    EXPECT_EQ(model->band(0), Band{Red});
    type("2");
    EXPECT_EQ(model->band(1), Band{Red});
}

} // namespace
