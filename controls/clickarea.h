#pragma once

#include "controls/accessibility.h"
#include "controls/primaryclick.h"

#include <QWidget>

namespace controls {

// A control painted from scratch that answers a click of the primary button with clicked(). Only a
// control in view answers: a window closed by the first click of a double click still sees its rest.
class ClickArea : public QWidget, public AccessibleControl {
    Q_OBJECT

public:
    explicit ClickArea(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QAccessibleInterface* accessibleInterface() override;

    PrimaryClick click_;
};

} // namespace controls
