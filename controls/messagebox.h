#pragma once

#include "controls/accessibility.h"

#include <QMessageBox>
#include <QPointer>

namespace controls {

// A message box at least as wide as a window manager's title bar needs to show its whole title: the
// toolkit sizes the box for its text and buttons and leaves little room for the title, which a
// window manager then cuts short.
//
// Closed, it hands the keyboard focus back to the window that had it when it opened. A window
// manager does that itself; without one, the X server gives the focus to the screen's root window,
// where typed keys reach no window at all.
class MessageBox : public QMessageBox, public AccessibleControl {
    Q_OBJECT

public:
    using QMessageBox::QMessageBox;

    // The width of the box's client area that leaves room in a title bar for the whole title, in the
    // usual title font, beside the title bar's icon and buttons.
    int titleWidth() const;

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void reserveTitleRoom();
    QAccessibleInterface* accessibleInterface() override;

    QPointer<QWidget> focusWindow_;
};

} // namespace controls
