#include "controls/shape.h"

#include "controls/accessibleparts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace controls {

Shape::Shape(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::setBorder(OLE_COLOR colour, int widthPixels) {
    borderColour_ = colour;
    borderWidth_ = std::max(0, widthPixels);
    update();
}

void Shape::setFill(OLE_COLOR c) {
    fill_ = c;
    update();
}

int Shape::cornerRadius() const {
    return kind_ == Kind::RoundedRectangle ? std::min(width(), height()) / 6 : 0;
}

QPainterPath Shape::outline(int inset) const {
    QPainterPath path;
    const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (r.isEmpty())
        return path;
    const qreal radius = std::max(0, cornerRadius() - inset);
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    return path;
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, kind_ == Kind::RoundedRectangle);
    // The border lies wholly inside the widget: it is the outline less the outline moved in by the
    // border width. With a fill, the fill is laid over a solid border-coloured outline instead, so no
    // seam of the ground shows between the two along a rounded edge.
    const QPainterPath outer = outline(0);
    const QPainterPath inner = outline(borderWidth_);
    const QColor border = resolveColour(borderColour_, palette());
    if (fill_) {
        if (borderWidth_ > 0)
            p.fillPath(outer, border);
        p.fillPath(inner, resolveColour(*fill_, palette()));
    } else if (borderWidth_ > 0) {
        p.fillPath(outer.subtracted(inner), border);
    }
}

QAccessibleInterface* Shape::accessibleInterface() {
    return new OwnNameAccessible(this, QAccessible::Graphic);
}

} // namespace controls
