#include "controls/window.h"

#include "controls/accessibility.h"
#include "controls/twips.h"

#include <QScreen>
#include <QWidget>

namespace controls {

void setFixedSingleBorder(QWidget* window, int clientWidthTwips, int clientHeightTwips) {
    installAccessibleFactory(); // so that the window reads as a window
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(twips(clientWidthTwips), twips(clientHeightTwips));
}

void centreOnScreen(QWidget* window) {
    if (QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() -
                     QPoint(window->width() / 2, window->height() / 2));
}

} // namespace controls
