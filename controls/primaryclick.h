#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace controls {

// A click in the sense of the windows: the primary button pressed on the control and released over it.
// Releasing elsewhere cancels the click, as it does on a push button.
class PrimaryClick {
public:
    void press(QMouseEvent* e) {
        armed_ = e->button() == Qt::LeftButton;
        e->setAccepted(armed_);
    }

    // True when this release completes a click on w.
    bool release(QMouseEvent* e, const QWidget* w) {
        if (e->button() != Qt::LeftButton)
            return false;
        const bool click = armed_ && w->rect().contains(e->position().toPoint());
        armed_ = false;
        return click;
    }

private:
    bool armed_ = false;
};

} // namespace controls
