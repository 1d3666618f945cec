#include "guitest.h"

#include "codetable/form2.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "controls/twips.h"
#include "mainwindow/colourpanel.h"
#include "mainwindow/form1.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <charconv>

namespace guitest {
namespace {

std::function<void(QWidget*)> modalHandler;
int modalsSeen = 0;
bool handling = false; // a handler runs: a box shown meanwhile waits until it returns

void checkForModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (handling || modal == nullptr || !modal->isVisible())
        return;
    if (modal->property("guitest-seen").toBool())
        return;
    modal->setProperty("guitest-seen", true);
    ++modalsSeen;
    handling = true;
    if (modalHandler) {
        modalHandler(modal);
    } else {
        ADD_FAILURE() << "an unexpected modal dialog opened: " << modal->windowTitle().toStdString();
        modal->close();
    }
    handling = false;
    checkForModal(); // a box that opened over this one while it was handled
}

// A modal box is shown before it is registered as modal and before its own event loop runs: the
// check runs from that loop, as soon as it turns.
class ModalGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->isModal())
                QMetaObject::invokeMethod(this, &checkForModal, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

std::unique_ptr<mainwindow::Form1> showMainWindow() {
    auto form = std::make_unique<mainwindow::Form1>();
    form->showCentred();
    if (!QTest::qWaitForWindowExposed(form.get()))
        ADD_FAILURE() << "the main window was not exposed";
    return form;
}

QPoint centreIn(QWidget* window, QWidget* widget) {
    return widget->mapTo(window, widget->rect().center());
}

QPoint twipsIn(QWidget* window, QWidget* container, int x, int y) {
    return container->mapTo(window, QPoint(controls::twips(x), controls::twips(y)));
}

void clickAt(QWidget* window, QPoint point) {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
}

void clickOn(QWidget* window, QWidget* widget) {
    clickAt(window, centreIn(window, widget));
}

void press(QWidget* window, const char* name) {
    clickOn(window, control(window, name));
}

void typeEntry(QWidget* window, controls::TextBox* box, const QString& text) {
    // A desktop hands activation back to the main window when a message box closes; the offscreen
    // platform does not, and an inactive window gives no control the focus.
    if (!window->isActiveWindow()) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    clickOn(window, box);
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    // keyClicks finds a key for ASCII characters only; any other character goes as a key event that
    // carries its text, as an input method sends it.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClicks(box, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

int expectModal(const std::function<void()>& action, const std::function<void(QWidget*)>& handle) {
    const int before = modalsSeen;
    modalHandler = handle;
    action();
    modalHandler = nullptr;
    return modalsSeen - before;
}

void installModalGuard() {
    qApp->installEventFilter(new ModalGuard(qApp));
}

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int codeTableWindows() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += qobject_cast<codetable::Form2*>(w) != nullptr;
    return count;
}

BoxesSeen closeBoxesOf(const std::function<void()>& action) {
    BoxesSeen seen;
    seen.count = expectModal(action, [&seen](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            seen.message = box->text();
        dialog->close();
    });
    return seen;
}

bool fixedWithOnlyACloseBox(const QWidget* window) {
    const Qt::WindowFlags flags = window->windowFlags();
    return window->minimumSize() == window->maximumSize() && (flags & Qt::WindowCloseButtonHint) &&
           !(flags & Qt::WindowMinimizeButtonHint) && !(flags & Qt::WindowMaximizeButtonHint);
}

std::string hex(std::uint32_t value) {
    std::string text(8, '0');
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, value >>= 4)
        *digit = "0123456789ABCDEF"[value & 0xF];
    return text;
}

std::string rgbText(const QColor& c) {
    std::string text = "(";
    for (const int channel : {c.red(), c.green(), c.blue()}) {
        std::array<char, 4> digits{};
        text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), channel).ptr);
        text += ',';
    }
    text.back() = ')';
    return text;
}

std::string colourPanelState(const mainwindow::ColourPanel* panel) {
    std::string text;
    for (const controls::Label* band : panel->LBD)
        text += hex(band->backColour()) + ' ';
    text += panel->LBD[2]->isHidden() ? "third hidden, " : "third shown, ";
    return text + '"' + panel->DEGERLB->text().toStdString() + '"';
}

} // namespace guitest

void PrintTo(const QColor& colour, std::ostream* out) {
    *out << guitest::rgbText(colour);
    if (colour.alpha() != 255)
        *out << " alpha " << colour.alpha();
}
