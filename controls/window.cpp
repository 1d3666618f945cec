#include "controls/window.h"

#include "controls/twips.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace controls {
namespace {

// The top-left corner that puts something of `size` in the middle of `area`. On an area too small
// for it, centring would push the title bar and the close box off the top or the left edge: the
// corner stays on the area instead, along each direction in which it does not fit.
QPoint centredCorner(const QRect& area, QSize size) {
    return {std::max(area.left(), area.left() + (area.width() - size.width()) / 2),
            std::max(area.top(), area.top() + (area.height() - size.height()) / 2)};
}

void centreFrame(QWidget* window) {
    if (QScreen* screen = window->screen())
        window->move(centredCorner(screen->availableGeometry(), window->frameGeometry().size()));
}

// A window manager puts its frame round a window only once the window is shown, and then places the
// frame's corner where the window asked for its own: the frame, which is what the user sees, would
// sit off centre by half its borders and title bar. This watches the window until the frame is
// known (the window is moved into it, and the frame differs from the client area) and centres the
// frame then, once. Without a window manager there is no frame, and the client stays centred.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Move && window->frameGeometry() != window->geometry()) {
            window->removeEventFilter(this);
            deleteLater();
            centreFrame(window);
        }
        return false;
    }
};

} // namespace

void setFixedSingleBorder(QWidget* window, int clientWidthTwips, int clientHeightTwips) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(twips(clientWidthTwips), twips(clientHeightTwips));
}

void centreOnScreen(QWidget* window) {
    // Before the window is first shown its frame is not known yet and frameGeometry() is the client
    // area; move() places the frame's top-left corner either way.
    centreFrame(window);
    if (!window->isVisible())
        new FrameCentring(window);
}

} // namespace controls
