#include "controls/textbox.h"

#include "controls/editcolours.h"

namespace controls {

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent), colours_(new EditColours(this, WindowBackground, WindowText)) {}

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

} // namespace controls
