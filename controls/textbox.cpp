#include "controls/textbox.h"

#include "controls/editcolours.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QTimerEvent>
#include <QValidator>

#include <algorithm>

namespace controls {
namespace {

// The UTF-16 units of the code point at `at`: two for a surrogate pair, one otherwise (an unpaired
// surrogate counts as a character of its own).
qsizetype unitsAt(QStringView text, qsizetype at) {
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

// Code points.
int characterCount(QStringView text) {
    int count = 0;
    for (qsizetype at = 0; at < text.size(); at += unitsAt(text, at))
        ++count;
    return count;
}

// The longest start of `text` of at most `room` characters that ends between two whole
// characters, a base letter and its combining marks (or an emoji and its modifiers) counting as
// one. Only the start is looked at, so that a huge text costs no more than a short one.
QString leadingCharacters(const QString& text, int room) {
    qsizetype units = 0;
    for (int n = 0; n < room && units < text.size(); ++n)
        units += unitsAt(text, units);
    if (units >= text.size())
        return text;
    // The character after the cut, whole, decides whether the cut falls inside a combined one.
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text.left(units + 2));
    boundaries.setPosition(units);
    if (!boundaries.isAtBoundary())
        boundaries.toPreviousBoundary();
    return text.left(std::max<qsizetype>(0, boundaries.position()));
}

} // namespace

// The application's style, except that the toolkit's caret has no width, so that it draws none and
// the box draws its own, as wide as the style would make the toolkit's.
class CaretStyle : public QProxyStyle {
public:
    CaretStyle() : QProxyStyle(QApplication::style()->name()) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_TextCursorWidth ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
    }
    int caretWidth(const QWidget* widget) const {
        return baseStyle()->pixelMetric(PM_TextCursorWidth, nullptr, widget);
    }
};

// Refuses any edit that would leave more characters in the box than its limit: the box then undoes
// the edit itself, so its undo history stays whole. Text set as a whole is not refused by a
// validator; TextBox cuts it afterwards.
class CharacterLimit : public QValidator {
public:
    using QValidator::QValidator;
    int maximum = 0;
    State validate(QString& input, int&) const override {
        return maximum <= 0 || characterCount(input) <= maximum ? Acceptable : Invalid;
    }
};

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent), colours_(new EditColours(this, WindowBackground, WindowText)),
      limit_(new CharacterLimit(this)), caretStyle_(new CaretStyle) {
    setValidator(limit_);
    connect(this, &QLineEdit::textChanged, this, &TextBox::cutToLimit);
    // A widget does not own its style: this one goes with the box.
    caretStyle_->setParent(this);
    setStyle(caretStyle_);
    // As with the toolkit's caret, every edit and every move of the cursor shows the caret at once
    // and starts its blinking afresh.
    connect(this, &QLineEdit::textChanged, this, &TextBox::restartCaret);
    connect(this, &QLineEdit::cursorPositionChanged, this, &TextBox::restartCaret);
}

void TextBox::setBackColour(OLE_COLOR c) {
    colours_->setBack(c);
}

OLE_COLOR TextBox::backColour() const {
    return colours_->back();
}

void TextBox::setForeColour(OLE_COLOR c) {
    colours_->setFore(c);
}

OLE_COLOR TextBox::foreColour() const {
    return colours_->fore();
}

void TextBox::setMaxCharacters(int count) {
    limit_->maximum = count;
    cutToLimit();
}

int TextBox::maxCharacters() const {
    return limit_->maximum;
}

// A text set as a whole (setText, and through it the accessibility bus) keeps its first whole
// characters, as many as the limit allows, as a box with a maximum length keeps its start.
void TextBox::cutToLimit() {
    if (limit_->maximum > 0 && characterCount(text()) > limit_->maximum)
        setText(leadingCharacters(text(), limit_->maximum));
}

void TextBox::paste() {
    pasteFrom(QClipboard::Clipboard);
}

// The clipboard's text is cut to the room left beside the text that stays (the selection is
// replaced) and then inserted as one edit, which the box's undo takes back.
void TextBox::pasteFrom(QClipboard::Mode mode) {
    if (isReadOnly())
        return;
    QString clip = QGuiApplication::clipboard()->text(mode);
    if (limit_->maximum > 0) {
        const int kept = characterCount(text()) - characterCount(selectedText());
        clip = leadingCharacters(clip, std::max(0, limit_->maximum - kept));
    }
    if (clip.isEmpty() && !hasSelectedText())
        return;
    // The box's own paste is an undo step of its own, not part of the typing before it; a move of
    // the cursor (there and back) ends the current step in the same way.
    const int at = cursorPosition();
    if (!hasSelectedText() && !text().isEmpty()) {
        setCursorPosition(at > 0 ? at - 1 : at + 1);
        setCursorPosition(at);
    }
    insert(clip);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste && !isReadOnly()) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The middle button pastes the selection where the window system has one.
void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// The standard menu, with its paste entry going through the cut above. The entry is known by its
// text, the toolkit's own (translated) "&Paste" before the shortcut.
void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* entry : menu->actions()) {
        if (entry->text().section(QLatin1Char('\t'), 0, 0) != QLineEdit::tr("&Paste"))
            continue;
        disconnect(entry, &QAction::triggered, this, nullptr);
        connect(entry, &QAction::triggered, this, &TextBox::paste);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// The caret stands where the toolkit's would, at the left edge of the rectangle the box reports for
// its cursor plus the 5 pixels that rectangle reaches out to the left, as tall as the line of text
// (the rectangle is one pixel taller).
QRect TextBox::caretRect() const {
    const QRect cursor = cursorRect();
    return QRect(cursor.x() + 5, cursor.y(), caretStyle_->caretWidth(this), cursor.height() - 1);
}

void TextBox::restartCaret() {
    if (!hasFocus())
        return;
    caretOn_ = true;
    const int period = QGuiApplication::styleHints()->cursorFlashTime();
    if (period >= 2)
        caretBlink_.start(period / 2, this);
    else
        caretBlink_.stop(); // a caret that does not blink
    update();
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!caretOn_ || isReadOnly())
        return;
    QPainter painter(this);
    painter.fillRect(caretRect(), palette().text());
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    restartCaret();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    caretBlink_.stop();
    caretOn_ = false;
    update();
}

void TextBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() != caretBlink_.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    caretOn_ = !caretOn_;
    update(cursorRect());
}

} // namespace controls
