// A result copied out of the window as one line, through the window as a user does it: Ctrl+C in the
// value panel after 3 to 6 bands and in the colour panel after "İŞLEMİ YAP", and "Kopyala" in each
// panel's menu; nothing copied, and "Kopyala" disabled, while no result is in view.

#include "guitest.h"

#include "controls/commandbutton.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/picturebutton.h"
#include "controls/swatch.h"
#include "controls/textbox.h"
#include "core/bandcounts.h"
#include "mainwindow/colourpanel.h"
#include "mainwindow/copyresult.h"
#include "mainwindow/form1.h"
#include "mainwindow/valuemodel.h"
#include "mainwindow/valuepanel.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using core::BandColour;
using namespace guitest;

namespace {

// What the clipboard holds before each copy: a copy that does not happen leaves it.
const QString Before = QStringLiteral("önceki metin");

class CopyResultTest : public testing::Test {
protected:
    void SetUp() override {
        form = showMainWindow();
        value = form->FR1;
        colour = form->FR2;
        model = value->findChild<mainwindow::ValueModel*>(QStringLiteral("ValueModel"));
        ASSERT_NE(model, nullptr);
    }
    void TearDown() override {
        closeMenu();
        flushDeletes();
    }

    static QString clipboard() { return QGuiApplication::clipboard()->text(QClipboard::Clipboard); }
    static void fillClipboard() { QGuiApplication::clipboard()->setText(Before, QClipboard::Clipboard); }
    static void closeMenu() {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Ctrl+C where the focus is, or on "TABLO" when no control of the window has it.
    void pressCopy() {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || focus->window() != form.get()) {
            form->TABLOCB->setFocus();
            focus = form->TABLOCB;
        }
        QTest::keySequence(focus, QKeySequence(QKeySequence::Copy));
    }

    QMenu* rightClickAt(QPoint point) {
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, point);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    QPoint onValueBody() const { return twipsIn(form.get(), value, 3240, 870); }
    QPoint onColourPanel() const { return twipsIn(form.get(), colour, 4500, 2000); }
    static QAction* item(QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions())
            if (QString(action->text()).remove('&') == text)
                return action;
        return nullptr;
    }
    // "Kopyala" of the menu a right click at `point` opens, clicked if it is enabled; whether it was.
    bool copyByMenuAt(QPoint point) {
        QMenu* menu = rightClickAt(point);
        EXPECT_NE(menu, nullptr);
        QAction* copy = menu ? item(menu, QStringLiteral("Kopyala")) : nullptr;
        EXPECT_NE(copy, nullptr);
        if (copy == nullptr || !copy->isEnabled()) {
            closeMenu();
            return false;
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
        return true;
    }

    void pickFourBands(const std::array<int, 4>& swatches) {
        for (std::size_t k = 0; k < 4; ++k) {
            clickOn(form.get(), value->bands()[k]);
            clickOn(form.get(), value->PIC[std::size_t(swatches[k])]);
        }
    }
    void chooseCount(int n) {
        QMenu* menu = rightClickAt(onValueBody());
        ASSERT_NE(menu, nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(item(menu, QStringLiteral("%1 bant").arg(n))).center());
        ASSERT_EQ(model->count(), n);
    }
    void pick(int band, BandColour c) {
        clickOn(form.get(), value->findChild<controls::Label*>(QStringLiteral("BANT(%1)").arg(band)));
        clickOn(form.get(), value->findChild<controls::Swatch*>(
                                QStringLiteral("BANTPIC(%1,%2)").arg(band).arg(core::BandColourColumn(c))));
    }
    void calculate(const QString& entry) {
        typeEntry(form.get(), colour->TXX, entry);
        clickOn(form.get(), colour->TAMAMCB);
    }

    std::unique_ptr<mainwindow::Form1> form;
    mainwindow::ValuePanel* value = nullptr;
    mainwindow::ColourPanel* colour = nullptr;
    mainwindow::ValueModel* model = nullptr;
};

// Four bands: the value and tolerance as shown, one blank before the unit, and the four colours.
TEST_F(CopyResultTest, TheValuePanelCopiesItsFourBandsByTheKeysAndTheMenu) {
    const std::vector<std::pair<std::array<int, 4>, QString>> rows = {
        {{4, 16, 33, 36}, QStringLiteral("4.7 KOhm +/- %5: SARI MOR KIRMIZI ALTIN")},
        {{1, 23, 30, 37}, QStringLiteral("1000 KOhm +/- %10: KAHVERENGİ SİYAH YEŞİL GÜMÜŞ")},
        {{6, 15, 35, 42}, QStringLiteral("68 Ohm +/- %0.5: MAVİ GRİ SİYAH YEŞİL")},
    };
    for (const auto& [swatches, line] : rows) {
        SCOPED_TRACE(line.toStdString());
        press(form.get(), "DEGERBULCB");
        pickFourBands(swatches);
        fillClipboard();
        pressCopy();
        EXPECT_EQ(clipboard(), line);
        fillClipboard();
        EXPECT_TRUE(copyByMenuAt(onValueBody())) << "Kopyala is enabled";
        EXPECT_EQ(clipboard(), line);
    }
}

// 3, 5 and 6 bands: each with its own colours, pink by its name, and a six-band part's temperature
// coefficient after its tolerance.
TEST_F(CopyResultTest, TheOtherCountsCopyTheirBandsAndTheTemperatureCoefficient) {
    using enum BandColour;
    const std::vector<std::pair<std::vector<BandColour>, QString>> rows = {
        {{Yellow, Violet, Pink}, QStringLiteral("0.047 Ohm +/- %20: SARI MOR PEMBE")},
        {{Brown, Black, Black, Red, Brown},
         QStringLiteral("10 KOhm +/- %1: KAHVERENGİ SİYAH SİYAH KIRMIZI KAHVERENGİ")},
        {{Blue, Grey, Black, Gold, Silver, Black},
         QStringLiteral("68 Ohm +/- %10, 250 ppm/K: MAVİ GRİ SİYAH ALTIN GÜMÜŞ SİYAH")},
    };
    for (const auto& [bands, line] : rows) {
        SCOPED_TRACE(line.toStdString());
        chooseCount(int(bands.size()));
        for (std::size_t k = 0; k < bands.size(); ++k)
            pick(int(k), bands[k]);
        fillClipboard();
        pressCopy();
        EXPECT_EQ(clipboard(), line);
        fillClipboard();
        EXPECT_TRUE(copyByMenuAt(onValueBody()));
        EXPECT_EQ(clipboard(), line);
    }
}

// The colour panel: the value shown and the bands drawn, the third only where it is drawn; by Ctrl+C,
// by a right click and by Shift+F10.
TEST_F(CopyResultTest, TheColourPanelCopiesItsValueAndTheBandsDrawn) {
    press(form.get(), "RENKBULCB");
    const std::vector<std::pair<QString, QString>> rows = {
        {"4750", QStringLiteral("4.75 KOhm: SARI MOR YEŞİL KAHVERENGİ")},
        {"4700", QStringLiteral("4.7 KOhm: SARI MOR KIRMIZI")}, // the third band hidden again
        {"1000000000000", QStringLiteral("1000000 MOhm: KAHVERENGİ SİYAH KOYU GRİ")},
    };
    for (const auto& [entry, line] : rows) {
        SCOPED_TRACE(entry.toStdString());
        calculate(entry);
        ASSERT_TRUE(colour->TAMAMCB->hasFocus());
        fillClipboard();
        pressCopy();
        EXPECT_EQ(clipboard(), line);
        fillClipboard();
        EXPECT_TRUE(copyByMenuAt(onColourPanel()));
        EXPECT_EQ(clipboard(), line);
        fillClipboard();
        QTest::keySequence(colour->TAMAMCB, QKeySequence(Qt::SHIFT | Qt::Key_F10));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->activeAction(), item(menu, QStringLiteral("Kopyala")));
        // A screen reader meets the toolkit's popup menu and its item, with the keys it names.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
        ASSERT_EQ(face->role(), QAccessible::PopupMenu);
        // "Kopyala" below the panel's markings, with the list's items after it.
        QAccessibleInterface* copyItem = nullptr;
        for (int i = 0; i < face->childCount() && copyItem == nullptr; ++i)
            if (face->child(i)->text(QAccessible::Name) == QStringLiteral("Kopyala"))
                copyItem = face->child(i);
        ASSERT_NE(copyItem, nullptr);
        EXPECT_EQ(face->child(face->childCount() - 1)->text(QAccessible::Name), "Listeyi göster");
        EXPECT_EQ(copyItem->text(QAccessible::Name), "Kopyala");
        EXPECT_EQ(copyItem->text(QAccessible::Accelerator), QKeySequence(QKeySequence::Copy).toString());
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_EQ(clipboard(), line);
    }

    // In the entry box its own keys and menu stay: Ctrl+C copies what is selected in it, and the
    // menu key opens the box's menu.
    typeEntry(form.get(), colour->TXX, QStringLiteral("4700"));
    colour->TXX->selectAll();
    pressCopy();
    EXPECT_EQ(clipboard(), "4700");
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        QTest::keySequence(colour->TXX, keys);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        EXPECT_NE(popup->parent(), colour) << keys.toString().toStdString();
        closeMenu();
    }
}

// No result in view: the clipboard keeps what it held, and "Kopyala" is disabled. A four-band
// reading with a band not chosen shows a value but is no result yet; nor is a count with a band left.
TEST_F(CopyResultTest, NothingIsCopiedWithoutAResult) {
    struct Row {
        const char* what;
        std::function<void()> setUp;
        bool colourPanel;
    };
    const std::vector<Row> rows = {
        {"at start", [] {}, false},
        {"one band of four",
         [this] {
             press(form.get(), "DEGERBULCB");
             clickOn(form.get(), value->RENKOD1);
             clickOn(form.get(), value->PIC[2]);
             ASSERT_EQ(value->DEGER->text(), "2   Ohm");
         },
         false},
        {"a full reading, then DEĞERiNi BUL",
         [this] {
             pickFourBands({4, 16, 33, 36});
             press(form.get(), "DEGERBULCB");
         },
         false},
        {"four bands of five",
         [this] {
             chooseCount(5);
             for (int k = 0; k < 4; ++k)
                 pick(k, BandColour::Red);
         },
         false},
        {"a count chosen after a full reading",
         [this] {
             chooseCount(4);
             pickFourBands({4, 16, 33, 36});
             chooseCount(6);
         },
         false},
        {"the colour panel entered", [this] { press(form.get(), "RENKBULCB"); }, true},
        {"the colour panel entered again after a value",
         [this] {
             calculate("4700");
             press(form.get(), "RENKBULCB");
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.setUp();
        fillClipboard();
        pressCopy();
        EXPECT_EQ(clipboard(), Before);
        EXPECT_FALSE(copyByMenuAt(row.colourPanel ? onColourPanel() : onValueBody()))
            << "Kopyala is disabled";
        EXPECT_EQ(clipboard(), Before);
    }
}

} // namespace
