#pragma once

#include <QBasicTimer>
#include <QObject>

class QLineEdit;
class QPainter;

namespace controls {

// The caret of a one-line text box, drawn by the box in its text colour and blinking as the
// toolkit's does: the toolkit's caret inverts the pixels under it, which on a mid-grey back colour
// gives a grey that can hardly be told from it. While the box has the focus and can be typed into,
// it takes the one style the application's editable boxes share, which draws no caret of the
// toolkit's; a box that is never typed into, such as a hidden one, keeps the application's style.
class Caret : public QObject {
public:
    explicit Caret(QLineEdit* box);

    // Draws the caret where it stands, while it is on; the box calls this after painting itself.
    void paint(QPainter& painter) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Shows the caret at once and starts its blinking afresh.
    void restart();
    QRect cursorRect() const;
    QRect rect() const;

    QLineEdit* box_;
    QBasicTimer blink_;
    bool on_ = false;
};

} // namespace controls
