#pragma once
// What the widget tests share: the main window as the program shows it, clicks through the window
// so that stacking decides what is hit, and a guard against modal dialogs.

#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace mainwindow {
class Form1;
}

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

// Runs `action`, which must open exactly one modal dialog; `handle` sees the dialog and must close it.
// Returns how many modal dialogs opened. A modal dialog opened outside this fails the test and is
// closed, so that no test can hang on one.
int expectModal(const std::function<void()>& action, const std::function<void(QWidget*)>& handle);

// Installs the modal-dialog guard; called once by the test main.
void installModalGuard();

} // namespace guitest
