#pragma once
// The value panel: a drawn resistor whose four bands open pickers of colour swatches; each choice
// shows the resistance and tolerance the bands stand for.

#include "controls/frame.h"

#include <QList>
#include <array>

namespace controls {
class Label;
class TextBox;
} // namespace controls

namespace mainwindow {

class ValuePanel : public controls::Frame {
    Q_OBJECT

public:
    explicit ValuePanel(QWidget* parent = nullptr);

    // The controls of this panel that take the focus, in keyboard order.
    QList<QWidget*> focusChain() const;

    controls::TextBox* TX1;
    controls::TextBox* TX2;
    controls::TextBox* TX3;
    controls::TextBox* TX4;
    std::array<controls::Frame*, 4> RENKFR1{};
    controls::Label* RENKOD4;
    controls::Label* RENKOD3;
    controls::Label* RENKOD2;
    controls::Label* RENKOD1;
    controls::Label* DEGER;
    controls::Label* TOLDEGER;
};

} // namespace mainwindow
