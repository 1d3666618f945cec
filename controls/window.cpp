#include "controls/window.h"

#include "controls/twips.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace controls {

void setFixedSingleBorder(QWidget* window, int clientWidthTwips, int clientHeightTwips) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(twips(clientWidthTwips), twips(clientHeightTwips));
}

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen();
    if (!screen)
        return;
    // Before the window is first shown its frame is not known yet and frameGeometry() is the client
    // area; move() places the frame's top-left corner either way.
    const QRect area = screen->availableGeometry();
    const QSize size = window->frameGeometry().size();
    QPoint corner = area.center() - QPoint(size.width() / 2, size.height() / 2);
    // On a screen too small for the window, centring would push the title bar and the close box
    // off the top or the left edge: keep the top-left corner on the screen instead, along each
    // direction in which the window does not fit.
    corner.setX(std::max(corner.x(), area.left()));
    corner.setY(std::max(corner.y(), area.top()));
    window->move(corner);
}

} // namespace controls
