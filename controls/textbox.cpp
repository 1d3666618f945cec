#include "controls/textbox.h"

#include "controls/accessibleparts.h"
#include "controls/caret.h"
#include "controls/editcolours.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>
#include <limits>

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

// Whether a key could type `unit` into a box of one line: no key types a control character (a line
// break, a tab, a delete) or a line or paragraph separator; Enter, Tab and the like act instead.
bool typable(QChar unit) {
    switch (unit.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

// The characters of `text` that typing could have put in, in order: at most `most` characters of
// them, so that a huge text costs no more than a short one.
QString typableStart(const QString& text, int most) {
    QString kept;
    int count = 0;
    for (qsizetype at = 0; at < text.size() && count < most; at += unitsAt(text, at)) {
        if (!typable(text[at]))
            continue;
        kept.append(QStringView(text).mid(at, unitsAt(text, at)));
        ++count;
    }
    return kept;
}

} // namespace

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
      limit_(new CharacterLimit(this)), caret_(new Caret(this)) {
    setValidator(limit_);
    connect(this, &QLineEdit::textChanged, this, &TextBox::cutToLimit);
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

// A text set as a whole (setText) keeps its first whole characters, as many as the limit allows,
// as a box with a maximum length keeps its start.
void TextBox::cutToLimit() {
    if (limit_->maximum > 0 && characterCount(text()) > limit_->maximum)
        setText(leadingCharacters(text(), limit_->maximum));
}

// The start of what typing could have given of `incoming` that fits beside the characters that stay
// when those from `start` to `end` are replaced: its control characters are dropped.
QString TextBox::fitting(const QString& incoming, int start, int end) const {
    if (limit_->maximum <= 0)
        return typableStart(incoming, std::numeric_limits<int>::max());
    const int kept = characterCount(text()) - characterCount(QStringView(text()).mid(start, end - start));
    const int room = std::max(0, limit_->maximum - kept);
    // One character past the room tells whether the cut falls inside a combined character.
    return leadingCharacters(typableStart(incoming, room + 1), room);
}

void TextBox::replaceWithinLimit(int start, int end, const QString& text) {
    const QString inserted = fitting(text, start, end);
    if (inserted.isEmpty() && start == end)
        return;
    // An edit of its own, not part of the typing before it: a move of the cursor ends the current
    // undo step, so the cursor goes to the start, there and back where it stands there already.
    if (!this->text().isEmpty()) {
        if (cursorPosition() == start)
            setCursorPosition(start > 0 ? start - 1 : start + 1);
        setCursorPosition(start);
    }
    setSelection(start, end - start);
    insert(inserted);
}

void TextBox::paste() {
    pasteFrom(QClipboard::Clipboard);
}

// The clipboard's text replaces the selection, or goes in at the cursor.
void TextBox::pasteFrom(QClipboard::Mode mode) {
    if (isReadOnly())
        return;
    const QString clip = QGuiApplication::clipboard()->text(mode);
    if (hasSelectedText())
        replaceWithinLimit(selectionStart(), selectionEnd(), clip);
    else
        replaceWithinLimit(cursorPosition(), cursorPosition(), clip);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste && !isReadOnly()) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    // The toolkit types a key's text when its first character is printable; a line or paragraph
    // separator in it is not typed, as Enter types no line break into a box of one line.
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint() && !isReadOnly()) {
        const QString typable = typableStart(typed, std::numeric_limits<int>::max());
        if (typable != typed) {
            if (!typable.isEmpty())
                insert(typable);
            event->accept();
            return;
        }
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

// A text dropped here goes in at the drop point beside everything the box holds, cut to the room
// left; a drag within the box moves or copies what it holds already, as the toolkit does. A text
// cut short is taken as a copy where the drag allows one, so that the place it was dragged from
// keeps it whole.
void TextBox::dropEvent(QDropEvent* event) {
    const QString dropped = event->mimeData()->text();
    const QString inserted = fitting(dropped, 0, 0);
    if (event->source() == this || inserted.size() == dropped.size()) {
        QLineEdit::dropEvent(event);
        return;
    }
    if (inserted.isEmpty()) {
        event->ignore();
        return;
    }
    QMimeData cut;
    cut.setText(inserted);
    const Qt::DropActions actions =
        event->possibleActions() & Qt::CopyAction ? Qt::CopyAction : event->possibleActions();
    QDropEvent fitted(event->position(), actions, &cut, event->buttons(), event->modifiers());
    QLineEdit::dropEvent(&fitted);
    event->setDropAction(fitted.dropAction());
    event->setAccepted(fitted.isAccepted());
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    caret_->paint(painter);
}

namespace {

class TextBoxAccessible : public TextAccessible {
public:
    explicit TextBoxAccessible(TextBox* box) : TextAccessible(box) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        const auto [start, end] = clamped(startOffset, endOffset);
        box()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }

    // Measured from where the box draws its cursor, which takes its margins and scrolling into account.
    QRect characterRect(int offset) const override {
        const QString text = plainText();
        if (offset < 0 || offset >= text.size())
            return QRect();
        const QFontMetrics metrics(box()->font());
        const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = cursor.x() + metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(box()->cursorPosition()));
        return QRect(box()->mapToGlobal(QPoint(x, cursor.y())),
                     QSize(metrics.horizontalAdvance(text.mid(offset, 1)), cursor.height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = box()->mapFromGlobal(point);
        return box()->rect().contains(local) ? box()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }

protected:
    QString plainText() const override { return box()->text(); }
    // As a paste: as much of the text as the box's limit leaves room for.
    void replace(int start, int end, const QString& text) override {
        box()->replaceWithinLimit(start, end, text);
    }
    bool readOnly() const override { return box()->isReadOnly(); }

private:
    TextBox* box() const { return static_cast<TextBox*>(widget()); }
};

} // namespace

QAccessibleInterface* TextBox::accessibleInterface() {
    return new TextBoxAccessible(this);
}

} // namespace controls
