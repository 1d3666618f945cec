#pragma once
// What the widget tests share: the main window as the program shows it, clicks and typing through
// the window so that stacking and the focus decide what is hit, a guard against modal dialogs, and
// the panels' controls read back as the tests compare them.

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace controls {
class TextBox;
}

namespace mainwindow {
class ColourPanel;
class Form1;
} // namespace mainwindow

namespace guitest {

// The main window, built, loaded and shown centred as at start, and exposed (painted once).
std::unique_ptr<mainwindow::Form1> showMainWindow();

// A control of `window` by its objectName; fails the test when there is none.
template <class T = QWidget> T* control(QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (found == nullptr)
        throw std::runtime_error("no control named " + name.toStdString());
    return found;
}

// The centre of `widget` in `window`'s coordinates.
QPoint centreIn(QWidget* window, QWidget* widget);

// Twips from the top-left corner of `container`, in `window`'s coordinates.
QPoint twipsIn(QWidget* window, QWidget* container, int x, int y);

// A primary-button click at `point` of the window, delivered as the window system would: to the
// topmost control there.
void clickAt(QWidget* window, QPoint point);
void clickOn(QWidget* window, QWidget* widget);

// Clicks the control of `window` named `name` (its objectName).
void press(QWidget* window, const char* name);

// Replaces the text of the entry box `box` of `window` as a user does: a click into the box, select
// all, and the text typed over it, character by character.
void typeEntry(QWidget* window, controls::TextBox* box, const QString& text);

// Runs `action`, which must open exactly one modal dialog; `handle` sees the dialog and must close it.
// Returns how many modal dialogs opened. A modal dialog opened outside this fails the test and is
// closed, so that no test can hang on one.
int expectModal(const std::function<void()>& action, const std::function<void(QWidget*)>& handle);

// Runs `action` and closes at once every modal box it opens: how many opened, and the text of the
// last message box among them.
struct BoxesSeen {
    int count = 0;
    QString message;
};
BoxesSeen closeBoxesOf(const std::function<void()>& action);

// Installs the modal-dialog guard; called once by the test main.
void installModalGuard();

// Destroys the widgets whose deletion is pending (closed windows with WA_DeleteOnClose), as the event
// loop would on its next round.
void flushDeletes();

// How many code table windows exist, closed or not, until they are destroyed.
int codeTableWindows();

// Whether `window` keeps a fixed size and offers a close box but neither a minimise nor a maximise box.
bool fixedWithOnlyACloseBox(const QWidget* window);

// A colour or pixel as eight upper-case hexadecimal digits, for messages that name it.
std::string hex(std::uint32_t value);

// A colour as "(red,green,blue)", for comparisons whose failure names both colours.
std::string rgbText(const QColor& c);

// Everything a click of "İŞLEMİ YAP" may change, as one text: the colours of the five bands, whether
// the third band is shown, and the result.
std::string colourPanelState(const mainwindow::ColourPanel* panel);

} // namespace guitest

// A colour in a failed comparison reads as "(red,green,blue)", with its alpha when that is not opaque.
void PrintTo(const QColor& colour, std::ostream* out);
