#pragma once

#include "controls/accessibility.h"
#include "controls/olecolor.h"

#include <QWidget>

namespace controls {

// A straight line between two points given in the parent's twips. The widget covers the segment's
// bounding box grown by the pen width, and the mouse passes through it to whatever lies under it.
class Line : public QWidget, public AccessibleControl {
    Q_OBJECT

public:
    explicit Line(QWidget* parent = nullptr);

    void setLineTwips(int x1, int y1, int x2, int y2);
    void setPen(OLE_COLOR colour, int widthPixels);
    OLE_COLOR penColour() const { return colour_; }
    int penWidth() const { return width_; }

    // The end points in the parent's pixels.
    QPoint start() const { return start_; }
    QPoint end() const { return end_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void place();
    QAccessibleInterface* accessibleInterface() override;

    QPoint start_;
    QPoint end_;
    OLE_COLOR colour_ = WindowText;
    int width_ = 1;
};

} // namespace controls
