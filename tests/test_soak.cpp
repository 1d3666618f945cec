// Soak: the main window driven for a long while through its window, as a user would, with every
// result held against the core: the code table window opened and closed, band pickers opened and
// swatches clicked, typed resistances calculated. Nothing may crash, fail or go missing, and the
// resident memory after the long run must stay where the first round left it.

#include "guitest.h"

#include "codetable/chart.h"
#include "codetable/form2.h"
#include "controls/commandbutton.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/picturebutton.h"
#include "controls/swatch.h"
#include "controls/textbox.h"
#include "core/bands.h"
#include "core/colours.h"
#include "core/valuecolours.h"
#include "mainwindow/colourpanel.h"
#include "mainwindow/form1.h"
#include "mainwindow/valuepanel.h"
#include "support/waitfloor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

using controls::OLE_COLOR;
using namespace guitest;

namespace {

// Under AddressSanitizer freed memory is held back on purpose (and the leak check at exit takes the
// place of the bound); the counts stay the same, since that build runs them in well under a minute.
#if defined(__SANITIZE_ADDRESS__)
#define DIRENC_SOAK_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DIRENC_SOAK_UNDER_SANITIZER 1
#endif
#endif
#ifdef DIRENC_SOAK_UNDER_SANITIZER
constexpr bool BoundMemory = false;
#else
constexpr bool BoundMemory = true;
#endif

constexpr long MemoryAllowance = 2L * 1024 * 1024;

// The resident set from /proc/self/statm: its second field, in pages.
long residentBytes() {
    char text[128] = {};
    std::size_t length = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        length = std::fread(text, 1, sizeof text - 1, statm);
        std::fclose(statm);
    }
    const char* end = text + length;
    const char* field = std::find(static_cast<const char*>(text), end, ' ');
    long pages = 0;
    if (field == end || std::from_chars(field + 1, end, pages).ec != std::errc())
        ADD_FAILURE() << "cannot read /proc/self/statm";
    return pages * sysconf(_SC_PAGESIZE);
}

std::string decimal(long number) {
    char text[24];
    return std::string(text, std::to_chars(text, text + sizeof text, number).ptr);
}

// Settles what a step left behind: pending paints and the windows closed in it.
void settle() {
    QCoreApplication::processEvents();
    flushDeletes();
}

// Runs `step` `count` times: a tenth of them first, then the rest, and compares the resident memory
// after the two. `step` gets the number of the step; it stops the run with a fatal failure.
void soak(const char* what, int count, const std::function<void(int)>& step) {
    const int first = count / 10;
    QElapsedTimer clock;
    clock.start();
    long afterFirst = 0;
    for (int i = 0; i < count; ++i) {
        if (i == first) {
            settle();
            afterFirst = residentBytes();
        }
        step(i);
        if (testing::Test::HasFatalFailure()) {
            ADD_FAILURE() << what << ": stopped at step " << i;
            return;
        }
    }
    settle();
    const long atEnd = residentBytes();
    const std::string report = std::string("soak: ") + what + ", " + decimal(count) + " steps in " +
                               decimal(long(clock.elapsed())) + " ms; resident " +
                               decimal(afterFirst / 1024) + " KiB after the first " + decimal(first) + ", " +
                               decimal(atEnd / 1024) + " KiB at the end\n";
    std::fputs(report.c_str(), stdout);
    std::fflush(stdout);
    if (BoundMemory) {
        EXPECT_LE(atEnd - afterFirst, MemoryAllowance) << what << ": resident memory grew";
    }
}

// A point drawn evenly from `r`.
QPoint pointIn(std::mt19937& random, const QRect& r) {
    return {std::uniform_int_distribution<int>(r.left(), r.right())(random),
            std::uniform_int_distribution<int>(r.top(), r.bottom())(random)};
}

int below(std::mt19937& random, int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}

// Counts the paints the chart gets, wherever it is, so that a step knows the window it opened was
// really drawn (the first paint comes while the window is being shown).
class ChartPaints : public QObject {
public:
    ChartPaints() { qApp->installEventFilter(this); }
    ~ChartPaints() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (e->type() == QEvent::Paint && qobject_cast<codetable::ChartArea*>(receiver) != nullptr)
            ++count;
        return false;
    }
};

// Counts the paints that top-level windows other than `besides` get.
class WindowPaints : public QObject {
public:
    explicit WindowPaints(QWidget* besides) : besides_(besides) { qApp->installEventFilter(this); }
    ~WindowPaints() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (e->type() == QEvent::Paint && receiver->isWidgetType() && receiver != besides_ &&
            static_cast<QWidget*>(receiver)->isWindow())
            ++count;
        return false;
    }

private:
    QWidget* besides_;
};

class SoakTest : public testing::Test {
protected:
    void SetUp() override {
        form = showMainWindow();
        topLevelsAtStart = int(QApplication::topLevelWidgets().size());
    }
    void TearDown() override {
        codetable::closeCodeTable();
        settle();
    }

    QWidget* window() const { return form.get(); }

    std::unique_ptr<mainwindow::Form1> form;
    int topLevelsAtStart = 0;
    std::mt19937 random{20240611};
};

// "TABLO" through the main window, a click on the chart through the code table window; each opening
// builds, shows and paints a new window, and each click destroys it.
TEST_F(SoakTest, CodeTableOpenedAndClosedByClicks) {
    soak("code table", 2000, [this](int) {
        ChartPaints paints;
        clickOn(window(), form->TABLOCB);
        const QPointer<codetable::Form2> table = codetable::codeTableWindow();
        ASSERT_FALSE(table.isNull());
        ASSERT_TRUE(table->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&paints] { return paints.count > 0; }, 2000))
            << "the chart was not painted";

        clickAt(table, table->OLE1->mapTo(table, pointIn(random, table->OLE1->rect())));
        flushDeletes();
        ASSERT_TRUE(table.isNull()) << "the window was closed but not destroyed";
        ASSERT_EQ(codetable::codeTableWindow(), nullptr);
        ASSERT_EQ(QApplication::topLevelWidgets().size(), topLevelsAtStart);
    });
}

// Over 1,000 openings and closings, the code table window's resident memory grows no more than that
// of the floor's window (a bare window of its size with a box frame and one label, opened and closed
// the same way): what the chart keeps, it keeps from its first opening on. Both are opened and
// painted a hundred times first, so that the toolkit's own caches are filled before the count.
TEST_F(SoakTest, CodeTableMemoryGrowsNoMoreThanABareWindowsDoes) {
    const auto growth = [this](const char* what, const std::function<QWidget*()>& open) {
        const auto cycle = [this, &open] {
            WindowPaints paints(window());
            const QPointer<QWidget> table = open();
            ASSERT_TRUE(QTest::qWaitFor([&paints] { return paints.count > 0; }, 2000)) << "not painted";
            table->close();
            flushDeletes();
            ASSERT_TRUE(table.isNull()) << "closed but not destroyed";
        };
        for (int i = 0; i < 100 && !testing::Test::HasFatalFailure(); ++i)
            cycle();
        settle();
        const long before = residentBytes();
        for (int i = 0; i < 1000 && !testing::Test::HasFatalFailure(); ++i)
            cycle();
        settle();
        const long grown = residentBytes() - before;
        std::fputs((std::string("soak: ") + what + ", 1000 openings: resident memory grew " +
                    decimal(grown / 1024) + " KiB\n")
                       .c_str(),
                   stdout);
        return grown;
    };
    const long floor = growth("floor's window", [] {
        auto* table = new bench::FloorTable;
        table->show();
        return table;
    });
    const long chart = growth("code table window", [] {
        codetable::openCodeTable();
        return codetable::codeTableWindow();
    });
    if (BoundMemory) {
        EXPECT_LE(chart, floor) << "the code table window's memory grew more than the floor's";
    }
}

// What the value panel should show, kept beside it from the core's tables.
struct ValueModel {
    std::array<OLE_COLOR, 4> colours{};
    std::array<std::string, 4> texts;
    std::array<bool, 4> open{};
    bool calculated = false; // a swatch chosen since the last reset: the results are shown

    void reset() {
        colours.fill(core::ResetGrey);
        texts.fill(std::string());
        calculated = false;
    }
    void choose(int swatch) {
        const core::SwatchEntry entry = core::SwatchAt(swatch);
        for (int k = 0; k < core::PickerCount; ++k) {
            if (!open[k])
                continue;
            colours[k] = entry.colour;
            texts[k] = entry.bandText.value_or(std::string());
            open[k] = false;
        }
        calculated = true;
    }
};

class ValueSoak : public SoakTest {
protected:
    void SetUp() override {
        SoakTest::SetUp();
        panel = form->FR1;
        clickOn(window(), form->DEGERBULCB);
        model.reset();
    }

    // A random point of band target n's patch (0..3), clicked through the window.
    void clickBand(int n) {
        QWidget* band = panel->bands()[n];
        clickAt(window(), band->mapTo(window(), pointIn(random, band->rect())));
        model.open[n] = true;
    }

    // Clicks one to three random band targets; each opens its picker or leaves it open.
    void openSomePickers() {
        const int clicks = 1 + below(random, 3);
        for (int i = 0; i < clicks; ++i)
            clickBand(below(random, 4));
    }

    // The shown swatch of `picker` under `point` (window coordinates), or -1 for the picker's ground.
    int swatchAt(int picker, QPoint point) const {
        for (int column = 0; column < core::ColumnCount; ++column) {
            const int i = core::SwatchIndex(picker, column);
            if (core::SwatchAt(i).shown &&
                QRect(panel->PIC[i]->mapTo(window(), QPoint()), panel->PIC[i]->size()).contains(point))
                return i;
        }
        return -1;
    }

    // A click on the topmost open picker: on a shown swatch's centre or anywhere on the picker.
    // Returns whether it hit a swatch.
    bool clickTopmostPicker() {
        const int picker = int(std::find(model.open.begin(), model.open.end(), true) - model.open.begin());
        QPoint point;
        if (below(random, 2) == 0) {
            std::vector<int> shown;
            for (int column = 0; column < core::ColumnCount; ++column)
                if (core::SwatchAt(core::SwatchIndex(picker, column)).shown)
                    shown.push_back(core::SwatchIndex(picker, column));
            point = centreIn(window(), panel->PIC[shown[below(random, int(shown.size()))]]);
        } else {
            controls::Frame* frame = panel->RENKFR1[picker];
            point = frame->mapTo(window(), pointIn(random, frame->rect()));
        }
        const int hit = swatchAt(picker, point);
        clickAt(window(), point);
        if (hit >= 0)
            model.choose(hit);
        return hit >= 0;
    }

    void expectModel() const {
        for (int k = 0; k < core::PickerCount; ++k) {
            ASSERT_EQ(panel->bands()[k]->backColour(), model.colours[k]) << "band " << k + 1;
            ASSERT_EQ(panel->bandTexts()[k]->text().toStdString(), model.texts[k]) << "TX" << k + 1;
            ASSERT_EQ(!panel->RENKFR1[k]->isHidden(), model.open[k]) << "picker " << k;
        }
        core::BandsValue value;
        if (model.calculated)
            value = core::ValueFromBands(model.texts[0], model.texts[1], model.texts[2], model.texts[3]);
        ASSERT_EQ(panel->DEGER->text().toStdString(), value.resistance);
        ASSERT_EQ(panel->TOLDEGER->text().toStdString(), value.tolerance);
    }

    mainwindow::ValuePanel* panel = nullptr;
    ValueModel model;
};

// Band pickers opened by clicks on the band targets, swatches of the topmost one clicked until 20,000
// swatches have been chosen; now and then "DEĞERiNi BUL" resets the bands and leaves the pickers.
TEST_F(ValueSoak, SwatchesChosenThroughTheWindow) {
    soak("swatches", 20000, [this](int step) {
        if (step % 97 == 96) {
            clickOn(window(), form->DEGERBULCB);
            model.reset();
        }
        openSomePickers();
        ASSERT_NO_FATAL_FAILURE(expectModel()) << "after opening pickers";
        while (!clickTopmostPicker())
            ASSERT_NO_FATAL_FAILURE(expectModel()) << "after a click on a picker's ground";
        ASSERT_NO_FATAL_FAILURE(expectModel()) << "after a swatch";
        if (step % 50 == 0)
            QCoreApplication::processEvents(); // paint now and then, as a user's screen would
    });
}

// A random entry of 0 to 13 characters: mostly a plain number, otherwise digits with something a user
// may slip in among them.
QString randomEntry(std::mt19937& random) {
    // Letters, signs, decimal marks, a blank and a no-break space, Turkish letters, Arabic-Indic digits.
    static const QString others = QString::fromUtf8("abcxyzKkMmO+-.,") + QStringLiteral(u" \u00A0") +
                                  QString::fromUtf8("ÇçĞğİıÖöŞşÜü٠١٢٣٤٥٦٧٨٩");
    const int length = below(random, 14);
    const bool plain = below(random, 5) != 0;
    QString entry;
    for (int i = 0; i < length; ++i) {
        if (plain || below(random, 3) != 0)
            entry += QChar(u'0' + below(random, 10));
        else
            entry += others[below(random, int(others.size()))];
    }
    return entry;
}

class ColourSoak : public SoakTest {
protected:
    void SetUp() override {
        SoakTest::SetUp();
        panel = form->FR2;
        clickOn(window(), form->RENKBULCB);
    }

    // Into the box as typed keys (over a select-all) or set as a whole, as a paste would.
    void enter(const QString& entry) {
        if (below(random, 2) == 0) {
            panel->TXX->setText(entry);
            return;
        }
        typeEntry(window(), panel->TXX, entry);
    }

    void pressTamam() { clickOn(window(), panel->TAMAMCB); }

    mainwindow::ColourPanel* panel = nullptr;
};

// "İŞLEMİ YAP" pressed 5,000 times on random entries; a number gives the bands and the result the
// core gives, anything else exactly one "RAKAM GiRiNiZ" and no change. Now and then "RENGiNi BUL".
TEST_F(ColourSoak, TamamOnRandomEntries) {
    soak("calculations", 5000, [this](int step) {
        if (step % 101 == 100) {
            clickOn(window(), form->RENKBULCB);
            ASSERT_EQ(panel->TXX->text(), QString());
            ASSERT_EQ(panel->DEGERLB->text(), QString());
        }
        const QString entry = randomEntry(random);
        enter(entry);
        ASSERT_EQ(panel->TXX->text(), entry);
        const core::ValueColours expected = core::ColoursFromValue(entry.toStdString());
        if (!expected.numeric) {
            const std::string before = colourPanelState(panel);
            const auto [boxes, message] = closeBoxesOf([this] { pressTamam(); });
            ASSERT_EQ(boxes, 1) << entry.toStdString();
            ASSERT_EQ(message, "RAKAM GiRiNiZ");
            ASSERT_EQ(colourPanelState(panel), before) << entry.toStdString();
        } else {
            pressTamam();
            const int indices[] = {expected.band1, expected.band2, expected.band3, expected.multiplier};
            for (int band = 0; band < 4; ++band)
                ASSERT_EQ(panel->LBD[band]->backColour(), core::PaletteColour(indices[band]))
                    << entry.toStdString() << " LBD(" << band << ")";
            ASSERT_EQ(panel->LBD[4]->backColour(), core::ResetGrey);
            ASSERT_EQ(!panel->LBD[2]->isHidden(), expected.thirdBand) << entry.toStdString();
            ASSERT_EQ(panel->DEGERLB->text().toStdString(), expected.resistance) << entry.toStdString();
        }
        ASSERT_EQ(panel->TXX->text(), entry);
        if (step % 50 == 0)
            QCoreApplication::processEvents();
    });
}

} // namespace
