#include "controls/messagebox.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>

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

// The toolkit fixes the box's size to the least its layout takes whenever it lays the box out: as the
// box is shown, right before it centres the box over its parent, and again when its font or style
// changes. The text's label asks for the room the title needs, so that the box has its width from
// the start and is centred with it: a box that grew after that would be moved and resized while the
// window manager puts its frame round it, which can leave it in a corner of the screen.
void MessageBox::reserveTitleRoom() {
    auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); // the toolkit's name for it
    if (text == nullptr || layout() == nullptr)
        return;
    text->setMinimumWidth(0);
    layout()->activate();
    const int growth = titleWidth() - layout()->totalMinimumSize().width();
    if (growth > 0)
        text->setMinimumWidth(text->minimumSizeHint().width() + growth);
}

void MessageBox::showEvent(QShowEvent* event) {
    reserveTitleRoom();
    focusWindow_ = QApplication::activeWindow();
    QMessageBox::showEvent(event);
}

// The window that had the focus takes it back before the box goes, whichever way it is closed: the X
// server takes a request for the focus only when it is younger than the last change of the focus,
// and the box's going is such a change, younger than any event the request could be dated by. Only
// a box that has the focus as it closes hands it on: one the user has left for another program's
// window leaves the focus there.
void MessageBox::setVisible(bool visible) {
    if (!visible && isVisible() && isActiveWindow() && focusWindow_ != nullptr && focusWindow_ != this &&
        focusWindow_->isVisible())
        focusWindow_->activateWindow();
    QMessageBox::setVisible(visible);
}

bool MessageBox::event(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        reserveTitleRoom();
    return QMessageBox::event(event);
}

// The toolkit's own interface reads a message box's title, text and button.
QAccessibleInterface* MessageBox::accessibleInterface() {
    return nullptr;
}

} // namespace controls
