// The controls layer: twips, the system colour table, and how each kind of control looks and reacts.
#include "guitest.h"

#include "controls/commandbutton.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/multilinetext.h"
#include "controls/olecolor.h"
#include "controls/picturebutton.h"
#include "controls/shape.h"
#include "controls/stretchimage.h"
#include "controls/swatch.h"
#include "controls/textbox.h"
#include "controls/twips.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

using namespace controls;

namespace {

// Numbers become text through to_chars alone, whatever the locale.
std::string text(int n) {
    // An int of 32 bits needs at most 11 characters ("-2147483648"), so 16 leave room and the
    // error code needs no check. to_chars writes no terminating zero, which is why the string is
    // built from the two pointers.
    std::array<char, 16> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n).ptr;
    return std::string(buffer.data(), end);
}

// Gives "13,30" for QPoint(13, 30). The failure messages use it, so that they name the pixel that
// was wrong.
std::string text(QPoint p) {
    return text(p.x()) + "," + text(p.y());
}

using guitest::rgbText;

// A palette in which every role has a colour no desktop would use, to tell a role that follows the
// palette from one that is fixed.
QPalette oddPalette() {
    // Red and green step with the role and blue steps with the group, so a mix-up of either gives
    // a different colour. Window, role 10, is (93, 130, 11) in the first group and (93, 130, 51)
    // in the second. The steps must keep each channel within 0 to 255, or QColor becomes invalid.
    QPalette p;
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            p.setColor(QPalette::ColorGroup(g), QPalette::ColorRole(r),
                       QColor(3 + 9 * r, 200 - 7 * r, 40 * g + 11));
    return p;
}

// Writes an SVG into dir and gives its path.
QString writeSvg(const QTemporaryDir& dir, const char* name, const QByteArray& svg) {
    // The QFile is closed when it goes out of scope on return, so the bytes are on disk before a
    // control opens the path. The file belongs to dir and goes with it, so the caller keeps dir
    // alive while the picture may still be read.
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(svg);
    return path;
}

// A shown, active top-level window on a white ground, and the application palette restored after.
class ControlsTest : public ::testing::Test {
protected:
    // The window is built but not shown. Controls that a test adds before showTop() appear with
    // the window, while those added later need their own show(). The white ground is what a test
    // expects to see where a control leaves its pixels unpainted.
    void SetUp() override {
        savedPalette_ = QApplication::palette();
        top_ = std::make_unique<QWidget>();
        top_->setFixedSize(320, 240);
        QPalette ground = top_->palette();
        ground.setColor(QPalette::Window, Qt::white);
        top_->setPalette(ground);
        top_->setAutoFillBackground(true);
    }

    // Destroying the window destroys its child controls too, which is why the tests create them
    // with new and mostly don't delete them. It goes before the palette is put back, so that no
    // control of the finished test has to react to that change.
    void TearDown() override {
        top_.reset();
        QApplication::setPalette(savedPalette_);
    }

    // Keyboard focus needs an active window, hence the second wait. A failed ASSERT here leaves
    // just this helper: the failure is recorded, but the calling test runs on. After show() the
    // window has the handle that click() and the key events are sent to.
    void showTop() {
        top_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top_.get()));
        top_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(top_.get()));
    }

    // What the user sees at a point of w, with everything around and over it.
    QColor seen(const QWidget* w, QPoint local) const {
        // The whole window is grabbed and not w alone, so a control lying over w or the ground
        // showing through it counts as on the screen. Window coordinates are used directly as
        // image pixels, which takes a device pixel ratio of 1.
        return top_->grab().toImage().pixelColor(w->mapTo(top_.get(), local));
    }

    // The event goes to the window and not to w, so Qt itself finds the widget under the point. A
    // control lying on top can therefore catch the click, as it would for a user. The window must
    // have been shown, since it has no handle before.
    void click(const QWidget* w, QPoint local, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(top_->windowHandle(), button, {}, w->mapTo(top_.get(), local));
    }

    QWidget* top() const { return top_.get(); }

private:
    std::unique_ptr<QWidget> top_;
    QPalette savedPalette_;
};

TEST(Twips, RoundToNearestPixel) {
    struct Row {
        int twips;
        int pixels;
    };
    // A pixel is 15 twips, so 7 (0.47) goes down to 0 and 8 (0.53) up to 1, just as 22 stays at 1
    // and 23 gives 2. As 15 is odd, no whole number of twips lies exactly halfway. Negative values
    // mirror the positive ones: -7 gives 0 and -8 gives -1.
    for (const Row& row : {Row{0, 0}, Row{7, 0}, Row{8, 1}, Row{15, 1}, Row{22, 1}, Row{23, 2},
                           Row{5055, 337}, Row{-7, 0}, Row{-8, -1}, Row{-15, -1}}) {
        SCOPED_TRACE(row.twips);
        EXPECT_EQ(twips(row.twips), row.pixels);
    }
    // The arguments are left, top, width and height, each converted by itself: 120/15 = 8, 1560/15
    // = 104, 4515/15 = 301 and 855/15 = 57.
    EXPECT_EQ(twipsRect(120, 1560, 4515, 855), QRect(8, 104, 301, 57));
    QWidget w;
    placeTwips(&w, 1860, 300, 75, 195);
    EXPECT_EQ(w.geometry(), QRect(124, 20, 5, 13));
}

TEST(OleColour, SystemColourTable) {
    using Role = QPalette::ColorRole;
    // A row names either a palette role or a fixed colour. NoRole marks the second kind, and then
    // group has no effect on the expected value.
    struct Row {
        unsigned number;
        QPalette::ColorGroup group; // for a colour that follows the palette
        Role role;                  // NoRole: fixed to `fixed`
        QColor fixed;
    };
    const QPalette::ColorGroup current = QPalette::Active;
    const std::vector<Row> rows{
        {5, current, Role::Base, {}},
        {6, current, Role::Shadow, {}},
        {7, current, Role::NoRole, QColor(0, 0, 0)},
        {8, current, Role::WindowText, {}},
        {9, current, Role::NoRole, QColor(255, 255, 255)},
        {10, current, Role::NoRole, QColor(180, 180, 180)},
        {11, current, Role::NoRole, QColor(192, 192, 192)},
        {12, current, Role::NoRole, QColor(128, 128, 128)},
        {13, current, Role::Highlight, {}},
        {14, current, Role::HighlightedText, {}},
        {15, current, Role::Button, {}},
        {16, current, Role::Dark, {}},
        {17, current, Role::Button, {}}, // one that no control uses: the button face
        {18, current, Role::ButtonText, {}},
    };
    // Under an ordinary palette a fixed colour can happen to equal a role's colour, as white often
    // equals Base, and a wrong table entry would pass. The odd palette separates the two, while
    // the application's own shows that the table also works with real colours.
    for (const QPalette& palette : {QApplication::palette(), oddPalette()}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.number);
            const OLE_COLOR c = systemColour(row.number);
            EXPECT_TRUE(isSystemColour(c));
            EXPECT_EQ(resolveColour(c, palette),
                      row.role == Role::NoRole ? row.fixed : palette.color(row.group, row.role));
        }
    }
    // Plain colours are 0x00BBGGRR, whatever the palette.
    EXPECT_FALSE(isSystemColour(0x0000000F));
    // The three bytes differ, so swapped channels would show: the lowest, 0x11, is red and the
    // highest, 0x33, is blue. In the next value just the blue byte is 0xFF, which gives (128, 128,
    // 255).
    EXPECT_EQ(resolveColour(0x00332211, oddPalette()), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(resolveColour(0x00FF8080, oddPalette()), QColor(128, 128, 255));
}

// Every control that paints a back colour from an OLE_COLOR.
struct BackColourRow {
    // The functions take plain QWidget pointers, so that controls of unrelated classes can share
    // one loop. set and get must be handed a widget that make of the same row produced, because
    // they cast it without a check.
    const char* name;
    std::function<QWidget*(QWidget*)> make;
    std::function<void(QWidget*, OLE_COLOR)> set;
    std::function<OLE_COLOR(const QWidget*)> get;
    // The point must avoid whatever else the control paints, such as a border, a caption or a
    // scroll bar, since the test compares this one pixel exactly.
    QPoint sample; // where the back colour shows, in the control's pixels
};

// Serves a control that can be built from a parent alone and has setBackColour() and backColour().
// Shape has its colour under setFill() and fill() and needs a kind to be built, so its row is
// written out by hand.
template <class Control> BackColourRow backColourRow(const char* name, QPoint sample) {
    return {name, [](QWidget* parent) { return new Control(parent); },
            [](QWidget* w, OLE_COLOR c) { static_cast<Control*>(w)->setBackColour(c); },
            [](const QWidget* w) { return static_cast<const Control*>(w)->backColour(); }, sample};
}

TEST_F(ControlsTest, CopiedSystemColourStaysSystemAndFollowsPalette) {
    const std::vector<BackColourRow> rows{
        backColourRow<Label>("Label", {10, 10}),
        backColourRow<Swatch>("Swatch", {10, 10}),
        backColourRow<Frame>("Frame", {20, 30}),
        backColourRow<TextBox>("TextBox", {34, 10}),
        backColourRow<MultiLineText>("MultiLineText", {10, 30}),
        {"Shape fill",
         [](QWidget* parent) { return new Shape(Shape::Kind::Rectangle, parent); },
         [](QWidget* w, OLE_COLOR c) { static_cast<Shape*>(w)->setFill(c); },
         [](const QWidget* w) { return static_cast<const Shape*>(w)->fill().value_or(0); },
         {10, 10}},
    };
    // Colours reach the other controls through this label's backColour(). If the label gave back a
    // resolved colour instead of the system number, the copies would stop following the palette
    // and the checks below would fail.
    auto* source = new Label(top());
    int left = 0;
    std::vector<QWidget*> copies;
    for (const BackColourRow& row : rows) {
        QWidget* w = row.make(top());
        // Six controls 40 wide at steps of 45 end at x = 265, inside the window's 320, so none
        // covers another's sample point.
        w->setGeometry(left, 0, 40, 60);
        left += 45;
        // Starts from a plain colour, so that the loop below also covers a control that changes
        // from a plain colour to a system one.
        row.set(w, 0x00123456);
        copies.push_back(w);
    }
    showTop();
    struct Followed {
        OLE_COLOR colour;
        QPalette::ColorRole role;
    };
    for (const Followed system :
         {Followed{ButtonFace, QPalette::Button}, Followed{WindowBackground, QPalette::Base}}) {
        source->setBackColour(system.colour);
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].set(copies[i], source->backColour());
        // Two colours in turn: a control that resolved its system colour once and kept the result
        // could match the first, but not the second.
        for (const QColor windowColour : {QColor(10, 120, 200), QColor(200, 30, 90)}) {
            QPalette changed = top()->palette();
            changed.setColor(system.role, windowColour);
            // Setting the window's palette hands the changed role down to the children that
            // haven't set it themselves. No control is given its colour again, so the new shade
            // has to come from the stored system number.
            top()->setPalette(changed);
            QCoreApplication::processEvents();
            for (std::size_t i = 0; i < rows.size(); ++i) {
                SCOPED_TRACE(std::string(rows[i].name) + " in system colour " +
                             text(int(system.colour & 0xFF)));
                // Checked next to the painted pixel because a control could show the right shade
                // and still have replaced the system number by it. A further copy from such a
                // control would then be a plain colour.
                EXPECT_EQ(rows[i].get(copies[i]), system.colour);
                EXPECT_EQ(seen(copies[i], rows[i].sample), windowColour);
            }
        }
    }
}

TEST_F(ControlsTest, AutoSizeLabelGrowsRightFromItsCorner) {
    auto* label = new Label(top());
    placeTwips(label, 1860, 300, 75, 195);
    label->setAutoSize(true);
    const QPoint corner(124, 20);
    // Each step below compares its size with the step before, starting from the empty caption, so
    // the steps depend on their order. The position is compared with the corner set at the start,
    // which must hold throughout.
    QSize last = label->size();
    EXPECT_EQ(label->pos(), corner);

    label->setCaption(QString::fromUtf8("DiRENÇ:"));
    EXPECT_EQ(label->pos(), corner);
    // The width is exactly the caption's advance, with no margin added, so a margin introduced in
    // Label would fail here.
    EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(QString::fromUtf8("DiRENÇ:")));
    EXPECT_EQ(label->height(), label->fontMetrics().height());
    EXPECT_GT(label->width(), last.width());
    last = label->size();

    label->setCaption(QStringLiteral("4.7   KOhm"));
    EXPECT_EQ(label->pos(), corner);
    EXPECT_GT(label->width(), last.width());
    last = label->size();

    // Here the font alone changes. The label has to measure its old caption again without a call
    // to setCaption().
    QFont big = label->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    label->setFont(big);
    EXPECT_EQ(label->pos(), corner);
    EXPECT_GT(label->width(), last.width());
    EXPECT_GT(label->height(), last.height());

    label->clearCaption();
    EXPECT_EQ(label->pos(), corner);
    EXPECT_LT(label->width(), last.width());
}

// The label is 40 pixels wide and three lines high, and its caption has blanks. Wrapping would
// thus be possible and would have room to show, so ink below the first line proves that it
// happened.
TEST_F(ControlsTest, FixedLabelCutsItsCaptionAtTheRightEdge) {
    auto* label = new Label(top());
    label->setBackColour(0x00FFFFFF);
    label->setForeColour(0x00000000);
    const int line = label->fontMetrics().height();
    const QRect stored(10, 10, 40, 3 * line);
    label->setGeometry(stored);
    label->setCaption(QStringLiteral("WWWWWWWWWW WWW WWW"));
    showTop();
    EXPECT_EQ(label->geometry(), stored);

    // With black on white, a lightness under 128 counts as ink. The first word alone is wider than
    // the label, so a cut caption runs through the last three columns, 37 to 39. An elided one
    // would end in dots before them.
    const QImage image = label->grab().toImage();
    bool inkAtRightEdge = false;
    for (int y = 0; y < line; ++y)
        for (int x = stored.width() - 3; x < stored.width(); ++x)
            inkAtRightEdge = inkAtRightEdge || image.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(inkAtRightEdge) << "the caption should run on to the edge, not be elided short of it";
    // Here a pixel that is not pure white counts, so that even the pale edge of a wrapped letter
    // is found. FAIL ends the test at the first one and spares a message for each pixel.
    for (int y = line; y < stored.height(); ++y)
        for (int x = 0; x < stored.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                FAIL() << "ink below the first line at " << text(QPoint(x, y)) << ": the caption wrapped";
}

// The controls that report a click.
struct ClickRow {
    const char* name;
    std::function<QWidget*(QWidget*)> make;
};

// The rows name just a constructor, because the test reaches the signal by its text. A further
// control joins by adding a row, provided it has a signal clicked() without arguments.
const std::vector<ClickRow> clickRows{
    {"Label", [](QWidget* parent) { return new Label(QStringLiteral("TOLERANS:"), parent); }},
    {"Swatch", [](QWidget* parent) { return new Swatch(parent); }},
};

TEST_F(ControlsTest, ClickedOnPrimaryButtonPressedAndReleasedInside) {
    showTop();
    for (const ClickRow& row : clickRows) {
        SCOPED_TRACE(row.name);
        // Made after the window is shown, so it stays hidden, and no click could reach it, until
        // its own show().
        QWidget* w = row.make(top());
        w->setGeometry(20, 20, 40, 30);
        w->show();
        // w is a plain QWidget pointer, and QWidget has no clicked signal to point at. The
        // SIGNAL() text is looked up in the object's real class at run time instead.
        QSignalSpy clicked(w, SIGNAL(clicked()));

        click(w, {10, 10});
        EXPECT_EQ(clicked.count(), 1);

        click(w, {10, 10}, Qt::RightButton);
        click(w, {10, 10}, Qt::MiddleButton);
        EXPECT_EQ(clicked.count(), 1) << "only the primary button clicks";

        // Pressed on the control, released beside it: the click is taken back.
        QTest::mousePress(top()->windowHandle(), Qt::LeftButton, {}, w->mapTo(top(), QPoint(10, 10)));
        // The control is 40 wide, so local x = 60 lies 20 pixels past its right edge. Qt sends the
        // release to the widget that took the press, so the control does receive it and must look
        // at the position itself before it reports a click.
        QTest::mouseRelease(top()->windowHandle(), Qt::LeftButton, {}, w->mapTo(top(), QPoint(60, 10)));
        EXPECT_EQ(clicked.count(), 1);
        delete w;
    }
}

TEST_F(ControlsTest, SwatchTakesFocusButNoKeyChoosesIt) {
    // Gives the focus a place to start from. Tab order follows the order of creation, so one Tab
    // from this button leads to the swatch made after it.
    auto* before = new CommandButton(QStringLiteral("x"), top());
    before->setGeometry(0, 0, 40, 20);
    auto* swatch = new Swatch(top());
    swatch->setGeometry(60, 0, 21, 17);
    swatch->setBackColour(0x000000FF);
    QSignalSpy clicked(swatch, &Swatch::clicked);
    showTop();
    before->setFocus();
    // Taken while the button has the focus. Compared with the later image, it shows that the focus
    // changes the swatch's looks, without tying the test to the form of the mark.
    const QImage unfocused = swatch->grab().toImage();

    QTest::keyClick(top()->windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(swatch->hasFocus()) << "Tab moves the focus to a swatch";
    EXPECT_NE(swatch->grab().toImage(), unfocused) << "a focused swatch shows a focus mark";
    // The keys are sent to the window, which passes them to the focused swatch. They include the
    // ones that commonly press a button, and the count is read after the last, so a single
    // reaction to one of them fails the test.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select, Qt::Key_A}) {
        SCOPED_TRACE(key);
        QTest::keyClick(top()->windowHandle(), key);
    }
    EXPECT_EQ(clicked.count(), 0);

    // The focus goes back to the button first. Otherwise the swatch would still have it from the
    // Tab, and the click would prove nothing about focus.
    before->setFocus();
    click(swatch, {5, 5});
    EXPECT_TRUE(swatch->hasFocus()) << "a click gives the swatch the focus";
    EXPECT_EQ(clicked.count(), 1);
}

// Shapes, lines and pictures lie over band targets; a click must reach the target under them.
TEST_F(ControlsTest, DecorationIsTransparentForTheMouse) {
    QTemporaryDir dir;
    const QString svg = writeSvg(dir, "p.svg",
                                 "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
                                 "<rect width='4' height='4' fill='red'/></svg>");
    struct Row {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
    };
    const std::vector<Row> rows{
        {"Shape", [](QWidget* p) { return new Shape(Shape::Kind::Rectangle, p); }},
        {"rounded Shape", [](QWidget* p) { return new Shape(Shape::Kind::RoundedRectangle, p); }},
        {"Line", [](QWidget* p) { return new Line(p); }},
        {"StretchImage",
         [&svg](QWidget* p) {
             auto* image = new StretchImage(p);
             image->setPicture(svg);
             return image;
         }},
    };
    // Made before the decorations, so that they lie above it. It covers x 30 to 89 and y 30 to 69,
    // which contains the click point (60, 50).
    auto* target = new Label(top());
    target->setGeometry(30, 30, 60, 40);
    QSignalSpy clicked(target, &Label::clicked);
    showTop();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* over = row.make(top());
        // A Line takes its geometry from its end points and pen, so it is placed through them.
        // 300, 750 to 1500, 750 twips is (20, 50) to (100, 50) in pixels, which puts the click on
        // the middle of the line.
        if (auto* line = qobject_cast<Line*>(over)) {
            line->setLineTwips(300, 750, 1500, 750);
            line->setPen(0, 3);
        } else {
            over->setGeometry(20, 20, 80, 60);
        }
        over->show(); // created after the label, so it lies on top
        // Guards the test itself: if the decoration missed the point, the label would get the
        // click anyway and the row would pass without testing a thing.
        ASSERT_TRUE(over->geometry().contains(QPoint(60, 50)));
        EXPECT_EQ(over->focusPolicy(), Qt::NoFocus);
        const int before = clicked.count();
        QTest::mouseClick(top()->windowHandle(), Qt::LeftButton, {}, QPoint(60, 50));
        EXPECT_EQ(clicked.count(), before + 1);
        // Removed before the next row, so that each decoration is tested alone over the label.
        delete over;
    }
}

// Inside a dialog too, where Qt would otherwise make a push button take Enter.
TEST(Buttons, PressedBySpaceButNeverByEnter) {
    // The dialog owns the box and the buttons and destroys them when it goes out of scope, so they
    // are not deleted here.
    QDialog dialog;
    auto* box = new TextBox(&dialog);
    box->setGeometry(0, 60, 87, 25);
    const std::vector<std::pair<const char*, QPushButton*>> buttons{
        {"PictureButton", new PictureButton(&dialog)},
        {"CommandButton", new CommandButton(QStringLiteral("İŞLEMİ YAP"), &dialog)},
    };
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Space must press the focused button once. Return and Enter are then tried on the button
    // itself and Return from the text box, where a dialog hands the key to its default button. The
    // count is read after all three, so it must still be the 1 from Space.
    for (const auto& [name, button] : buttons) {
        SCOPED_TRACE(name);
        button->setGeometry(0, 0, 59, 53);
        QSignalSpy clicked(button, &QPushButton::clicked);
        button->setFocus();
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Space);
        EXPECT_EQ(clicked.count(), 1);
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Enter);
        box->setFocus();
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
        EXPECT_EQ(clicked.count(), 1) << "a default button would take Enter";
    }
}

TEST_F(ControlsTest, PictureButtonPaintsBackPictureCaptionAndPress) {
    QTemporaryDir dir;
    // The drawing is one unit square while the button is asked for 20 by 16. Had the proportions
    // been kept, it would be 16 by 16 with blue on both sides, and the red corner checks below
    // would fail.
    const QString svg = writeSvg(dir, "square.svg",
                                 "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'>"
                                 "<rect width='1' height='1' fill='#ff0000'/></svg>");
    auto* button = new PictureButton(top());
    button->setGeometry(10, 10, 59, 53);
    button->setBackColour(0x00FF0000); // blue
    button->setPicture(svg, QSize(20, 16));
    button->setText(QStringLiteral("TABLO"));
    showTop();
    ASSERT_TRUE(button->hasPicture());

    const QRect picture = button->pictureRect();
    EXPECT_EQ(picture.size(), QSize(20, 16));
    // Compares the margins left and right of the picture. The 39 pixels left over of 59 can't be
    // halved, so 19 against 20 must pass, hence the tolerance of 1.
    EXPECT_NEAR(picture.left(), button->width() - 1 - picture.right(), 1) << "centred across";
    EXPECT_LT(picture.bottom(), button->captionRect().top());
    EXPECT_EQ(seen(button, picture.topLeft()), QColor(255, 0, 0));
    EXPECT_EQ(seen(button, picture.bottomRight()), QColor(255, 0, 0));
    // Five pixels in from the left, at the picture's middle row, lies the button's face and not
    // the picture, which starts near x = 20. Only a clear lead of blue over red is asked for,
    // which leaves the style free to shade the face.
    const QColor face = seen(button, {5, picture.center().y()});
    EXPECT_GT(face.blue(), face.red() + 60) << "the bevel is painted in the back colour";

    const QImage up = button->grab().toImage();
    const QRect caption = button->captionRect();
    // Pure blue has a lightness of about 127, so a limit of 100 finds the darker lettering and not
    // the face. One row through the middle of the caption is enough to cross its letters.
    bool captionInk = false;
    for (int x = caption.left(); x <= caption.right(); ++x)
        captionInk = captionInk || up.pixelColor(x, caption.center().y()).lightness() < 100;
    EXPECT_TRUE(captionInk);

    // Sets the pressed look without a mouse. The rectangle read earlier is that of the raised
    // button: its top left pixel must now be free of red, and the pixel one step right and down of
    // its old bottom right corner must be red.
    button->setDown(true);
    EXPECT_NE(seen(button, picture.topLeft()), QColor(255, 0, 0)) << "a pressed button shifts its picture";
    EXPECT_EQ(seen(button, picture.bottomRight() + QPoint(1, 1)), QColor(255, 0, 0));
}

// The picture is rendered once and kept, and every paint shows the very pixels that rendering the SVG
// at its place in the window gives: up, with the focus, pressed and let go. The exit picture, at the
// window's right edge where it stands in the toolbar, is one whose edge pixels depend on where in the
// window it is rendered. The top row is left out, where the focus rectangle runs over the picture.
TEST_F(ControlsTest, PictureButtonShowsItsPictureAsTheSvgRendersItThere) {
    const QString svg = QStringLiteral(":/assets/cikis.svg");
    auto* button = new PictureButton(top());
    // The window is 320 wide, so the button starts at x = 262 and its last column, 320, falls just
    // outside the window. The picture keeps its place inside the button all the same.
    button->setGeometry(top()->width() - 58, 0, 59, 53);
    button->setBackColour(0x00FF8080);
    button->setPicture(svg, QSize(32, 32));
    showTop();
    // Gives the picture's rectangle in window coordinates, which works because the button is a
    // direct child of the window. Both images are cut with it, so they leave out the same top row
    // and stay the same size.
    const auto place = [button](QPoint shift) {
        return button->pictureRect().translated(button->pos() + shift).adjusted(0, 1, 0, 0);
    };
    // Builds the reference without the button's own drawing code. The image is as large as the
    // window and the SVG is drawn at its real place in it, because its edge pixels depend on that
    // place. The ground is the back colour, as half covered edge pixels blend with it.
    const auto expected = [&](QPoint shift) {
        QImage image(top()->size(), QImage::Format_RGB32);
        image.fill(resolveColour(button->backColour(), button->palette()));
        QPainter p(&image);
        QSvgRenderer renderer(svg);
        renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
        // Renders into the full picture rectangle, top row included. Using place() here would
        // squeeze the drawing into one row less and change its pixels.
        renderer.render(&p, QRectF(button->pictureRect().translated(button->pos() + shift)));
        p.end();
        return image.copy(place(shift));
    };
    // Images of different formats compare as unequal even when they look alike, so the grab is
    // brought to the format of the reference.
    const auto shown = [&](QPoint shift) {
        return top()->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(place(shift));
    };
    EXPECT_EQ(shown({}), expected({})) << "up";
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    EXPECT_EQ(shown({}), expected({})) << "with the focus";
    // A pressed button draws the picture one pixel right and down, so the reference is rendered at
    // the shifted place too. The last step goes back to the raised state and shows that the press
    // left no trace in the kept picture.
    button->setDown(true);
    EXPECT_EQ(shown({1, 1}), expected({1, 1})) << "pressed";
    button->setDown(false);
    EXPECT_EQ(shown({}), expected({})) << "let go";
}

// The faces a button keeps are drawn afresh when a new palette changes the bevel's edges.
TEST_F(ControlsTest, PictureButtonBevelFollowsANewPalette) {
    auto* button = new PictureButton(top());
    button->setGeometry(10, 10, 59, 53);
    showTop();
    // Column 0 at half the height lies on the left edge, away from the corners, where two bevel
    // edges meet.
    const QPoint outerEdge(0, button->height() / 2); // the raised bevel's light edge
    QPalette palette = button->palette();
    palette.setColor(QPalette::Light, QColor(255, 0, 0));
    // Just the Light role differs from the old palette, and neither size, text nor picture
    // changes. The new palette alone has to make the button discard the face it had kept.
    button->setPalette(palette);
    EXPECT_EQ(seen(button, outerEdge), QColor(255, 0, 0));
}

TEST_F(ControlsTest, TextBoxRefusesCharactersPastItsMaximum) {
    auto* box = new TextBox(top());
    box->setGeometry(0, 0, 87, 25);
    box->setMaxCharacters(13);
    showTop();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("12345678901234567"));
    EXPECT_EQ(box->text(), QStringLiteral("1234567890123"));

    // The box must be emptied first: it is full, so the paste would otherwise add nothing. Of the
    // 17 letters pasted, the first 13 stay.
    box->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("abcdefghijklmnopq"));
    box->paste();
    EXPECT_EQ(box->text(), QStringLiteral("abcdefghijklm"));
}

// The columns where `box` shows a caret: those of its cursor rectangle that it paints otherwise with
// the focus than without, as [first, last], or [-1, -1] where none differ.
std::pair<int, int> caretColumns(QLineEdit* box) {
    // The image with the caret is taken straight after the focus arrives, before the caret can
    // blink off. The box must stand in an active window, or setFocus() would bring no caret.
    box->setFocus();
    const QImage on = box->grab().toImage();
    box->clearFocus();
    const QImage off = box->grab().toImage();
    // The rectangle is cut to the box, because the loops below use it as pixel positions in an
    // image of that size.
    const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect() & box->rect();
    // The first column that differs is kept and the last is overwritten as the scan goes right, so
    // differences in columns 4 and 5 give [4, 5]. One differing pixel settles a column, hence the
    // break.
    std::pair<int, int> columns{-1, -1};
    for (int x = cursor.left(); x <= cursor.right(); ++x)
        for (int y = cursor.top(); y <= cursor.bottom(); ++y)
            if (on.pixel(x, y) != off.pixel(x, y)) {
                columns = {columns.first < 0 ? x : columns.first, x};
                break;
            }
    return columns;
}

// A box draws its caret in the columns where the toolkit's own box draws its, at every place of the
// cursor; the shown, editable boxes share one style for it, and a box never typed into (a hidden
// band text) keeps the application's.
TEST_F(ControlsTest, TextBoxCaretStandsWhereTheToolkitsWould) {
    // toolkits is a plain QLineEdit of the same size and serves as the reference, so the test
    // holds no pixel numbers that depend on font or style. other and hidden matter for the style
    // checks at the end.
    auto* box = new TextBox(top());
    auto* toolkits = new QLineEdit(top());
    auto* other = new TextBox(top());
    auto* hidden = new TextBox(top());
    // Hidden explicitly before the window is shown, since showing a window also shows the children
    // that were not hidden.
    hidden->hide();
    for (QLineEdit* each : {static_cast<QLineEdit*>(box), toolkits, static_cast<QLineEdit*>(other)})
        each->resize(87, 25);
    toolkits->move(0, 40);
    other->move(0, 80);
    showTop();
    const struct {
        const char16_t* text;
        int cursor;
    } places[] = {{u"", 0}, {u"4700", 4}, {u"4700", 1}, {u"1000000000000", 13}, {u"1000000000000", 2}};
    for (const auto& place : places) {
        for (QLineEdit* each : {static_cast<QLineEdit*>(box), toolkits}) {
            // setText() leaves the cursor at the end, so the position has to be set after it.
            each->setText(QString::fromUtf16(place.text));
            each->setCursorPosition(place.cursor);
        }
        const auto seen = caretColumns(box);
        // Two boxes without a caret would both give [-1, -1] and compare as equal, so the caret is
        // first shown to exist.
        EXPECT_NE(seen.first, -1) << "no caret at " << place.cursor << " in \""
                                  << QString::fromUtf16(place.text).toStdString() << '"';
        EXPECT_EQ(seen, caretColumns(toolkits))
            << "at " << place.cursor << " in \"" << QString::fromUtf16(place.text).toStdString() << '"';
    }
    // These checks compare style objects by address: the two visible boxes must hold one and the
    // same object, not two alike, while the hidden box still has the application's.
    other->setFocus();
    EXPECT_NE(box->style(), QApplication::style());
    EXPECT_EQ(other->style(), box->style());
    EXPECT_EQ(hidden->style(), QApplication::style());
}

// The limit counts characters (code points) and cuts only between whole characters, whichever way
// the text comes in: typed (one key event per character, as a keyboard or an input method sends
// it), pasted, set as a whole, or inserted through the accessibility interface.
enum class Entry { Typed, Pasted, Set, InsertedAccessibly };

struct LimitCase {
    const char* name;
    Entry way;
    const char16_t* before; // in the box, cursor at its end
    const char16_t* input;
    const char16_t* held;
};

// GoogleTest finds this by its argument's type, so it must stay in the namespace of LimitCase.
// Without it a failure would print the raw bytes of the row.
void PrintTo(const LimitCase& limitCase, std::ostream* out) {
    *out << limitCase.name;
}

// A box of 13 characters, shown on its own.
class LimitedBox : public testing::Test {
protected:
    void SetUp() override {
        // The box has no parent and is a window by itself, so it must be shown and active before
        // keys, clipboard and focus work on it.
        box = std::make_unique<TextBox>();
        box->setGeometry(0, 0, 300, 25);
        box->setMaxCharacters(13);
        box->show();
        box->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
    }

    void typeText(const QString& text) {
        // An emoji takes two UTF-16 units but comes as one key event carrying both. Going through
        // the text unit by unit would send half characters instead. The key code is unknown, so
        // what the box inserts can come just from the event's text.
        for (const char32_t c : text.toUcs4()) {
            const QString one = QString::fromUcs4(&c, 1);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
            QApplication::sendEvent(box.get(), &press);
        }
    }

    void pasteByKey(const QString& text) {
        // Uses the real clipboard of the application, so its earlier content is lost, and then the
        // shortcut, so the text takes the path of a user's paste.
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box.get(), Qt::Key_V, Qt::ControlModifier);
    }

    // Drags `text` in from elsewhere and drops it where the box's cursor stands at `position`; the
    // drag may copy or move it. Returns what the drop did with the dragged text.
    Qt::DropAction dropAt(int position, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
        // The drop event carries a point and not a text position. The cursor is set first so that
        // the middle of its rectangle gives the point belonging to that position.
        box->setCursorPosition(position);
        QMimeData dragged;
        dragged.setText(text);
        const QPoint cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        // A drag enters before it drops, so the box gets both events in that order. They point to
        // the same QMimeData, which must live until the drop is handled. Held Shift asks for a
        // move.
        QDragEnterEvent enter(cursor, actions, &dragged, Qt::LeftButton, modifiers);
        QApplication::sendEvent(box.get(), &enter);
        QDropEvent drop(cursor, actions, &dragged, Qt::LeftButton, modifiers);
        QApplication::sendEvent(box.get(), &drop);
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }

    std::unique_ptr<TextBox> box;
};

class TextBoxLimit : public LimitedBox, public testing::WithParamInterface<LimitCase> {};

QString text16(const char16_t* text) {
    return QString::fromUtf16(text);
}

TEST_P(TextBoxLimit, HoldsWholeCharactersUpToTheLimit) {
    const LimitCase& row = GetParam();
    // setText() puts the cursor at the end, which is where the typed and pasted input then goes.
    // In the rows that set the text as a whole, this first text is replaced.
    box->setText(text16(row.before));
    switch (row.way) {
    case Entry::Typed:
        typeText(text16(row.input));
        break;
    case Entry::Pasted:
        pasteByKey(text16(row.input));
        break;
    case Entry::Set:
        box->setText(text16(row.input));
        break;
    case Entry::InsertedAccessibly:
        // This interface takes an explicit position, counted in UTF-16 units like QString::size(),
        // and doesn't use the cursor.
        QAccessible::queryAccessibleInterface(box.get())->editableTextInterface()->insertText(
            int(box->text().size()), text16(row.input));
        break;
    }
    EXPECT_EQ(box->text(), text16(row.held));
    EXPECT_TRUE(box->text().isValidUtf16()) << "half a surrogate pair";
    // Counts code points, as the limit does: "123456789012😀" has 14 UTF-16 units but 13
    // characters, and 13 emoji have 26 units. size() on the QString itself would reject both.
    EXPECT_LE(box->text().toUcs4().size(), 13);
}

// clang-format off
const LimitCase LimitCases[] = {
    {"TypedEmojiAsThirteenth", Entry::Typed, u"", u"123456789012😀", u"123456789012😀"},
    {"TypedEmojiAsFourteenth", Entry::Typed, u"", u"1234567890123😀", u"1234567890123"},
    {"TypedSevenEmoji", Entry::Typed, u"", u"😀😀😀😀😀😀😀", u"😀😀😀😀😀😀😀"},
    {"TypedFourteenEmoji", Entry::Typed, u"", u"😀😀😀😀😀😀😀😀😀😀😀😀😀😀", u"😀😀😀😀😀😀😀😀😀😀😀😀😀"},
    {"TypedMarkPastTheLimit", Entry::Typed, u"123456789012", u"e\u0301", u"123456789012e"},
    {"PastedTwoEmojiAfterTwelve", Entry::Pasted, u"", u"123456789012😀😀", u"123456789012😀"},
    {"PastedEmojiAsFourteenth", Entry::Pasted, u"", u"1234567890123😀", u"1234567890123"},
    {"PastedIntoAFullBox", Entry::Pasted, u"1234567890123", u"😀", u"1234567890123"},
    {"PastedAfterTwelve", Entry::Pasted, u"123456789012", u"😀😀", u"123456789012😀"},
    {"PastedLetterWithItsMark", Entry::Pasted, u"", u"12345678901e\u0301x", u"12345678901e\u0301"},
    {"PastedMarkCutOffItsLetter", Entry::Pasted, u"", u"123456789012e\u0301", u"123456789012"},
    {"PastedFlagCutInTwo", Entry::Pasted, u"", u"123456789012🇹🇷", u"123456789012"},
    {"SetTwoEmojiAfterTwelve", Entry::Set, u"", u"123456789012😀😀", u"123456789012😀"},
    {"SetSevenEmoji", Entry::Set, u"", u"😀😀😀😀😀😀😀", u"😀😀😀😀😀😀😀"},
    {"SetMarkCutOffItsLetter", Entry::Set, u"", u"123456789012e\u0301", u"123456789012"},
    {"InsertedAccessiblyAfterTen", Entry::InsertedAccessibly, u"1234567890", u"12😀😀", u"123456789012😀"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Controls, TextBoxLimit, testing::ValuesIn(LimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused keystroke and a cut paste leave the undo history whole, and the cursor after what went in.
TEST_F(TextBoxLimit, UndoTakesBackACutPasteAndARefusedKeyLosesNothing) {
    QTest::keyClicks(box.get(), QStringLiteral("1234"));
    // Four characters are in the box, so nine fit: the eight digits and one emoji. The cursor then
    // stands behind the emoji's second unit, at 14.
    pasteByKey(QStringLiteral("56789012😀😀😀"));
    EXPECT_EQ(box->text(), QStringLiteral("123456789012😀"));
    EXPECT_EQ(box->cursorPosition(), box->text().size());
    typeText(QStringLiteral("x"));
    EXPECT_EQ(box->text(), QStringLiteral("123456789012😀"));
    // A single undo has to remove the whole paste. Had the refused x left a step of its own in the
    // history, this undo would spend itself on that and the paste would remain.
    QTest::keyClick(box.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("1234"));

    // Now the paste goes into the middle: 13 less 4 leaves room for nine letters, a to i, between
    // 12 and 34. The cursor ends at 2 + 9 = 11, behind the pasted part and not at the end of the
    // text.
    box->setCursorPosition(2);
    pasteByKey(QStringLiteral("abcdefghijklmn"));
    EXPECT_EQ(box->text(), QStringLiteral("12abcdefghi34"));
    EXPECT_EQ(box->cursorPosition(), 11);
    QTest::keyClick(box.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("1234"));
}

TEST_F(TextBoxLimit, TheContextMenusPasteCutsToWholeCharactersToo) {
    box->setText(QStringLiteral("123456789012"));
    // The clipboard is filled before the menu opens, because the Paste entry is enabled or
    // disabled as the menu is made, and triggering a disabled entry does nothing.
    QApplication::clipboard()->setText(QStringLiteral("😀😀"));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box.get(), &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* pasteEntry = nullptr;
    // The entry is found by the toolkit's own translated label, so the test holds in other
    // languages. The start of the text is compared because a shortcut may follow the label.
    for (QAction* entry : menu->actions())
        if (entry->text().startsWith(QLineEdit::tr("&Paste")))
            pasteEntry = entry;
    ASSERT_NE(pasteEntry, nullptr);
    pasteEntry->trigger();
    menu->close();
    EXPECT_EQ(box->text(), QStringLiteral("123456789012😀"));
}

// Text from outside goes in where it is put, as much of it as the room left allows, and pushes out
// nothing the box holds, whichever way it comes: typed, pasted, dropped or inserted through the
// accessibility interface. Each row gives the same text for every way.
enum class Way { Typed, Pasted, Dropped, InsertedAccessibly };

// before, at and input describe the insertion and held the whole text expected after it. The
// strings are UTF-8 and at counts UTF-16 units; the two agree here because the texts in before are
// plain ASCII.
struct Insertion {
    const char* name;
    const char* before;
    int at; // where the text goes in
    const char* input;
    const char* held;
};

void PrintTo(const Insertion& insertion, std::ostream* out) {
    *out << insertion.name;
}

void PrintTo(Way way, std::ostream* out) {
    // Indexed by the enumerator's value, so the order must match that of Way. A new way needs its
    // entry here and in insertionName().
    const char* const ways[] = {"typed", "pasted", "dropped", "inserted accessibly"};
    *out << ways[int(way)];
}

class TextBoxInsertion : public LimitedBox, public testing::WithParamInterface<std::tuple<Insertion, Way>> {};

// The room is 13 less what the box holds, counted after unwanted characters are left out. With 11
// held, "abc" at 5 loses its c and gives 12345ab678901. With 4700 held, nine of the twenty nines
// go in before it.
TEST_P(TextBoxInsertion, TakesTheRoomLeftAndKeepsWhatTheBoxHolds) {
    const auto& [row, way] = GetParam();
    box->setText(QString::fromUtf8(row.before));
    const QString input = QString::fromUtf8(row.input);
    switch (way) {
    case Way::Typed:
        box->setCursorPosition(row.at);
        typeText(input);
        break;
    case Way::Pasted:
        box->setCursorPosition(row.at);
        pasteByKey(input);
        break;
    case Way::Dropped:
        dropAt(row.at, input);
        break;
    case Way::InsertedAccessibly:
        QAccessible::queryAccessibleInterface(box.get())->editableTextInterface()->insertText(row.at, input);
        break;
    }
    EXPECT_EQ(box->text(), QString::fromUtf8(row.held));
}

// Some inputs are split into several literals because a hex escape takes in the hex digits that
// follow it: "\x01" joined directly to a 0 would be read as one longer escape.
const Insertion Insertions[] = {
    {"OneDigitIntoAFullBox", "1234567890123", 3, "9", "1234567890123"},
    {"TwoDigitsBeforeAFullBox", "1234567890123", 0, "99", "1234567890123"},
    {"OneDigitAfterAFullBox", "1234567890123", 13, "9", "1234567890123"},
    {"ManyDigitsBeforeFour", "4700", 0, "99999999999999999999", "9999999994700"},
    {"ThreeLettersWhereTwoFit", "12345678901", 5, "abc", "12345ab678901"},
    {"ThreeDigitsThatFit", "4700", 2, "123", "4712300"},
    {"TooManyDigitsIntoAnEmptyBox", "", 0, "12345678901234567890", "1234567890123"},
    {"LineBreaksAndTabsLeftOut", "", 0, "12\n34\t56\r\n78", "12345678"},
    {"ControlCharactersLeftOut", "47", 2,
     "\x01"
     "0\x7f"
     "0\xc2\x85",
     "4700"},
    {"SeparatorsLeftOut", "4700", 4,
     "\xe2\x80\xa8"
     "1\xe2\x80\xa9",
     "47001"},
    {"LeftOutCharactersTakeNoRoom", "12345678901", 11, "\n\x01\t9\r\n9\n9", "1234567890199"},
};

// Joins row and way, as in OneDigitIntoAFullBoxTyped. GoogleTest needs these names to be unique
// and made of letters and digits, so a row's name must be both.
std::string insertionName(const testing::TestParamInfo<std::tuple<Insertion, Way>>& info) {
    const char* const ways[] = {"Typed", "Pasted", "Dropped", "InsertedAccessibly"};
    return std::string(std::get<0>(info.param).name) + ways[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Controls, TextBoxInsertion,
                         testing::Combine(testing::ValuesIn(Insertions),
                                          testing::Values(Way::Typed, Way::Pasted, Way::Dropped,
                                                          Way::InsertedAccessibly)),
                         insertionName);

// A dragged text that the box takes only in part is taken as a copy, so that where it came from
// keeps it whole; one that the box takes whole moves as the drag asks; a full box takes none.
TEST_F(LimitedBox, ADropCutShortCopiesInsteadOfMoving) {
    // Eleven characters leave room for two. "ab" fits whole and stays a move, "abc" loses its c
    // and becomes a copy. The last drop then meets the box still full from that one and is
    // refused.
    box->setText(QStringLiteral("12345678901"));
    EXPECT_EQ(dropAt(11, QStringLiteral("ab"), Qt::ShiftModifier), Qt::MoveAction);
    EXPECT_EQ(box->text(), QStringLiteral("12345678901ab"));
    box->setText(QStringLiteral("12345678901"));
    EXPECT_EQ(dropAt(11, QStringLiteral("abc"), Qt::ShiftModifier), Qt::CopyAction);
    EXPECT_EQ(box->text(), QStringLiteral("12345678901ab"));
    EXPECT_EQ(dropAt(0, QStringLiteral("abc"), Qt::ShiftModifier), Qt::IgnoreAction);
    EXPECT_EQ(box->text(), QStringLiteral("12345678901ab"));
}

TEST_F(ControlsTest, MultiLineTextWrapsAtBlanksAndIsReadOnly) {
    const QString help = QString::fromUtf8(" 4 BANDLI BİR DİRENÇTE 3'NCÜ BANDIN, 5 BANDLI BİR DİRENÇTE 4'NCÜ "
                                           "BANDINRENGİ, ÇARPAN KATSAYISINI VERİR.");
    auto* box = new MultiLineText(top());
    box->setGeometry(0, 0, 201, 141);
    box->setPlainText(help);
    showTop();
    EXPECT_TRUE(box->verticalScrollBar()->isVisible()) << "the scroll bar shows even when nothing scrolls";

    const QTextLayout* layout = box->document()->firstBlock().layout();
    // At least three lines are needed, or the loop below would have too few line breaks to check.
    ASSERT_GT(layout->lineCount(), 2);
    // The last line is left out, since it ends with the text and not at a break. In the others the
    // final character must be the blank, which stays at the end of its line and doesn't start the
    // next.
    for (int i = 0; i + 1 < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        EXPECT_EQ(help.at(line.textStart() + line.textLength() - 1), QLatin1Char(' ')) << "line " << text(i);
    }

    // The box does take the focus and the keys, so the unchanged text comes from being read-only
    // and not from keys that went elsewhere. Shift with Right then shows that selecting still
    // works.
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("xyz"));
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->toPlainText(), help);
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(box->textCursor().hasSelection()) << "the keyboard selects";
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
}

TEST_F(ControlsTest, StretchImageShowsTheWholePictureStretched) {
    QTemporaryDir dir;
    const QString svg = writeSvg(dir, "halves.svg",
                                 "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50'>"
                                 "<rect width='50' height='50' fill='#ff0000'/>"
                                 "<rect x='50' width='50' height='50' fill='#0000ff'/></svg>");
    auto* image = new StretchImage(top());
    // A picture of 100 by 50 fills 30 by 60, so the border between red and blue falls at x = 15.
    // The samples at 13 and 16 stand on either side and keep clear of the blended pixels there.
    // Kept in proportion, the picture would leave the sampled corners white.
    image->setGeometry(10, 10, 30, 60); // taller than wide: the picture is squeezed, not cropped
    image->setPicture(svg);
    showTop();
    struct Row {
        QPoint at;
        QColor colour;
    };
    for (const Row& row : {Row{{0, 0}, Qt::red}, Row{{13, 30}, Qt::red}, Row{{0, 59}, Qt::red},
                           Row{{16, 30}, Qt::blue}, Row{{29, 0}, Qt::blue}, Row{{29, 59}, Qt::blue}}) {
        SCOPED_TRACE(rgbText(row.colour) + " at " + text(row.at));
        EXPECT_EQ(seen(image, row.at), row.colour);
    }
}

TEST_F(ControlsTest, ShapeBorderLiesInsideAndRoundedCornersShowTheGround) {
    for (const Shape::Kind kind : {Shape::Kind::Rectangle, Shape::Kind::RoundedRectangle}) {
        const bool rounded = kind == Shape::Kind::RoundedRectangle;
        SCOPED_TRACE(rounded ? "rounded" : "rectangle");
        auto* shape = new Shape(kind, top());
        // At 60 by 42 with a border of 2, columns 0 and 1 are black and 2 is the fill. On the
        // right 57 is still fill and 59 border, and below, row 39 is fill and 41 border. A border
        // centred on the outline would lose half its width outside.
        shape->setGeometry(10, 10, 60, 42);
        shape->setBorder(0x00000000, 2);
        shape->setFill(0x00808000);
        // In the second round the window is already visible, so the new shape would stay hidden
        // without its own show().
        shape->show();
        showTop();
        const QColor black(0, 0, 0), teal(0, 128, 128);
        EXPECT_EQ(seen(shape, {0, 21}), black);
        EXPECT_EQ(seen(shape, {1, 21}), black);
        EXPECT_EQ(seen(shape, {2, 21}), teal);
        EXPECT_EQ(seen(shape, {59, 21}), black);
        EXPECT_EQ(seen(shape, {57, 21}), teal);
        EXPECT_EQ(seen(shape, {30, 41}), black);
        EXPECT_EQ(seen(shape, {30, 39}), teal);
        EXPECT_EQ(seen(shape, {0, 0}), rounded ? QColor(Qt::white) : black);
        EXPECT_EQ(shape->cornerRadius(), rounded ? 7 : 0);
        delete shape;
    }
}

TEST_F(ControlsTest, LineCoversItsSegmentGrownByThePen) {
    auto* line = new Line(top());
    line->setPen(0x000000FF, 3);
    // 450, 840 and 90 twips are 30, 56 and 6 pixels. start() and end() keep the order given, while
    // the geometry below is the same whichever end comes first.
    line->setLineTwips(450, 840, 90, 840); // a lead drawn right to left
    EXPECT_EQ(line->start(), QPoint(30, 56));
    EXPECT_EQ(line->end(), QPoint(6, 56));
    // The segment grows by the full pen width of 3 on each side, to x 3 to 33 and y 53 to 59.
    // QRect built from two points includes both corners.
    EXPECT_EQ(line->geometry(), QRect(QPoint(6 - 3, 56 - 3), QPoint(30 + 3, 56 + 3)));
    showTop();
    const QColor red(255, 0, 0), white(255, 255, 255);
    // A pen of 3 centred on y = 56 covers 55 to 57, and 54 and 58 must still show the white
    // ground. Column 18 is the middle of the line, far from its ends.
    for (const int y : {55, 56, 57})
        EXPECT_EQ(top()->grab().toImage().pixelColor(18, y), red) << text(y);
    for (const int y : {54, 58})
        EXPECT_EQ(top()->grab().toImage().pixelColor(18, y), white) << text(y);
}

TEST_F(ControlsTest, FramePaintsCaptionOverItsEtchedTopLine) {
    auto* frame = new Frame(QStringLiteral("1.BAND"), top());
    frame->setGeometry(0, 0, 301, 57);
    frame->setCaptionColour(0x000000C0);
    QFont bold = frame->font();
    // Set through setCaptionFont() and not setFont(), as children inherit a widget's font and the
    // label inside would turn bold too.
    bold.setBold(true);
    frame->setCaptionFont(bold);
    auto* child = new Label(QStringLiteral("x"), frame);
    child->move(100, 30);
    showTop();
    EXPECT_FALSE(child->font().bold()) << "the caption font stays with the caption";

    const QImage image = frame->grab().toImage();
    const int lineY = frame->borderTop();
    const QColor ground = resolveColour(ButtonFace, frame->palette());
    // The palette works its dark roles out finer than a pixel holds: compared at eight bits a channel.
    const QColor shadow = QColor(frame->palette().color(QPalette::Dark).rgb());
    // x = 250 lies on the top line well to the right of the caption, and (0, 40) on the left edge.
    // The third point, inside the frame, must have the ground colour, so the dark pixels belong to
    // the border.
    EXPECT_EQ(image.pixelColor(250, lineY), shadow);
    EXPECT_EQ(image.pixelColor(0, 40), shadow);
    EXPECT_EQ(image.pixelColor(150, 40), ground);
    const QRect caption = frame->captionRect();
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_EQ(image.pixelColor(caption.left() - 1, lineY), ground) << "the caption breaks the line";
    int captionInk = 0;
    // 0x000000C0 is red 192. Just exact matches are counted, so blended letter edges drop out and
    // the limit of 10 is set low. Each comparison adds 0 or 1.
    for (int x = caption.left(); x <= caption.right(); ++x)
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            captionInk += image.pixelColor(x, y) == QColor(192, 0, 0);
    EXPECT_GT(captionInk, 10) << "the caption is drawn in its own colour";

    frame->hide();
    EXPECT_FALSE(child->isVisible());
}

TEST_F(ControlsTest, AccessibleRolesAndNames) {
    auto* swatch = new Swatch(top());
    // A swatch has no text to take a name from, so it is given one here. The frame and the label
    // must offer their captions as names, and the image, given nothing, has an empty one.
    swatch->setAccessibleName(QStringLiteral("KIRMIZI"));
    auto* image = new StretchImage(top());
    auto* frame = new Frame(QStringLiteral("TOLERANS"), top());
    auto* label = new Label(QStringLiteral("TOLERANS:"), top());
    struct Row {
        QWidget* widget;
        QAccessible::Role role;
        QString name;
    };
    for (const Row& row : {Row{swatch, QAccessible::Button, QStringLiteral("KIRMIZI")},
                           Row{image, QAccessible::Graphic, QString()},
                           Row{frame, QAccessible::Grouping, QStringLiteral("TOLERANS")},
                           Row{label, QAccessible::StaticText, QStringLiteral("TOLERANS:")}}) {
        SCOPED_TRACE(row.widget->metaObject()->className());
        // The interfaces are asked for without showing the window, so role and name must not
        // depend on the control being visible.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(row.widget);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), row.role);
        EXPECT_EQ(a->text(QAccessible::Name), row.name);
    }
}

} // namespace
