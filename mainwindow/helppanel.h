#pragma once
// The help panel: a short help text and pictures of a four-band and a five-band resistor.

#include "controls/forward.h"
#include "controls/frame.h"

#include <QList>

#include <array>

namespace mainwindow {

class HelpPanel : public controls::Frame {
    Q_OBJECT

public:
    explicit HelpPanel(QWidget* parent = nullptr);

    // The controls of this panel that take the focus, in keyboard order.
    QList<QWidget*> focusChain() const;

    // The main window's load procedure fills the help text through this, once.
    void fillHelpText();

    controls::MultiLineText* HELPTX;
    controls::Label* Label3;
    controls::Label* Label6;
    std::array<controls::StretchImage*, 2> Image1;
};

} // namespace mainwindow
