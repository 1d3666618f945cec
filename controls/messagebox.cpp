#include "controls/messagebox.h"

#include <QEvent>
#include <QFontMetrics>

namespace controls {

// Window managers draw the title in a bold face of the desktop's font, the font a message box has,
// and put an icon and up to three buttons (minimise, maximise, close) beside it, each about as wide
// as the title bar is high; with their spacing these take up to eight times the font's height.
int MessageBox::titleWidth() const {
    QFont title = font();
    title.setBold(true);
    const QFontMetrics metrics(title);
    return metrics.horizontalAdvance(windowTitle()) + 8 * metrics.height();
}

// The toolkit fixes the box's size to its text and buttons whenever it lays the box out: when the box
// is shown, and again when its font or style changes. On showing, the box has already been placed
// for its narrower size (centred over its parent): it grows to both sides.
bool MessageBox::event(QEvent* event) {
    const bool handled = QMessageBox::event(event);
    const QEvent::Type type = event->type();
    if (isVisible() && (type == QEvent::Show || type == QEvent::LayoutRequest || type == QEvent::FontChange ||
                        type == QEvent::StyleChange)) {
        const int growth = titleWidth() - width();
        if (growth > 0) {
            setFixedWidth(width() + growth);
            if (type == QEvent::Show)
                move(pos().x() - growth / 2, pos().y());
        }
    }
    return handled;
}

} // namespace controls
