// Where both windows open, on whatever screen this run is given (CTest runs it on a 320 x 240, a
// 1024 x 300 and a large screen away from the origin): centred to the pixel where the window fits,
// and otherwise with its frame's top-left corner on the screen, so that its title bar and close box
// are in reach.

#include "codetable/form2.h"
#include "controls/picturebutton.h"
#include "guitest.h"
#include "mainwindow/form1.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ostream>

namespace {

// Along one direction: the window's frame starting at `start` with `extent`, on a screen area
// from `areaStart` with `areaExtent`.
void checkAxis(const char* axis, int start, int extent, int areaStart, int areaExtent) {
    if (extent <= areaExtent) {
        // Twice the distance between the middles: 0, or 1 where the room left over is odd.
        const int off = (2 * start + extent) - (2 * areaStart + areaExtent);
        EXPECT_LE(std::abs(off), 1) << axis << ": a window that fits is centred to the pixel";
        EXPECT_GE(start, areaStart) << axis;
        EXPECT_LE(start + extent, areaStart + areaExtent) << axis;
    } else {
        EXPECT_EQ(start, areaStart) << axis << ": a window that does not fit starts at the screen's edge";
    }
}

void checkPlaced(QWidget* window) {
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    checkAxis("x", frame.x(), frame.width(), area.x(), area.width());
    checkAxis("y", frame.y(), frame.height(), area.y(), area.height());
    EXPECT_TRUE(area.contains(frame.topLeft())) << "the title bar's corner is on the screen";
}

// The first screen of the offscreen platform's configuration file, named in QT_QPA_PLATFORM, so
// that a configuration the platform did not take cannot pass as its default screen.
QRect configuredScreen() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const qsizetype at = platform.indexOf("configfile=");
    if (at < 0)
        return {};
    QFile file(platform.mid(at + qsizetype(qstrlen("configfile="))));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject screen = QJsonDocument::fromJson(file.readAll())["screens"][0].toObject();
    return QRect(screen["x"].toInt(), screen["y"].toInt(), screen["width"].toInt(), screen["height"].toInt());
}

struct WindowCase {
    const char* name;
    std::function<QWidget*(mainwindow::Form1*)> open;
};

void PrintTo(const WindowCase& windowCase, std::ostream* out) {
    *out << windowCase.name;
}

class OpensOnTheScreen : public testing::TestWithParam<WindowCase> {
protected:
    void TearDown() override { codetable::closeCodeTable(); }
};

TEST_P(OpensOnTheScreen, CentredWhereItFitsOtherwiseFromTheTopLeftCorner) {
    const std::unique_ptr<mainwindow::Form1> form = guitest::showMainWindow();
    QWidget* window = GetParam().open(form.get());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->screen()->availableGeometry(), configuredScreen())
        << "the platform did not take the screen it was given";
    checkPlaced(window);
}

INSTANTIATE_TEST_SUITE_P(Screens, OpensOnTheScreen,
                         testing::Values(WindowCase{"main_window",
                                                    [](mainwindow::Form1* form) -> QWidget* { return form; }},
                                         WindowCase{"code_table",
                                                    [](mainwindow::Form1* form) -> QWidget* {
                                                        guitest::clickOn(form, form->TABLOCB);
                                                        return codetable::codeTableWindow();
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
