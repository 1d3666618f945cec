// The help panel: the help text as the load procedure leaves it, a text box that can be read, scrolled
// and selected but not changed, the two resistor pictures shown whole, and a panel that keeps its place
// while out of view.

#include "guitest.h"

#include "controls/multilinetext.h"
#include "controls/olecolor.h"
#include "controls/twips.h"
#include "mainwindow/form1.h"
#include "mainwindow/helppanel.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using mainwindow::Form1;
using namespace guitest;

namespace {

// Written out whole, not joined from pieces, so that a piece with a blank too many or too few shows.
const QString HelpText = QStringLiteral(
    " 4 BANDLI BİR DİRENÇTE 3'NCÜ BANDIN, 5 BANDLI BİR DİRENÇTE 4'NCÜ BANDINRENGİ, ÇARPAN KATSAYISINI "
    "VERİR.SON BANDIN RENGİ DİRENÇTE OLABİLECEK TOLERANS YÜZDESİNİ VERİR. RENGİNİ BELİRLEYECEĞİNİZ "
    "BANDIN ÜZERİNİ TIKLAYINIZ VE RENK SEÇİNİZ EĞER DİRENCİN RENGİNİ BULMAK İSTİYORSANIZ, TEXT KUTUSUNA  "
    "DİRENCİN DEĞERİNİ OHM OLARAK YAZINIZ .HEPSİ BU KADAR.BAŞARILAR DİLERİM...");

bool near(QColor seen, QColor wanted, int tolerance) {
    return std::abs(seen.red() - wanted.red()) <= tolerance &&
           std::abs(seen.green() - wanted.green()) <= tolerance &&
           std::abs(seen.blue() - wanted.blue()) <= tolerance;
}

std::string describe(QColor c) {
    return c.name().toStdString();
}

class HelpPanel : public testing::Test {
protected:
    void SetUp() override { form = showMainWindow(); }

    controls::MultiLineText* text() { return form->HELPFR->HELPTX; }

    // The help panel in view, the window active and the help text box holding the focus, so that keys
    // sent to the window reach the box the way a user's keys do.
    void focusHelpText() {
        press(form.get(), "HELPCB");
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        text()->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), text());
    }

    std::unique_ptr<Form1> form;
};

TEST_F(HelpPanel, LoadLeavesTheWholeHelpTextOnOneLineAndYardimDoesNotAddToIt) {
    EXPECT_EQ(text()->toPlainText(), HelpText);
    press(form.get(), "HELPCB");
    press(form.get(), "HELPCB");
    ASSERT_TRUE(form->HELPFR->isVisible());
    EXPECT_EQ(text()->toPlainText(), HelpText);
    EXPECT_EQ(text()->document()->blockCount(), 1); // no line break: the box's width does the wrapping
}

TEST_F(HelpPanel, TheHelpTextIsReadInTheWindowFontInYellowOnTheWindowFrameColour) {
    press(form.get(), "HELPCB");
    const QFontInfo face(text()->font());
    EXPECT_EQ(face.family(), "Liberation Sans");
    EXPECT_EQ(text()->font(), form->font());
    const QFontMetrics metrics(text()->font());
    for (QChar capital : QStringLiteral("ÇĞİŞÜ"))
        EXPECT_TRUE(metrics.inFont(capital)) << QString(capital).toStdString();

    const QImage image = text()->viewport()->grab().toImage();
    // The document margin at the top-left corner holds no text, only the box's back.
    const QColor windowFrame = controls::resolveColour(controls::WindowFrame, text()->palette());
    EXPECT_TRUE(near(image.pixelColor(1, 1), windowFrame, 0)) << describe(image.pixelColor(1, 1));
    bool yellowInk = false;
    for (int y = 0; y < image.height() && !yellowInk; ++y)
        for (int x = 0; x < image.width() && !yellowInk; ++x)
            yellowInk = near(image.pixelColor(x, y), QColor(255, 255, 0), 30);
    EXPECT_TRUE(yellowInk);
}

TEST_F(HelpPanel, KeysSelectTheTextButNeitherTypingNorPastingNorCuttingChangesIt) {
    ASSERT_NO_FATAL_FAILURE(focusHelpText());
    QApplication::clipboard()->setText(QStringLiteral("XYZ"));
    ASSERT_EQ(QApplication::clipboard()->text(), "XYZ"); // a paste would have something to put in

    struct Row {
        const char* name;
        std::vector<QKeyCombination> keys;
    };
    const Row rows[] = {
        {"typed letters and a blank", {Qt::Key_A, Qt::Key_B, Qt::Key_Space}},
        {"Enter", {Qt::Key_Return}},
        {"Backspace and Delete", {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Home, Qt::Key_Delete}},
        {"Delete over a selection", {Qt::CTRL | Qt::Key_A, Qt::Key_Delete}},
        {"letter over a selection", {Qt::CTRL | Qt::Key_A, Qt::Key_Q}},
        {"paste", {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert}},
        {"cut", {Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete}},
        {"undo of the load's steps", {Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Z}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (QKeyCombination key : row.keys)
            QTest::keyClick(form->windowHandle(), key.key(), key.keyboardModifiers());
        EXPECT_EQ(text()->toPlainText(), HelpText);
        EXPECT_EQ(QApplication::clipboard()->text(), "XYZ"); // nothing was cut out of the box either
    }

    QTest::keyClick(form->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(text()->textCursor().selectedText(), HelpText);
}

// The 107 by 33 pixel rectangle of each picture, sampled near its four edges: the lead runs to both
// ends at mid-height, the white ground fills the corners, and just outside lies the panel's button
// face, so the picture is neither cropped, nor shrunk inside its rectangle, nor spilt over it.
TEST_F(HelpPanel, EachPictureIsShownWholeSqueezedIntoItsRectangle) {
    press(form.get(), "HELPCB");
    const QImage shot = form->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    auto at = [&](QPoint p) { return shot.pixelColor((QPointF(p) * ratio).toPoint()); };
    const QColor buttonFace = controls::resolveColour(controls::ButtonFace, form->HELPFR->palette());
    const QColor lead(192, 192, 192);
    const QColor white(255, 255, 255);
    const QColor khaki(149, 148, 106);

    struct Row {
        const char* name;
        int top;
        QColor fourthBand; // the picture's fourth band: grey on the five-band resistor, body on the other
    };
    const Row rows[] = {{"Image1(0)", 600, khaki}, {"Image1(1)", 1470, QColor(128, 128, 128)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QPoint corner = twipsIn(form.get(), form->HELPFR, 3300, row.top);
        const QSize size(controls::twips(1605), controls::twips(495));
        const int right = size.width() - 1, bottom = size.height() - 1, middle = bottom / 2;
        const struct {
            QPoint where;
            QColor wanted;
            int tolerance;
        } samples[] = {
            {{1, middle}, lead, 24},
            {{right - 1, middle}, lead, 24},
            {{1, 1}, white, 4},
            {{right - 1, 1}, white, 4},
            {{1, bottom - 1}, white, 4},
            {{right - 1, bottom - 1}, white, 4},
            {{-1, middle}, buttonFace, 0},
            {{right + 1, middle}, buttonFace, 0},
            {{54, -1}, buttonFace, 0},
            {{54, bottom + 1}, buttonFace, 0},
            {{51, middle}, row.fourthBand, 6},
        };
        for (const auto& sample : samples) {
            const QColor seen = at(corner + sample.where);
            EXPECT_TRUE(near(seen, sample.wanted, sample.tolerance))
                << "at " << sample.where.x() << ',' << sample.where.y() << ": " << describe(seen)
                << ", wanted " << describe(sample.wanted);
        }
    }
}

TEST_F(HelpPanel, ScrollPositionAndSelectionOutlastAVisitToTheOtherPanels) {
    press(form.get(), "HELPCB");
    QScrollBar* bar = text()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0); // the wrapped text is taller than the box
    bar->setValue(bar->maximum());
    QTextCursor cursor = text()->textCursor();
    cursor.setPosition(40);
    cursor.setPosition(70, QTextCursor::KeepAnchor);
    text()->setTextCursor(cursor);
    const QString selected = text()->textCursor().selectedText();
    bar->setValue(bar->maximum()); // placing the cursor may have scrolled back to it

    press(form.get(), "DEGERBULCB");
    press(form.get(), "RENKBULCB");
    ASSERT_FALSE(form->HELPFR->isVisible());
    press(form.get(), "HELPCB");

    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(text()->textCursor().selectedText(), selected);
    EXPECT_EQ(text()->toPlainText(), HelpText);
}

} // namespace
