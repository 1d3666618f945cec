#include "controls/stretchimage.h"

#include "controls/accessibility.h"

#include <QPainter>

namespace controls {

StretchImage::StretchImage(QWidget* parent) : QWidget(parent) {
    installAccessibleFactory();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void StretchImage::setPicture(const QString& svgResourcePath) {
    renderer_.load(svgResourcePath);
    renderer_.setAspectRatioMode(Qt::IgnoreAspectRatio);
    update();
}

void StretchImage::paintEvent(QPaintEvent*) {
    if (!renderer_.isValid())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer_.render(&p, QRectF(rect()));
}

} // namespace controls
