// What the user sees of the windows' colours, read from the pixels they paint: the toolbar faces
// flat in their back colours in every state of a button, the start focus, every caption of both
// windows readable against its ground under the light palette and under a dark desktop palette, the
// band colours as they are, the message box's one button without a glyph, and the entry's caret,
// which stands out from the box's dark ground as it blinks.

#include "guitest.h"

#include "codetable/form2.h"
#include "controls/commandbutton.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/olecolor.h"
#include "controls/picturebutton.h"
#include "controls/swatch.h"
#include "controls/textbox.h"
#include "core/colours.h"
#include "mainwindow/colourpanel.h"
#include "mainwindow/form1.h"
#include "mainwindow/valuepanel.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>
#include <vector>

using controls::PictureButton;
using mainwindow::Form1;
using namespace guitest;

namespace {

QImage grabbed(QWidget* widget, const QRect& part = QRect(QPoint(0, 0), QSize(-1, -1))) {
    QImage image = widget->grab(part).toImage();
    EXPECT_EQ(image.devicePixelRatio(), 1.0);
    return image;
}

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor& c) {
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A caption as painted: its ground is the commonest colour of the region, its ink the colour there
// that stands out most from the ground.
struct Reading {
    QColor ground, ink;
    double ratio = 0;
};

Reading readCaption(const QImage& image, const QRect& region) {
    QHash<QRgb, int> counts;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    Reading reading;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            reading.ground = QColor::fromRgb(it.key());
        }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrast(reading.ground, QColor::fromRgb(it.key()));
        if (ratio > reading.ratio) {
            reading.ratio = ratio;
            reading.ink = QColor::fromRgb(it.key());
        }
    }
    return reading;
}

// Where the caption of a picture button puts ink, pressed or not, with a pixel to spare for
// anti-aliasing.
QRect captionInk(const PictureButton* button, QPoint shift) {
    return QFontMetrics(button->font())
        .boundingRect(button->captionRect().translated(shift),
                      Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, button->text())
        .adjusted(-1, -1, 1, 1);
}

bool onRing(const QRect& ring, QPoint p) {
    return ring.contains(p) &&
           (p.x() == ring.left() || p.x() == ring.right() || p.y() == ring.top() || p.y() == ring.bottom());
}

// Every visible captioned control of `window`: its name, the caption's ground and ink as the
// control paints them, and whether the layout states the caption in pure red.
struct CaptionReading {
    QString name;
    Reading reading;
    bool statedRed = false;
};

// The captions the layout gives in pure red: the help panel's frame and the two resistance results.
bool statedInPureRed(const QString& name) {
    return name == "HELPFR" || name == "DEGER" || name == "DEGERLB";
}

std::vector<CaptionReading> readCaptions(QWidget* window) {
    std::vector<CaptionReading> readings;
    auto shown = [window](QWidget* w) { return w == window || w->isVisibleTo(window); };
    for (controls::Label* label : window->findChildren<controls::Label*>())
        if (shown(label) && !label->text().isEmpty())
            readings.push_back({label->objectName(), readCaption(grabbed(label), label->rect()),
                                statedInPureRed(label->objectName())});
    for (controls::Frame* frame : window->findChildren<controls::Frame*>())
        if (shown(frame) && !frame->caption().isEmpty())
            readings.push_back({frame->objectName(), readCaption(grabbed(frame), frame->captionRect()),
                                statedInPureRed(frame->objectName())});
    for (PictureButton* button : window->findChildren<PictureButton*>())
        if (shown(button))
            readings.push_back(
                {button->objectName(),
                 readCaption(
                     grabbed(button),
                     captionInk(button, {}).intersected(button->focusRect().adjusted(1, 1, -1, -1)))});
    for (controls::CommandButton* button : window->findChildren<controls::CommandButton*>())
        if (shown(button))
            readings.push_back(
                {button->objectName(), readCaption(grabbed(button), button->rect().adjusted(4, 4, -4, -4))});
    return readings;
}

// At least 4.5:1. Pure red reaches no more than 4:1 on any light ground (3.5:1 on the windows'
// button face), so a caption stated in it must keep its light ground and at least 3:1.
void expectReadable(const std::vector<CaptionReading>& readings, const char* where) {
    EXPECT_FALSE(readings.empty()) << where;
    for (const CaptionReading& caption : readings) {
        const std::string what = std::string(where) + ": " + caption.name.toStdString() + " reads " +
                                 rgbText(caption.reading.ink) + " on " + rgbText(caption.reading.ground);
        if (caption.statedRed) {
            EXPECT_GE(caption.reading.ratio, 3.0) << what;
            EXPECT_GT(luminance(caption.reading.ground), 0.5) << what;
        } else {
            EXPECT_GE(caption.reading.ratio, 4.5) << what;
        }
    }
}

class ToolbarFaces : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { form = showMainWindow(); }
    void TearDown() override { codetable::closeCodeTable(); }

    struct Face {
        const char* name;
        QColor colour;
    };
    // The stated back colours; that of "ÇIKIŞ" is system colour 13, the highlight of the windows'
    // palette.
    std::vector<Face> faces() const {
        return {{"TABLOCB", QColor(128, 128, 255)},
                {"HELPCB", QColor(255, 128, 0)},
                {"RENKBULCB", QColor(255, 128, 128)},
                {"DEGERBULCB", QColor(0, 192, 192)},
                {"CIKISCB", controls::lightPalette().color(QPalette::Active, QPalette::Highlight)}};
    }

    // Puts `button` into the state of the test's parameter; returns whether it shows pressed.
    bool enterState(PictureButton* button) {
        const std::string state = GetParam();
        const QPoint centre = centreIn(form.get(), button);
        if (state == "Unfocused") {
            if (QWidget* focus = QApplication::focusWidget())
                focus->clearFocus();
            EXPECT_FALSE(button->hasFocus());
        } else if (state == "Focused") {
            button->setFocus(Qt::OtherFocusReason);
            EXPECT_TRUE(button->hasFocus());
        } else if (state == "UnderThePointer") {
            if (QWidget* focus = QApplication::focusWidget())
                focus->clearFocus();
            // From a point off the toolbar, so that the pointer enters the button.
            QTest::mouseMove(form->windowHandle(), QPoint(6, 201));
            QTest::mouseMove(form->windowHandle(), centre);
            EXPECT_TRUE(QTest::qWaitFor([button] { return button->underMouse(); }, 1000));
        } else if (state == "Pressed") {
            QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, centre);
            EXPECT_TRUE(button->isDown());
            return true;
        }
        return false;
    }

    // Lets a pressed button go again away from it, so that it is not clicked.
    void leaveState() {
        if (std::string(GetParam()) == "Pressed")
            QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, QPoint(5, 200));
        QTest::mouseMove(form->windowHandle(), QPoint(5, 200));
    }

    std::unique_ptr<Form1> form;
};

// Every pixel of a face inside the two-pixel bevel is the stated colour, but for the picture, the
// caption's ink and, while the button has the focus, the dotted focus rectangle.
TEST_P(ToolbarFaces, AreFlatInTheirBackColourInsideARaisedOrSunkenBevel) {
    const QPalette windows = controls::lightPalette();
    // The palette works its light and dark roles out finer than a pixel holds: compared at eight bits
    // a channel.
    const QColor light = QColor(windows.color(QPalette::Active, QPalette::Light).rgb());
    const QColor shadow = QColor(windows.color(QPalette::Active, QPalette::Shadow).rgb());
    const QColor ink = windows.color(QPalette::Active, QPalette::ButtonText);
    for (const Face& face : faces()) {
        SCOPED_TRACE(face.name);
        auto* button = control<PictureButton>(form.get(), face.name);
        const bool pressed = enterState(button);
        const QImage image = grabbed(button);
        const QPoint shift = pressed ? QPoint(1, 1) : QPoint();
        const QRect picture = button->pictureRect().translated(shift);
        const QRect caption = captionInk(button, shift);
        const QRect ring = button->hasFocus() ? button->focusRect() : QRect();

        int wrong = 0;
        std::string first;
        int ringSeen = 0, ringInk = 0;
        int ringParity[2] = {0, 0}; // ink pixels on the ring by the parity of x + y
        const QRect inside = image.rect().adjusted(2, 2, -2, -2);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QPoint p(x, y);
                if (picture.contains(p) || caption.contains(p))
                    continue;
                const QColor seen = image.pixelColor(p);
                if (onRing(ring, p)) {
                    EXPECT_TRUE(seen == ink || seen == face.colour) << "focus mark at " << x << "," << y;
                    ++ringSeen;
                    if (seen == ink) {
                        ++ringInk;
                        ++ringParity[(x + y) & 1];
                    }
                    continue;
                }
                if (seen != face.colour && wrong++ == 0)
                    first = std::to_string(x) + "," + std::to_string(y) + " is " + rgbText(seen);
            }
        EXPECT_EQ(wrong, 0) << "face pixels not " << rgbText(face.colour) << ", the first at " << first;
        if (ring.isValid()) {
            // Dotted: every other pixel along the rectangle, all on one parity.
            EXPECT_NEAR(ringInk, ringSeen / 2, 4) << "no focus rectangle";
            EXPECT_TRUE(ringParity[0] == 0 || ringParity[1] == 0) << "the focus rectangle is not dotted";
        }

        // The bevel: light top and left, dark bottom and right; the other way round when sunken.
        const int midX = image.width() / 2, midY = image.height() / 2;
        const QColor topLeft = pressed ? shadow : light, bottomRight = pressed ? light : shadow;
        EXPECT_EQ(image.pixelColor(0, midY), topLeft);
        EXPECT_EQ(image.pixelColor(midX, 0), topLeft);
        EXPECT_EQ(image.pixelColor(image.width() - 1, midY), bottomRight);
        EXPECT_EQ(image.pixelColor(midX, image.height() - 1), bottomRight);
        leaveState();
    }
}

INSTANTIATE_TEST_SUITE_P(Toolbar, ToolbarFaces,
                         testing::Values("Unfocused", "Focused", "UnderThePointer", "Pressed"),
                         [](const auto& info) { return std::string(info.param); });

// What the screen shows once the window is up, before any key is pressed: the dotted rectangle of
// the start focus on "TABLO".
TEST(StartFocus, IsSeenOnTabloBeforeAnyKey) {
    auto form = showMainWindow();
    ASSERT_TRUE(QTest::qWaitFor([&form] { return form->TABLOCB->hasFocus(); }, 2000));
    QCoreApplication::processEvents();
    const QImage screen = form->screen()->grabWindow(form->winId()).toImage();
    ASSERT_FALSE(screen.isNull());
    const QRect ring = form->TABLOCB->focusRect().translated(form->TABLOCB->mapTo(form.get(), QPoint()));
    const QColor ink = controls::lightPalette().color(QPalette::Active, QPalette::ButtonText);
    int dots = 0;
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        dots += screen.pixelColor(ring.left(), y) == ink ? 1 : 0;
    EXPECT_GE(dots, ring.height() / 2 - 1) << "the left side of the focus rectangle is missing";
    codetable::closeCodeTable();
}

// A dark scheme as a desktop theme hands it to the application: light text on dark grounds.
QPalette darkDesktopPalette() {
    QPalette dark(QColor(238, 238, 238), QColor(49, 54, 59), QColor(70, 76, 82), QColor(25, 27, 30),
                  QColor(40, 44, 48), QColor(238, 238, 238), QColor(255, 255, 255), QColor(27, 30, 32),
                  QColor(42, 46, 50));
    dark.setColor(QPalette::Shadow, QColor(10, 10, 10));
    dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
    dark.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
    dark.setColor(QPalette::ToolTipBase, QColor(49, 54, 59));
    dark.setColor(QPalette::ToolTipText, QColor(238, 238, 238));
    return dark;
}

struct PaletteCase {
    const char* name;
    enum { Light, DarkBeforeTheWindows, DarkWhileShown, DarkForEveryKindOfControl } when;
};

void PrintTo(const PaletteCase& row, std::ostream* out) {
    *out << row.name;
}

class UnderADesktopPalette : public testing::TestWithParam<PaletteCase> {
protected:
    void SetUp() override {
        found = QApplication::palette();
        foundForWidgets = QApplication::palette("QWidget");
        if (GetParam().when == PaletteCase::DarkBeforeTheWindows)
            QApplication::setPalette(darkDesktopPalette());
        if (GetParam().when == PaletteCase::DarkForEveryKindOfControl)
            QApplication::setPalette(darkDesktopPalette(), "QWidget");
        form = showMainWindow();
        codetable::openCodeTable();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(codetable::codeTableWindow()));
        if (GetParam().when == PaletteCase::DarkWhileShown) {
            QApplication::setPalette(darkDesktopPalette());
            QCoreApplication::processEvents();
        }
    }
    void TearDown() override {
        codetable::closeCodeTable();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The palettes the test found, for the application and, where the case set one, for every
        // kind of control.
        if (GetParam().when == PaletteCase::DarkForEveryKindOfControl)
            QApplication::setPalette(foundForWidgets, "QWidget");
        QApplication::setPalette(found);
    }

    QWidget* window() const { return form.get(); }
    void press(QWidget* control) { clickOn(window(), control); }

    QPalette found, foundForWidgets;

    std::unique_ptr<Form1> form;
};

// The band colours of the colour-code table, by swatch column.
const QColor ColumnColours[] = {
    {0, 0, 0},   {128, 64, 0},    {255, 0, 0},     {255, 128, 0},   {255, 255, 0},   {0, 255, 0},
    {0, 0, 255}, {128, 128, 255}, {192, 192, 192}, {255, 255, 255}, {192, 192, 192}, {192, 192, 0},
};

QColor shownColour(QWidget* control) {
    return grabbed(control).pixelColor(control->width() / 2, control->height() / 2);
}

TEST_P(UnderADesktopPalette, EveryCaptionReadsAgainstItsGroundAndTheBandsKeepTheirColours) {
    mainwindow::ValuePanel* value = form->FR1;
    // Every picker open, each swatch in its band colour.
    for (controls::Label* band : {value->RENKOD1, value->RENKOD2, value->RENKOD3, value->RENKOD4})
        press(band);
    for (int picker = 0; picker < core::PickerCount; ++picker) {
        ASSERT_TRUE(value->RENKFR1[picker]->isVisible());
        for (int column = 0; column < core::ColumnCount; ++column) {
            controls::Swatch* swatch = value->PIC[core::SwatchIndex(picker, column)];
            if (swatch->isVisibleTo(form.get())) {
                EXPECT_EQ(shownColour(swatch), ColumnColours[column]) << swatch->objectName().toStdString();
            }
        }
    }
    expectReadable(readCaptions(window()), "value panel, pickers open");

    // Yellow, violet, red, gold: the bands take them and the results are shown.
    const int picks[] = {core::SwatchIndex(0, 4), core::SwatchIndex(1, 7), core::SwatchIndex(2, 2),
                         core::SwatchIndex(3, 11)};
    controls::Label* bands[] = {value->RENKOD1, value->RENKOD2, value->RENKOD3, value->RENKOD4};
    const int columns[] = {4, 7, 2, 11};
    for (int k = 0; k < 4; ++k) {
        press(bands[k]);
        press(value->PIC[picks[k]]);
    }
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(shownColour(bands[k]), ColumnColours[columns[k]]) << "band " << k + 1;
    ASSERT_EQ(value->DEGER->text(), "4.7   KOhm");
    expectReadable(readCaptions(window()), "value panel with a result");

    mainwindow::ColourPanel* colour = form->FR2;
    press(form->RENKBULCB);
    press(colour->TXX);
    QTest::keyClicks(colour->TXX, "4750");
    press(colour->TAMAMCB);
    const int lbdColumns[] = {4, 7, 5, 1};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(shownColour(colour->LBD[k]), ColumnColours[lbdColumns[k]]) << "LBD " << k;
    EXPECT_EQ(shownColour(colour->LBD[4]), QColor(100, 100, 100));
    ASSERT_EQ(colour->DEGERLB->text(), "4.75   KOhm");
    expectReadable(readCaptions(window()), "colour panel with a result");

    press(form->HELPCB);
    expectReadable(readCaptions(window()), "help panel");

    expectReadable(readCaptions(codetable::codeTableWindow()), "code table window");

    press(form->RENKBULCB);
    const int boxes = expectModal(
        [&] { press(colour->TAMAMCB); },
        [](QWidget* dialog) {
            auto* label = dialog->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            std::vector<CaptionReading> readings{{"message", readCaption(grabbed(label), label->rect())}};
            // The box shows the main window's light scheme, not the desktop's.
            EXPECT_GT(luminance(readings.front().reading.ground), 0.5);
            for (QAbstractButton* button : qobject_cast<QMessageBox*>(dialog)->buttons())
                readings.push_back(
                    {button->text(), readCaption(grabbed(button), button->rect().adjusted(4, 4, -4, -4))});
            expectReadable(readings, "message box");
            dialog->close();
        });
    EXPECT_EQ(boxes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Look, UnderADesktopPalette,
    testing::Values(PaletteCase{"Light", PaletteCase::Light},
                    PaletteCase{"DarkBeforeTheWindows", PaletteCase::DarkBeforeTheWindows},
                    PaletteCase{"DarkWhileShown", PaletteCase::DarkWhileShown},
                    PaletteCase{"DarkForEveryKindOfControl", PaletteCase::DarkForEveryKindOfControl}),
    [](const auto& info) { return std::string(info.param.name); });

// A style that, as some desktop styles do, puts a glyph on the standard buttons of dialogs.
class GlyphsOnDialogButtons : public QProxyStyle {
public:
    GlyphsOnDialogButtons() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

TEST(MessageBox, HasOneButtonWithoutAGlyphEvenWhereTheStyleGivesOne) {
    QApplication::setStyle(new GlyphsOnDialogButtons);
    {
        auto form = showMainWindow();
        clickOn(form.get(), form->RENKBULCB);
        const int boxes = expectModal([&] { clickOn(form.get(), form->FR2->TAMAMCB); },
                                      [](QWidget* dialog) {
                                          auto* box = qobject_cast<QMessageBox*>(dialog);
                                          ASSERT_NE(box, nullptr);
                                          EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
                                          ASSERT_EQ(box->buttons().size(), 1);
                                          EXPECT_TRUE(box->buttons().front()->icon().isNull());
                                          box->close();
                                      });
        EXPECT_EQ(boxes, 1);
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

// The contrast of the caret in the entry against the box's ground, the entry painted at `scale`
// device pixels to the pixel: a box with no text shows nothing else where the caret stands.
double caretContrast(controls::TextBox* box, qreal scale) {
    QImage image(box->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    box->render(&image);
    const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QRect pixels(cursor.topLeft() * scale, cursor.size() * scale);
    return readCaption(image, pixels).ratio;
}

TEST(Entry, ShowsItsCaretAgainstTheGroundAtEveryScaleAndBlinks) {
    auto form = showMainWindow();
    clickOn(form.get(), form->RENKBULCB);
    controls::TextBox* box = form->FR2->TXX;
    typeEntry(form.get(), box, QString());
    ASSERT_TRUE(box->text().isEmpty());
    for (const qreal scale : {1.0, 2.0})
        EXPECT_GE(caretContrast(box, scale), 3.0) << "at scale " << scale;
    const int blink = QGuiApplication::styleHints()->cursorFlashTime();
    EXPECT_TRUE(QTest::qWaitFor([box] { return caretContrast(box, 1) < 3.0; }, blink))
        << "the caret does not blink";
    EXPECT_TRUE(QTest::qWaitFor([box] { return caretContrast(box, 1) >= 3.0; }, blink))
        << "the caret stays off";
    codetable::closeCodeTable();
}

} // namespace
