#pragma once

#include "controls/clickarea.h"
#include "controls/olecolor.h"

namespace controls {

// A picture box that shows one colour in a sunken border. It takes the focus by Tab and by click and
// shows a focus mark, but no key acts on it: a swatch is chosen only by a mouse click, or by an
// assistive tool's press where a click could reach it.
class Swatch : public ClickArea {
    Q_OBJECT

public:
    explicit Swatch(QWidget* parent = nullptr);

    void setBackColour(OLE_COLOR c);
    OLE_COLOR backColour() const { return back_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QAccessibleInterface* accessibleInterface() override;

    OLE_COLOR back_ = ButtonFace;
};

} // namespace controls
