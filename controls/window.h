#pragma once
// Top-level windows with a fixed single border, placed in the centre of the screen.

#include <functional>

class QEvent;
class QWidget;

namespace controls {

// A window the user cannot resize, with a close box and a window menu but no minimise or maximise
// box, whose client area is the given size in twips.
void setFixedSingleBorder(QWidget* window, int clientWidthTwips, int clientHeightTwips);

// Places the window, with its frame where a window manager gives it one, in the middle of its
// screen's available area where it fits; where it does not, its top-left corner stays on that area,
// so that the title bar and the close box can be reached.
void centreOnScreen(QWidget* window);

// Runs `action` once, the first time `window` receives an event for which `happened` is true, and
// then stops watching.
void onFirstEvent(QWidget* window, std::function<bool(QEvent*)> happened, std::function<void()> action);

} // namespace controls
