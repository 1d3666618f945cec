#include "controls/clickarea.h"

#include "controls/accessibleparts.h"

namespace controls {

ClickArea::ClickArea(QWidget* parent) : QWidget(parent) {}

void ClickArea::mousePressEvent(QMouseEvent* e) {
    click_.press(e);
}

void ClickArea::mouseReleaseEvent(QMouseEvent* e) {
    // release() is tested first, so click_ sees the release even when hidden.
    if (click_.release(e, this) && isVisible())
        emit clicked();
}

// A picture area reads as a plain pane, named as its window names it.
QAccessibleInterface* ClickArea::accessibleInterface() {
    return new OwnNameAccessible(this, QAccessible::Client);
}

} // namespace controls
