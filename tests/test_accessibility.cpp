// What a screen reader finds: the accessible tree of both windows, control by control, in every panel
// state, and the names and tooltips that follow the band colours. And what assistive tools can do: a
// press acts and text from outside is taken only where a click or the keyboard could act.

#include "guitest.h"
#include "support/turkishlocale.h"
#include "testcommand.h"

#include "codetable/chart.h"
#include "codetable/form2.h"
#include "controls/accessibility.h"
#include "controls/commandbutton.h"
#include "controls/label.h"
#include "controls/multilinetext.h"
#include "controls/swatch.h"
#include "controls/textbox.h"
#include "mainwindow/colourpanel.h"
#include "mainwindow/form1.h"
#include "mainwindow/helppanel.h"
#include "mainwindow/valuepanel.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

using mainwindow::Form1;
using namespace guitest;

namespace {

const char* roleName(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Window:
        return "window";
    case QAccessible::Button:
        return "button";
    case QAccessible::Grouping:
        return "grouping";
    case QAccessible::StaticText:
        return "text";
    case QAccessible::EditableText:
        return "entry";
    case QAccessible::Graphic:
        return "graphic";
    case QAccessible::Client:
        return "client";
    default:
        return "other";
    }
}

// One line per control a user can reach (shown, with everything around it): object name, role,
// name, description and whom it is labelled by or labels. The text boxes' own scroll parts are not
// the program's controls and are left out.
void describeShown(QAccessibleInterface* node, QStringList& lines) {
    if (node == nullptr || node->state().invisible)
        return;
    const QString name = node->object() != nullptr ? node->object()->objectName() : QString();
    if (name.startsWith(QLatin1String("qt_")))
        return;
    QStringList related;
    for (const auto& [other, relation] : node->relations(QAccessible::Label | QAccessible::Labelled))
        related << QString::fromLatin1(relation == QAccessible::Label ? "by " : "for ") +
                       other->object()->objectName();
    lines << QStringList{name, QString::fromLatin1(roleName(node->role())), node->text(QAccessible::Name),
                         node->text(QAccessible::Description), related.join(QLatin1Char(' '))}
                 .join(QStringLiteral(" | "));
    for (int i = 0; i < node->childCount(); ++i)
        describeShown(node->child(i), lines);
}

std::string shownTree(QWidget* window) {
    QStringList lines;
    describeShown(QAccessible::queryAccessibleInterface(window), lines);
    return lines.join(QLatin1Char('\n')).toStdString() + "\n";
}

std::string lines(std::initializer_list<const char*> rows) {
    std::string text;
    for (const char* row : rows)
        text.append(row).append("\n");
    return text;
}

// The toolbar as it reads in every panel state.
const char* const Toolbar[] = {
    "Form1 | window | DiRENCiN DEGERiNi VE RENGiNi BUL. |  | ",
    "TABLOCB | button | TABLO | RENK KOD TABLOSU | ",
    "HELPCB | button | YARDIM | YARDIM | ",
    "RENKBULCB | button | RENGiNi BUL |  | ",
    "DEGERBULCB | button | DEĞERiNi BUL |  | ",
    "CIKISCB | button | ÇIKIŞ | ÇIKIŞ | ",
};

std::string withToolbar(std::initializer_list<const char*> panelRows) {
    std::string text;
    for (const char* row : Toolbar)
        text.append(row).append("\n");
    return text + lines(panelRows);
}

// Each test runs in the C locale and in the Turkish one, whose decimal comma and dotted and dotless
// i must change nothing a screen reader hears.
class AccessibleTree : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (std::string(GetParam()) == "Turkish") {
            const std::string why = testing_support::useTurkishLocale();
            if (!why.empty()) {
                SKIP_FOR_WANT_OF(why);
            }
        }
        form = showMainWindow();
    }
    void TearDown() override {
        codetable::closeCodeTable();
        flushDeletes();
        testing_support::useCLocale();
    }

    std::unique_ptr<Form1> form;
};

// The value panel at start, and with the pickers "1.BAND" and "TOLERANS" open: the bands are buttons
// named by their pickers, the empty results have no name (not the frame's caption), the drawing
// says nothing, and each shown swatch says its colour and what it gives its band.
TEST_P(AccessibleTree, ValuePanel) {
    const std::initializer_list<const char*> drawing = {
        "FR1 | grouping | DEGERiNi BUL |  | ",   "Label2 | text | DiRENÇ: |  | by FR1",
        "Label1 | text | TOLERANS: |  | by FR1", "TOLDEGER | text |  |  | by FR1",
        "DEGER | text |  |  | by FR1",           "Line2 | graphic |  |  | by FR1",
        "Line1 | graphic |  |  | by FR1",        "Shape3 | graphic |  |  | by FR1",
        "Shape2 | graphic |  |  | by FR1",       "Shape1 | graphic |  |  | by FR1",
        "RENKOD1 | button | 1.BAND |  | by FR1", "RENKOD2 | button | 2.BAND |  | by FR1",
        "RENKOD3 | button | ÇARPAN |  | by FR1", "RENKOD4 | button | TOLERANS |  | by FR1",
    };
    EXPECT_EQ(shownTree(form.get()), withToolbar(drawing));

    press(form.get(), "RENKOD1");
    press(form.get(), "RENKOD4");
    std::string expected = withToolbar(drawing) +
                           lines({
                               "RENKFR1(3) | grouping | TOLERANS |  | by FR1",
                               "PIC(46) | button | KAHVERENGİ | TOLERANS için renk, değeri 1 | by RENKFR1(3)",
                               "PIC(45) | button | KIRMIZI | TOLERANS için renk, değeri 2 | by RENKFR1(3)",
                               "PIC(42) | button | YEŞİL | TOLERANS için renk, değeri 0.5 | by RENKFR1(3)",
                               "PIC(41) | button | MAVİ | TOLERANS için renk, değeri 0.25 | by RENKFR1(3)",
                               "PIC(40) | button | MOR | TOLERANS için renk, değeri 0.1 | by RENKFR1(3)",
                               "PIC(39) | button | GRİ | TOLERANS için renk, değeri 0.05 | by RENKFR1(3)",
                               "PIC(37) | button | GÜMÜŞ | TOLERANS için renk, değeri 10 | by RENKFR1(3)",
                               "PIC(36) | button | ALTIN | TOLERANS için renk, değeri 5 | by RENKFR1(3)",
                               "RENKFR1(0) | grouping | 1.BAND |  | by FR1",
                               "PIC(0) | button | SİYAH | 1.BAND için renk, değeri 0 | by RENKFR1(0)",
                               "PIC(1) | button | KAHVERENGİ | 1.BAND için renk, değeri 1 | by RENKFR1(0)",
                               "PIC(2) | button | KIRMIZI | 1.BAND için renk, değeri 2 | by RENKFR1(0)",
                               "PIC(3) | button | TURUNCU | 1.BAND için renk, değeri 3 | by RENKFR1(0)",
                               "PIC(4) | button | SARI | 1.BAND için renk, değeri 4 | by RENKFR1(0)",
                               "PIC(5) | button | YEŞİL | 1.BAND için renk, değeri 5 | by RENKFR1(0)",
                               "PIC(6) | button | MAVİ | 1.BAND için renk, değeri 6 | by RENKFR1(0)",
                               "PIC(7) | button | MOR | 1.BAND için renk, değeri 7 | by RENKFR1(0)",
                               "PIC(8) | button | GRİ | 1.BAND için renk, değeri 8 | by RENKFR1(0)",
                               "PIC(9) | button | BEYAZ | 1.BAND için renk, değeri 9 | by RENKFR1(0)",
                           });
    EXPECT_EQ(shownTree(form.get()), expected);
}

// The colour panel: the entry is labelled by "DEĞER GiRiNiZ :", and that label says whom it labels.
TEST_P(AccessibleTree, ColourPanel) {
    press(form.get(), "RENKBULCB");
    EXPECT_EQ(shownTree(form.get()), withToolbar({
                                         "FR2 | grouping | RENGiNi BUL |  | ",
                                         "Shape4 | graphic |  |  | by FR2",
                                         "Shape5 | graphic |  |  | by FR2",
                                         "Shape6 | graphic |  |  | by FR2",
                                         "Line3 | graphic |  |  | by FR2",
                                         "Line4 | graphic |  |  | by FR2",
                                         "LBD(0) | text | 1.BAND |  | by FR2",
                                         "LBD(1) | text | 2.BAND |  | by FR2",
                                         "LBD(3) | text | ÇARPAN |  | by FR2",
                                         "LBD(4) | text | TOLERANS |  | by FR2",
                                         "Label4 | text | DEĞER GiRiNiZ : |  | by FR2 for TXX",
                                         "Label5 | text | Ohm. |  | by FR2",
                                         "DEGERLB | text |  |  | by FR2",
                                         "TXX | entry | DEĞER GiRiNiZ : |  | by Label4 by FR2",
                                         "TAMAMCB | button | İŞLEMİ YAP |  | by FR2",
                                     }));
}

TEST_P(AccessibleTree, HelpPanel) {
    press(form.get(), "HELPCB");
    EXPECT_EQ(shownTree(form.get()), withToolbar({
                                         "HELPFR | grouping | YARDIM |  | ",
                                         "Image1(1) | graphic | 5 BANTLI |  | by HELPFR",
                                         "Label6 | text | 5 BANTLI |  | by HELPFR",
                                         "Image1(0) | graphic | 4 BANTLI |  | by HELPFR",
                                         "Label3 | text | 4 BANTLI |  | by HELPFR",
                                         "HELPTX | entry | YARDIM |  | by HELPFR",
                                     }));
}

// A piece of text as a screen reader asks for it: from its start to its end offset, or -1 to -1
// where there is none.
using Span = std::pair<int, int>;
const Span None{-1, -1};

// A screen reader reads the help text line by line as the box shows it, wrapped at its width, each
// line with the blank at which it breaks, from the first line to the last and no further; the same
// once the panel is out of view again.
TEST_P(AccessibleTree, HelpTextReadsLineByLineAsShown) {
    press(form.get(), "HELPCB");
    controls::MultiLineText* box = form->HELPFR->HELPTX;
    QStringList shown; // the lines as laid out in the box
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            shown << block.text().mid(line.textStart(), line.textLength());
        }
    ASSERT_GT(shown.size(), 2);
    ASSERT_NE(shown[0], box->document()->begin().text()) << "the first paragraph wraps";

    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
    ASSERT_NE(text, nullptr);
    const int count = text->characterCount();
    for (const char* panel : {"HELPCB", "DEGERBULCB"}) {
        press(form.get(), panel);
        QStringList read;
        int start = 0, end = 0;
        read << text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
        while (start >= 0 && read.size() <= shown.size())
            read << text->textAfterOffset(start, QAccessible::LineBoundary, &start, &end);
        EXPECT_EQ(read, shown + QStringList{QString()}) << panel;
        EXPECT_EQ(Span(start, end), None) << "after the last line, in " << panel;
        EXPECT_EQ(text->textBeforeOffset(0, QAccessible::LineBoundary, &start, &end), QString());
        EXPECT_EQ(Span(start, end), None) << "before the first line, in " << panel;
        for (const int atTheEnd : {count, -1}) {
            EXPECT_EQ(text->textAtOffset(atTheEnd, QAccessible::LineBoundary, &start, &end), shown.last());
            EXPECT_EQ(Span(start, end), Span(count - int(shown.last().size()), count)) << panel;
            EXPECT_EQ(text->textBeforeOffset(atTheEnd, QAccessible::LineBoundary, &start, &end),
                      shown[shown.size() - 2]);
        }
    }
}

// Runs `query` and waits for it a second at most: one that has not returned by then ends the whole
// test program with a failure that names it, since nothing can stop it from outside.
void withinASecond(const std::string& what, const std::function<void()>& query) {
    std::mutex mutex;
    std::condition_variable returned;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!returned.wait_for(lock, std::chrono::seconds(1), [&] { return done; })) {
            std::fprintf(stderr, "%s did not return within a second\n", what.c_str());
            std::_Exit(EXIT_FAILURE);
        }
    });
    query();
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    returned.notify_one();
    watchdog.join();
}

enum class Box { EmptyEntry, Entry, HelpText }; // the entry empty or holding "12345"; the help text
enum class Placing { InView, Hidden };

struct TextQuery {
    const char* name;
    Box box;
    std::vector<QAccessible::TextBoundaryType> kinds;
    std::vector<int> offsets;
    Span before, at, after; // what textBeforeOffset, textAtOffset and textAfterOffset give
};

void PrintTo(const TextQuery& query, std::ostream* out) {
    *out << query.name;
}

void PrintTo(Placing placing, std::ostream* out) {
    *out << (placing == Placing::InView ? "in view" : "hidden");
}

const char* kindName(QAccessible::TextBoundaryType kind) {
    switch (kind) {
    case QAccessible::CharBoundary:
        return "character";
    case QAccessible::WordBoundary:
        return "word";
    case QAccessible::SentenceBoundary:
        return "sentence";
    case QAccessible::LineBoundary:
        return "line";
    case QAccessible::ParagraphBoundary:
        return "paragraph";
    default:
        return "other";
    }
}

class TextQueries : public testing::TestWithParam<std::tuple<TextQuery, Placing>> {
protected:
    void SetUp() override { form = showMainWindow(); }
    void TearDown() override { flushDeletes(); }

    std::unique_ptr<Form1> form;
};

// Every kind of piece at offsets from -1 (the end) to past the end, in the entry and in the help
// text, shown or not: each query returns at once with the piece that runs from its own start to
// the next one's, the last one at the end of the text, and nothing where there is none.
TEST_P(TextQueries, ReturnAtOnceWithThePieceAtTheOffset) {
    const auto& [row, placing] = GetParam();
    QWidget* box = row.box == Box::HelpText ? static_cast<QWidget*>(form->HELPFR->HELPTX)
                                            : static_cast<QWidget*>(form->FR2->TXX);
    if (placing == Placing::InView)
        press(form.get(), row.box == Box::HelpText ? "HELPCB" : "RENKBULCB");
    if (row.box == Box::Entry)
        form->FR2->TXX->setText(QStringLiteral("12345"));
    ASSERT_EQ(box->isVisible(), placing == Placing::InView);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
    ASSERT_NE(text, nullptr);
    const QString whole = text->text(0, text->characterCount());

    const char* const queries[] = {"before", "at", "after"};
    const Span expected[] = {row.before, row.at, row.after};
    for (const QAccessible::TextBoundaryType kind : row.kinds)
        for (const int offset : row.offsets)
            for (int q = 0; q < 3; ++q) {
                const std::string what = std::string("the ") + kindName(kind) + " " + queries[q] +
                                         " offset " + std::to_string(offset);
                QString answer;
                Span span(0, 0);
                withinASecond(what, [&] {
                    answer = q == 0   ? text->textBeforeOffset(offset, kind, &span.first, &span.second)
                             : q == 1 ? text->textAtOffset(offset, kind, &span.first, &span.second)
                                      : text->textAfterOffset(offset, kind, &span.first, &span.second);
                });
                EXPECT_EQ(span, expected[q]) << what;
                EXPECT_EQ(answer,
                          expected[q] == None ? QString() : whole.mid(span.first, span.second - span.first))
                    << what;
            }
}

constexpr auto Character = QAccessible::CharBoundary, Word = QAccessible::WordBoundary,
               Sentence = QAccessible::SentenceBoundary, Line = QAccessible::LineBoundary,
               Paragraph = QAccessible::ParagraphBoundary;

// The help text (364 characters) starts with a blank; its sentences start at 166 ("RENGİNİ ...")
// and 329 ("HEPSİ BU KADAR.BAŞARILAR DİLERİM..."), its last words are "BAŞARILAR " at 344 and
// "DİLERİM..." at 354. Its lines depend on its width: HelpTextReadsLineByLineAsShown reads them.
const TextQuery TextQueryCases[] = {
    {"EntryFirstCharacter", Box::Entry, {Character}, {0}, None, {0, 1}, {1, 2}},
    {"EntryLastCharacter", Box::Entry, {Character}, {4}, {3, 4}, {4, 5}, None},
    {"EntryNoCharacterAtTheEnd", Box::Entry, {Character}, {5, -1}, {4, 5}, None, None},
    {"EntryOneWordSentenceLineAndParagraph",
     Box::Entry,
     {Word, Sentence, Line, Paragraph},
     {0, 2, 5, -1},
     None,
     {0, 5},
     None},
    {"EntryPastTheEnd", Box::Entry, {Character, Word, Sentence, Line, Paragraph}, {6}, None, None, None},
    {"EmptyEntry",
     Box::EmptyEntry,
     {Character, Word, Sentence, Line, Paragraph},
     {-1, 0, 1},
     None,
     None,
     None},
    {"HelpTextFirstCharacterIsABlank", Box::HelpText, {Character}, {0}, None, {0, 1}, {1, 2}},
    {"HelpTextNoCharacterAtTheEnd", Box::HelpText, {Character}, {364, -1}, {363, 364}, None, None},
    {"HelpTextBlankBeforeTheFirstWord", Box::HelpText, {Word}, {0}, None, {0, 1}, {1, 3}},
    {"HelpTextFirstWordWithItsBlank", Box::HelpText, {Word}, {1, 2}, {0, 1}, {1, 3}, {3, 10}},
    {"HelpTextLastWordWithItsPoints", Box::HelpText, {Word}, {355, 364, -1}, {344, 354}, {354, 364}, None},
    {"HelpTextFirstSentence", Box::HelpText, {Sentence}, {0, 165}, None, {0, 166}, {166, 329}},
    {"HelpTextLastSentence", Box::HelpText, {Sentence}, {329, 364, -1}, {166, 329}, {329, 364}, None},
    {"HelpTextOneParagraph", Box::HelpText, {Paragraph}, {0, 364, -1}, None, {0, 364}, None},
    {"HelpTextPastTheEnd",
     Box::HelpText,
     {Character, Word, Sentence, Line, Paragraph},
     {365},
     None,
     None,
     None},
};

INSTANTIATE_TEST_SUITE_P(Boxes, TextQueries,
                         testing::Combine(testing::ValuesIn(TextQueryCases),
                                          testing::Values(Placing::InView, Placing::Hidden)),
                         [](const testing::TestParamInfo<std::tuple<TextQuery, Placing>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Placing::InView ? "InView" : "Hidden");
                         });

// The chart is named by the window's title and described row by row: every colour with its digit,
// its multiplier and its tolerance where the chart gives them.
TEST_P(AccessibleTree, CodeTableWindow) {
    press(form.get(), "TABLOCB");
    codetable::Form2* table = codetable::codeTableWindow();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table));
    const std::string chart = "OLE1 | client | RENK KOD TABLOSU. | "
                              "SİYAH: 0, çarpan 1. "
                              "KAHVERENGİ: 1, çarpan 10, tolerans %1. "
                              "KIRMIZI: 2, çarpan 100, tolerans %2. "
                              "TURUNCU: 3, çarpan 1K. "
                              "SARI: 4, çarpan 10K. "
                              "YEŞİL: 5, çarpan 100K, tolerans %0.5. "
                              "MAVİ: 6, çarpan 1M, tolerans %0.25. "
                              "MOR: 7, çarpan 10M, tolerans %0.1. "
                              "GRİ: 8, tolerans %0.05. "
                              "BEYAZ: 9. "
                              "ALTIN: çarpan 0.1, tolerans %5. "
                              "GÜMÜŞ: çarpan 0.01, tolerans %10. | ";
    const std::string banner = "Label1 | text | " + table->Label1->text().toStdString() + " |  | ";
    EXPECT_EQ(shownTree(table), "Form2 | window | RENK KOD TABLOSU. |  | \n" + banner + "\n" + chart + "\n");
}

// The kinds of control `widget` is built from that this layer defines, by their class names.
QStringList kindsOfControl(const QWidget* widget) {
    QStringList kinds;
    for (const QMetaObject* type = widget->metaObject(); type != nullptr; type = type->superClass())
        if (QLatin1String(type->className()).startsWith(QLatin1String("controls::")))
            kinds << QString::fromLatin1(type->className());
    return kinds;
}

// The widgets of `window` built on a kind of control that gives no interface of its own, one a line.
std::string withoutOwnInterface(QWidget* window) {
    QStringList missing;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets)
        if (!kindsOfControl(widget).isEmpty() &&
            dynamic_cast<controls::AccessibleControl*>(widget) == nullptr)
            missing << widget->objectName() + QStringLiteral(" (") +
                           kindsOfControl(widget).join(QLatin1Char(' ')) + QLatin1Char(')');
    return missing.join(QLatin1Char('\n')).toStdString();
}

// Every control in both windows and in the message box gives the interface its own file makes: a
// kind of control added without one would silently read as the toolkit's, named after its frame.
TEST_P(AccessibleTree, EveryControlOfBothWindowsGivesItsOwnInterface) {
    press(form.get(), "TABLOCB");
    codetable::Form2* table = codetable::codeTableWindow();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(withoutOwnInterface(form.get()), "");
    EXPECT_EQ(withoutOwnInterface(table), "");
    press(form.get(), "RENKBULCB");
    std::string inBox = "no box";
    expectModal([&] { clickOn(form.get(), form->FR2->TAMAMCB); },
                [&](QWidget* box) {
                    EXPECT_FALSE(kindsOfControl(box).isEmpty()) << "the box is not this layer's";
                    inBox = withoutOwnInterface(box);
                    box->close();
                });
    EXPECT_EQ(inBox, "");
}

// A menu the windows open (the band counts, copying, printing) is a popup of the toolkit's, not a
// window of this layer: it reads as a popup menu with its items.
TEST(AccessibleMenus, APopupMenuKeepsTheToolkitsInterfaceWithItsItems) {
    QWidget window;
    auto* menu = new QMenu(&window);
    menu->addAction(QStringLiteral("3 bant"));
    menu->addAction(QStringLiteral("Kopyala"));
    menu->popup(QPoint(0, 0));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::PopupMenu);
    ASSERT_EQ(face->childCount(), 2);
    EXPECT_EQ(face->child(1)->text(QAccessible::Name), "Kopyala");
    menu->close();
}

// What the pointer and a screen reader say about every band: its colour's name while it shows a chosen
// or calculated colour, nothing beyond the band while it shows a start colour or the grey.
class BandTooltips : public AccessibleTree {
protected:
    // The tooltip that a hover over the band's middle shows, or "(none)".
    std::string hover(QWidget* band) {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1000));
        const QPoint middle = band->rect().center();
        QHelpEvent help(QEvent::ToolTip, middle, band->mapToGlobal(middle));
        QApplication::sendEvent(band, &help);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : "(none)";
    }

    // Band by band: "name / hover" as a screen reader and the
    // pointer give them.
    template <class Bands> std::string said(const Bands& bands) {
        std::string text;
        for (QWidget* band : bands) {
            if (!band->isVisible())
                continue;
            text += QAccessible::queryAccessibleInterface(band)->text(QAccessible::Name).toStdString() +
                    " / " + hover(band) + "; ";
        }
        return text;
    }

    void choose(const char* band, int swatch) {
        press(form.get(), band);
        clickOn(form.get(), form->FR1->PIC[swatch]);
    }

    void calculate(const char* entry) {
        form->FR2->TXX->setText(QString::fromUtf8(entry));
        clickOn(form.get(), form->FR2->TAMAMCB);
    }
};

TEST_P(BandTooltips, FollowEveryChangeOfColour) {
    mainwindow::ValuePanel* value = form->FR1;
    EXPECT_EQ(said(value->bands()), "1.BAND / (none); 2.BAND / (none); ÇARPAN / (none); "
                                    "TOLERANS / (none); ");
    choose("RENKOD1", 4);  // yellow
    choose("RENKOD2", 16); // violet
    choose("RENKOD3", 33); // red
    choose("RENKOD4", 36); // gold
    EXPECT_EQ(said(value->bands()), "1.BAND: SARI / 1.BAND: SARI; 2.BAND: MOR / 2.BAND: MOR; "
                                    "ÇARPAN: KIRMIZI / ÇARPAN: KIRMIZI; TOLERANS: ALTIN / "
                                    "TOLERANS: ALTIN; ");
    EXPECT_EQ(value->DEGER->text(), "4.7   KOhm");
    press(form.get(), "DEGERBULCB");
    EXPECT_EQ(said(value->bands()), "1.BAND / (none); 2.BAND / (none); ÇARPAN / (none); "
                                    "TOLERANS / (none); ");

    press(form.get(), "RENKBULCB");
    mainwindow::ColourPanel* colour = form->FR2;
    calculate("4750");
    EXPECT_EQ(said(colour->LBD), "1.BAND: SARI / 1.BAND: SARI; 2.BAND: MOR / 2.BAND: MOR; "
                                 "3.BAND: YEŞİL / 3.BAND: YEŞİL; ÇARPAN: KAHVERENGİ / "
                                 "ÇARPAN: KAHVERENGİ; "
                                 "TOLERANS / (none); ");
    calculate("1000000000000");
    EXPECT_EQ(said(colour->LBD), "1.BAND: KAHVERENGİ / 1.BAND: KAHVERENGİ; 2.BAND: SİYAH / "
                                 "2.BAND: SİYAH; "
                                 "ÇARPAN: KOYU GRİ / ÇARPAN: KOYU GRİ; TOLERANS / (none); ");
    press(form.get(), "RENKBULCB");
    EXPECT_EQ(said(colour->LBD), "1.BAND / (none); 2.BAND / (none); ÇARPAN / (none); "
                                 "TOLERANS / (none); ");
}

std::string localeName(const testing::TestParamInfo<const char*>& info) {
    return info.param;
}
INSTANTIATE_TEST_SUITE_P(Locales, AccessibleTree, testing::Values("C", "Turkish"), localeName);
INSTANTIATE_TEST_SUITE_P(Locales, BandTooltips, testing::Values("C", "Turkish"), localeName);

} // namespace

namespace {

// Where the panels stand when an assistive tool tries a control.
enum class Scene {
    Value,                 // the value panel in view, every picker closed
    ValueFirstOpen,        // "1.BAND" open
    ValueFirstAndTolerans, // "1.BAND" over "TOLERANS"
    ValueFirstAndSecond,   // "1.BAND" over "2.BAND"
    ColourWithPickerOpen,  // "1.BAND" opened, then the colour panel brought into view
    Help,                  // the help panel in view
    ValueAfterHelp,        // the help panel seen (its text laid out to scroll), then the value panel
    MessageBoxOpen,        // the colour panel's "RAKAM GiRiNiZ" box open over the main window
};

struct Attempt {
    const char* name;
    Scene scene;
    const char* control;
    bool acts; // a press clicks it, or text from outside reaches it
};

void PrintTo(const Attempt& attempt, std::ostream* out) {
    *out << attempt.name;
}

class AssistiveInput : public testing::TestWithParam<Attempt> {
protected:
    void SetUp() override { form = showMainWindow(); }
    void TearDown() override { flushDeletes(); }

    // Sets the panels up as `setup` says and runs `attempt` there; with the message box open, the
    // attempt runs while the box waits for its OK.
    void in(Scene setup, const std::function<void()>& attempt) {
        if (setup == Scene::ValueFirstOpen || setup == Scene::ValueFirstAndTolerans ||
            setup == Scene::ValueFirstAndSecond || setup == Scene::ColourWithPickerOpen)
            press(form.get(), "RENKOD1");
        if (setup == Scene::ValueFirstAndTolerans)
            press(form.get(), "RENKOD4");
        if (setup == Scene::ValueFirstAndSecond)
            press(form.get(), "RENKOD2");
        if (setup == Scene::ColourWithPickerOpen || setup == Scene::MessageBoxOpen)
            press(form.get(), "RENKBULCB");
        if (setup == Scene::Help || setup == Scene::ValueAfterHelp)
            press(form.get(), "HELPCB");
        if (setup == Scene::ValueAfterHelp)
            press(form.get(), "DEGERBULCB");
        // A number, so that a press of "İŞLEMİ YAP" that acts calculates instead of asking.
        form->FR2->TXX->setText(setup == Scene::MessageBoxOpen ? QStringLiteral("abc")
                                                               : QStringLiteral("4700"));
        if (setup != Scene::MessageBoxOpen) {
            attempt();
            return;
        }
        const int boxes = expectModal([&] { clickOn(form.get(), form->FR2->TAMAMCB); },
                                      [&](QWidget* box) {
                                          attempt();
                                          box->close();
                                      });
        EXPECT_EQ(boxes, 1);
    }

    std::unique_ptr<Form1> form;
};

// The help text's scroll bar, which has no name of its own.
const QString HelpScrollBar = QStringLiteral("HELPTX's scroll bar");

bool takesText(QWidget* box) {
    return qobject_cast<QLineEdit*>(box) != nullptr || qobject_cast<QPlainTextEdit*>(box) != nullptr;
}

// Presses the control as a screen reader or a test robot does; whether it was clicked shows in its
// clicked signal (a push button's animated click holds the button down until the click lands).
void expectPress(QWidget* control, bool acts) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->actionInterface(), nullptr);
    const QStringList offered = face->actionInterface()->actionNames();
    EXPECT_EQ(offered.contains(QAccessibleActionInterface::pressAction()), acts)
        << offered.join(',').toStdString();
    if (!acts) {
        EXPECT_TRUE(offered.isEmpty()) << "nothing is offered where nothing can act";
    }
    QSignalSpy clicks(control, SIGNAL(clicked()));
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    const auto* button = qobject_cast<QPushButton*>(control);
    EXPECT_TRUE(QTest::qWaitFor([&] { return button == nullptr || !button->isDown(); }));
    EXPECT_EQ(clicks.count(), acts ? 1 : 0);
}

// Moves the scroll bar to its end through its value, as a screen reader or a test robot does (the
// bus's Increase and Decrease set the value too); where it is refused no action is offered either.
void expectScroll(QScrollBar* bar, bool acts) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->valueInterface(), nullptr);
    ASSERT_GT(bar->maximum(), 0) << "the text is taller than its box";
    bar->setValue(0);
    face->valueInterface()->setCurrentValue(bar->maximum());
    EXPECT_EQ(bar->value(), acts ? bar->maximum() : 0);
    EXPECT_EQ(face->valueInterface()->currentValue().toInt(), bar->value());
    if (!acts) {
        ASSERT_NE(face->actionInterface(), nullptr);
        EXPECT_TRUE(face->actionInterface()->actionNames().isEmpty());
    }
}

// Sets the box's text through every way the accessibility interfaces offer.
void expectText(QWidget* box, bool acts) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(face, nullptr);
    QAccessibleEditableTextInterface* editable = face->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    ASSERT_NE(face->textInterface(), nullptr);
    const QString before = face->text(QAccessible::Value);
    const int length = face->textInterface()->characterCount();

    face->setText(QAccessible::Value, QStringLiteral("400"));
    EXPECT_EQ(face->text(QAccessible::Value), acts ? QStringLiteral("400") : before) << "setText";
    editable->replaceText(0, face->textInterface()->characterCount(), QStringLiteral("12345678901234567890"));
    EXPECT_EQ(face->text(QAccessible::Value), acts ? QStringLiteral("1234567890123") : before)
        << "replaceText, cut at the box's 13 characters";
    editable->deleteText(0, 3);
    editable->insertText(0, QStringLiteral("9"));
    EXPECT_EQ(face->text(QAccessible::Value), acts ? QStringLiteral("94567890123") : before)
        << "deleteText and insertText";
    EXPECT_EQ(face->textInterface()->characterCount(), acts ? 11 : length);
}

TEST_P(AssistiveInput, ActsOnlyWhereAClickOrTheKeyboardCould) {
    const Attempt& row = GetParam();
    const QString name = QString::fromUtf8(row.control);
    QWidget* target =
        name == HelpScrollBar ? form->HELPFR->HELPTX->verticalScrollBar() : control(form.get(), name);
    in(row.scene, [&] {
        if (auto* bar = qobject_cast<QScrollBar*>(target))
            expectScroll(bar, row.acts);
        else if (takesText(target))
            expectText(target, row.acts);
        else
            expectPress(target, row.acts);
    });
}

constexpr bool Acts = true, Refused = false;
INSTANTIATE_TEST_SUITE_P(
    Controls, AssistiveInput,
    testing::Values(Attempt{"BandTarget", Scene::Value, "RENKOD1", Acts},
                    Attempt{"SwatchOfAClosedPicker", Scene::Value, "PIC(4)", Refused},
                    Attempt{"ToolbarButton", Scene::Value, "DEGERBULCB", Acts},
                    Attempt{"HiddenBandText", Scene::Value, "TX1", Refused},
                    Attempt{"SwatchOfTheOpenPicker", Scene::ValueFirstOpen, "PIC(4)", Acts},
                    Attempt{"HiddenSilverOfFirstBand", Scene::ValueFirstOpen, "PIC(10)", Refused},
                    Attempt{"HiddenMultiplierText", Scene::ValueFirstOpen, "TX3", Refused},
                    Attempt{"SwatchOfTheTopmostPicker", Scene::ValueFirstAndTolerans, "PIC(1)", Acts},
                    Attempt{"CoveredToleranceSwatch", Scene::ValueFirstAndTolerans, "PIC(46)", Refused},
                    Attempt{"HiddenBlackOfTolerance", Scene::ValueFirstAndTolerans, "PIC(47)", Refused},
                    Attempt{"SwatchWithoutALabel", Scene::ValueFirstAndTolerans, "PIC(38)", Refused},
                    Attempt{"BandTargetBesidePickers", Scene::ValueFirstAndTolerans, "RENKOD4", Acts},
                    Attempt{"CoveredSecondBandSwatch", Scene::ValueFirstAndSecond, "PIC(20)", Refused},
                    Attempt{"SwatchOutOfView", Scene::ColourWithPickerOpen, "PIC(4)", Refused},
                    Attempt{"BandTargetOutOfView", Scene::ColourWithPickerOpen, "RENKOD1", Refused},
                    Attempt{"CalculateButton", Scene::ColourWithPickerOpen, "TAMAMCB", Acts},
                    Attempt{"EntryInView", Scene::ColourWithPickerOpen, "TXX", Acts},
                    Attempt{"HelpTextReadOnly", Scene::Help, "HELPTX", Refused},
                    Attempt{"HelpScrollBarInView", Scene::Help, "HELPTX's scroll bar", Acts},
                    Attempt{"HelpScrollBarOutOfView", Scene::ValueAfterHelp, "HELPTX's scroll bar", Refused},
                    Attempt{"EntryOutOfView", Scene::Help, "TXX", Refused},
                    Attempt{"CalculateButtonOutOfView", Scene::Help, "TAMAMCB", Refused},
                    Attempt{"CalculateButtonBehindTheBox", Scene::MessageBoxOpen, "TAMAMCB", Refused},
                    Attempt{"EntryBehindTheBox", Scene::MessageBoxOpen, "TXX", Refused},
                    Attempt{"ToolbarButtonBehindTheBox", Scene::MessageBoxOpen, "DEGERBULCB", Refused},
                    Attempt{"ExitBehindTheBox", Scene::MessageBoxOpen, "CIKISCB", Refused}),
    [](const testing::TestParamInfo<Attempt>& info) { return std::string(info.param.name); });

int shownMessageBoxes() {
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        shown += qobject_cast<QMessageBox*>(window) != nullptr && window->isVisible();
    return shown;
}

// While "RAKAM GiRiNiZ" is open, presses of "İŞLEMİ YAP" through the accessibility interfaces, far
// more than once opened nested boxes until the stack ran out, do nothing; and a click that reaches
// the procedure all the same opens no second box over the first.
TEST_P(AccessibleTree, ThousandsOfPressesBehindTheMessageBoxLeaveOneBox) {
    press(form.get(), "RENKBULCB");
    mainwindow::ColourPanel* panel = form->FR2;
    panel->TXX->setText(QStringLiteral("abc"));
    int nestedBoxes = 0;
    const int boxes =
        expectModal([&] { clickOn(form.get(), panel->TAMAMCB); },
                    [&](QWidget* box) {
                        // A box opened over this one is counted and closed at once, so that the test fails
                        // instead of waiting on it; the guard hands no box to a handler while this runs.
                        QTimer closer;
                        QObject::connect(&closer, &QTimer::timeout, [&] {
                            QWidget* modal = QApplication::activeModalWidget();
                            if (modal != nullptr && modal != box) {
                                ++nestedBoxes;
                                modal->close();
                            }
                        });
                        closer.start(10);
                        QAccessibleActionInterface* actions =
                            QAccessible::queryAccessibleInterface(panel->TAMAMCB)->actionInterface();
                        QSignalSpy clicks(panel->TAMAMCB, SIGNAL(clicked()));
                        for (int i = 0; i < 10000 && nestedBoxes == 0; ++i) {
                            actions->doAction(QAccessibleActionInterface::pressAction());
                            if (i % 100 == 0)
                                QCoreApplication::processEvents();
                        }
                        EXPECT_FALSE(panel->TAMAMCB->isDown()) << "an animated click is on its way";
                        EXPECT_EQ(clicks.count(), 0);
                        for (int i = 0; i < 10000 && nestedBoxes == 0; ++i)
                            panel->TAMAMCB_Click();
                        EXPECT_EQ(nestedBoxes, 0);
                        EXPECT_EQ(shownMessageBoxes(), 1);
                        box->close();
                    });
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(shownMessageBoxes(), 0);
    // Once the box is closed the button acts again, and the entry is still answered.
    panel->TXX->setText(QStringLiteral("4700"));
    QAccessible::queryAccessibleInterface(panel->TAMAMCB)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return panel->DEGERLB->text() == QStringLiteral("4.7   KOhm"); }, 1000));
}

} // namespace
