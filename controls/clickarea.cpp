/*
 * Feeds presses and releases to click_ and emits clicked() on the release.
 */
#include "controls/clickarea.h"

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

} // namespace controls
