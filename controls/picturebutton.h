#pragma once

#include "controls/olecolor.h"

#include <QPushButton>
#include <QSvgRenderer>

namespace controls {

// A push button in graphical style: painted in its own back colour, its picture centred above its
// caption. Bevel, pressed and focus states come from the style, so it still looks and feels like a
// button; Space presses it. It is never a default button and its caption has no access key.
class PictureButton : public QPushButton {
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setBackColour(OLE_COLOR c);
    OLE_COLOR backColour() const { return back_; }

    // svgResourcePath names an SVG (normally ":/..."); pixelSize is the picture's size in
    // device-independent pixels. The picture is rendered at paint time, so it is sharp at any
    // device pixel ratio.
    void setPicture(const QString& svgResourcePath, QSize pixelSize);
    QSize pictureSize() const { return pictureSize_; }
    bool hasPicture() const { return renderer_.isValid(); }

    // Where the picture and the caption are drawn when the button is up.
    QRect pictureRect() const;
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPoint pressedShift() const;
    const QPalette& bevelPalette() const;

    OLE_COLOR back_ = ButtonFace;
    // The widget's palette with the back colour as its button colour, made again only when either
    // changes: the style caches the bevels it draws under the palette's cache key, and a palette made
    // afresh on every paint would fill the application's pixmap cache with bevels never drawn again.
    mutable QPalette bevelPalette_;
    mutable qint64 bevelSource_ = 0; // cache key of the widget palette bevelPalette_ was made from
    mutable bool bevelValid_ = false;
    QSvgRenderer renderer_;
    QSize pictureSize_;
};

} // namespace controls
