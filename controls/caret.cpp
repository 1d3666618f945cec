#include "controls/caret.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleHints>
#include <QTimerEvent>

namespace controls {
namespace {

// The application's style, except that the toolkit's caret has no width, so that it draws none and
// the box draws its own, as wide as the style would make the toolkit's.
class CaretStyle : public QProxyStyle {
    Q_OBJECT

public:
    CaretStyle() : QProxyStyle(QApplication::style()->name()) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_TextCursorWidth ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
    }
    int caretWidth(const QWidget* widget) const {
        return baseStyle()->pixelMetric(PM_TextCursorWidth, nullptr, widget);
    }
};

// The one caret style, made when a box first needs it and owned by the application, since a widget
// does not own the style it is given.
CaretStyle* sharedCaretStyle() {
    auto* style = qApp->findChild<CaretStyle*>(QString(), Qt::FindDirectChildrenOnly);
    if (style == nullptr) {
        style = new CaretStyle;
        style->setParent(qApp);
    }
    return style;
}

// The box's cursor rectangle is the one the toolkit repaints around its caret: it reaches this many
// pixels to the left of where the caret stands and one pixel below the line of text.
constexpr int cursorRectReachLeft = 5;
constexpr int cursorRectReachBelow = 1;

} // namespace

Caret::Caret(QLineEdit* box) : QObject(box), box_(box) {
    box->installEventFilter(this);
    // As with the toolkit's caret, every edit and every move of the cursor shows the caret at once
    // and starts its blinking afresh.
    connect(box, &QLineEdit::textChanged, this, &Caret::restart);
    connect(box, &QLineEdit::cursorPositionChanged, this, &Caret::restart);
}

// The box's cursor rectangle, as it reports it to input methods.
QRect Caret::cursorRect() const {
    return box_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

QRect Caret::rect() const {
    const QRect cursor = cursorRect();
    return QRect(cursor.x() + cursorRectReachLeft, cursor.y(), sharedCaretStyle()->caretWidth(box_),
                 cursor.height() - cursorRectReachBelow);
}

void Caret::paint(QPainter& painter) const {
    if (on_ && !box_->isReadOnly())
        painter.fillRect(rect(), box_->palette().text());
}

void Caret::restart() {
    if (!box_->hasFocus())
        return;
    on_ = true;
    const int period = QGuiApplication::styleHints()->cursorFlashTime();
    if (period >= 2)
        blink_.start(period / 2, this);
    else
        blink_.stop(); // a caret that does not blink
    box_->update();
}

bool Caret::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (!box_->isReadOnly() && box_->style() != sharedCaretStyle())
            box_->setStyle(sharedCaretStyle());
        restart();
    } else if (event->type() == QEvent::FocusOut) {
        blink_.stop();
        on_ = false;
        box_->update();
    }
    return false;
}

void Caret::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blink_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    on_ = !on_;
    box_->update(cursorRect());
}

} // namespace controls

#include "caret.moc"
