// The value panel's other band counts: the menu that sets the count, the band targets and pickers of
// 3, 5 and 6 bands and their results, clicked through the window; and the companion, run as a user
// runs it, printing the same for the same colours.

#include "guitest.h"
#include "valuepaneltest.h"

#include "controls/frame.h"
#include "controls/label.h"
#include "controls/olecolor.h"
#include "controls/picturebutton.h"
#include "controls/shape.h"
#include "controls/swatch.h"
#include "controls/textbox.h"
#include "core/bandcounts.h"
#include "mainwindow/form1.h"
#include "mainwindow/valuemodel.h"
#include "mainwindow/valuepanel.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using core::BandColour;
using namespace guitest;

namespace {

class BandCountsTest : public ValuePanelTest {
protected:
    // The menu a right click at `point` of the window opens, or none.
    QMenu* rightClickAt(QPoint point) {
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, point);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    QPoint onBody() const { return twipsIn(form.get(), panel, 3240, 870); } // right of the body's bands

    // Chooses "N bant" as a user does: a right click on the body, then the item.
    void chooseCount(int n) {
        QMenu* menu = rightClickAt(onBody());
        ASSERT_NE(menu, nullptr);
        for (QAction* item : menu->actions())
            if (item->text() == QStringLiteral("&%1 bant").arg(n))
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        ASSERT_EQ(model->count(), n);
    }

    // The band targets and pickers of the count in view, none where there is none (yet).
    controls::Label* bandOf(int band) const {
        return panel->findChild<controls::Label*>(QStringLiteral("BANT(%1)").arg(band));
    }
    std::vector<controls::Label*> bands() const {
        std::vector<controls::Label*> all;
        while (controls::Label* band = bandOf(int(all.size())))
            all.push_back(band);
        return all;
    }
    controls::Frame* pickerOf(int band) const {
        return panel->findChild<controls::Frame*>(QStringLiteral("BANTFR(%1)").arg(band));
    }
    controls::Swatch* swatchOf(int band, BandColour colour) const {
        return panel->findChild<controls::Swatch*>(
            QStringLiteral("BANTPIC(%1,%2)").arg(band).arg(core::BandColourColumn(colour)));
    }
    void pick(int band, BandColour colour) {
        clickOn(form.get(), bandOf(band));
        ASSERT_TRUE(pickerOf(band)->isVisible());
        clickOn(form.get(), swatchOf(band, colour));
    }
    static QString plain(const QString& menuText) { return QString(menuText).remove('&'); }

    static QString said(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    }
};

TEST_F(BandCountsTest, MenuOpensOnARightClickAnywhereButOnASwatchAndByTheKeyboard) {
    const QPoint places[] = {onBody(), centreIn(form.get(), panel->RENKOD1),
                             centreIn(form.get(), panel->Label2), twipsIn(form.get(), panel, 4700, 2300)};
    for (const QPoint& place : places) {
        QMenu* menu = rightClickAt(place);
        ASSERT_NE(menu, nullptr) << place.x() << "," << place.y();
        // The counts, a separator ("|"), the copy of the result (copyresult.h) and, after another, the
        // list of parts read (listentry.h).
        QStringList items;
        for (QAction* item : menu->actions()) {
            items << (item->isSeparator() ? "|" : plain(item->text()) + (item->isChecked() ? "*" : ""));
            EXPECT_TRUE(item->isSeparator() || item->text().contains('&')) << "an access key on every item";
        }
        EXPECT_EQ(items.join(' '), "3 bant 4 bant* 5 bant 6 bant | Kopyala | Listeye ekle Listeyi göster");
        // A screen reader meets a popup menu of checkable items, the current one checked.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
        ASSERT_EQ(face->role(), QAccessible::PopupMenu);
        QStringList spoken;
        for (int i = 0; i < face->childCount(); ++i)
            spoken << (face->child(i)->role() == QAccessible::Separator
                           ? "|"
                           : plain(face->child(i)->text(QAccessible::Name)) +
                                 (face->child(i)->state().checked ? "*" : ""));
        EXPECT_EQ(spoken.join(' '), "3 bant 4 bant* 5 bant 6 bant | Kopyala | Listeye ekle Listeyi göster");
        menu->close();
    }
    clickOn(form.get(), panel->RENKOD1);
    EXPECT_EQ(rightClickAt(centreIn(form.get(), panel->PIC[4])), nullptr) << "a swatch opens no menu";

    for (const QKeySequence& keys : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        form->TABLOCB->setFocus();
        QTest::keySequence(form->TABLOCB, keys);
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << keys.toString().toStdString();
        EXPECT_EQ(plain(menu->activeAction()->text()), "4 bant"); // the keys then move from the current count
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_EQ(model->count(), 5);
        chooseCount(4);
    }
    press(form.get(), "RENKBULCB");
    QTest::keySequence(form->TABLOCB, QKeySequence(Qt::SHIFT | Qt::Key_F10));
    // The colour panel's own menu opens there (copyresult.h), not this one.
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget()->objectName(), "RENKMENU")
        << "only while the value panel is in view";
}

// A count resets the panel as "DEĞERiNi BUL" does, with that many band targets, named by their
// pickers' captions; "DEĞERiNi BUL" keeps the count; four bands bring the four-band view back.
TEST_F(BandCountsTest, ACountResetsThePanelWithThatManyBandsAndDegeriniBulKeepsIt) {
    press(form.get(), "DEGERBULCB");
    const std::pair<int, int> fourBands[] = {{1, 4}, {2, 16}, {3, 33}, {4, 36}}; // 4.7 KOhm
    for (const auto& [band, swatch] : fourBands) {
        clickOn(form.get(), panel->bands()[std::size_t(band - 1)]);
        clickOn(form.get(), panel->PIC[std::size_t(swatch)]);
    }
    ASSERT_EQ(panel->DEGER->text(), "4.7   KOhm");
    clickOn(form.get(), panel->RENKOD2); // an open four-band picker closes with the switch

    const std::vector<std::pair<int, QString>> rows = {
        {5, "1.BAND 2.BAND 3.BAND ÇARPAN TOLERANS"},
        {3, "1.BAND 2.BAND ÇARPAN"},
        {6, "1.BAND 2.BAND 3.BAND ÇARPAN TOLERANS SICAKLIK KATSAYISI"},
    };
    for (const auto& [count, captions] : rows) {
        SCOPED_TRACE(count);
        chooseCount(count);
        QStringList names, pickerCaptions;
        for (controls::Label* band : bands()) {
            EXPECT_TRUE(band->isVisible());
            EXPECT_EQ(band->backColour(), core::ResetGrey);
            names << said(band);
        }
        for (controls::Label* band : bands()) {
            clickOn(form.get(), band);
            for (int k = 0; k < count; ++k)
                if (pickerOf(k) != nullptr && pickerOf(k)->isVisible())
                    pickerCaptions << pickerOf(k)->caption();
        }
        EXPECT_EQ(names.join(' '), captions);
        EXPECT_EQ(pickerCaptions.join(' '), captions);
        for (int k = 0; k < 4; ++k) {
            EXPECT_FALSE(panel->bands()[std::size_t(k)]->isVisible());
            EXPECT_FALSE(panel->RENKFR1[std::size_t(k)]->isVisible());
        }
        EXPECT_EQ(panel->DEGER->text(), "");
        EXPECT_EQ(panel->TOLDEGER->text(), "");

        // "DEĞERiNi BUL" keeps the count and clears the bands chosen, as it does with four.
        pick(0, BandColour::Yellow);
        press(form.get(), "DEGERBULCB");
        EXPECT_EQ(model->count(), count);
        EXPECT_EQ(int(bands().size()), count);
        EXPECT_EQ(bandOf(0)->backColour(), core::ResetGrey);
        EXPECT_EQ(said(bandOf(0)), "1.BAND");
    }
    chooseCount(4);
    EXPECT_TRUE(bands().empty());
    EXPECT_EQ(panel->findChildren<controls::Label*>(QRegularExpression("^BANT")).size(), 0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(panel->bands()[std::size_t(k)]->isVisible());
        EXPECT_EQ(panel->bands()[std::size_t(k)]->backColour(), core::ResetGrey);
        EXPECT_EQ(panel->bandTexts()[std::size_t(k)]->text(), "");
    }
}

// The first band on the left end cap, the last on the right one, the rest spaced on the body, left to
// right; each picker opens where the four-band ones do, one at a time.
TEST_F(BandCountsTest, BandsStandOnTheCapsAndTheBodyAndOnePickerOpensAtATime) {
    for (const int count : {3, 5, 6}) {
        SCOPED_TRACE(count);
        chooseCount(count);
        const std::vector<controls::Label*> bands = this->bands();
        EXPECT_TRUE(panel->Shape2->geometry().contains(bands.front()->geometry()));
        EXPECT_TRUE(panel->Shape3->geometry().contains(bands.back()->geometry()));
        for (std::size_t k = 1; k + 1 < bands.size(); ++k) {
            EXPECT_TRUE(panel->Shape1->geometry().contains(bands[k]->geometry())) << k;
            EXPECT_GT(bands[k]->geometry().left(), bands[k - 1]->geometry().right() + 5) << k;
        }
        // Over the body: a click there reaches the band.
        EXPECT_EQ(form->childAt(centreIn(form.get(), bands[1])), bands[1]);
        for (std::size_t k = 0; k < bands.size(); ++k) {
            clickOn(form.get(), bands[k]);
            for (std::size_t j = 0; j < bands.size(); ++j)
                EXPECT_EQ(pickerOf(int(j)) != nullptr && pickerOf(int(j))->isVisible(), j == k)
                    << k << " " << j;
            EXPECT_EQ(pickerOf(int(k))->geometry().topLeft(), panel->RENKFR1[0]->geometry().topLeft());
        }
    }
}

struct Reading {
    std::vector<BandColour> colours;
    const char* deger;
    const char* toldeger;
    const char* temperature; // the six-band line
    const char* otherEnd;
};

// Readings through the window: each swatch sets its own band only, the results show once every band
// is chosen, and they are what the companion prints for the same colours.
TEST_F(BandCountsTest, ReadingsThroughTheWindowAreTheCompanions) {
    using enum BandColour;
    const Reading rows[] = {
        {{Yellow, Violet, Pink}, "0.047   Ohm", "+/- %20", "", ""},
        {{Brown, Black, Red}, "1000   Ohm", "+/- %20", "", ""},
        {{Brown, Black, Black, Red, Brown},
         "10   KOhm",
         "+/- %1",
         "",
         "Ters okuma: 120 Ohm +/- %1 (iki okuma da standart)"},
        {{Red, Red, Black, Black, Yellow},
         "220   Ohm",
         "+/- %0.02",
         "",
         "Ters okuma: 40 KOhm +/- %2 (standart değil; standart olan: 220 Ohm)"},
        {{Violet, Brown, Green, Brown, Orange, Grey},
         "7.15   KOhm",
         "+/- %0.05",
         "SICAKLIK KATSAYISI: 1 ppm/K",
         "Ters okuma: 83.1 MOhm +/- %1 (standart değil; standart olan: 7.15 KOhm)"},
        {{Blue, Grey, Black, Gold, Silver, Black},
         "68   Ohm",
         "+/- %10",
         "SICAKLIK KATSAYISI: 250 ppm/K",
         ""},
    };
    for (const Reading& row : rows) {
        const int count = int(row.colours.size());
        SCOPED_TRACE(count);
        chooseCount(count);
        for (int k = 0; k < count; ++k) {
            EXPECT_EQ(panel->DEGER->text(), "") << "band " << k << " not chosen yet";
            pick(k, row.colours[std::size_t(k)]);
            EXPECT_EQ(bandOf(k)->backColour(), core::BandSwatchColour(row.colours[std::size_t(k)], count));
            for (int j = k + 1; j < count; ++j)
                EXPECT_EQ(bandOf(j)->backColour(), core::ResetGrey) << j;
        }
        EXPECT_EQ(panel->DEGER->text(), row.deger);
        EXPECT_EQ(panel->TOLDEGER->text(), row.toldeger);
        auto* temperatureLine = panel->findChild<controls::Label*>(QStringLiteral("SICAKLIKLB"));
        EXPECT_EQ(temperatureLine != nullptr, count == 6);
        EXPECT_EQ(temperatureLine ? temperatureLine->text() : QString(), QString::fromUtf8(row.temperature));
        EXPECT_EQ(panel->findChild<controls::Label*>(QStringLiteral("TERSLB"))->text(),
                  QString::fromUtf8(row.otherEnd));
        EXPECT_TRUE(panel->DEGER->toolTip().startsWith(QString::fromUtf8("Aralık: ")))
            << panel->DEGER->toolTip().toStdString();

        // The companion on the same colours: its first line is the same value and tolerance.
        QStringList names;
        for (const BandColour c : row.colours)
            names << QString::fromUtf8(core::BandColourName(c));
        QProcess companion;
        companion.start(QStringLiteral(DIRENC_KOD), QStringList{QStringLiteral("deger")} + names);
        ASSERT_TRUE(companion.waitForFinished(10000));
        ASSERT_EQ(companion.exitCode(), 0) << companion.readAllStandardError().toStdString();
        const QString first = QString::fromUtf8(companion.readAllStandardOutput()).section('\n', 0, 0);
        const QString tolerance = first.section(' ', -2); // "+/- %1"
        EXPECT_EQ(tolerance, row.toldeger) << first.toStdString();
        const QString value = first.section(QStringLiteral(" +/- "), 0, 0); // "10 KOhm"
        EXPECT_EQ(core::ReadValueText(value.toStdString()).value, core::ReadValueText(row.deger).value)
            << first.toStdString();
    }
}

// A chosen band says its colour with its caption; a swatch says what it gives; pink is "PEMBE".
TEST_F(BandCountsTest, BandsAndSwatchesAreNamedAsTheFourBandOnesAre) {
    chooseCount(5);
    pick(2, BandColour::Yellow);
    EXPECT_EQ(said(bandOf(2)), "3.BAND: SARI");
    EXPECT_EQ(bandOf(2)->toolTip(), "3.BAND: SARI");
    clickOn(form.get(), bandOf(3));
    controls::Swatch* pink = swatchOf(3, BandColour::Pink);
    ASSERT_NE(pink, nullptr);
    EXPECT_EQ(said(pink), "PEMBE");
    EXPECT_TRUE(pink->toolTip().startsWith("PEMBE\nSağ tık: aday")) << pink->toolTip().toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(pink)->text(QAccessible::Description),
              QString::fromUtf8("ÇARPAN için renk, değeri -3"));
    clickOn(form.get(), bandOf(4));
    EXPECT_EQ(swatchOf(4, BandColour::Black), nullptr) << "black is no tolerance";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(swatchOf(4, BandColour::Orange))
                  ->text(QAccessible::Description),
              QString::fromUtf8("TOLERANS için renk, değeri 0.05"));

    // The drawn resistor tells how to change the count where the pointer rests on it.
    QHelpEvent help(QEvent::ToolTip, panel->mapFrom(form.get(), onBody()), form->mapToGlobal(onBody()));
    QApplication::sendEvent(panel, &help);
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Shift+F10"))) << QToolTip::text().toStdString();
    QToolTip::hideText();
}

} // namespace

namespace {

// A dark desktop gives menus and tooltips a dark palette of their own; the panels' menus and the
// tooltips keep the windows' light one, as the windows do.
TEST_F(BandCountsTest, MenusAndTooltipsKeepTheWindowsLightPaletteOnADarkDesktop) {
    QPalette dark;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::ToolTipBase})
        dark.setColor(role, QColor(30, 30, 30));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ToolTipText})
        dark.setColor(role, QColor(230, 230, 230));
    const QPalette before = QApplication::palette();
    QApplication::setPalette(dark, "QMenu");
    QApplication::setPalette(dark);
    const QPalette light = controls::lightPalette();
    QMenu* menu = rightClickAt(onBody());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->palette().color(QPalette::Window), light.color(QPalette::Window));
    EXPECT_EQ(menu->palette().color(QPalette::WindowText), light.color(QPalette::WindowText));
    menu->close();
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), light.color(QPalette::ToolTipBase));
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText), light.color(QPalette::ToolTipText));
    QApplication::setPalette(QPalette(), "QMenu");
    QApplication::setPalette(before);
}

// The pickers of the other counts stand as the four-band ones do: as high, their swatches as wide and
// as high, 24 pixels apart; their silver is a colour of its own beside the grey, and the lines under
// them stand a line's leading and more apart.
TEST_F(BandCountsTest, PickersAreDrawnAsTheFourBandOnesAndTheLinesStandApart) {
    chooseCount(6);
    clickOn(form.get(), bandOf(4)); // "TOLERANS": grey and silver
    controls::Frame* tolerance = pickerOf(4);
    ASSERT_NE(tolerance, nullptr);
    EXPECT_EQ(tolerance->height(), panel->RENKFR1[3]->height());
    EXPECT_EQ(tolerance->y(), panel->RENKFR1[3]->y());
    const QRect grey = swatchOf(4, BandColour::Grey)->geometry(),
                silver = swatchOf(4, BandColour::Silver)->geometry(),
                gold = swatchOf(4, BandColour::Gold)->geometry(),
                violet = swatchOf(4, BandColour::Violet)->geometry();
    EXPECT_EQ(grey.size(), panel->PIC[std::size_t(core::SwatchIndex(3, 8))]->size())
        << "a digit colour's size";
    EXPECT_EQ(silver.size(), QSize(21, 21));
    EXPECT_EQ(gold.size(), QSize(21, 21));
    EXPECT_EQ(grey.left() - violet.left(), 24);
    EXPECT_EQ(gold.left() - silver.left(), 24);
    EXPECT_EQ(grey.top(), panel->PIC[std::size_t(core::SwatchIndex(3, 8))]->y());
    const QImage shot = form->grab().toImage();
    auto at = [&](const QRect& r) {
        return shot.pixelColor(tolerance->mapTo(form.get(), r.center()) * shot.devicePixelRatio());
    };
    const QColor g = at(grey), s = at(silver);
    EXPECT_GE(std::abs(g.red() - s.red()) + std::abs(g.green() - s.green()) + std::abs(g.blue() - s.blue()),
              60)
        << "GÜMÜŞ apart from GRİ at a glance";
    EXPECT_EQ(said(swatchOf(4, BandColour::Silver)).section(' ', 0, 0), QString::fromUtf8("GÜMÜŞ"));

    auto* temperature = panel->findChild<controls::Label*>(QStringLiteral("SICAKLIKLB"));
    auto* otherEnd = panel->findChild<controls::Label*>(QStringLiteral("TERSLB"));
    ASSERT_NE(temperature, nullptr);
    ASSERT_NE(otherEnd, nullptr);
    EXPECT_GE(otherEnd->y() - temperature->y(), QFontMetrics(temperature->font()).lineSpacing());
    EXPECT_LE(otherEnd->geometry().bottom(), panel->height() - 2) << "inside the panel's frame";
}

} // namespace
