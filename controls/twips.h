#pragma once

#include <QRect>

class QWidget;

namespace controls {

// The windows write every position and size in twips, one placeTwips line or table row per control in
// the create functions of each window and panel; Qt works in device-independent pixels, and its
// high-DPI scaling takes them on from there. 15 twips make one pixel; the rounding is to the nearest
// pixel and symmetric about zero, so a negative offset rounds like its positive mirror.
constexpr int twips(int t) {
    return t >= 0 ? (t + 7) / 15 : -((-t + 7) / 15);
}

QRect twipsRect(int left, int top, int width, int height);

// Places w in its parent (or on the screen for a window) at a corner and size in twips.
void placeTwips(QWidget* w, int left, int top, int width, int height);

} // namespace controls
