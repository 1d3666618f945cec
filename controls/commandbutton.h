#pragma once

#include "controls/accessibility.h"

#include <QPushButton>

namespace controls {

// A push button in the standard style. It is never a default button, so Enter in a text box beside it
// does not press it; only a click or the style's press key (Space) does.
class CommandButton : public QPushButton, public AccessibleControl {
    Q_OBJECT

public:
    explicit CommandButton(QWidget* parent = nullptr);
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

private:
    QAccessibleInterface* accessibleInterface() override;
};

} // namespace controls
