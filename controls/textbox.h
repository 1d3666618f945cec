#pragma once

#include "controls/olecolor.h"

#include <QClipboard>
#include <QLineEdit>

namespace controls {

class EditColours;
class CharacterLimit;

// A one-line text box with a stored back and text colour. With a maximum number of characters the
// box refuses characters past it, typed or pasted, and cuts a text set from outside to it.
// Characters are code points, not UTF-16 units, and a cut falls only between whole characters, so
// that a letter never loses its combining marks and a character outside the Basic Multilingual
// Plane is never split into half a surrogate pair.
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

private:
    void pasteFrom(QClipboard::Mode mode);
    void cutToLimit();

    EditColours* colours_;
    CharacterLimit* limit_;
};

} // namespace controls
