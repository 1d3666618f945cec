#include "controls/picturebutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace controls {

namespace {
constexpr int bevelMargin = 3; // keeps picture and caption off the bevel's edge
} // namespace

PictureButton::PictureButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
}

void PictureButton::setBackColour(OLE_COLOR c) {
    back_ = c;
    bevelValid_ = false;
    update();
}

void PictureButton::setPicture(const QString& svgResourcePath, QSize pixelSize) {
    renderer_.load(svgResourcePath);
    renderer_.setAspectRatioMode(Qt::IgnoreAspectRatio);
    pictureSize_ = pixelSize;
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

QPoint PictureButton::pressedShift() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    if (!(opt.state & (QStyle::State_Sunken | QStyle::State_On)))
        return QPoint();
    // A graphical button always shows its content move when pressed, even under a style whose own
    // shift is nothing.
    return QPoint(std::max(1, style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this)),
                  std::max(1, style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this)));
}

const QPalette& PictureButton::bevelPalette() const {
    if (!bevelValid_ || bevelSource_ != palette().cacheKey()) {
        bevelPalette_ = palette();
        bevelPalette_.setColor(QPalette::Button, resolveColour(back_, palette()));
        bevelSource_ = palette().cacheKey();
        bevelValid_ = true;
    }
    return bevelPalette_;
}

void PictureButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.palette = bevelPalette();
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, opt);

    const QPoint shift = pressedShift();
    if (renderer_.isValid())
        renderer_.render(&p, QRectF(pictureRect().translated(shift)));
    p.drawItemText(captionRect().translated(shift), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                   opt.palette, isEnabled(), text(), QPalette::ButtonText);

    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace controls
