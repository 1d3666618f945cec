#pragma once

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

// Whether a click could reach `widget` now: it is shown with every frame around it, its window is
// not blocked by a modal box, and it is the topmost control at its own centre (or holds it).
bool clickCouldReach(const QWidget* widget);

} // namespace controls
