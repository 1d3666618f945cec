#pragma once
// The table area of the code table window: the colour-code chart, drawn from its tables at paint time
// and stretched to fill the area, and a click that the window answers by closing.

#include "controls/clickarea.h"

#include <array>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace codetable {

// The chart is laid out in picture units of 1/300 inch, 1498 across and 1632 down.
inline constexpr double ChartWidth = 1498;
inline constexpr double ChartHeight = 1632;

// Its click, clicked(), is a primary-button click on the chart.
class ChartArea : public controls::ClickArea {
    Q_OBJECT

public:
    explicit ChartArea(QWidget* parent = nullptr);
    ~ChartArea() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // Each draws in picture units on a painter already scaled to the chart.
    void drawGrid(QPainter& p) const;
    void drawPictures(QPainter& p);
    void drawArrows(QPainter& p) const;
    void drawTitles(QPainter& p) const;

    // The two resistor pictures, loaded when the chart is first painted.
    std::array<std::unique_ptr<QSvgRenderer>, 2> pictures_;
};

} // namespace codetable
