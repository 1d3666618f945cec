#pragma once

#include "controls/olecolor.h"

#include <QObject>

class QWidget;

namespace controls {

// Text boxes draw through their palette, so their stored back and text colours are resolved into it:
// when set, and again whenever the palette they inherit or the style changes, so that a system colour
// keeps following the palette of the window the box stands in. The inherited palette is the
// parent's; its changes are watched on the parent itself, because a role the box sets for itself no
// longer tells the box when it changes.
class EditColours : public QObject {
public:
    EditColours(QWidget* edit, OLE_COLOR back, OLE_COLOR fore);

    void setBack(OLE_COLOR c);
    OLE_COLOR back() const { return back_; }
    void setFore(OLE_COLOR c);
    OLE_COLOR fore() const { return fore_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void apply();
    void watchParent();

    QWidget* edit_;
    QWidget* parent_ = nullptr;
    OLE_COLOR back_;
    OLE_COLOR fore_;
    bool applying_ = false;
};

} // namespace controls
