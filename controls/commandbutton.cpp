/*
 * Turns off default-button behaviour in one constructor, to which the captioned one delegates.
 */
#include "controls/commandbutton.h"

namespace controls {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    // Left unset, autoDefault would be on for a button whose parent is a QDialog.
    setAutoDefault(false);
    setDefault(false);
}

CommandButton::CommandButton(const QString& caption, QWidget* parent) : CommandButton(parent) {
    setText(caption);
}

} // namespace controls
