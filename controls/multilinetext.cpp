/*
 * Sets up a plain-text editor as a read-only, word-wrapped view and leaves its back and fore
 * colours to one EditColours object, which setters and getters share.
 */
#include "controls/multilinetext.h"

#include "controls/editcolours.h"

namespace controls {

MultiLineText::MultiLineText(QWidget* parent)
    : QPlainTextEdit(parent), colours_(new EditColours(this, WindowBackground, WindowText)) {
    // Comes before the interaction flags because it replaces them.
    setReadOnly(true);
    // setReadOnly leaves only mouse selection; the keyboard must select and move through the text too.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    // A bar that is always there keeps the wrap width the same however long the text grows.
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

} // namespace controls
