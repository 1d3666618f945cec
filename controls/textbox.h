#pragma once

#include "controls/accessibility.h"
#include "controls/olecolor.h"

#include <QClipboard>
#include <QLineEdit>

namespace controls {

class Caret;
class CharacterLimit;
class EditColours;

// A one-line text box with a stored back and text colour. Text from outside (pasted, dropped or
// sent by an assistive tool) brings in only what typing could have: its control characters, line
// breaks and tabs among them, are dropped and the rest taken. With a maximum number of characters
// the box refuses characters typed past it, takes as much of a text from outside as fits beside the
// characters it keeps, and cuts a text set as a whole to it.
// Characters are code points, not UTF-16 units, and a cut falls only between whole characters, so
// that a letter never loses its combining marks and a character outside the Basic Multilingual
// Plane is never split into half a surrogate pair.
//
// The box draws its own caret (Caret), in its text colour.
class TextBox : public QLineEdit, public AccessibleControl {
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

public:
    // Replaces the characters from `start` to `end` (offsets in the text) with as much of `text`,
    // in whole characters, as the limit leaves room for beside the characters that stay, as one
    // edit that the box's undo takes back. Text from outside comes in this way, pasted or sent by
    // an assistive tool, and a drop takes the same share: a character already in the box is never
    // pushed out.
    void replaceWithinLimit(int start, int end, const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void pasteFrom(QClipboard::Mode mode);
    QString fitting(const QString& incoming, int start, int end) const;
    void cutToLimit();
    QAccessibleInterface* accessibleInterface() override;

    EditColours* colours_;
    CharacterLimit* limit_;
    Caret* caret_;
};

} // namespace controls
