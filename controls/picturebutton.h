#pragma once

#include "controls/accessibility.h"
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
class PictureButton : public QPushButton, public AccessibleControl {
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
    // A new palette or style may change the bevel, which the kept faces hold.
    void changeEvent(QEvent* e) override;

private:
    bool showsPressed() const;
    QPoint pressedShift() const;
    QAccessibleInterface* accessibleInterface() override;

    // Everything the face shows depends on: its place in the window and the device pixel ratio, the
    // back and caption colours, whether it is pressed and has the focus, the caption and its font.
    struct Look {
        QRect place;
        qreal ratio = 0;
        QRgb face = 0;
        QRgb ink = 0;
        bool pressed = false;
        bool focus = false;
        QString caption;
        QFont font;
        bool operator==(const Look&) const = default;
    };
    void drawFace(QPainter& p, const Look& look) const;

    OLE_COLOR back_ = ButtonFace;
    std::unique_ptr<QSvgRenderer> renderer_;
    QSize pictureSize_;
    // The face as last drawn for each of up, pressed, up with the focus and pressed with it, and the
    // look it was drawn for.
    struct Drawn {
        QImage image;
        Look look;
    };
    std::array<Drawn, 4> drawn_;
};

} // namespace controls
