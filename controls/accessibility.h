#pragma once

class QAccessibleInterface;
class QWidget;

namespace controls {

// Controls painted from scratch have no accessible interface of their own, and Qt's would name an
// unnamed control after the frame it stands in. This installs the factory that gives this layer's
// controls and windows their roles and their own names only; it is called once, where the
// application is set up. A caller's setAccessibleName() names them; a label without one is named by
// its caption, a frame by its caption, a shape, a line or a picture by nothing.
//
// Assistive tools act as the mouse does: a press acts, text from outside is taken and a text box's
// scroll bar moves only where a click could reach the control (clickCouldReach); elsewhere no
// action is offered.
void installAccessibleFactory();

// What every control of this layer is besides its widget: the factory asks the control itself for
// its interface, and each control's file makes it, beside the control. A control that keeps the
// toolkit's interface says so there by giving none.
class AccessibleControl {
public:
    // A new interface for this control, or nullptr for the toolkit's own.
    virtual QAccessibleInterface* accessibleInterface() = 0;
    // A new interface for `part`, a widget the control is built from that is not a control of this
    // layer (a text box's scroll bar), or nullptr for the toolkit's own.
    virtual QAccessibleInterface* accessiblePart(QWidget* part);

protected:
    ~AccessibleControl() = default;
};

// Whether a click could reach `widget` now: it is shown with every frame around it, its window is
// not blocked by a modal box, and it is the topmost control at its own centre (or holds it).
bool clickCouldReach(const QWidget* widget);

} // namespace controls
