// How the program introduces itself: its name, the desktop file name that ties its windows to the
// desktop entry and the icon, and the toolkit's standard texts in Turkish.

#include "appinfo.h"
#include "controls/multilinetext.h"
#include "controls/olecolor.h"
#include "controls/textbox.h"
#include "mainwindow/application.h"
#include "mainwindow/programname.h"
#include "testcommand.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The toolkit's name is the class of the windows' WM_CLASS: ASCII. A display name would be appended
// to every window title, so none is set and the toolkit falls back to that same name.
TEST(Application, IsNamedDirencRenkKoduWithAnAsciiToolkitNameAndNoDisplayName) {
    EXPECT_EQ(mainwindow::applicationName(), DIRENC_APP_NAME);
    EXPECT_EQ(QCoreApplication::applicationName(), DIRENC_WM_CLASS);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
}

TEST(Application, ReportsTheApplicationIdAsItsDesktopFileName) {
    EXPECT_EQ(QGuiApplication::desktopFileName(), DIRENC_APP_ID);
}

// The window icon has forms of its own for the sizes a desktop asks first, each with something drawn.
TEST(Application, HasTheButterflyAsItsWindowIcon) {
    const QIcon icon = QApplication::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 32, 48, 64, 128}) {
        SCOPED_TRACE(side);
        const QSize size(side, side);
        EXPECT_TRUE(sizes.contains(size));
        const QImage form = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(form.size(), size);
        int drawn = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                drawn += qAlpha(form.pixel(x, y)) != 0;
        EXPECT_GT(drawn, side * side / 8) << "pixels of the butterfly";
    }
}

// Under a dark desktop, whose palette the toolkit hands its tooltips, a tooltip over a window comes
// in the windows' own light colours, as the windows do.
TEST(Application, ShowsTooltipsInTheWindowsLightPalette) {
    QPalette dark(QColor(40, 40, 40), QColor(30, 30, 30));
    dark.setColor(QPalette::ToolTipBase, QColor(20, 20, 20));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    QToolTip::setPalette(dark);
    mainwindow::setUpApplication(*qApp);
    QWidget window;
    window.setPalette(controls::lightPalette());
    window.resize(200, 100);
    window.show();
    QToolTip::showText(window.mapToGlobal(QPoint(50, 50)), QStringLiteral("KIRMIZI"), &window);
    QWidget* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
            tip = widget;
    ASSERT_NE(tip, nullptr);
    for (const QPalette::ColorRole role : {QPalette::ToolTipBase, QPalette::ToolTipText})
        EXPECT_EQ(tip->palette().color(role), controls::lightPalette().color(role)) << role;
    QToolTip::hideText();
}

using Texts = std::vector<std::string>;

// The texts of a standard context menu's entries, without their shortcuts and separators.
Texts menuTexts(std::unique_ptr<QMenu> menu) {
    Texts texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts.push_back(action->text().section(QLatin1Char('\t'), 0, 0).toStdString());
    return texts;
}

struct StandardTextCase {
    const char* name;
    std::function<Texts()> texts;
    Texts expected;
};

void PrintTo(const StandardTextCase& standardText, std::ostream* out) {
    *out << standardText.name;
}

class TurkishStandardTexts : public testing::TestWithParam<StandardTextCase> {
protected:
    void SetUp() override {
        const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_tr.qm";
        if (!QFileInfo::exists(file)) {
            SKIP_FOR_WANT_OF("the toolkit's Turkish translation is not installed here: " +
                             file.toStdString());
        }
    }
};

TEST_P(TurkishStandardTexts, ComeFromTheToolkitsTurkishTranslation) {
    EXPECT_EQ(GetParam().texts(), GetParam().expected);
}

const StandardTextCase standardTextCases[] = {
    {"MessageBoxOkButton",
     [] {
         QMessageBox box(QMessageBox::Warning, mainwindow::applicationName(), "RAKAM GiRiNiZ",
                         QMessageBox::Ok);
         return Texts{box.button(QMessageBox::Ok)->text().toStdString()};
     },
     {"Tamam"}},
    {"TextBoxContextMenu",
     [] {
         controls::TextBox box;
         return menuTexts(std::unique_ptr<QMenu>(box.createStandardContextMenu()));
     },
     {"&Geri al", "&Yinele", "Ke&s", "&Kopyala", "Ya&pıştır", "Sil", "Tümünü Seç"}},
    {"MultiLineTextContextMenu",
     [] {
         controls::MultiLineText text;
         return menuTexts(std::unique_ptr<QMenu>(text.createStandardContextMenu()));
     },
     {"&Kopyala", "Tümünü Seç"}},
};

INSTANTIATE_TEST_SUITE_P(Application, TurkishStandardTexts, testing::ValuesIn(standardTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
