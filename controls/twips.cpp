/*
 * Turns rectangles in twips into pixel rectangles, rounding each of the four numbers by itself.
 */
#include "controls/twips.h"

#include <QWidget>

namespace controls {

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

void placeTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twipsRect(left, top, width, height));
}

} // namespace controls
