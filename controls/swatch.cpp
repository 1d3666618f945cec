#include "controls/swatch.h"

#include "controls/accessibility.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <qdrawutil.h>

namespace controls {

namespace {
constexpr int sunkenBorderWidth = 2;
}

Swatch::Swatch(QWidget* parent) : QWidget(parent) {
    installAccessibleFactory();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Swatch::setBackColour(OLE_COLOR c) {
    back_ = c;
    update();
}

void Swatch::setBorder(bool on) {
    border_ = on;
    update();
}

void Swatch::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QRect inside = rect();
    if (border_) {
        qDrawWinPanel(&p, inside, palette(), true);
        inside.adjust(sunkenBorderWidth, sunkenBorderWidth, -sunkenBorderWidth, -sunkenBorderWidth);
    }
    p.fillRect(inside, resolveColour(back_, palette()));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = inside;
        focus.backgroundColor = resolveColour(back_, palette());
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void Swatch::mousePressEvent(QMouseEvent* e) {
    click_.press(e);
}

void Swatch::mouseReleaseEvent(QMouseEvent* e) {
    if (click_.release(e, this))
        emit clicked();
}

} // namespace controls
