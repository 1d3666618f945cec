// The colour panel's markings: each count and tolerance chosen from the panel's menu and the bands
// it draws, a value the count cannot write, Up and Down through the series, the line copied, the
// panel's own drawing back in "Otomatik", and the window against the companion over every E192
// value from 0.1 ohm to 1 gigaohm.

#include "guitest.h"

#include "cli/run.h"
#include "controls/commandbutton.h"
#include "controls/label.h"
#include "controls/picturebutton.h"
#include "controls/textbox.h"
#include "core/eseries.h"
#include "core/markedvalue.h"
#include "mainwindow/colourpanel.h"
#include "mainwindow/form1.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace guitest;

namespace {

class ColourMarkingsTest : public testing::Test {
protected:
    void SetUp() override {
        form = showMainWindow();
        panel = form->FR2;
        clickOn(form.get(), form->RENKBULCB);
        ASSERT_TRUE(panel->isVisible());
    }
    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        flushDeletes();
    }

    QPoint onPanel() const { return twipsIn(form.get(), panel, 4500, 1500); }

    static QAction* item(QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions())
            if (QString(action->text()).remove(QLatin1Char('&')) == text)
                return action;
        return nullptr;
    }

    // Clicks through the panel's menu, opened by a right click: the items of `path`, submenus first.
    void choose(const QStringList& path) {
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, onPanel());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QString& text : path) {
            QAction* action = item(menu, text);
            ASSERT_NE(action, nullptr) << text.toStdString();
            ASSERT_TRUE(action->isEnabled()) << text.toStdString();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            if (action->menu() != nullptr) {
                menu = action->menu();
                ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
            }
        }
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    }

    // Return in the entry, which draws what it holds while a count is chosen.
    void enter(const QString& text) {
        panel->TXX->setText(text);
        QTest::keyClick(panel->TXX, Qt::Key_Return);
    }
    void calculate(const QString& entry) {
        typeEntry(form.get(), panel->TXX, entry);
        clickOn(form.get(), panel->TAMAMCB);
    }

    // What a screen reader hears of the bands drawn, left to right.
    std::vector<std::string> bandNames() const {
        std::vector<std::string> names;
        for (int k = 0; k < 6; ++k) {
            auto* band = panel->findChild<controls::Label*>(QStringLiteral("ISARET(%1)").arg(k));
            if (band != nullptr && band->isVisible())
                names.push_back(
                    QAccessible::queryAccessibleInterface(band)->text(QAccessible::Name).toStdString());
        }
        return names;
    }
    std::string lineText(const char* name) const {
        return control<controls::Label>(panel, QString::fromUtf8(name))->text().toStdString();
    }
    bool describedBandsShown() const {
        for (const controls::Label* band : panel->LBD)
            if (band->isVisible())
                return true;
        return false;
    }

    std::unique_ptr<mainwindow::Form1> form;
    mainwindow::ColourPanel* panel = nullptr;
};

struct Drawn {
    const char* entry;
    QStringList menu; // the items chosen, in order
    std::vector<std::string> names;
    const char* first;
    const char* second;
};

// clang-format off
const Drawn DrawnRows[] = {
    {"4700", {"4 bant"}, {"1.BAND: SARI", "2.BAND: MOR", "ÇARPAN: KIRMIZI", "TOLERANS: ALTIN"},
     "Tolerans: +/- %5", "E24 değeri"},
    {"220", {"4 bant", "Tolerans", "%1 (KAHVERENGİ)"},
     {"1.BAND: KIRMIZI", "2.BAND: KIRMIZI", "ÇARPAN: KAHVERENGİ", "TOLERANS: KAHVERENGİ"},
     "Tolerans: +/- %1", "E96'da değil; en yakın: 215 Ohm, 221 Ohm"},
    {"10", {"4 bant", "Tolerans", "%10 (GÜMÜŞ)"},
     {"1.BAND: KAHVERENGİ", "2.BAND: SİYAH", "ÇARPAN: SİYAH", "TOLERANS: GÜMÜŞ"}, "Tolerans: +/- %10", "E12 değeri"},
    {"4750", {"5 bant"}, {"1.BAND: SARI", "2.BAND: MOR", "3.BAND: YEŞİL", "ÇARPAN: KAHVERENGİ", "TOLERANS: KAHVERENGİ"},
     "Tolerans: +/- %1", "E96 değeri"},
    {"4750", {"5 bant", "Tolerans", "%0.1 (MOR)"},
     {"1.BAND: SARI", "2.BAND: MOR", "3.BAND: YEŞİL", "ÇARPAN: KAHVERENGİ", "TOLERANS: MOR"},
     "Tolerans: +/- %0.1", "E192 değeri"},
    {"4700", {"6 bant", "Sıcaklık katsayısı", "50 ppm/K (KIRMIZI)"},
     {"1.BAND: SARI", "2.BAND: MOR", "3.BAND: SİYAH", "ÇARPAN: KAHVERENGİ", "TOLERANS: KAHVERENGİ",
      "SICAKLIK KATSAYISI: KIRMIZI"},
     "Tolerans: +/- %1, sıcaklık katsayısı: 50 ppm/K", "E96'da değil; en yakın: 4.64 KOhm, 4.75 KOhm"},
    {"68", {"6 bant", "Tolerans", "%0.05 (GRİ)", "Sıcaklık katsayısı", "1 ppm/K (GRİ)"},
     {"1.BAND: MAVİ", "2.BAND: GRİ", "3.BAND: SİYAH", "ÇARPAN: ALTIN", "TOLERANS: GRİ", "SICAKLIK KATSAYISI: GRİ"},
     "Tolerans: +/- %0.05, sıcaklık katsayısı: 1 ppm/K", "E192'de değil; en yakın: 67.3 Ohm, 68.1 Ohm"},
    {"4705", {"4 bant"}, {}, "4705 Ohm 4 bantta yazılamaz: 4 anlamlı rakam gerekir.", "En yakın E24: 4.7 KOhm, 5.1 KOhm"},
    {"000", {"5 bant"}, {}, "0 Ohm 5 bantta yazılamaz: sıfır ohm tek bir SİYAH bantla işaretlenir.", ""},
};
// clang-format on

// Each row in a window of its own: the entry calculated, then the menu's items; the bands as a screen
// reader hears them, the panel's own bands stepped aside, and the two lines.
TEST_F(ColourMarkingsTest, DrawsTheMarkingChosenInTheMenu) {
    for (const Drawn& row : DrawnRows) {
        SCOPED_TRACE((QString::fromUtf8(row.entry) + QLatin1Char(' ') + row.menu.join(QStringLiteral(" / ")))
                         .toStdString());
        SetUp();
        calculate(QString::fromUtf8(row.entry));
        for (qsizetype i = 0; i < row.menu.size(); ++i) {
            // An item of a submenu with the submenu's name before it.
            if (i + 1 < row.menu.size() && row.menu[i].endsWith(QStringLiteral("bant")) == false) {
                choose({row.menu[i], row.menu[i + 1]});
                ++i;
            } else {
                choose({row.menu[i]});
            }
        }
        EXPECT_EQ(bandNames(), row.names);
        EXPECT_FALSE(describedBandsShown());
        EXPECT_EQ(lineText("ISARETLB"), row.first);
        EXPECT_EQ(lineText("SERILB"), row.second);
        EXPECT_EQ(panel->DEGERLB->text().toStdString().empty(), false);
    }
}

// A band drawn shows its colour: the pixels at its centre.
TEST_F(ColourMarkingsTest, PaintsTheBandsInTheirColours) {
    calculate(QStringLiteral("4700"));
    choose({
        QStringLiteral("6 bant"),
    });
    choose({QStringLiteral("Sıcaklık katsayısı"), QStringLiteral("50 ppm/K (KIRMIZI)")});
    const QImage image = panel->grab().toImage();
    const std::vector<QColor> expected{QColor(255, 255, 0), QColor(128, 128, 255), QColor(0, 0, 0),
                                       QColor(128, 64, 0),  QColor(128, 64, 0),    QColor(255, 0, 0)};
    for (int k = 0; k < 6; ++k) {
        auto* band = control(panel, QStringLiteral("ISARET(%1)").arg(k));
        EXPECT_EQ(image.pixelColor(band->geometry().center()), expected[std::size_t(k)]) << k;
    }
}

// "Otomatik" is the panel as it is: no band of the markings, no line, Up and Return change nothing;
// chosen again after a count, the panel's own bands come back as the panel draws the entry.
TEST_F(ColourMarkingsTest, OtomatikLeavesThePanelAsItIs) {
    calculate(QStringLiteral("4750"));
    const std::string before = colourPanelState(panel);
    EXPECT_EQ(panel->findChild<controls::Label*>(QStringLiteral("ISARETLB")), nullptr);
    QTest::keyClick(panel->TXX, Qt::Key_Up);
    QTest::keyClick(panel->TXX, Qt::Key_Return);
    EXPECT_EQ(panel->TXX->text(), "4750");
    EXPECT_EQ(colourPanelState(panel), before);

    choose({QStringLiteral("5 bant")});
    QTest::keyClick(panel->TXX, Qt::Key_Up);
    EXPECT_EQ(panel->TXX->text(), "4870");
    choose({QStringLiteral("Otomatik")});
    EXPECT_TRUE(bandNames().empty());
    EXPECT_FALSE(control(panel, QStringLiteral("ISARETLB"))->isVisible());
    auto fresh = showMainWindow();
    clickOn(fresh.get(), fresh->RENKBULCB);
    typeEntry(fresh.get(), fresh->FR2->TXX, QStringLiteral("4870"));
    clickOn(fresh.get(), fresh->FR2->TAMAMCB);
    EXPECT_EQ(colourPanelState(panel), colourPanelState(fresh->FR2));
    for (std::size_t k = 0; k < panel->LBD.size(); ++k)
        EXPECT_EQ(panel->LBD[k]->isVisible(), fresh->FR2->LBD[k]->isVisible()) << k;
}

// Up and Down with a count chosen step through the series of its tolerance and draw at once; the
// menu's items do the same, and step by E24 in "Otomatik" through "İŞLEMİ YAP".
TEST_F(ColourMarkingsTest, StepsThroughTheSeries) {
    calculate(QStringLiteral("4700"));
    choose({QStringLiteral("Sonraki standart değer")});
    EXPECT_EQ(panel->TXX->text(), "5100");
    EXPECT_EQ(panel->DEGERLB->text(), "5.1   KOhm");
    choose({QStringLiteral("Önceki standart değer")});
    choose({QStringLiteral("Önceki standart değer")});
    EXPECT_EQ(panel->TXX->text(), "4300");

    choose({QStringLiteral("4 bant")});
    const std::vector<const char*> down{"3900", "3600", "3300"};
    for (const char* expected : down) {
        QTest::keyClick(panel->TXX, Qt::Key_Down);
        EXPECT_EQ(panel->TXX->text(), expected);
    }
    EXPECT_EQ(bandNames().front(), "1.BAND: TURUNCU");
    EXPECT_EQ(panel->DEGERLB->text(), "3.3   KOhm");

    choose({
        QStringLiteral("5 bant"),
    });
    for (const char* expected : {"3.32", "3.4", "3.48"}) {
        QTest::keyClick(panel->TXX, Qt::Key_Up);
        EXPECT_EQ(panel->DEGERLB->text().toStdString(), std::string(expected) + "   KOhm");
    }
    // Below 10 ohms the entry holds a decimal point, and the multipliers gold and silver.
    enter(QStringLiteral("10"));
    QTest::keyClick(panel->TXX, Qt::Key_Down);
    EXPECT_EQ(panel->TXX->text(), "9.76");
    EXPECT_EQ(bandNames()[3], "ÇARPAN: GÜMÜŞ");
    // Not past the smallest value the multipliers reach.
    enter(QStringLiteral("0.1"));
    QTest::keyClick(panel->TXX, Qt::Key_Down);
    EXPECT_EQ(panel->TXX->text(), "0.1");
    EXPECT_EQ(bandNames()[3], "ÇARPAN: PEMBE");
}

// The whole marking on the clipboard by Ctrl+C and by "Kopyala"; nothing while a value is refused.
TEST_F(ColourMarkingsTest, CopiesTheWholeMarking) {
    calculate(QStringLiteral("4700"));
    choose({QStringLiteral("6 bant")});
    choose({QStringLiteral("Sıcaklık katsayısı"), QStringLiteral("50 ppm/K (KIRMIZI)")});
    QApplication::clipboard()->setText(QStringLiteral("önceki"));
    QTest::keySequence(panel->TAMAMCB, QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(QApplication::clipboard()->text(),
              "4.7 KOhm +/- %1, 50 ppm/K: SARI MOR SİYAH KAHVERENGİ KAHVERENGİ KIRMIZI");
    choose({QStringLiteral("4 bant")});
    QApplication::clipboard()->setText(QStringLiteral("önceki"));
    choose({QStringLiteral("Kopyala")});
    EXPECT_EQ(QApplication::clipboard()->text(), "4.7 KOhm +/- %1: SARI MOR KIRMIZI KAHVERENGİ");

    calculate(QStringLiteral("4750"));
    QApplication::clipboard()->setText(QStringLiteral("önceki"));
    QTest::keySequence(panel->TAMAMCB, QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(QApplication::clipboard()->text(), "önceki");
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, onPanel());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(item(menu, QStringLiteral("Kopyala"))->isEnabled());
}

// The menu by keys alone: Shift+F10, a count by its digit, the tolerance submenu by its letters;
// "RENGiNi BUL" keeps the count and greys its bands.
TEST_F(ColourMarkingsTest, TheMenuAnswersItsKeysAndTheCountOutlivesAReset) {
    calculate(QStringLiteral("4700"));
    auto keys = [this](const std::vector<Qt::Key>& sequence) {
        QTest::keySequence(panel->TAMAMCB, QKeySequence(Qt::SHIFT | Qt::Key_F10));
        for (const Qt::Key key : sequence) {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            QTest::keyClick(popup, key);
        }
    };
    keys({Qt::Key_6});
    keys({Qt::Key_T, Qt::Key_O}); // Tolerans, %0.1 (MOR)
    keys({Qt::Key_S, Qt::Key_M}); // Sıcaklık katsayısı, 10 ppm/K (MAVİ)
    EXPECT_EQ(bandNames()[4], "TOLERANS: MOR");
    EXPECT_EQ(bandNames()[5], "SICAKLIK KATSAYISI: MAVİ");
    EXPECT_EQ(lineText("ISARETLB"), "Tolerans: +/- %0.1, sıcaklık katsayısı: 10 ppm/K");

    clickOn(form.get(), form->RENKBULCB);
    const std::vector<std::string> grey{"1.BAND", "2.BAND",   "3.BAND",
                                        "ÇARPAN", "TOLERANS", "SICAKLIK KATSAYISI"};
    EXPECT_EQ(bandNames(), grey);
    EXPECT_EQ(lineText("ISARETLB"), "");
    EXPECT_FALSE(describedBandsShown());
}

// The tolerance submenu offers what the count in view carries, the one in use checked, however the
// counts were switched; the coefficients only with six bands.
TEST_F(ColourMarkingsTest, TheSubmenusOfferWhatTheCountCarries) {
    calculate(QStringLiteral("4700"));
    auto offered = [this](const QString& submenu) {
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, onPanel());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList items;
        if (menu == nullptr)
            return items;
        QAction* action = item(menu, submenu);
        if (action != nullptr && action->isVisible() && action->isEnabled())
            for (QAction* entry : action->menu()->actions())
                items << QString(entry->text()).remove(QLatin1Char('&')) + (entry->isChecked() ? "*" : "");
        menu->close();
        return items;
    };
    EXPECT_TRUE(offered(QStringLiteral("Tolerans")).isEmpty()); // "Otomatik" draws no tolerance band
    const QStringList four{"%10 (GÜMÜŞ)", "%5 (ALTIN)*", "%2 (KIRMIZI)", "%1 (KAHVERENGİ)"};
    choose({QStringLiteral("4 bant")});
    EXPECT_EQ(offered(QStringLiteral("Tolerans")), four);
    EXPECT_TRUE(offered(QStringLiteral("Sıcaklık katsayısı")).isEmpty());
    choose({QStringLiteral("5 bant")});
    EXPECT_EQ(offered(QStringLiteral("Tolerans")),
              QStringList({"%2 (KIRMIZI)", "%1 (KAHVERENGİ)*", "%0.5 (YEŞİL)", "%0.25 (MAVİ)", "%0.1 (MOR)",
                           "%0.05 (GRİ)", "%0.02 (SARI)"}));
    choose({QStringLiteral("4 bant")});
    EXPECT_EQ(offered(QStringLiteral("Tolerans")),
              QStringList({"%10 (GÜMÜŞ)", "%5 (ALTIN)", "%2 (KIRMIZI)", "%1 (KAHVERENGİ)*"}));
    choose({QStringLiteral("6 bant")});
    EXPECT_EQ(offered(QStringLiteral("Sıcaklık katsayısı")),
              QStringList({"250 ppm/K (SİYAH)", "100 ppm/K (KAHVERENGİ)*", "50 ppm/K (KIRMIZI)",
                           "25 ppm/K (SARI)", "20 ppm/K (YEŞİL)", "15 ppm/K (TURUNCU)", "10 ppm/K (MAVİ)",
                           "5 ppm/K (MOR)", "1 ppm/K (GRİ)"}));
}

// The window and the companion write the same marking or refuse it with the same reason, for every
// E192 value from 0.1 ohm to 1 gigaohm in every count and a table of tolerances.
TEST_F(ColourMarkingsTest, AgreesWithTheCompanionOverTheWholeSeries) {
    struct Choice {
        const char* count;
        QStringList menu;
        std::vector<std::string_view> options;
    };
    const Choice choices[] = {
        {"4", {"4 bant"}, {}},
        {"4", {"Tolerans", "%1 (KAHVERENGİ)"}, {"--tolerans", "1"}},
        {"5", {"5 bant"}, {}},
        {"5", {"Tolerans", "%0.25 (MAVİ)"}, {"--tolerans", "0.25"}},
        {"6", {"6 bant"}, {"--tolerans", "0.25"}}, // a count keeps a tolerance it carries
        {"6", {"Sıcaklık katsayısı", "15 ppm/K (TURUNCU)"}, {"--tolerans", "0.25", "--sicaklik", "15"}},
        {"6", {"Tolerans", "%0.02 (SARI)"}, {"--tolerans", "0.02", "--sicaklik", "15"}},
    };
    std::vector<std::string> values;
    for (int decade = -1; decade <= 8; ++decade)
        for (const int entry : core::SeriesValues(core::Series::E192))
            values.push_back(core::DecimalText(core::MakeDecimal(std::uint64_t(entry), decade - 2)));
    values.push_back("1000000000");
    int agreed = 0;
    for (const Choice& choice : choices) {
        choose(choice.menu);
        for (const std::string& value : values) {
            enter(QString::fromStdString(value));
            std::vector<std::string_view> words{"renk", value, "--bant", choice.count};
            words.insert(words.end(), choice.options.begin(), choice.options.end());
            const cli::Output companion = cli::Run(words);
            const std::vector<std::string> names = bandNames();
            if (companion.status == 0) {
                std::string window;
                for (const std::string& name : names)
                    window.append(window.empty() ? "" : " ").append(name.substr(name.find(": ") + 2));
                ASSERT_EQ(window, companion.out.substr(0, companion.out.find('\n'))) << value;
            } else {
                ASSERT_TRUE(names.empty()) << value;
                std::string reason = lineText("ISARETLB");
                if (!lineText("SERILB").empty())
                    reason.append(" ").append(lineText("SERILB"));
                ASSERT_EQ(std::string("direnc-kod: ").append(reason).append("\n"), companion.err) << value;
            }
            ++agreed;
        }
    }
    EXPECT_EQ(agreed, 7 * (10 * 192 + 1));
}

} // namespace
