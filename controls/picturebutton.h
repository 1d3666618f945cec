#pragma once

#include "controls/olecolor.h"

#include <QImage>
#include <QPushButton>
#include <QSvgRenderer>

#include <array>
#include <memory>

namespace controls {

// A push button in graphical style: a flat face in its own back colour with a raised bevel, sunken
// while pressed, its picture centred above its caption, and a dotted focus rectangle inside the face
// while it has the keyboard focus. It still behaves as a push button (Space presses it); it is never
// a default button and its caption has no access key.
class PictureButton : public QPushButton {
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setBackColour(OLE_COLOR c);
    OLE_COLOR backColour() const { return back_; }

    // svgResourcePath names an SVG (normally ":/..."); pixelSize is the picture's size in
    // device-independent pixels. The picture is rendered when first painted at a device pixel ratio,
    // so it is sharp at any.
    void setPicture(const QString& svgResourcePath, QSize pixelSize);
    QSize pictureSize() const { return pictureSize_; }
    bool hasPicture() const { return renderer_ && renderer_->isValid(); }

    // Where the picture and the caption are drawn when the button is up, and where the focus
    // rectangle runs.
    QRect pictureRect() const;
    QRect captionRect() const;
    QRect focusRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool showsPressed() const;
    QPoint pressedShift() const;
    // The picture drawn over the face colour at `place` and the button's device pixel ratio.
    QImage renderedPicture(const QRect& place, const QColor& face);

    OLE_COLOR back_ = ButtonFace;
    std::unique_ptr<QSvgRenderer> renderer_;
    QSize pictureSize_;
    // The picture as last rendered up and pressed, each kept while its place in the window, its size,
    // the device pixel ratio and the face colour stay the same: a button is painted again each time
    // the focus comes or goes and as it is pressed and let go, and rendering its SVG was most of such
    // a paint.
    struct Rendered {
        QImage image;
        QRect place;
        QRgb face = 0;
    };
    std::array<Rendered, 2> rendered_;
};

} // namespace controls
