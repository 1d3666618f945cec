// The value panel: its drawing and stacking, the band pickers and their swatches, choosing band
// colours by clicking through the window, the keyboard order and what a screen reader hears.

#include "guitest.h"

#include "controls/frame.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/olecolor.h"
#include "controls/picturebutton.h"
#include "controls/shape.h"
#include "controls/swatch.h"
#include "controls/textbox.h"
#include "controls/twips.h"
#include "core/colours.h"
#include "mainwindow/form1.h"
#include "mainwindow/valuepanel.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <array>
#include <vector>

using controls::OLE_COLOR;
using mainwindow::Form1;
using mainwindow::ValuePanel;
using namespace guitest;

namespace {

constexpr OLE_COLOR Grey = core::ResetGrey;
// The high bit marks a system colour and the low byte is its index, here 7, so it has to be
// resolved through a palette before it can be compared with a pixel.
constexpr OLE_COLOR Black = 0x80000007; // a system colour, and it must stay one in the band
// Plain colours hold blue, green and red from the high byte down: 0x000000FF is red, and
// 0x0000FFFF is red plus green, which gives yellow.
constexpr OLE_COLOR Brown = 0x00004080;
constexpr OLE_COLOR Red = 0x000000FF;
constexpr OLE_COLOR Yellow = 0x0000FFFF;
constexpr OLE_COLOR Green = 0x0000FF00;
constexpr OLE_COLOR Violet = 0x00FF8080;
constexpr OLE_COLOR Gold = 0x0000C0C0;

// The left edge of swatch column `column` in its picker, in twips: ten colour columns 360 apart, then
// gold and silver.
int swatchLeft(int column) {
    // Column 9 starts at 60 + 360 * 9 = 3300. Columns 10 and 11 leave the 360 grid after a wider
    // gap, so their edges, 3750 and 4110, are written out.
    return column < 10 ? 60 + 360 * column : column == 10 ? 3750 : 4110;
}

// The widget's own palette is used because a system colour has no fixed RGB value; the result can
// then be compared with a pixel grabbed from that widget.
QColor painted(OLE_COLOR c, const QWidget* on) {
    return controls::resolveColour(c, on->palette());
}

// Gives each test a freshly shown main window. The tests reach controls through `panel` but aim
// clicks at the form, so stacking and hidden widgets decide what is hit, as they do for a user.
class ValuePanelTest : public testing::Test {
protected:
    // "DEĞERiNi BUL" is not pressed here, so a test sees the start colours first; tests that need
    // the grey reset state press the button themselves.
    void SetUp() override {
        form = showMainWindow();
        panel = form->FR1;
    }
    // Runs while `form` still exists, since gtest destroys the fixture and its members after
    // TearDown.
    void TearDown() override { flushDeletes(); }

    // Takes the band number as printed on the captions, 1 to 4, while bands() counts from 0.
    void clickBand(int n) { clickOn(form.get(), panel->bands()[n - 1]); }

    // The middle of swatch column c where the pickers open; "2.BAND" stands 30 twips higher, but the
    // point lies inside its swatches too.
    QPoint columnPoint(int column) const {
        // Adds the picker's corner (120, 1560), the swatch's offset in it (left edge, 240) and
        // about half of a 315 x 255 swatch. Column 0 gives (337, 1927). In "2.BAND" the swatches
        // span 1770 to 2025, so 1927 still hits them.
        return twipsIn(form.get(), panel, 120 + swatchLeft(column) + 157, 1560 + 240 + 127);
    }

    // A widget without an accessible interface yields a marker text, so a failed comparison tells
    // it apart from a widget whose name is empty.
    QString accessibleName(QWidget* w) const {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a != nullptr ? a->text(QAccessible::Name) : QStringLiteral("(no interface)");
    }

    std::unique_ptr<Form1> form;
    // Points into `form` and does not own the panel, so it must not be used once the form is gone.
    ValuePanel* panel = nullptr;
};

// One expected position; the QRect merely carries left, top, width and height in twips and is
// converted before it is compared.
struct Place {
    const char* name;
    QRect twips; // in twips from the corner of FR1
};

// Checks the panel as first shown, before any button is pressed: geometry in twips, then the
// control properties, then pixels of the painted result. The pixels catch a control that has the
// right properties but is covered or not drawn.
TEST_F(ValuePanelTest, DrawingStandsWhereItsRowsSayWithItsLook) {
    const Place places[] = {
        {"RENKOD4", {3420, 360, 465, 1005}},    {"RENKOD3", {1890, 600, 495, 525}},
        {"RENKOD2", {1200, 600, 495, 525}},     {"RENKOD1", {570, 360, 465, 1005}},
        {"Shape1", {1080, 600, 2295, 555}},     {"Shape2", {480, 360, 615, 1035}},
        {"Shape3", {3360, 360, 615, 1035}},     {"RENKFR1(0)", {120, 1560, 4515, 855}},
        {"RENKFR1(1)", {120, 1530, 4515, 855}}, {"RENKFR1(2)", {120, 1560, 4515, 855}},
        {"RENKFR1(3)", {120, 1560, 4515, 855}},
    };
    for (const Place& row : places) {
        SCOPED_TRACE(row.name);
        const QRect& t = row.twips;
        // Controls are looked up by object name, so the names in the table, including the "(0)"
        // index form, must match those the panel sets.
        EXPECT_EQ(control(panel, row.name)->geometry(),
                  controls::twipsRect(t.x(), t.y(), t.width(), t.height()));
    }
    // Start colours: system colours 11 and 10, kept as such.
    EXPECT_EQ(panel->RENKOD1->backColour(), 0x8000000Bu);
    EXPECT_EQ(panel->RENKOD2->backColour(), 0x8000000Au);
    EXPECT_EQ(panel->RENKOD3->backColour(), 0x8000000Bu);
    EXPECT_EQ(panel->RENKOD4->backColour(), 0x8000000Au);
    for (controls::Shape* shape : {panel->Shape1, panel->Shape2, panel->Shape3}) {
        EXPECT_EQ(shape->borderColour(), 0x00000000u);
        EXPECT_EQ(shape->borderWidth(), 2);
        // Blue and green at 0x80 with no red: the same teal that the pixel sample below expects as
        // QColor(0, 128, 128).
        EXPECT_EQ(shape->fill(), 0x00808000u);
    }
    EXPECT_EQ(panel->Shape1->kind(), controls::Shape::Kind::Rectangle);
    EXPECT_EQ(panel->Shape2->kind(), controls::Shape::Kind::RoundedRectangle);
    EXPECT_EQ(panel->Shape3->kind(), controls::Shape::Kind::RoundedRectangle);
    // The line ends are in pixels, unlike the twips used around them. Both leads run outward from
    // the body at height 56: the left one from 30 to 6, the right one from 264 to 284.
    EXPECT_EQ(panel->Line1->start(), QPoint(30, 56));
    EXPECT_EQ(panel->Line1->end(), QPoint(6, 56));
    EXPECT_EQ(panel->Line2->start(), QPoint(264, 56));
    EXPECT_EQ(panel->Line2->end(), QPoint(284, 56));
    for (controls::Line* lead : {panel->Line1, panel->Line2}) {
        EXPECT_EQ(lead->penWidth(), 3);
        EXPECT_EQ(lead->penColour(), controls::systemColour(8));
    }
    // These boxes hold the chosen band texts without showing them. They must refuse focus too, so
    // that they do not become stops for the Tab key.
    for (controls::TextBox* text : panel->bandTexts()) {
        EXPECT_TRUE(text->isHidden());
        EXPECT_TRUE(text->text().isEmpty());
        EXPECT_EQ(text->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(panel->TX3->geometry(), controls::twipsRect(4800, 870, 195, 285));
    for (controls::Frame* picker : panel->RENKFR1) {
        EXPECT_TRUE(picker->isHidden());
        EXPECT_EQ(picker->captionFont().family(), "Liberation Sans");
        EXPECT_TRUE(picker->captionFont().bold());
        EXPECT_FALSE(picker->font().bold()) << "the caption font alone is bold";
    }
    EXPECT_EQ(panel->RENKFR1[2]->caption(), "ÇARPAN");

    // Sampled pixels: the body's fill between the bands, the left lead, each band's start colour.
    const QImage image = panel->grab().toImage();
    // The point (2700, 870) lies right of band 3, which ends at 2385, and left of the end cap at
    // 3360, so nothing but the body's fill should be there.
    EXPECT_EQ(image.pixelColor(controls::twips(2700), controls::twips(870)), QColor(0, 128, 128));
    // The left end cap begins at 480, so x = 300 is on the bare lead.
    EXPECT_EQ(image.pixelColor(controls::twips(300), controls::twips(840)),
              painted(controls::WindowText, panel));
    for (controls::Label* band : panel->bands())
        EXPECT_EQ(image.pixelColor(band->geometry().center()), painted(band->backColour(), band))
            << band->objectName().toStdString();
}

// Only the corner of each label is fixed in the table; its size has to follow from caption and
// font, and is therefore compared with captionSize() instead of with numbers.
TEST_F(ValuePanelTest, ResultsAndCaptionsSizeThemselvesInTheirFonts) {
    struct Row {
        controls::Label* label;
        QPoint twipsCorner;
        OLE_COLOR fore;
        bool bold;
        const char* caption;
    };
    for (const Row& row : {Row{panel->DEGER, {1860, 300}, 0x000000FF, true, ""},
                           Row{panel->TOLDEGER, {2130, 1230}, 0x00FF0000, true, ""},
                           Row{panel->Label1, {1140, 1230}, controls::ButtonText, false, "TOLERANS:"},
                           Row{panel->Label2, {1110, 300}, controls::ButtonText, false, "DiRENÇ:"}}) {
        SCOPED_TRACE(row.label->objectName().toStdString());
        EXPECT_EQ(row.label->pos(),
                  QPoint(controls::twips(row.twipsCorner.x()), controls::twips(row.twipsCorner.y())));
        EXPECT_EQ(row.label->foreColour(), row.fore);
        EXPECT_EQ(row.label->font().family(), "Liberation Sans");
        // 8.25 has an exact binary form, so comparing the floating-point size for equality is
        // sound.
        EXPECT_EQ(row.label->font().pointSizeF(), 8.25);
        EXPECT_EQ(row.label->font().bold(), row.bold);
        EXPECT_EQ(row.label->text(), QString::fromUtf8(row.caption));
        EXPECT_TRUE(row.label->autoSize());
    }
    // DEGER starts empty, so a long caption shows that the label grows when its text changes and
    // not just when it is built.
    panel->DEGER->setCaption("99000   MOhm");
    EXPECT_EQ(panel->DEGER->size(), panel->DEGER->captionSize());
    EXPECT_EQ(panel->Label2->size(), panel->Label2->captionSize());
}

// Qt paints later children over earlier ones, so the order of children() is the stacking order.
// The test needs the order of these rows alone; other children may stand between them.
TEST_F(ValuePanelTest, ControlsStackInTheOrderOfTheirRows) {
    const char* topmostFirst[] = {
        "TX1",        "TX2",     "TX3",     "TX4",     "RENKFR1(0)", "RENKFR1(1)", "RENKFR1(2)",
        "RENKFR1(3)", "RENKOD4", "RENKOD3", "RENKOD2", "RENKOD1",    "Shape1",     "Shape2",
        "Shape3",     "Line1",   "Line2",   "DEGER",   "TOLDEGER",   "Label1",     "Label2"};
    const QObjectList siblings = panel->children(); // bottom first
    // Starts one past the last index, so that the first row passes wherever it stands; from then
    // on each index must be smaller than the one before.
    qsizetype above = siblings.size();
    for (const char* name : topmostFirst) {
        const qsizetype at = siblings.indexOf(control(panel, name));
        EXPECT_LT(at, above) << name << " must lie under the row before it";
        above = at;
    }
    // Where they overlap: band 1 inside the left end cap, band 2 over the body.
    EXPECT_EQ(form->childAt(twipsIn(form.get(), panel, 600, 400)), panel->RENKOD1);
    EXPECT_EQ(form->childAt(twipsIn(form.get(), panel, 1220, 620)), panel->RENKOD2);
    // childAt() skips hidden widgets, so all four pickers have to be shown before their stacking
    // can be probed.
    for (controls::Frame* picker : panel->RENKFR1)
        picker->show();
    // At height 2300 the point is below the swatches, which end at 2115, and above the lowest edge
    // of "2.BAND" at 2385. All four frames cover it there, so the answer is the topmost frame
    // itself.
    EXPECT_EQ(form->childAt(twipsIn(form.get(), panel, 200, 2300)), panel->RENKFR1[0]);
}

// Walks every swatch index and holds the widgets against the core's table, so picker, column,
// colour and visibility must agree between the two.
TEST_F(ValuePanelTest, PickersHoldTheirSwatchesAndHiddenLabelsByColumn) {
    for (int i = 0; i < core::SwatchCount; ++i) {
        SCOPED_TRACE(i);
        const int picker = core::SwatchPicker(i);
        const int column = core::SwatchColumn(i);
        const core::SwatchEntry entry = core::SwatchAt(i);
        controls::Swatch* swatch = panel->PIC[i];
        ASSERT_NE(swatch, nullptr);
        EXPECT_EQ(swatch->objectName(), QStringLiteral("PIC(%1)").arg(i));
        EXPECT_EQ(swatch->parentWidget(), panel->RENKFR1[picker]);
        EXPECT_EQ(swatch->backColour(), entry.colour);
        EXPECT_EQ(!swatch->isHidden(), entry.shown);
        // Index 38 is in column 9, where the formula would give 3300; it stands 30 twips further
        // right and needs its own number. Despite its name, `wide` is the left edge.
        const int wide = i == 38 ? 3330 : swatchLeft(column); // the hidden white swatch of "TOLERANS"
        EXPECT_EQ(swatch->geometry(), controls::twipsRect(wide, 240, 315, column < 10 ? 255 : 315));
        controls::Label* label = panel->LB[i];
        // This swatch has no label, so the loop must leave here, before the label and the band
        // text are dereferenced.
        if (i == 38) {
            EXPECT_EQ(label, nullptr);
            continue;
        }
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), panel->RENKFR1[picker]);
        EXPECT_EQ(label->text().toStdString(), *entry.bandText);
        EXPECT_TRUE(label->isHidden());
        EXPECT_TRUE(label->hasBorder());
        EXPECT_EQ(label->size(), label->captionSize());
        // Labels hang at three heights: 510 for columns 0 to 6, 540 for 7 to 9, and 570 for the
        // two taller swatches in columns 10 and 11.
        const int labelTop = column < 7 ? 510 : column < 10 ? 540 : 570;
        EXPECT_EQ(label->pos(), QPoint(controls::twips(wide), controls::twips(labelTop)));
    }
    // "1.BAND" numbers its swatches from the left, "2.BAND" from the right.
    EXPECT_EQ(panel->PIC[11]->x(), controls::twips(4110));
    // The last index of "2.BAND" is its leftmost column: 12 + 11 - 0 = 23. In "1.BAND" the index
    // equals the column, so 11 is at the right end.
    EXPECT_EQ(panel->PIC[23]->x(), controls::twips(60));
    EXPECT_EQ(panel->PIC[23]->backColour(), Black);
}

// One user action in a scenario.
struct Step {
    // Band, Swatch and Toolbar act on the window, while Strip just looks at what is on top.
    enum Kind { Band, Swatch, Toolbar, Strip } kind;
    int n = 0;                  // Band: 1..4; Swatch: the swatch column clicked
    const char* name = nullptr; // Swatch, Strip: the control under the point; Toolbar: the button
};
Step band(int n) {
    return {Step::Band, n};
}
// `hit` names the control expected under the column's point. It may be a picker's frame, where a
// hidden swatch leaves a gap.
Step swatch(int column, const char* hit) {
    return {Step::Swatch, column, hit};
}
Step toolbar(const char* button) {
    return {Step::Toolbar, 0, button};
}
// The 30-twip strip where "2.BAND" stands higher than the other pickers: who shows there.
Step strip(const char* shows) {
    // The probe needs a name even when "2.BAND" is closed: the panel itself, "FR1", then answers.
    return {Step::Strip, 0, shows};
}

// A list of user actions and the whole state expected after the last one: band colours, hidden
// texts, both results and which pickers are still open. The arrays are ordered band 1, band 2,
// multiplier, tolerance.
struct Scenario {
    const char* name;
    std::vector<Step> steps; // after "DEĞERiNi BUL"
    std::array<OLE_COLOR, 4> bands;
    std::array<const char*, 4> texts;
    const char* deger;
    const char* toldeger;
    std::array<bool, 4> open;
};
// gtest finds this by the argument's namespace, so it has to stay beside Scenario; without it a
// failure would print the struct's raw bytes.
void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

// Takes WithParamInterface and not TestWithParam, because ValuePanelTest already derives from
// testing::Test and a second such base would be ambiguous.
class ChoosingBands : public ValuePanelTest, public testing::WithParamInterface<Scenario> {
protected:
    void run(const Step& step) {
        switch (step.kind) {
        case Step::Band:
            clickBand(step.n);
            break;
        case Step::Swatch:
            // Checked before the click, since the click itself may close the picker and change
            // what lies under the point.
            EXPECT_EQ(form->childAt(columnPoint(step.n))->objectName(), step.name) << "column " << step.n;
            clickAt(form.get(), columnPoint(step.n));
            break;
        case Step::Toolbar:
            press(form.get(), step.name);
            break;
        case Step::Strip:
            // Height 1545 is between 1530, where "2.BAND" starts, and 1560, where the others
            // start, so no other picker can answer.
            EXPECT_EQ(form->childAt(twipsIn(form.get(), panel, 2000, 1545))->objectName(), step.name);
            break;
        }
    }
};

TEST_P(ChoosingBands, ClicksThroughTheWindowGiveBandsTextsAndResults) {
    const Scenario& s = GetParam();
    // The reset turns the bands grey, which is the state the expected Grey entries rely on for
    // bands left unchosen.
    press(form.get(), "DEGERBULCB");
    for (const Step& step : s.steps)
        run(step);
    // Open pickers cannot spoil the samples: the bands end at 1365 and the highest picker starts
    // at 1530.
    const QImage image = panel->grab().toImage();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k + 1);
        controls::Label* b = panel->bands()[k];
        EXPECT_EQ(b->backColour(), s.bands[k]);
        EXPECT_EQ(image.pixelColor(b->geometry().center()), painted(s.bands[k], b));
        EXPECT_EQ(panel->bandTexts()[k]->text(), QString::fromUtf8(s.texts[k]));
        // isVisible() also needs the panel itself to be showing, so a scenario that switches to
        // the other panel has to switch back before it ends.
        EXPECT_EQ(panel->RENKFR1[k]->isVisible(), s.open[k]);
    }
    EXPECT_EQ(panel->DEGER->text(), QString::fromUtf8(s.deger));
    EXPECT_EQ(panel->TOLDEGER->text(), QString::fromUtf8(s.toldeger));
}

constexpr bool Open = true, Shut = false;

// Each row: its steps; then the bands' colours, their texts, DEGER, TOLDEGER and which pickers are open.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ValuePanel, ChoosingBands,
    testing::Values(
        Scenario{"YellowVioletRedGold", {band(1), swatch(4, "PIC(4)"), band(2), swatch(7, "PIC(16)"), band(3), swatch(2, "PIC(33)"), band(4), swatch(11, "PIC(36)")},
                 {Yellow, Violet, Red, Gold}, {"4", "7", "2", "5"}, "4.7   KOhm", "+/- %5", {Shut, Shut, Shut, Shut}},
        Scenario{"RedAlone", {band(1), swatch(2, "PIC(2)")},
                 {Red, Grey, Grey, Grey}, {"2", "", "", ""}, "2   Ohm", "+/- %", {Shut, Shut, Shut, Shut}},
        Scenario{"BrownBlackGreen", {band(1), swatch(1, "PIC(1)"), band(2), swatch(0, "PIC(23)"), band(3), swatch(5, "PIC(30)")},
                 {Brown, Black, Green, Grey}, {"1", "0", "5", ""}, "1000   KOhm", "+/- %", {Shut, Shut, Shut, Shut}},
        Scenario{"FirstOverToleranceTakesBoth", {band(4), band(1), swatch(2, "PIC(2)")},
                 {Red, Grey, Grey, Red}, {"2", "", "", "2"}, "2   Ohm", "+/- %2", {Shut, Shut, Shut, Shut}},
        Scenario{"SecondShowsAboveFirst", {band(1), strip("FR1"), band(2), strip("RENKFR1(1)"), swatch(5, "PIC(5)")},
                 {Green, Green, Grey, Grey}, {"5", "5", "", ""}, "55   Ohm", "+/- %", {Shut, Shut, Shut, Shut}},
        Scenario{"MultiplierGoldReachesTolerance", {band(4), band(3), swatch(11, "PIC(24)")},
                 {Grey, Grey, Gold, Gold}, {"", "", "-1", "-1"}, "0   Ohm", "+/- %-1", {Shut, Shut, Shut, Shut}},
        // "1.BAND" has no gold swatch; its frame lies over the gold of "ÇARPAN" below it.
        Scenario{"HiddenSwatchIsAGap", {band(3), band(1), band(1), swatch(11, "RENKFR1(0)")},
                 {Grey, Grey, Grey, Grey}, {"", "", "", ""}, "", "", {Open, Shut, Open, Shut}},
        Scenario{"OpenPickerSurvivesAnotherPanel", {band(1), swatch(4, "PIC(4)"), band(3), toolbar("RENKBULCB"), toolbar("DEGERBULCB")},
                 {Grey, Grey, Grey, Grey}, {"", "", "", ""}, "", "", {Shut, Shut, Open, Shut}}),
    [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });
// clang-format on

// The names of the controls the focus visits from HELPCB on, pressing Tab until DEGERBULCB.
QStringList tabFromHelp(Form1* form) {
    form->HELPCB->setFocus(Qt::TabFocusReason);
    QStringList names;
    // The limit ends the loop if focus never reaches DEGERBULCB; the longest list expected below
    // has 40 names, so 60 leaves room.
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        // The end button is tested before the name is added, so an empty list means that nothing
        // takes focus between the two buttons.
        if (focused == nullptr || focused == form->DEGERBULCB)
            break;
        names << focused->objectName();
    }
    return names;
}

QStringList swatchNames(std::initializer_list<int> indices) {
    QStringList names;
    for (int i : indices)
        names << QStringLiteral("PIC(%1)").arg(i);
    return names;
}

// The order is fixed by the pickers, "TOLERANS" first and "1.BAND" last, and not by the order of
// opening: 2 is opened before 4, yet 4 comes first. Over the whole list the swatch indices fall
// from 46 to 0. Indices left out, such as 47 and 38, must not take focus.
TEST_F(ValuePanelTest, TabVisitsShownSwatchesOfOpenPickers) {
    const QStringList tolerans = swatchNames({46, 45, 42, 41, 40, 39, 37, 36});
    const QStringList carpan = swatchNames({35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24});
    const QStringList second = swatchNames({23, 22, 21, 20, 19, 18, 17, 16, 15, 14});
    const QStringList first = swatchNames({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}); // right to left

    EXPECT_EQ(tabFromHelp(form.get()), QStringList());
    clickBand(2);
    clickBand(4);
    EXPECT_EQ(tabFromHelp(form.get()), tolerans + second);
    clickBand(1);
    clickBand(3);
    EXPECT_EQ(tabFromHelp(form.get()), tolerans + carpan + second + first);

    // A focused swatch does nothing with any key.
    panel->PIC[23]->setFocus(Qt::TabFocusReason);
    // The keys go straight to the swatch; the picker staying open and TX2 staying empty show that
    // none of them chose a colour.
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(panel->PIC[23], key);
    EXPECT_TRUE(panel->RENKFR1[1]->isVisible());
    EXPECT_TRUE(panel->TX2->text().isEmpty());
}

TEST_F(ValuePanelTest, ScreenReaderHearsBandsAndColours) {
    // Not chosen yet: the start colour of band 1 is the pickers' silver, but it says nothing.
    EXPECT_EQ(accessibleName(panel->RENKOD1), "1.BAND");
    press(form.get(), "DEGERBULCB");
    const QStringList captions{"1.BAND", "2.BAND", "ÇARPAN", "TOLERANS"};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(accessibleName(panel->bands()[k]), captions[k]);

    clickBand(1);
    clickBand(4);
    clickAt(form.get(), columnPoint(4));
    clickBand(2);
    clickAt(form.get(), columnPoint(0));
    EXPECT_EQ(accessibleName(panel->RENKOD1), "1.BAND: SARI");
    EXPECT_EQ(accessibleName(panel->RENKOD2), "2.BAND: SİYAH");
    EXPECT_EQ(accessibleName(panel->RENKOD3), "ÇARPAN");
    EXPECT_EQ(accessibleName(panel->RENKOD4), "TOLERANS: SARI");
    EXPECT_EQ(accessibleName(panel->DEGER), "40   Ohm");

    press(form.get(), "DEGERBULCB"); // the reset sets the colours directly
    EXPECT_EQ(accessibleName(panel->RENKOD1), "1.BAND");

    // Pressing a band target as a screen reader does opens its picker.
    QAccessibleInterface* target = QAccessible::queryAccessibleInterface(panel->RENKOD3);
    ASSERT_NE(target->actionInterface(), nullptr);
    target->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(panel->RENKFR1[2]->isVisible());

    for (int i : {23, 36, 25}) {
        const QString name = QString::fromUtf8(core::ColumnColourName(core::SwatchColumn(i)));
        EXPECT_EQ(accessibleName(panel->PIC[i]), name);
        // The colour's name on the tooltip's first line; what a right click does after it.
        EXPECT_EQ(panel->PIC[i]->toolTip().section('\n', 0, 0), name);
    }
    EXPECT_EQ(panel->PIC[25]->toolTip().section('\n', 0, 0), "GÜMÜŞ");
}

// DEGER looks as it always has; resting the pointer on it (or asking as a screen reader) tells the
// range and the series of the value, once all four bands are chosen, and nothing after a reset.
TEST_F(ValuePanelTest, ValueTellsItsRangeAndSeriesWhenThePointerRests) {
    press(form.get(), "DEGERBULCB");
    // Asks afresh at each call, because the description changes as bands are chosen and reset.
    auto description = [this] {
        return QAccessible::queryAccessibleInterface(panel->DEGER)->text(QAccessible::Description);
    };
    const std::vector<std::pair<int, int>> choices = {
        {1, 4}, {2, 7}, {3, 2}, {4, 11}}; // yellow violet red gold
    // The tooltip is checked before each choice, so it has to stay empty with none, one, two and
    // three bands chosen.
    for (const auto& [band, column] : choices) {
        EXPECT_EQ(panel->DEGER->toolTip(), "") << "band " << band << " not chosen yet";
        clickBand(band);
        clickAt(form.get(), columnPoint(column));
    }
    // 5 % of 4700 is 235, which gives 4465 to 4935 ohms as the range.
    const QString tip = QString::fromUtf8("Aralık: 4.465 KOhm - 4.935 KOhm\nSeri: E3, E6, E12, E24, E192");
    EXPECT_EQ(panel->DEGER->text(), "4.7   KOhm");
    EXPECT_EQ(panel->DEGER->toolTip(), tip);
    EXPECT_EQ(description(), tip);

    // What the pointer shows when it rests on the label.
    const QPoint centre = panel->DEGER->rect().center();
    // The event is built by hand so that the test need not wait for the hover delay; it takes the
    // position both in the label and on the screen.
    QHelpEvent rest(QEvent::ToolTip, centre, panel->DEGER->mapToGlobal(centre));
    QApplication::sendEvent(panel->DEGER, &rest);
    EXPECT_EQ(QToolTip::text(), tip);
    // The tooltip is shared by the whole application, so it is taken down before the test goes on.
    QToolTip::hideText();

    // The reset must clear tooltip and description together, or a stale range would be told for an
    // empty value.
    press(form.get(), "DEGERBULCB");
    EXPECT_EQ(panel->DEGER->toolTip(), "");
    EXPECT_EQ(description(), "");
}

// A 1000-ohm reading: the label keeps "Ohm" at 1000, and so does its tip. The black of "2.BAND"
// reaches the open "TOLERANS" too, so the range is the value itself.
TEST_F(ValuePanelTest, TipWritesOhmsAsTheLabelDoes) {
    press(form.get(), "DEGERBULCB");
    clickBand(1);
    clickAt(form.get(), columnPoint(1)); // brown
    clickBand(4);
    clickBand(2);
    clickAt(form.get(), columnPoint(0)); // black, for bands 2 and 4
    clickBand(3);
    clickAt(form.get(), columnPoint(2)); // red
    EXPECT_EQ(panel->DEGER->text(), "1000   Ohm");
    EXPECT_EQ(panel->TOLDEGER->text(), "+/- %0");
    EXPECT_EQ(panel->DEGER->toolTip().toStdString(),
              "Aralık: 1000 Ohm - 1000 Ohm\nSeri: E3, E6, E12, E24, E48, E96, E192");
}

} // namespace
