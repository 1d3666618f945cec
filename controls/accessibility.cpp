#include "controls/accessibility.h"

#include "controls/commandbutton.h"
#include "controls/frame.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/multilinetext.h"
#include "controls/picturebutton.h"
#include "controls/shape.h"
#include "controls/stretchimage.h"
#include "controls/swatch.h"
#include "controls/textbox.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>

namespace controls {

namespace {

// Whether a modal box in front of `window` keeps it from taking clicks: an application-modal box
// blocks every other window, a window-modal one the window it belongs to.
bool blockedByModalBox(const QWidget* window) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == window)
        return false;
    if (modal->windowModality() == Qt::WindowModal)
        return modal->parentWidget() != nullptr && modal->parentWidget()->window() == window;
    return true;
}

} // namespace

bool clickCouldReach(const QWidget* widget) {
    if (widget == nullptr || !widget->isVisible() || !widget->isEnabled())
        return false;
    const QWidget* window = widget->window();
    if (blockedByModalBox(window))
        return false;
    // Where no child lies, the click lands on the window itself: a box that is a window of its own.
    const QWidget* topmost = window->childAt(widget->mapTo(window, widget->rect().center()));
    if (topmost == nullptr)
        topmost = window;
    return topmost == widget || widget->isAncestorOf(topmost);
}

namespace {

// Actions as a click or the keyboard would give them, only where a click could reach the control;
// elsewhere none are offered and none are done.
template <class Base> class ReachableActions : public Base {
public:
    using Base::Base;

    QStringList actionNames() const override {
        return clickCouldReach(this->widget()) ? Base::actionNames() : QStringList();
    }

    void doAction(const QString& name) override {
        if (clickCouldReach(this->widget()))
            Base::doAction(name);
    }
};

// A control of this layer says only what it was told to say. Qt's widgets otherwise fall back to
// the caption of the frame they stand in, so an empty result label or a bare line would be read out
// as "RENGiNi BUL".
class OwnNameAccessible : public QAccessibleWidget {
public:
    OwnNameAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return widget()->accessibleName().isEmpty() ? fallbackName() : widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }

protected:
    virtual QString fallbackName() const { return QString(); }
};

// A frame is named by its own caption, not by the frame around it.
class FrameAccessible : public OwnNameAccessible {
public:
    explicit FrameAccessible(Frame* frame) : OwnNameAccessible(frame, QAccessible::Grouping) {}

protected:
    QString fallbackName() const override { return static_cast<Frame*>(widget())->caption(); }
};

// Something the user clicks: a swatch, or a label with a click procedure. Assistive tools may press
// it the way the mouse does, where the mouse could.
class PressableActions : public OwnNameAccessible {
public:
    explicit PressableActions(QWidget* widget) : OwnNameAccessible(widget, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == pressAction())
            QMetaObject::invokeMethod(widget(), "clicked");
        else
            QAccessibleWidget::doAction(name);
    }
};
using PressableAccessible = ReachableActions<PressableActions>;

// A label reads as its caption; one with a click procedure reads as a button. A label that names
// another control (its buddy) says so.
class LabelAccessible : public PressableAccessible {
public:
    explicit LabelAccessible(Label* label) : PressableAccessible(label) {}

    QAccessible::Role role() const override {
        return label()->hasClickProcedure() ? QAccessible::Button : QAccessible::StaticText;
    }

    QStringList actionNames() const override {
        return label()->hasClickProcedure() ? PressableAccessible::actionNames() : QStringList();
    }

    void doAction(const QString& name) override {
        if (label()->hasClickProcedure())
            PressableAccessible::doAction(name);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->buddy() != nullptr)
            related.append({QAccessible::queryAccessibleInterface(label()->buddy()), QAccessible::Labelled});
        return related;
    }

protected:
    QString fallbackName() const override { return label()->text(); }

private:
    Label* label() const { return static_cast<Label*>(widget()); }
};

// A push button of this layer, pressed as Qt presses it (an animated click, so
// that a box the click opens does not hold up the tool that pressed).
class ButtonActions : public QAccessibleWidget {
public:
    explicit ButtonActions(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return withoutAccessKey(button()->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.defaultButton = button()->isDefault();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == pressAction())
            button()->animateClick();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }

    // "&Tamam" reads "Tamam"; "&&" is a written ampersand.
    static QString withoutAccessKey(const QString& caption) {
        QString plain;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
                ++i;
            plain += caption[i];
        }
        return plain;
    }
};
using ButtonAccessible = ReachableActions<ButtonActions>;

// A text box as a screen reader reads it and as assistive tools type into it. Text from outside
// reaches only a box the user could type into: shown, in view, reachable by a click, not read-only;
// every other box refuses it. The box's own limits (its maximum length) apply as to typing.
class TextAccessible : public ReachableActions<QAccessibleWidget>,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit TextAccessible(QWidget* box) : ReachableActions(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? plainText() : QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !readOnly();
        state.readOnly = readOnly();
        state.selectableText = true;
        return state;
    }

    QString text(int startOffset, int endOffset) const override {
        const auto [start, end] = clamped(startOffset, endOffset);
        return plainText().mid(start, end - start);
    }
    int characterCount() const override { return int(plainText().size()); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }

    // The character, word, sentence, line or paragraph at an offset, and the one before or after it.
    // The toolkit's own answers never return at the end of a text, nor before a first word that
    // follows a blank, so these are worked out here from where each piece starts.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        return piece(offset, type, 0, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override {
        return piece(offset, type, -1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override {
        return piece(offset, type, 1, startOffset, endOffset);
    }

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (readOnly() || !clickCouldReach(widget()))
            return;
        const auto [start, end] = clamped(startOffset, endOffset);
        replace(start, end, text);
    }

protected:
    virtual QString plainText() const = 0;
    // Replaces the characters from `start` to `end` (offsets within the text) with `text`.
    virtual void replace(int start, int end, const QString& text) = 0;
    virtual bool readOnly() const = 0;
    // Where the lines start, for a text that is not empty: a box that does not wrap shows each
    // paragraph on a line of its own.
    virtual QList<int> lineStarts(const QString& text) const { return paragraphStarts(text); }

    // Offsets from outside may lie anywhere; -1 as the end means the end of the text.
    std::pair<int, int> clamped(int startOffset, int endOffset) const {
        const int count = characterCount();
        const int start = std::clamp(startOffset, 0, count);
        const int end = endOffset < 0 ? count : std::clamp(endOffset, start, count);
        return {start, end};
    }

private:
    // The piece of the kind `type` that holds `offset`, or the one `step` pieces before or after it,
    // as the accessibility bus gives them: a piece runs from its own start to the next one's, so that
    // a word keeps the blanks after it; at the end of the text (offset -1 or the length) stands the
    // last piece, but no character. Where there is no such piece (an empty text, an offset outside
    // it, before the first piece or after the last) the answer is an empty text from -1 to -1.
    QString piece(int offset, QAccessible::TextBoundaryType type, int step, int* startOffset,
                  int* endOffset) const {
        const QString text = plainText();
        *startOffset = *endOffset = -1;
        if (offset == -1)
            offset = int(text.size());
        if (offset < 0 || offset > text.size())
            return QString();
        const QList<int> starts = pieceStarts(text, type);
        qsizetype at = std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin() - 1;
        if (type == QAccessible::CharBoundary && offset == text.size())
            at = starts.size(); // past the last character
        at += step;
        if (at < 0 || at >= starts.size())
            return QString();
        *startOffset = starts[at];
        *endOffset = at + 1 < starts.size() ? starts[at + 1] : int(text.size());
        return text.mid(*startOffset, *endOffset - *startOffset);
    }

    // Where the pieces of the kind `type` start, in ascending order; none in an empty text.
    QList<int> pieceStarts(const QString& text, QAccessible::TextBoundaryType type) const {
        if (text.isEmpty())
            return {};
        switch (type) {
        case QAccessible::CharBoundary:
            return itemStarts(QTextBoundaryFinder::Grapheme, text);
        case QAccessible::WordBoundary:
            return itemStarts(QTextBoundaryFinder::Word, text);
        case QAccessible::SentenceBoundary:
            return itemStarts(QTextBoundaryFinder::Sentence, text);
        case QAccessible::LineBoundary:
            return lineStarts(text);
        case QAccessible::ParagraphBoundary:
            return paragraphStarts(text);
        case QAccessible::NoBoundary:
            break;
        }
        return {0};
    }

    // The start of the text and where each of the finder's characters, words or sentences starts:
    // the blanks before a first word are a piece of their own, punctuation goes with the word before.
    static QList<int> itemStarts(QTextBoundaryFinder::BoundaryType type, const QString& text) {
        QList<int> starts{0};
        QTextBoundaryFinder finder(type, text);
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
            if (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
                starts.append(int(at));
        return starts;
    }

    // A paragraph starts the text and after each line break.
    static QList<int> paragraphStarts(const QString& text) {
        QList<int> starts{0};
        for (qsizetype at = text.indexOf(QLatin1Char('\n')); at >= 0 && at + 1 < text.size();
             at = text.indexOf(QLatin1Char('\n'), at + 1))
            starts.append(int(at + 1));
        return starts;
    }
};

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

class MultiLineAccessible : public TextAccessible {
public:
    explicit MultiLineAccessible(QPlainTextEdit* box) : TextAccessible(box) {}

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const QTextCursor cursor = box()->textCursor();
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override {
        QTextCursor cursor = box()->textCursor();
        cursor.clearSelection();
        box()->setTextCursor(cursor);
    }
    void setSelection(int, int startOffset, int endOffset) override {
        const auto [start, end] = clamped(startOffset, endOffset);
        QTextCursor cursor = box()->textCursor();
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
        setCursorPosition(endIndex);
        box()->ensureCursorVisible();
        setCursorPosition(startIndex);
        box()->ensureCursorVisible();
    }

protected:
    QString plainText() const override { return box()->toPlainText(); }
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
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant& value) override {
        if (clickCouldReach(bar()))
            bar()->setValue(value.toInt());
    }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    QScrollBar* bar() const { return static_cast<QScrollBar*>(widget()); }
};

// Whether `widget` stands inside a text box of several lines of this layer: its scroll bars do.
bool insideMultiLineText(const QWidget* widget) {
    for (const QWidget* above = widget->parentWidget(); above != nullptr; above = above->parentWidget())
        if (qobject_cast<const MultiLineText*>(above) != nullptr)
            return true;
    return false;
}

// The windows built from these controls are plain widgets at the top level; they read as windows,
// as a main window or a dialog does, not as an anonymous pane.
bool isPlainWindow(const QString& className, QWidget* object) {
    if (!object->isWindow())
        return false;
    const QMetaObject* type = object->metaObject();
    return className == QLatin1String(type->className()) && type->superClass() == &QWidget::staticMetaObject;
}

template <class T> bool is(const QString& className) {
    return className == QLatin1String(T::staticMetaObject.className());
}

QAccessibleInterface* controlsFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr; // the application object and other non-widgets keep Qt's own
    auto* widget = static_cast<QWidget*>(object);
    if (is<Swatch>(className))
        return new PressableAccessible(widget);
    if (is<Label>(className))
        return new LabelAccessible(static_cast<Label*>(object));
    if (is<Frame>(className))
        return new FrameAccessible(static_cast<Frame*>(object));
    if (is<StretchImage>(className) || is<Shape>(className) || is<Line>(className))
        return new OwnNameAccessible(widget, QAccessible::Graphic);
    // This layer's buttons, text boxes and their scroll bars, so that none acts, takes text or
    // moves where the mouse and the keyboard could not; the toolkit's own (a message box's button)
    // keep its interfaces.
    if (is<CommandButton>(className) || is<PictureButton>(className))
        return new ButtonAccessible(static_cast<QPushButton*>(object));
    if (is<TextBox>(className))
        return new TextBoxAccessible(static_cast<TextBox*>(object));
    if (is<MultiLineText>(className))
        return new MultiLineAccessible(static_cast<QPlainTextEdit*>(object));
    if (is<QScrollBar>(className) && insideMultiLineText(widget))
        return new ScrollBarAccessible(static_cast<QScrollBar*>(object));
    if (isPlainWindow(className, widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleFactory() {
    QAccessible::installFactory(controlsFactory);
}

} // namespace controls
