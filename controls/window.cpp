#include "controls/window.h"

#include "controls/twips.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>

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

// Watches a window for the first event of a kind, acts once, and goes.
class FirstEvent : public QObject {
public:
    FirstEvent(QWidget* window, std::function<bool(QEvent*)> happened, std::function<void()> action)
        : QObject(window), happened_(std::move(happened)), action_(std::move(action)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (happened_(event)) {
            watched->removeEventFilter(this);
            deleteLater();
            action_();
        }
        return false;
    }

private:
    std::function<bool(QEvent*)> happened_;
    std::function<void()> action_;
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
    // A window manager puts its frame round a window only once the window is shown, and then places
    // the frame's corner where the window asked for its own: the frame, which is what the user sees,
    // would sit off centre by half its borders and title bar. So the frame is centred again, once,
    // when it is known (the window is moved into it, and the frame differs from the client area).
    // Without a window manager there is no frame, and the client stays centred.
    if (!window->isVisible())
        onFirstEvent(
            window,
            [window](QEvent* event) {
                return event->type() == QEvent::Move && window->frameGeometry() != window->geometry();
            },
            [window] { centreFrame(window); });
}

void onFirstEvent(QWidget* window, std::function<bool(QEvent*)> happened, std::function<void()> action) {
    new FirstEvent(window, std::move(happened), std::move(action));
}

} // namespace controls
