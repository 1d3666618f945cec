#pragma once
// The colour panel: a typed resistance in ohms turns into the band colours of a drawn resistor.

#include "controls/frame.h"

#include <QList>
#include <array>

namespace controls {
class Label;
class TextBox;
} // namespace controls

namespace mainwindow {

class ColourPanel : public controls::Frame {
    Q_OBJECT

public:
    explicit ColourPanel(QWidget* parent = nullptr);

    // The controls of this panel that take the focus, in keyboard order.
    QList<QWidget*> focusChain() const;

    controls::TextBox* TXX;
    controls::Label* DEGERLB;
    std::array<controls::Label*, 5> LBD{};
};

} // namespace mainwindow
