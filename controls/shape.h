#pragma once

#include "controls/accessibility.h"
#include "controls/olecolor.h"

#include <QWidget>

#include <optional>

class QPainterPath;

namespace controls {

// A rectangle or rounded rectangle: only its border, drawn inside the widget's rectangle, and its
// solid fill are painted; the back is transparent. It is decoration, so the mouse passes through it to
// whatever lies under it and it never takes the focus.
class Shape : public QWidget, public AccessibleControl {
    Q_OBJECT

public:
    enum class Kind { Rectangle, RoundedRectangle };

    explicit Shape(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    void setBorder(OLE_COLOR colour, int widthPixels);
    OLE_COLOR borderColour() const { return borderColour_; }
    int borderWidth() const { return borderWidth_; }
    void setFill(OLE_COLOR c);
    std::optional<OLE_COLOR> fill() const { return fill_; }

    // Corner radius of a rounded rectangle, in pixels.
    int cornerRadius() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPainterPath outline(int inset) const;
    QAccessibleInterface* accessibleInterface() override;

    Kind kind_;
    OLE_COLOR borderColour_ = WindowText;
    int borderWidth_ = 1;
    std::optional<OLE_COLOR> fill_;
};

} // namespace controls
