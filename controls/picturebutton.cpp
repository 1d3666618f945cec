#include "controls/picturebutton.h"

#include "controls/accessibleparts.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>
#include <QtWidgets/qdrawutil.h>

#include <algorithm>

namespace controls {

namespace {
constexpr int bevelMargin = 3; // keeps picture and caption off the bevel's edge
constexpr int focusInset = 3;  // the focus rectangle runs just inside the two-pixel bevel
} // namespace

PictureButton::PictureButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
}

void PictureButton::setBackColour(OLE_COLOR c) {
    back_ = c;
    update();
}

void PictureButton::setPicture(const QString& svgResourcePath, QSize pixelSize) {
    renderer_ = std::make_unique<QSvgRenderer>(svgResourcePath);
    renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    pictureSize_ = pixelSize;
    drawn_ = {};
    update();
}

QRect PictureButton::captionRect() const {
    const int height = fontMetrics().height();
    return QRect(bevelMargin, this->height() - bevelMargin - height, width() - 2 * bevelMargin, height);
}

QRect PictureButton::pictureRect() const {
    // Centred across the button and in the part of it above the caption.
    const int above = captionRect().top();
    const QPoint topLeft((width() - pictureSize_.width()) / 2,
                         std::max(bevelMargin, (above - pictureSize_.height()) / 2));
    return QRect(topLeft, pictureSize_);
}

bool PictureButton::showsPressed() const {
    return isDown() || isChecked();
}

QPoint PictureButton::pressedShift() const {
    // The content moves down and right by a pixel while the button is pressed, under any style.
    return showsPressed() ? QPoint(1, 1) : QPoint();
}

QRect PictureButton::focusRect() const {
    return rect().adjusted(focusInset, focusInset, -focusInset, -focusInset);
}

// A button is painted again each time the focus comes or goes and as it is pressed and let go, and
// drawing its face (the bevel, the SVG picture and the caption) was all of such a paint: the face is
// drawn once for each look and kept, and a paint copies it. Its pixels depend on where in the window
// it lies (the rasteriser rounds the picture's curves in the window's device pixels), so it is drawn
// at its place in an image that starts at the window's corner, and only its own part is kept.
void PictureButton::paintEvent(QPaintEvent*) {
    const Look look{
        QRect(mapTo(window(), QPoint()), size()),
        devicePixelRatioF(),
        resolveColour(back_, palette()).rgba(),
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText).rgba(),
        showsPressed(),
        hasFocus(),
        text(),
        font()};
    Drawn& kept = drawn_[(look.pressed ? 1 : 0) + (look.focus ? 2 : 0)];
    if (kept.image.isNull() || !(kept.look == look)) {
        QImage canvas(qCeil((look.place.right() + 1) * look.ratio),
                      qCeil((look.place.bottom() + 1) * look.ratio), QImage::Format_RGB32);
        canvas.setDevicePixelRatio(look.ratio);
        QPainter p(&canvas);
        p.translate(look.place.topLeft());
        p.setFont(look.font);
        drawFace(p, look);
        p.end();
        kept.image = canvas.copy(
            QRectF(QPointF(look.place.topLeft()) * look.ratio, QSizeF(look.place.size()) * look.ratio)
                .toRect());
        kept.image.setDevicePixelRatio(look.ratio);
        kept.look = look;
    }
    QPainter(this).drawImage(QPoint(), kept.image);
}

void PictureButton::changeEvent(QEvent* e) {
    QPushButton::changeEvent(e);
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange)
        drawn_ = {};
}

void PictureButton::drawFace(QPainter& p, const Look& look) const {
    const QColor face = QColor::fromRgba(look.face);
    p.fillRect(rect(), face);

    // The bevel takes its light and dark edges from the window's palette and its inner face edge
    // from the back colour. It is drawn here rather than by the style, whose buttons shade their
    // face and tint it under the pointer: a graphical button's face is its back colour, flat.
    QPalette bevel = palette();
    bevel.setColor(QPalette::Button, face);
    qDrawWinButton(&p, rect(), bevel, look.pressed, nullptr);

    const QPoint shift = pressedShift();
    if (hasPicture())
        renderer_->render(&p, QRectF(pictureRect().translated(shift)));
    const QColor ink = QColor::fromRgba(look.ink);
    p.setPen(ink);
    p.drawText(captionRect().translated(shift), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
               look.caption);

    // The keyboard focus is a dotted rectangle inside the face, in the caption's colour, shown
    // whenever the button has the focus: the start focus is seen before any key is pressed.
    if (look.focus) {
        const QRect r = focusRect();
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(ink, Qt::Dense4Pattern));
        p.setBrushOrigin(r.topLeft());
        p.drawRect(r.left(), r.top(), r.width(), 1);
        p.drawRect(r.left(), r.bottom(), r.width(), 1);
        p.drawRect(r.left(), r.top(), 1, r.height());
        p.drawRect(r.right(), r.top(), 1, r.height());
    }
}

QAccessibleInterface* PictureButton::accessibleInterface() {
    return new ButtonAccessible(this);
}

} // namespace controls
