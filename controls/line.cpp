#include "controls/line.h"

#include "controls/accessibleparts.h"

#include "controls/twips.h"

#include <QPainter>

#include <algorithm>

namespace controls {

Line::Line(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Line::setLineTwips(int x1, int y1, int x2, int y2) {
    start_ = QPoint(twips(x1), twips(y1));
    end_ = QPoint(twips(x2), twips(y2));
    place();
}

void Line::setPen(OLE_COLOR colour, int widthPixels) {
    colour_ = colour;
    width_ = std::max(1, widthPixels);
    place();
    update();
}

void Line::place() {
    const QRect box(QPoint(std::min(start_.x(), end_.x()), std::min(start_.y(), end_.y())),
                    QPoint(std::max(start_.x(), end_.x()), std::max(start_.y(), end_.y())));
    setGeometry(box.adjusted(-width_, -width_, width_, width_));
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A diagonal needs smoothing to look straight; a level or upright line is crisper without it.
    const bool diagonal = start_.x() != end_.x() && start_.y() != end_.y();
    p.setRenderHint(QPainter::Antialiasing, diagonal);
    p.setPen(QPen(resolveColour(colour_, palette()), width_, Qt::SolidLine, Qt::RoundCap));
    // Through pixel centres, so a line of odd width sits evenly about its pixel row or column.
    const QPointF centre(0.5, 0.5);
    p.drawLine(QPointF(start_ - pos()) + centre, QPointF(end_ - pos()) + centre);
}

QAccessibleInterface* Line::accessibleInterface() {
    return new OwnNameAccessible(this, QAccessible::Graphic);
}

} // namespace controls
