// The main window: its frame, the toolbar, the stacking of buttons and panels, panel switching with
// its resets from every state, the keyboard order, and the end of the program.

#include "guitest.h"

#include "codetable/form2.h"
#include "controls/label.h"
#include "controls/picturebutton.h"
#include "controls/textbox.h"
#include "controls/twips.h"
#include "core/colours.h"
#include "mainwindow/colourpanel.h"
#include "mainwindow/form1.h"
#include "mainwindow/helppanel.h"
#include "mainwindow/valuepanel.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

using mainwindow::Form1;
using namespace guitest;

namespace {

// Shows a fresh main window for each test, works it by button presses, clicks and keys, and reads
// the outcome back from the widgets' public members. The code table is reached through codetable
// functions and not through the form, so it is handled apart from it. PanelSwitching extends this
// fixture with a table of cases: it enters a panel, leaves contents in both calculating panels,
// presses one button and checks what was cleared and what stayed. The keyboard tests first need an
// active window, since focus is read from the application.
class MainWindow : public testing::Test {
protected:
    void SetUp() override { form = showMainWindow(); }
    void TearDown() override {
        // Closed here because a table left open would carry over into later tests, whose Closed
        // rows expect none. The form is still alive at this point; its pointer destroys it
        // together with the fixture, after TearDown.
        codetable::closeCodeTable();
        flushDeletes();
    }

    // Which panel the user sees: exactly one must be visible.
    QString panelInView() {
        QStringList visible;
        // The casts give the list one element type, as the panels are of different classes.
        for (QWidget* panel : {static_cast<QWidget*>(form->FR1), static_cast<QWidget*>(form->FR2),
                               static_cast<QWidget*>(form->HELPFR)})
            if (panel->isVisible())
                visible << panel->objectName();
        EXPECT_EQ(visible.size(), 1) << visible.join(',').toStdString();
        // With no panel visible this gives an empty string instead of failing on the index, so the
        // caller's comparison fails as well as the count above.
        return visible.value(0);
    }

    std::unique_ptr<Form1> form;
};

TEST_F(MainWindow, OpensCentredWithItsTitleFixedSizeAndNoMinimiseOrMaximiseBox) {
    EXPECT_EQ(form->windowTitle(), "DiRENCiN DEGERiNi VE RENGiNi BUL.");
    EXPECT_EQ(form->size(), QSize(334, 224));
    EXPECT_TRUE(fixedWithOnlyACloseBox(form.get()));
    // The frame is measured here, title bar included, while the size checked above is that of the
    // client area alone.
    const QPoint offCentre = form->frameGeometry().center() - form->screen()->availableGeometry().center();
    // The manhattan length adds the horizontal and vertical distances: an offset of (2, -2) gives
    // 4 and passes, (3, 2) gives 5 and fails. The slack leaves room for rounding.
    EXPECT_LE(offCentre.manhattanLength(), 4);
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_EQ(panelInView(), "FR1");
    EXPECT_EQ(QApplication::focusWidget(), form->TABLOCB);
}

// One expected button. Texts are UTF-8 because some captions hold Turkish letters, and the
// rectangle is in pixels relative to the form.
struct ButtonRow {
    const char* name;
    const char* caption;
    QRect pixels;
    controls::OLE_COLOR back;
    const char* toolTip;
    QSize picture;
};

// The rectangles are deliberately exact, since neighbours do not simply touch: TABLOCB covers
// columns 0 to 58 and HELPCB begins at 58. CIKISCB ends at column 276 + 59 - 1 = 334, one past the
// form's last column, 333.
TEST_F(MainWindow, ToolbarButtonsStandLeftToRightWithTheirLook) {
    const ButtonRow rows[] = {
        {"TABLOCB", "TABLO", {0, 0, 59, 53}, 0x00FF8080, "RENK KOD TABLOSU", {29, 32}},
        {"HELPCB", "YARDIM", {58, 0, 55, 53}, 0x000080FF, "YARDIM", {28, 28}},
        {"RENKBULCB", "RENGiNi BUL", {114, 0, 77, 53}, 0x008080FF, "", {31, 29}},
        {"DEGERBULCB", "DEĞERiNi BUL", {192, 0, 83, 53}, 0x00C0C000, "", {30, 30}},
        {"CIKISCB", "ÇIKIŞ", {276, 0, 59, 53}, 0x8000000D, "ÇIKIŞ", {32, 32}},
    };
    for (const ButtonRow& row : rows) {
        // Adds the button's name to any failure inside the loop, which would otherwise not tell
        // the rows apart.
        SCOPED_TRACE(row.name);
        auto* button = control<controls::PictureButton>(form.get(), row.name);
        EXPECT_EQ(button->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(button->geometry(), row.pixels);
        EXPECT_EQ(button->backColour(), row.back);
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(row.toolTip));
        EXPECT_TRUE(button->hasPicture());
        EXPECT_EQ(button->pictureSize(), row.picture);
        // Every caption fits its button.
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), button->width() - 4);
    }
    // "ÇIKIŞ" reaches past the right edge of the client area and is cut off there.
    EXPECT_GT(form->CIKISCB->geometry().right(), form->rect().right());
}

TEST_F(MainWindow, YardimLiesOverTabloWhereTheyOverlap) {
    // Column 58 is the only one both buttons cover; 26 is about half their height of 53.
    const QPoint overlap(58, 26);
    ASSERT_TRUE(form->TABLOCB->geometry().contains(overlap));
    ASSERT_TRUE(form->HELPCB->geometry().contains(overlap));
    EXPECT_EQ(form->childAt(overlap), form->HELPCB);
    // Clicking by position and not by name shows that the upper button also receives the mouse. A
    // press on TABLOCB would have left FR1 in view.
    clickAt(form.get(), overlap);
    EXPECT_EQ(panelInView(), "HELPFR");
}

TEST_F(MainWindow, PanelsStackColourOverValueOverHelp) {
    // A point of the panel area that none of the panels' own controls covers.
    const QPoint ground = twipsIn(form.get(), form->FR1, 4950, 2450);
    // childAt returns the deepest widget at the point, so a hit on something inside a panel is
    // traced back to that panel. A hit outside all three is returned as it is and makes the
    // comparison fail.
    auto panelAt = [&]() -> QWidget* {
        QWidget* hit = form->childAt(ground);
        for (QWidget* panel : {static_cast<QWidget*>(form->FR1), static_cast<QWidget*>(form->FR2),
                               static_cast<QWidget*>(form->HELPFR)})
            if (hit == panel || panel->isAncestorOf(hit))
                return panel;
        return hit;
    };
    // All three are shown at once, which the toolbar never does; hiding the topmost each time then
    // uncovers the next one down.
    form->FR1->show();
    form->FR2->show();
    form->HELPFR->show();
    EXPECT_EQ(panelAt(), form->FR2);
    form->FR2->hide();
    EXPECT_EQ(panelAt(), form->FR1);
    form->FR1->hide();
    EXPECT_EQ(panelAt(), form->HELPFR);
    // Every panel is 45 twips wider than the client area and cut off by it.
    EXPECT_EQ(form->FR1->geometry(), QRect(0, 54, 337, 169));
}

enum class Panel { Value, Colour, Help };

// One case: the panel in view before, the button pressed and the state expected afterwards. A
// false reset flag is a demand too: the contents put there beforehand must survive.
struct SwitchRow {
    Panel from;
    const char* button;
    const char* inView; // the panel in view afterwards
    bool valueReset, colourReset, tableOpen;
};

// A row as "from the colour panel, RENKBULCB".
void PrintTo(const SwitchRow& row, std::ostream* out) {
    // Indexed by the enumerator's number, so the words must stay in the order of Panel; the same
    // holds for the array in switchName.
    const char* const panels[] = {"value", "colour", "help"};
    *out << "from the " << panels[int(row.from)] << " panel, " << row.button;
}

class PanelSwitching : public MainWindow, public testing::WithParamInterface<SwitchRow> {
protected:
    // Goes through the real toolbar buttons, so entering the value or the colour panel already
    // resets it.
    void enter(Panel panel) {
        press(form.get(), panel == Panel::Value    ? "DEGERBULCB"
                          : panel == Panel::Colour ? "RENKBULCB"
                                                   : "HELPCB");
    }

    // Leaves something in every control a reset empties, as earlier calculations would.
    void dirtyBothPanels() {
        // The two panels get different colours, both distinct from the reset grey; the checks
        // below expect these same numbers for bands that were kept.
        for (controls::Label* band : form->FR1->bands())
            band->setBackColour(0x000000FF);
        form->FR1->DEGER->setCaption("4.7   KOhm");
        form->FR1->TOLDEGER->setCaption("+/- %5");
        for (controls::TextBox* text : form->FR1->bandTexts())
            text->setText("4");
        form->FR1->RENKFR1[2]->show(); // an open picker
        for (controls::Label* band : form->FR2->LBD)
            band->setBackColour(0x0000FFFF);
        // This band is hidden at start, so it must be shown here for the later visibility check to
        // mean anything.
        form->FR2->LBD[2]->show();
        form->FR2->TXX->setText("4750");
        form->FR2->DEGERLB->setCaption("4.75   KOhm");
    }

    // Checks both directions: with false, each band must still have its painted colour and each
    // text must still be filled, though its exact wording is not compared.
    void expectValuePanelReset(bool reset) {
        for (controls::Label* band : form->FR1->bands())
            EXPECT_EQ(band->backColour(), reset ? core::ResetGrey : 0x000000FFu)
                << band->objectName().toStdString();
        EXPECT_EQ(form->FR1->DEGER->text().isEmpty(), reset);
        EXPECT_EQ(form->FR1->TOLDEGER->text().isEmpty(), reset);
        for (controls::TextBox* text : form->FR1->bandTexts())
            EXPECT_EQ(text->text().isEmpty(), reset) << text->objectName().toStdString();
        // isVisibleTo ignores whether FR1 itself is hidden, as it is after a switch to another
        // panel; isVisible would be false there even for an open picker.
        EXPECT_TRUE(form->FR1->RENKFR1[2]->isVisibleTo(form->FR1)) << "an open picker stays open";
    }

    void expectColourPanelReset(bool reset) {
        for (controls::Label* band : form->FR2->LBD)
            EXPECT_EQ(band->backColour(), reset ? core::ResetGrey : 0x0000FFFFu)
                << band->objectName().toStdString();
        EXPECT_TRUE(form->FR2->LBD[2]->isVisibleTo(form->FR2)) << "the third band keeps its visibility";
        EXPECT_EQ(form->FR2->TXX->text().isEmpty(), reset);
        EXPECT_EQ(form->FR2->DEGERLB->text().isEmpty(), reset);
    }
};

TEST_P(PanelSwitching, EveryButtonActsTheSameFromEveryState) {
    const SwitchRow& row = GetParam();
    enter(row.from);
    // Must come after enter, whose own reset would otherwise wipe part of these contents before
    // the button under test is pressed.
    dirtyBothPanels();
    press(form.get(), row.button);
    EXPECT_EQ(panelInView(), row.inView);
    expectValuePanelReset(row.valueReset);
    expectColourPanelReset(row.colourReset);
    EXPECT_EQ(codetable::codeTableWindow() != nullptr, row.tableOpen);
}

// Test names may hold only letters, digits and underscores and must be unique, hence a form such
// as "Value_DEGERBULCB".
std::string switchName(const testing::TestParamInfo<SwitchRow>& info) {
    const char* from[] = {"Value", "Colour", "Help"};
    return std::string(from[int(info.param.from)]) + "_" + info.param.button;
}

// Names for the three flags of a row. All are plain bool, so the compiler does not notice a Closed
// written where Kept belongs.
constexpr bool Reset = true, Kept = false, Open = true, Closed = false;
// Three panels times four buttons make twelve rows. A button's effect does not depend on the
// starting panel, except that TABLOCB leaves in view whichever panel was there.
INSTANTIATE_TEST_SUITE_P(MainWindow, PanelSwitching,
                         testing::Values(SwitchRow{Panel::Value, "DEGERBULCB", "FR1", Reset, Kept, Closed},
                                         SwitchRow{Panel::Value, "RENKBULCB", "FR2", Kept, Reset, Closed},
                                         SwitchRow{Panel::Value, "HELPCB", "HELPFR", Kept, Kept, Closed},
                                         SwitchRow{Panel::Value, "TABLOCB", "FR1", Kept, Kept, Open},
                                         SwitchRow{Panel::Colour, "DEGERBULCB", "FR1", Reset, Kept, Closed},
                                         SwitchRow{Panel::Colour, "RENKBULCB", "FR2", Kept, Reset, Closed},
                                         SwitchRow{Panel::Colour, "HELPCB", "HELPFR", Kept, Kept, Closed},
                                         SwitchRow{Panel::Colour, "TABLOCB", "FR2", Kept, Kept, Open},
                                         SwitchRow{Panel::Help, "DEGERBULCB", "FR1", Reset, Kept, Closed},
                                         SwitchRow{Panel::Help, "RENKBULCB", "FR2", Kept, Reset, Closed},
                                         SwitchRow{Panel::Help, "HELPCB", "HELPFR", Kept, Kept, Closed},
                                         SwitchRow{Panel::Help, "TABLOCB", "HELPFR", Kept, Kept, Open}),
                         switchName);

// No button may be pressed before these checks, since DEGERBULCB would repaint the bands in the
// reset grey.
TEST_F(MainWindow, AtStartTheBandsShowTheirStoredColoursNotTheResetGrey) {
    EXPECT_EQ(form->FR1->RENKOD1->backColour(), 0x8000000Bu);
    EXPECT_EQ(form->FR1->RENKOD2->backColour(), 0x8000000Au);
    EXPECT_EQ(form->FR1->RENKOD3->backColour(), 0x8000000Bu);
    EXPECT_EQ(form->FR1->RENKOD4->backColour(), 0x8000000Au);
    EXPECT_FALSE(form->FR2->LBD[2]->isVisibleTo(form->FR2));
}

// The names of the focused controls from TABLOCB on, pressing Tab until the focus comes back.
std::string tabRound(Form1* form) {
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    form->TABLOCB->setFocus(Qt::TabFocusReason);
    QStringList names;
    // The limit ends the round if the focus never returns to TABLOCB, for instance when a control
    // keeps the Tab key for itself.
    for (int i = 0; i < 100; ++i) {
        QWidget* focused = QApplication::focusWidget();
        // The first pass starts on TABLOCB, so meeting it counts as the end only from the second
        // pass on.
        if (focused == nullptr || (i > 0 && focused == form->TABLOCB))
            break;
        names << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return names.join(", ").toStdString();
}

// Hidden panels add no stops. The help panel puts HELPTX before HELPCB, while the colour panel
// puts TXX and TAMAMCB after it, so the order does not simply follow the screen.
TEST_F(MainWindow, TabVisitsTheControlsInViewInOrderAndComesBack) {
    EXPECT_EQ(tabRound(form.get()), "TABLOCB, RENKBULCB, CIKISCB, HELPCB, DEGERBULCB");
    press(form.get(), "HELPCB");
    EXPECT_EQ(tabRound(form.get()), "TABLOCB, RENKBULCB, CIKISCB, HELPTX, HELPCB, DEGERBULCB");
    press(form.get(), "RENKBULCB");
    EXPECT_EQ(tabRound(form.get()), "TABLOCB, RENKBULCB, CIKISCB, HELPCB, TXX, TAMAMCB, DEGERBULCB");
}

TEST_F(MainWindow, SpacePressesTheFocusedButton) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->HELPCB->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->HELPCB, Qt::Key_Space);
    EXPECT_EQ(panelInView(), "HELPFR");
}

// "ÇIKIŞ" calls QApplication::exit, which outside an event loop would leave the next loop to end at
// once; it is pressed inside one, which ends with it.
TEST_F(MainWindow, CikisClosesEveryWindowAndEndsTheEventLoop) {
    press(form.get(), "TABLOCB");
    codetable::Form2* table = codetable::codeTableWindow();
    ASSERT_NE(table, nullptr);
    bool ended = true;
    // A zero delay queues the press until exec below is running.
    QTimer::singleShot(0, [&] { press(form.get(), "CIKISCB"); });
    QTimer::singleShot(5000, [&] {
        ended = false;
        QApplication::exit(1);
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(ended);
    // Deferred deletions must be carried out before asking whether the table is gone.
    flushDeletes();
    EXPECT_EQ(codetable::codeTableWindow(), nullptr);
    EXPECT_EQ(codeTableWindows(), 0);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainWindow, ClosingTheMainWindowClosesTheCodeTableToo) {
    press(form.get(), "TABLOCB");
    // Without this the final check would also pass if the table had never opened.
    ASSERT_NE(codetable::codeTableWindow(), nullptr);
    form->close();
    flushDeletes();
    EXPECT_EQ(codetable::codeTableWindow(), nullptr);
}

} // namespace
