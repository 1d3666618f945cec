#pragma once

#include "controls/accessibility.h"

#include <QMessageBox>

namespace controls {

// A message box at least as wide as a window manager's title bar needs to show its whole title: the
// toolkit sizes the box for its text and buttons and leaves little room for the title, which a
// window manager then cuts short.
class MessageBox : public QMessageBox, public AccessibleControl {
    Q_OBJECT

public:
    using QMessageBox::QMessageBox;

    // The width of the box's client area that leaves room in a title bar for the whole title, in the
    // usual title font, beside the title bar's icon and buttons.
    int titleWidth() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void reserveTitleRoom();
    QAccessibleInterface* accessibleInterface() override;
};

} // namespace controls
