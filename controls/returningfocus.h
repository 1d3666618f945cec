#pragma once
// A dialog that, closed while it has the focus, hands the focus back to the window that had it when
// the dialog opened, as controls::MessageBox does: a window manager does that itself; without one, the
// X server gives the focus to the screen's root window, where the window's keys (its shortcuts among
// them) reach nothing until the window is clicked.

#include <QApplication>
#include <QPointer>
#include <QShowEvent>
#include <QWidget>

namespace controls {

template <class Dialog> class ReturningFocus : public Dialog {
public:
    using Dialog::Dialog;

    // The request goes before the dialog does, for the reason MessageBox::setVisible gives.
    void setVisible(bool visible) override {
        if (!visible && this->isVisible() && this->isActiveWindow() && focusWindow_ != nullptr &&
            focusWindow_ != this && focusWindow_->isVisible())
            focusWindow_->activateWindow();
        Dialog::setVisible(visible);
    }

protected:
    void showEvent(QShowEvent* event) override {
        focusWindow_ = QApplication::activeWindow();
        Dialog::showEvent(event);
    }

private:
    QPointer<QWidget> focusWindow_;
};

} // namespace controls
