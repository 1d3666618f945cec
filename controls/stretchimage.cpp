/*
 * Keeps one SVG renderer, replaced whole by each new picture, and draws it over the widget's full
 * rectangle at every paint.
 */
#include "controls/stretchimage.h"

#include "controls/accessibleparts.h"

#include <QPainter>

namespace controls {

StretchImage::StretchImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void StretchImage::setPicture(const QString& svgResourcePath) {
    renderer_ = std::make_unique<QSvgRenderer>(svgResourcePath);
    renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    update();
}

void StretchImage::paintEvent(QPaintEvent*) {
    // Before a picture is set, or when its SVG failed to load, nothing is painted and the parent
    // shows through.
    if (!hasPicture())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer_->render(&p, QRectF(rect()));
}

QAccessibleInterface* StretchImage::accessibleInterface() {
    return new OwnNameAccessible(this, QAccessible::Graphic);
}

} // namespace controls
