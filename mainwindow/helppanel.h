#pragma once
// The help panel: a short help text and pictures of a four-band and a five-band resistor.

#include "controls/frame.h"

#include <QList>

namespace controls {
class MultiLineText;
}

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
};

} // namespace mainwindow
