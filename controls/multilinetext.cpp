/*
 * Sets up a read-only, word-wrapped text box and describes it, and its scroll bars, to
 * accessibility clients. The box keeps no colours itself: setters and getters pass through to one
 * EditColours object. The accessible text object keeps no copy of the text, caret or selection; it
 * reads them from the widget on each call and writes changes back with setTextCursor(), so a
 * client and the user share one caret. Offsets are positions in the whole document, while points
 * and rectangles are converted between the viewport and the screen.
 */
#include "controls/multilinetext.h"

#include "controls/accessibleparts.h"
#include "controls/editcolours.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace controls {

MultiLineText::MultiLineText(QWidget* parent)
    : QPlainTextEdit(parent), colours_(new EditColours(this, WindowBackground, WindowText)) {
    // Has to come before the interaction flags are set, because setReadOnly() replaces those flags
    // with its own.
    setReadOnly(true);
    // setReadOnly leaves only mouse selection; the keyboard must select and move through the text too.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Breaks fall only between words, so a word wider than the box runs past its edge, with no
    // horizontal bar to reach it.
    setWordWrapMode(QTextOption::WordWrap);
    // A bar that is always there keeps the wrapping width the same however long the text grows.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
}

void MultiLineText::setBackColour(OLE_COLOR c) {
    colours_->setBack(c);
}

OLE_COLOR MultiLineText::backColour() const {
    return colours_->back();
}

void MultiLineText::setForeColour(OLE_COLOR c) {
    colours_->setFore(c);
}

OLE_COLOR MultiLineText::foreColour() const {
    return colours_->fore();
}

namespace {

class MultiLineAccessible : public TextAccessible {
public:
    explicit MultiLineAccessible(QPlainTextEdit* box) : TextAccessible(box) {}

    // A text cursor holds a single selection, so only index 0 can have one; any other index, or no
    // selection, gives 0 and 0.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const QTextCursor cursor = box()->textCursor();
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
    // Replaces whatever was selected, since there is no room for a second selection.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override {
        QTextCursor cursor = box()->textCursor();
        cursor.clearSelection();
        box()->setTextCursor(cursor);
    }
    void setSelection(int, int startOffset, int endOffset) override {
        const auto [start, end] = clamped(startOffset, endOffset);
        QTextCursor cursor = box()->textCursor();
        // The first call drops the old anchor and the second keeps the new one: 3 and 7 select
        // characters 3 to 6 and leave the caret at 7.
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        box()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return box()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(clamped(position, position).first);
        box()->setTextCursor(cursor);
    }
    // Uses a separate cursor, so the user's caret and selection stay put. cursorRect() gives the
    // caret's narrow box, hence the width measured from the character itself.
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount())
            return QRect();
        QTextCursor cursor(box()->document());
        cursor.setPosition(offset);
        const QRect at = box()->cursorRect(cursor);
        const int width = QFontMetrics(box()->font()).horizontalAdvance(plainText().mid(offset, 1));
        return QRect(box()->viewport()->mapToGlobal(at.topLeft()), QSize(width, at.height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = box()->viewport()->mapFromGlobal(point);
        return box()->viewport()->rect().contains(local) ? box()->cursorForPosition(local).position() : -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The end is shown first and the start last, so the start wins when both do not fit. The
        // caret ends at the start and any selection is lost.
        setCursorPosition(endIndex);
        box()->ensureCursorVisible();
        setCursorPosition(startIndex);
        box()->ensureCursorVisible();
    }

protected:
    QString plainText() const override { return box()->toPlainText(); }
    // Edits made through a QTextCursor ignore the box's read-only state, so readOnly() has to be
    // consulted before this is called.
    void replace(int start, int end, const QString& text) override {
        QTextCursor cursor(box()->document());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.insertText(text);
        box()->setTextCursor(cursor);
    }
    bool readOnly() const override { return box()->isReadOnly(); }

    // A line is a line as the box shows it, wrapped at its width, not a whole paragraph.
    QList<int> lineStarts(const QString& text) const override {
        QList<int> starts;
        for (QTextBlock block = box()->document()->begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            // textStart() counts from its paragraph, so the paragraph's position is added. "one
            // two", wrapped after "one ", then "six" as a second paragraph give 0, 4 and 8.
            for (int i = 0; i < layout->lineCount(); ++i)
                starts.append(block.position() + layout->lineAt(i).textStart());
        }
        // An empty paragraph at the end holds no text.
        while (!starts.isEmpty() && starts.last() >= text.size())
            starts.removeLast();
        return starts;
    }

private:
    QPlainTextEdit* box() const { return static_cast<QPlainTextEdit*>(widget()); }
};

// The scroll bar of a text box, moved through its value as a screen reader or a test robot moves it,
// only where a click could reach it; elsewhere it keeps its place.
class ScrollBarAccessible : public ReachableActions<QAccessibleWidget>, public QAccessibleValueInterface {
public:
    explicit ScrollBarAccessible(QScrollBar* bar) : ReachableActions(bar, QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters: the value interface is a second base, whose address differs from that
        // of the object.
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant& value) override {
        // A refused change is dropped silently; an accepted one is held by setValue() between
        // minimum and maximum.
        if (clickCouldReach(bar()))
            bar()->setValue(value.toInt());
    }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    QScrollBar* bar() const { return static_cast<QScrollBar*>(widget()); }
};

} // namespace

QAccessibleInterface* MultiLineText::accessibleInterface() {
    return new MultiLineAccessible(this);
}

// Its scroll bars, so that none moves where the mouse could not move it.
QAccessibleInterface* MultiLineText::accessiblePart(QWidget* part) {
    if (auto* bar = qobject_cast<QScrollBar*>(part))
        return new ScrollBarAccessible(bar);
    return nullptr;
}

} // namespace controls
