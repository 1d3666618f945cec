#pragma once

#include "controls/accessibility.h"

#include <QSvgRenderer>
#include <QWidget>

#include <memory>

namespace controls {

// A picture stretched to fill the widget's rectangle: the whole picture is always shown, squeezed in
// each direction by itself, never cropped. Drawn from the SVG at paint time, so it is sharp at any
// device pixel ratio. Decoration only: the mouse passes through it.
class StretchImage : public QWidget, public AccessibleControl {
    Q_OBJECT

public:
    explicit StretchImage(QWidget* parent = nullptr);

    void setPicture(const QString& svgResourcePath);
    bool hasPicture() const { return renderer_ && renderer_->isValid(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QAccessibleInterface* accessibleInterface() override;

    std::unique_ptr<QSvgRenderer> renderer_;
};

} // namespace controls
