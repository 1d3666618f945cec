// The code table window: its layout, one window at a time that stays where the user moved it, the
// click on the chart that closes it (and the clicks that do not) and the close box ("ÇIKIŞ", which
// ends it with the program, is tried in the main window's tests); then the chart itself, sampled
// pixel by pixel at the table area's size and at the chart's own size.

#include "guitest.h"

#include "codetable/chart.h"
#include "codetable/form2.h"
#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/picturebutton.h"
#include "controls/twips.h"
#include "mainwindow/form1.h"
#include "mainwindow/helppanel.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstdlib>

using codetable::Form2;
using controls::twips;
using namespace guitest;

namespace {

// Centred within what rounding and the window frame allow.
bool centred(QWidget* window) {
    // The frame's centre is used, title bar included, and the screen's available area leaves out
    // space the desktop reserves for itself. Both centres are rounded to whole pixels, hence the
    // slack of two.
    const QPoint off = window->frameGeometry().center() - window->screen()->availableGeometry().center();
    return std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2;
}

// A test starts with a freshly shown main window and opens the code table through it. The check at
// the end is part of the fixture, so a window left behind fails the test that left it and does not
// disturb the next one.
class CodeTableWindow : public testing::Test {
protected:
    void SetUp() override { form = showMainWindow(); }
    void TearDown() override {
        // The order matters: closing leaves the window's deletion pending, the flush carries it
        // out, and after that the count can be expected to be zero. The main window is still alive
        // here, because the form member goes with the fixture object, after TearDown.
        codetable::closeCodeTable();
        flushDeletes();
        EXPECT_EQ(codeTableWindows(), 0);
    }

    // Goes through the main window's button rather than calling openCodeTable(), so the button's
    // wiring is tested as well. The result is whatever the module reports as its current window,
    // hence the null checks before it is used.
    Form2* pressTablo() {
        clickOn(form.get(), form->TABLOCB);
        return codetable::codeTableWindow();
    }

    std::unique_ptr<mainwindow::Form1> form;
};

TEST_F(CodeTableWindow, OpensCentredWithItsLayoutAndOnlyTheTableTakesTheFocus) {
    Form2* table = pressTablo();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(table->windowTitle(), "RENK KOD TABLOSU.");
    EXPECT_EQ(table->size(), QSize(466, 431));
    // The grid of checks in this test treats the window as a fixed layout, so a change of size
    // here also moves the margins that the click cases further down aim at.
    EXPECT_TRUE(fixedWithOnlyACloseBox(table));
    // Without a parent the main window does not delete it through Qt's ownership, which is why
    // TearDown closes it explicitly.
    EXPECT_EQ(table->parentWidget(), nullptr);
    EXPECT_FALSE(table->isModal());
    EXPECT_TRUE(centred(table));
    // QIcon has no equality operator; equal cache keys show that the window's icon shares its data
    // with the application's icon.
    EXPECT_EQ(table->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    EXPECT_EQ(table->font(), controls::windowDefaultFont());
    EXPECT_EQ(QApplication::activeWindow(), table);

    EXPECT_EQ(table->Label1->pos(), QPoint(80, 2));
    EXPECT_TRUE(table->Label1->autoSize());
    // A height of exactly one line of the font shows that the autosized banner has not wrapped.
    EXPECT_EQ(table->Label1->height(), table->Label1->fontMetrics().height());
    EXPECT_EQ(table->Label1->text(), "Direnç Renk Kodu: sabit dirençlerin bant renkleri ve değerleri");
    EXPECT_FALSE(table->Label1->text().contains('\n'));
    EXPECT_EQ(table->Label1->backColour(), 0x00FF0000u);
    EXPECT_EQ(table->Label1->foreColour(), 0x8000000Eu);
    EXPECT_EQ(table->Label1->font(), controls::windowDefaultFont());
    // QRect::right() is the last column inside the rectangle, so the limit is the window's last
    // column, 465, and not its width, 466.
    EXPECT_LE(table->Label1->geometry().right(), table->width() - 1) << "the banner runs out of the window";

    // The table covers columns 0 to 464 and rows 18 to 428 of a window of 466 by 431. That leaves
    // one column free at the right and two rows below, where a click must not close the window.
    EXPECT_EQ(table->OLE1->geometry(), QRect(0, 18, 465, 411));
    // Comparing the two conditions with each other checks both directions at once: the table must
    // accept the focus, and any other child that accepts it fails by name.
    for (QWidget* child : table->findChildren<QWidget*>())
        EXPECT_EQ(child->focusPolicy() != Qt::NoFocus, child == table->OLE1)
            << child->objectName().toStdString();
    EXPECT_EQ(table->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(QApplication::focusWidget(), table->OLE1);

    // What the window shows in its table area is the chart, drawn at the area's size.
    codetable::ChartArea chart;
    // This chart is never shown; grab() renders it off screen. Both images are converted to one
    // format without alpha, so the comparison depends on the pixels and not on how each was
    // stored.
    chart.resize(table->OLE1->size());
    EXPECT_EQ(table->OLE1->grab().toImage().convertToFormat(QImage::Format_RGB32),
              chart.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(CodeTableWindow, TabloKeepsOneWindowWhereTheUserMovedItAndTheMainWindowStaysUsable) {
    Form2* table = pressTablo();
    ASSERT_NE(table, nullptr);
    // The guarded pointer turns null if the chart is deleted, so the later comparison notices a
    // rebuilt chart even when the window around it is still the same object.
    const QPointer<QWidget> chart = table->OLE1;
    table->move(20, 30);
    // Puts the main window in front first; otherwise the table would still be active from its
    // opening and the final check for the active window would prove nothing about the repeated
    // presses.
    form->activateWindow();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pressTablo(), table);
    // Carries out pending deletions before counting, so the count is of windows that really
    // remain.
    flushDeletes();
    EXPECT_EQ(codeTableWindows(), 1);
    EXPECT_EQ(codetable::codeTableWindow(), table);
    EXPECT_EQ(table->pos(), QPoint(20, 30));
    EXPECT_EQ(table->OLE1, chart.data()) << "rebuilt";
    EXPECT_EQ(QApplication::activeWindow(), table);

    // A click that reaches another button of the main window while the table is open shows that
    // the table does not block it.
    clickOn(form.get(), form->HELPCB);
    EXPECT_TRUE(form->HELPFR->isVisible());
    EXPECT_EQ(codetable::codeTableWindow(), table);
}

// One click on the open window and whether it must close it. The name serves both as the test's
// suffix and in failure messages.
struct ClickCase {
    const char* name;
    QPoint twipsPoint; // in the window's client area
    Qt::MouseButton button;
    bool closes;
};

// GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const ClickCase& row, std::ostream* out) {
    *out << row.name;
}

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would bring in a
// second testing::Test base beside the one that CodeTableWindow already has.
class ClickOnTheWindow : public CodeTableWindow, public testing::WithParamInterface<ClickCase> {};

TEST_P(ClickOnTheWindow, OnlyAPrimaryClickOnTheTableClosesAndDestroysIt) {
    const ClickCase& c = GetParam();
    Form2* table = pressTablo();
    ASSERT_NE(table, nullptr);
    const QPointer<QWidget> chart = table->OLE1;
    const QPoint point(twips(c.twipsPoint.x()), twips(c.twipsPoint.y()));
    // The click goes to the native window handle, not to a chosen widget, so Qt itself decides
    // which widget lies under the point. That is what makes the banner, strip and margin cases
    // meaningful.
    QTest::mouseClick(table->windowHandle(), c.button, {}, point);
    // Deletion waits for the event loop, so without this flush the chart would still exist when
    // the closing cases check that it is gone.
    flushDeletes();
    if (c.closes) {
        EXPECT_EQ(codetable::codeTableWindow(), nullptr);
        EXPECT_EQ(codeTableWindows(), 0);
        EXPECT_TRUE(chart.isNull()) << "the controls outlive the window";
    } else {
        EXPECT_EQ(codetable::codeTableWindow(), table);
        EXPECT_TRUE(table->isVisible());
    }
}

// The corner cases land just inside the table's edges and the margin cases just outside them, so
// an area that is a little too large or too small is caught. The right and middle buttons repeat
// the point of the centre case, which leaves the button as the sole difference.
INSTANTIATE_TEST_SUITE_P(
    CodeTable, ClickOnTheWindow,
    testing::Values(ClickCase{"TableCentre", {3487, 3352}, Qt::LeftButton, true},
                    ClickCase{"TableTopLeftCorner", {8, 278}, Qt::LeftButton, true},
                    ClickCase{"TableBottomRightCorner", {6960, 6420}, Qt::LeftButton, true},
                    ClickCase{"TableRightButton", {3487, 3352}, Qt::RightButton, false},
                    ClickCase{"TableMiddleButton", {3487, 3352}, Qt::MiddleButton, false},
                    ClickCase{"Banner", {3000, 120}, Qt::LeftButton, false},
                    ClickCase{"StripLeftOfBanner", {600, 120}, Qt::LeftButton, false},
                    ClickCase{"StripRightOfBanner", {6500, 120}, Qt::LeftButton, false},
                    ClickCase{"MarginRightOfTable", {6982, 3352}, Qt::LeftButton, false},
                    ClickCase{"MarginBelowTable", {3487, 6450}, Qt::LeftButton, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole double click reaches the window before control returns to the event loop, so the closed
// window still sees its second half.
TEST_F(CodeTableWindow, DoubleClickClosesItAtTheFirstClickAndNothingActsAfter) {
    // Guarded because the window is destroyed during the test and the pointer is examined
    // afterwards.
    const QPointer<Form2> table = pressTablo();
    ASSERT_FALSE(table.isNull());
    // Attached before the click, so that it records both halves of the double click.
    QSignalSpy clicks(table->OLE1, &codetable::ChartArea::clicked);
    QTest::mouseDClick(table->windowHandle(), Qt::LeftButton, {}, centreIn(table, table->OLE1));
    // One signal, not two: the second press still arrives at the closed window but must not be
    // reported as another click. The count is read before the flush, while the chart still exists.
    EXPECT_EQ(clicks.count(), 1);
    flushDeletes();
    EXPECT_TRUE(table.isNull());
    EXPECT_EQ(codetable::codeTableWindow(), nullptr);
}

TEST_F(CodeTableWindow, CloseBoxDestroysItAndTheNextOpeningStartsFromTheLayout) {
    Form2* table = pressTablo();
    ASSERT_NE(table, nullptr);
    // Moves the window away from the centre, so finding the next one centred proves that the old
    // position was not carried over.
    table->move(20, 30);
    EXPECT_TRUE(table->close());
    flushDeletes();
    EXPECT_EQ(codetable::codeTableWindow(), nullptr);
    EXPECT_EQ(codeTableWindows(), 0);

    Form2* again = pressTablo();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(centred(again));
}

// A closed window is destroyed only when control returns to the event loop; an opening before that
// builds a new one rather than bringing the closed one back.
TEST_F(CodeTableWindow, OpeningRightAfterClosingBuildsANewWindow) {
    Form2* table = pressTablo();
    ASSERT_NE(table, nullptr);
    table->move(20, 30);
    // Calls the handler directly, without going through the event loop, so the closed window is
    // still waiting for its deletion when the next one is opened.
    table->OLE1_Click();
    // The module must forget the window as soon as it closes, not when it is deleted; otherwise
    // the opening below would find the old one.
    EXPECT_EQ(codetable::codeTableWindow(), nullptr);
    codetable::openCodeTable();
    const QPointer<Form2> again = codetable::codeTableWindow();
    ASSERT_FALSE(again.isNull());
    // The comparison is made before the flush on purpose. The old window still occupies its
    // memory, so a new one cannot have the same address by chance.
    EXPECT_NE(again, table);
    flushDeletes();
    ASSERT_FALSE(again.isNull());
    // The old window's late destruction must not clear the module's record of its successor.
    EXPECT_EQ(codetable::codeTableWindow(), again);
    EXPECT_EQ(codeTableWindows(), 1);
    EXPECT_TRUE(again->isVisible());
    EXPECT_TRUE(centred(again));
}

// Drawn ahead in idle time, the window is built and drawn but neither shown nor kept: the first "TABLO"
// still builds the one window.
TEST_F(CodeTableWindow, DrawingAheadLeavesNoWindowBehind) {
    // Called directly, as idle time would do it. The flush that follows lets any deferred deletion
    // finish before the count.
    codetable::drawCodeTableAhead();
    flushDeletes();
    EXPECT_EQ(codeTableWindows(), 0);
    EXPECT_EQ(codetable::codeTableWindow(), nullptr);
    // Drawing ahead must not take the activation away from the main window.
    EXPECT_EQ(QApplication::activeWindow(), form.get());
    Form2* table = pressTablo();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(codeTableWindows(), 1);
}

// ---- The chart, rendered at a given size. Coordinates below are picture units of the 1498 by 1632
// chart; expected colours and contents are those of the colour-code table.

constexpr QRgb Teal = qRgb(0, 128, 128);
// Fill of the cells in columns two to six of the colour rows; the header has the teal fill.
constexpr QRgb Aqua = qRgb(51, 204, 204);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Light = qRgb(204, 255, 204);
// Ink of the names on the lighter fills, and also the colour expected of the rules and the arrow
// heads.
constexpr QRgb Dark = qRgb(72, 72, 72);

// Seven edges bound six columns: column c, counted from 0, runs from edge c to edge c + 1. The
// rule at the right edge lies beyond the last value, which is why it is sampled at 1496.
const double ColumnEdges[] = {0, 325, 535, 745, 955, 1218, 1494};

// One colour row of the table. The fill and ink given here apply to the name in the first column;
// the tests expect black on aqua in the other columns.
struct GridRow {
    const char* name;
    double top;
    double bottom;
    QRgb nameFill;
    QRgb nameInk;
    const char* cells; // column by column: 'x' holds a text, '.' is empty
};

// The rows join without gaps, each top being the bottom of the row before. The first ten are 64
// units high, the last two 52.
const GridRow ColourRows[] = {
    {"SIYAH", 468, 532, Black, Light, "xxxxx."},
    {"KAHVERENGI", 532, 596, qRgb(153, 51, 0), Light, "xxxxxx"},
    {"KIRMIZI", 596, 660, qRgb(255, 0, 0), Dark, "xxxxxx"},
    {"TURUNCU", 660, 724, qRgb(255, 102, 0), Dark, "xxxxx."},
    {"SARI", 724, 788, qRgb(255, 255, 0), Dark, "xxxxx."},
    {"YESIL", 788, 852, qRgb(0, 128, 0), Dark, "xxxxxx"},
    {"MAVI", 852, 916, qRgb(0, 0, 255), Light, "xxxxxx"},
    {"MOR", 916, 980, qRgb(128, 0, 128), Light, "xxxxxx"},
    {"GRI", 980, 1044, qRgb(150, 150, 150), Dark, "xxxx.x"},
    {"BEYAZ", 1044, 1108, White, Dark, "xxxx.."},
    {"ALTIN", 1108, 1160, qRgb(255, 255, 153), Dark, "x...xx"},
    {"GUMUS", 1160, 1212, qRgb(128, 128, 128), Dark, "x...xx"},
};

// The largest difference in any one channel, alpha ignored. For (255, 102, 0) and (255, 255, 0) it
// is 153; zero means the same colour.
int colourDistance(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

struct ChartSize {
    const char* name;
    QSize pixels;
};

void PrintTo(const ChartSize& row, std::ostream* out) {
    *out << row.name;
}

// Renders the chart afresh for each test at the size given by the parameter. The tests speak in
// picture units and the helpers convert them, so one set of coordinates serves both sizes.
class ChartImage : public testing::TestWithParam<ChartSize> {
protected:
    void SetUp() override {
        codetable::ChartArea chart;
        chart.resize(GetParam().pixels);
        image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The conversions below assume that the image has exactly the requested pixels. A screen
        // scale that enlarged the grab would shift them, and a failure here keeps the test body
        // from running.
        ASSERT_EQ(image.size(), GetParam().pixels);
    }

    // Width and height scale separately, because the table area does not keep the chart's
    // proportions: at 465 by 411 a unit is about 0.31 pixels wide but 0.25 high.
    double sx() const { return image.width() / 1498.0; }
    double sy() const { return image.height() / 1632.0; }
    // Rounds down to the pixel that contains the point. At the table area's size (160, 366)
    // becomes 49.67 and 92.17, so pixel (49, 92).
    QPoint pixelAt(QPointF units) const {
        return QPoint(int(std::floor(units.x() * sx())), int(std::floor(units.y() * sy())));
    }
    QRgb at(QPointF units) const { return image.pixel(pixelAt(units)); }

    // The pixels wholly inside a rectangle of the chart, one pixel in from each side.
    QRect inside(QRectF units) const {
        // QRect built from two points includes both. The right and bottom limits therefore drop
        // one pixel to reach the last whole one and another for the margin. At the chart's own
        // size the strip from y 420 to 468 gives rows 421 to 466.
        return QRect(
            QPoint(int(std::ceil(units.left() * sx())) + 1, int(std::ceil(units.top() * sy())) + 1),
            QPoint(int(std::floor(units.right() * sx())) - 2, int(std::floor(units.bottom() * sy())) - 2));
    }

    // How many pixels of `area` stray from `fill`, and whether one of them is (nearly) `ink`.
    struct Count {
        int offFill = 0;
        bool ink = false;
    };
    // The two tests differ in strictness: the fill must match exactly, so a single stray pixel
    // counts, while ink may differ by up to 24 in a channel, which leaves room for strokes blended
    // with the fill.
    Count count(QRect area, QRgb fill, QRgb ink) const {
        Count n;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb c = image.pixel(x, y);
                n.offFill += colourDistance(c, fill) != 0;
                n.ink = n.ink || colourDistance(c, ink) <= 24;
            }
        return n;
    }

    // The cell of column c between two rows, less its rules.
    QRectF cell(int c, double top, double bottom, bool ruled) const {
        // Rules are 4 units thick and lie along a cell's top and left, so the right and bottom
        // need no trimming. Column 1 of the first row, 325 to 535 by 468 to 532, becomes 329 to
        // 535 by 472 to 532.
        const double rule = ruled ? 4 : 0;
        return QRectF(QPointF(ColumnEdges[c] + (c > 0 ? rule : 0), top + rule),
                      QPointF(ColumnEdges[c + 1], bottom));
    }

    QImage image;
};

TEST_P(ChartImage, EveryCellHasItsFill) {
    for (int c = 0; c < 6; ++c) {
        // The middle of the column, well away from the rules at its sides: 162.5 for the first
        // one.
        const double x = (ColumnEdges[c] + ColumnEdges[c + 1]) / 2;
        // Above the texts, which stand at the bottom of their cells.
        EXPECT_EQ(hex(at({x, 364 + 9})), hex(Teal)) << "header, column " << c + 1;
        // Halfway between the bottom of the header's lower rule, at 420, and the top of the first
        // colour row, at 468.
        EXPECT_EQ(hex(at({x, 444})), hex(White)) << "empty row, column " << c + 1;
        for (const GridRow& row : ColourRows)
            EXPECT_EQ(hex(at({x, row.top + 9})), hex(c == 0 ? row.nameFill : Aqua))
                << row.name << ", column " << c + 1;
    }
}

TEST_P(ChartImage, TheEmptyRowBelowTheHeaderIsPlainWhite) {
    // Starts just below the header's rule. Only the count of stray pixels matters here, so the ink
    // argument is a mere filler.
    const Count n = count(inside({0, 420, 1498, 48}), White, White);
    EXPECT_EQ(n.offFill, 0);
}

// Works in both directions: a cell marked 'x' needs pixels off its fill and some close to its ink,
// and a cell marked '.' must not have a single stray pixel.
TEST_P(ChartImage, TextStandsInEveryCellThatHasOneAndNowhereElse) {
    for (int c = 0; c < 6; ++c) {
        const Count header = count(inside(cell(c, 364, 416, true)), Teal, Black);
        EXPECT_GT(header.offFill, 0) << "header, column " << c + 1;
        EXPECT_TRUE(header.ink) << "header, column " << c + 1;
        for (const GridRow& row : ColourRows) {
            const bool name = c == 0;
            // The name column has no rules between its rows, so its cells are taken whole. In the
            // other columns the rules are cut off first, or they would count as text in an empty
            // cell.
            const Count n = count(inside(cell(c, row.top, row.bottom, !name)), name ? row.nameFill : Aqua,
                                  name ? row.nameInk : Black);
            if (row.cells[c] == 'x') {
                EXPECT_GT(n.offFill, 0) << row.name << ", column " << c + 1 << " is empty";
                EXPECT_TRUE(n.ink) << row.name << ", column " << c + 1 << " has no text of its colour";
            } else {
                EXPECT_EQ(n.offFill, 0) << row.name << ", column " << c + 1 << " should be empty";
            }
        }
    }
}

struct RulePoint {
    const char* where;
    QPointF units;
    QRgb colour;
};

TEST_P(ChartImage, RulesBoxTheHeaderAndColumnsTwoToSixButNotTheNames) {
    // The points lie in the middle of the 4-unit rules, such as 366 in the rule from 364 to 368.
    // The table area shows such a rule about one pixel thick, so a point near its edge could hit
    // the neighbouring pixel. The last five points lie at matching places where no rule may
    // appear.
    const RulePoint points[] = {
        {"header top, column 1", {160, 366}, Dark},
        {"header bottom, column 6", {1350, 418}, Dark},
        {"header left edge", {2, 392}, Dark},
        {"header, between columns 1 and 2", {327, 392}, Dark},
        {"first row's top, column 2", {430, 470}, Dark},
        {"brown row's top, column 5", {1086, 534}, Dark},
        {"between columns 1 and 2, brown row", {327, 564}, Dark},
        {"between columns 4 and 5, gold row", {957, 1134}, Dark},
        {"right edge, blue row", {1496, 884}, Dark},
        {"below the silver row, column 3", {640, 1214}, Dark},
        {"name column at the first row's top", {160, 470}, Black},
        {"name column at the brown row's top", {160, 534}, qRgb(153, 51, 0)},
        {"name column at the silver row's top", {160, 1162}, qRgb(128, 128, 128)},
        {"name column's left edge, blue row", {2, 884}, qRgb(0, 0, 255)},
        {"left of the first rule below the silver row", {160, 1214}, White},
    };
    for (const RulePoint& p : points)
        EXPECT_EQ(hex(at(p.units)), hex(p.colour)) << p.where;
}

struct ArrowCase {
    QPointF from;
    QPointF tip;
};

TEST_P(ChartImage, ArrowHeadsEndAtTheirTips) {
    const ArrowCase arrows[] = {
        {{647, 278}, {460, 344}},   {{739, 242}, {686, 358}},    {{817, 239}, {1058, 346}},
        {{1178, 260}, {1364, 350}}, {{647, 1325}, {438, 1240}},  {{745, 1359}, {666, 1244}},
        {{814, 1359}, {822, 1234}}, {{896, 1359}, {1060, 1236}}, {{1205, 1322}, {1310, 1244}},
    };
    for (const ArrowCase& a : arrows) {
        // Unit vector from the tail to the tip, so that the steps below are distances in picture
        // units whatever the arrow's direction.
        const QPointF along = (a.tip - a.from) / QLineF(a.from, a.tip).length();
        const std::string where =
            "arrow to " + std::to_string(int(a.tip.x())) + "," + std::to_string(int(a.tip.y()));
        // For the first arrow, from (647, 278) to (460, 344), the length is about 198.3. Sixteen
        // units back from the tip is about (475.1, 338.7), and six units past it about (454.3,
        // 346.0).
        EXPECT_EQ(hex(at(a.tip - along * 16)), hex(Dark)) << where << ", inside the head";
        // The step past the tip has to stay short: the arrow ending at (686, 358) reaches y 363.5
        // with it, just above the header's top rule, which starts at 364 and has the same dark
        // colour.
        EXPECT_NE(hex(at(a.tip + along * 6)), hex(Dark)) << where << ", past the tip";
    }
}

// The small size is the one the window uses and exercises the rounding; at the chart's own size a
// unit is one pixel.
INSTANTIATE_TEST_SUITE_P(CodeTable, ChartImage,
                         testing::Values(ChartSize{"TableArea", {465, 411}},
                                         ChartSize{"OwnSize", {1498, 1632}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The titles, at the chart's own size, where a unit is a pixel: each fitted to its box, the carbon
// title arched and the metal title bowed. The white titles show only by their black outline, 3 units
// outside the letters; the red ones by their fill.
class ChartTitles : public testing::Test {
protected:
    void SetUp() override {
        codetable::ChartArea chart;
        chart.resize(1498, 1632);
        image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The bounding box of the pixels in `area` that `hit` picks.
    template <class Hit> QRect extent(QRect area, Hit hit) const {
        // Starts as a null rectangle, which takes on the first hit when united with it. If nothing
        // is hit it stays null, and its edges then lie far from the expected boxes, so a missing
        // title fails.
        QRect found;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (hit(image.pixel(x, y)))
                    found |= QRect(x, y, 1, 1);
        return found;
    }

    QImage image;
};

// Anything that is not pure white counts, including the faint blended rim of the outline. The mask
// removes the alpha byte.
bool isInk(QRgb c) {
    return (c & 0xFFFFFF) != (White & 0xFFFFFF);
}
// Takes nearly solid red and leaves out edge pixels blended with the background; the tolerance of
// two pixels in the box check absorbs that loss.
bool isRed(QRgb c) {
    return colourDistance(c, Red) <= 8;
}

TEST_F(ChartTitles, EachTitleFillsItsBox) {
    struct Row {
        const char* title;
        QRect search; // free of anything but the title
        bool white;
        QRect box; // the letters, without the outline
    };
    const Row rows[] = {
        {"KARBON FİLM", QRect(QPoint(600, 0), QPoint(1250, 91)), true,
         QRect(QPoint(693, 29), QPoint(1126, 80))},
        {"4- BAND KOD", QRect(QPoint(715, 97), QPoint(1108, 150)), false,
         QRect(QPoint(732, 107), QPoint(1093, 138))},
        {"5- BAND KOD", QRect(QPoint(715, 1445), QPoint(1117, 1515)), false,
         QRect(QPoint(729, 1460), QPoint(1116, 1500))},
        {"METAL FİLM", QRect(QPoint(600, 1519), QPoint(1250, 1631)), true,
         QRect(QPoint(722, 1537), QPoint(1129, 1604))},
    };
    for (const Row& row : rows) {
        // For a white title the ink found is its outline, so 3 pixels come off each side to get
        // back to the letters: ink from 690 to 1129 would give letters from 693 to 1126. Red
        // titles are measured by their fill and need no correction.
        const QRect found =
            row.white ? extent(row.search, isInk).adjusted(3, 3, -3, -3) : extent(row.search, isRed);
        EXPECT_LE(std::abs(found.left() - row.box.left()), 2) << row.title;
        EXPECT_LE(std::abs(found.right() - row.box.right()), 2) << row.title;
        EXPECT_LE(std::abs(found.top() - row.box.top()), 2) << row.title;
        EXPECT_LE(std::abs(found.bottom() - row.box.bottom()), 2) << row.title;
    }
}

// Compares the height of the letters at the ends and in the middle. The carbon title's tops rise
// from 44 to 35 while its bottoms stay at 80; the metal title's tops stay at 1550 while its
// bottoms rise from 1604 to 1594 in the middle.
TEST_F(ChartTitles, CarbonTitleArchesAndMetalTitleBows) {
    struct Row {
        const char* where;
        int left;
        int right; // the strip of columns looked at
        QRect search;
        bool top;     // the letters' top edge, or else their bottom edge
        int expected; // in y, letters without the outline
    };
    const QRect carbon(QPoint(600, 0), QPoint(1250, 91));
    const QRect metal(QPoint(600, 1519), QPoint(1250, 1631));
    // The tops expected here are lower than those of the boxes in the test above, 35 against 29
    // and 1550 against 1537, because the highest parts of the titles lie outside these strips.
    // Moving a strip therefore changes what it should find.
    const Row rows[] = {
        {"carbon tops, left end", 693, 713, carbon, true, 44},
        {"carbon tops, middle", 890, 930, carbon, true, 35},
        {"carbon tops, right end", 1106, 1126, carbon, true, 44},
        {"carbon bottoms, left end", 693, 713, carbon, false, 80},
        {"carbon bottoms, middle", 890, 930, carbon, false, 80},
        {"metal tops, left end", 722, 742, metal, true, 1550},
        {"metal tops, middle", 905, 945, metal, true, 1550},
        {"metal bottoms, left end", 722, 742, metal, false, 1604},
        {"metal bottoms, middle", 905, 945, metal, false, 1594},
        {"metal bottoms, right end", 1109, 1129, metal, false, 1604},
    };
    for (const Row& row : rows) {
        // The strip limits the columns but keeps the full height of the search area, so the
        // vertical extent found belongs to the letters standing in it.
        const QRect strip(QPoint(row.left, row.search.top()), QPoint(row.right, row.search.bottom()));
        // A strip may cut through a letter, so its left and right edges say nothing about the
        // outline. That does no harm, since just the top or the bottom is read.
        const QRect found = extent(strip, isInk).adjusted(3, 3, -3, -3);
        EXPECT_LE(std::abs((row.top ? found.top() : found.bottom()) - row.expected), 2)
            << row.where << ": " << (row.top ? found.top() : found.bottom());
    }
}

} // namespace
