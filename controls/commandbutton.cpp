/*
 * Sets up a push button that stays out of Enter handling and supplies its accessible interface.
 */
#include "controls/commandbutton.h"

#include "controls/accessibleparts.h"

namespace controls {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    // Inside a QDialog, Qt would otherwise turn this on.
    setAutoDefault(false);
    setDefault(false);
}

CommandButton::CommandButton(const QString& caption, QWidget* parent) : CommandButton(parent) {
    setText(caption);
}

QAccessibleInterface* CommandButton::accessibleInterface() {
    return new ButtonAccessible(this);
}

} // namespace controls
