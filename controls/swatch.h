#pragma once

#include "controls/clickarea.h"
#include "controls/olecolor.h"

namespace controls {

// A picture box that shows one colour in a sunken border. It takes the focus by Tab and by click and
// shows a focus mark, but no key acts on it unless asked: a swatch is chosen by a mouse click, or by
// an assistive tool's press where a click could reach it. A menu asked of it, by a right click or by
// the keys that open menus, is its signal `menuRequested` alone where that is connected: it then
// opens no menu of its parent.
class Swatch : public ClickArea {
    Q_OBJECT

public:
    explicit Swatch(QWidget* parent = nullptr);

    void setBackColour(OLE_COLOR c);
    OLE_COLOR backColour() const { return back_; }

    // A marked swatch shows a ring inside its border, in black over white so that it shows on every
    // colour: one of several chosen.
    void setMarked(bool on);
    bool isMarked() const { return marked_; }

signals:
    // A right click (`fromKeyboard` false) or the menu keys while it has the focus (true).
    void menuRequested(bool fromKeyboard);

protected:
    void paintEvent(QPaintEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    QAccessibleInterface* accessibleInterface() override;

    OLE_COLOR back_ = ButtonFace;
    bool marked_ = false;
};

} // namespace controls
