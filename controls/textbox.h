#pragma once

#include "controls/olecolor.h"

#include <QBasicTimer>
#include <QClipboard>
#include <QLineEdit>

namespace controls {

class EditColours;
class CharacterLimit;
class CaretStyle;

// A one-line text box with a stored back and text colour. With a maximum number of characters the
// box refuses characters past it, typed or pasted, and cuts a text set from outside to it.
// Characters are code points, not UTF-16 units, and a cut falls only between whole characters, so
// that a letter never loses its combining marks and a character outside the Basic Multilingual
// Plane is never split into half a surrogate pair.
//
// The box draws its own caret, in its text colour, blinking as the toolkit's does: the toolkit's
// caret inverts the pixels under it, which on a mid-grey back colour gives a grey that can hardly
// be told from it.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    void setBackColour(OLE_COLOR c);
    OLE_COLOR backColour() const;
    void setForeColour(OLE_COLOR c);
    OLE_COLOR foreColour() const;

    // 0, the start value, sets no limit of the box's own.
    void setMaxCharacters(int count);
    int maxCharacters() const;

public slots:
    // Pastes as much of the clipboard, in whole characters, as the limit leaves room for.
    void paste();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void pasteFrom(QClipboard::Mode mode);
    void cutToLimit();
    void restartCaret();
    QRect caretRect() const;

    EditColours* colours_;
    CharacterLimit* limit_;
    CaretStyle* caretStyle_;
    QBasicTimer caretBlink_;
    bool caretOn_ = false;
};

} // namespace controls
