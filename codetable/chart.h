#pragma once
// The table area of the code table window: the colour-code chart, drawn from its tables and stretched
// to fill the area, and a click that the window answers by closing.

#include "controls/clickarea.h"

class QPainter;

namespace codetable {

// The chart is laid out in picture units of 1/300 inch, 1498 across and 1632 down.
inline constexpr double ChartWidth = 1498;
inline constexpr double ChartHeight = 1632;

// How the chart's four titles ("KARBON FİLM", ...) are drawn: as outlined letters alone, as the window
// shows them, or with their text beneath the outlined letters, as a page shows them, so that a PDF
// reader finds and copies the titles as text.
enum class TitleText { OutlineOnly, UnderOutline };

// The chart on a white ground, stretched over an area of `size` from the painter's origin: the
// window's table area paints it, and so does a printed page, each with its own painter.
void drawChart(QPainter& p, QSize size, TitleText titleText = TitleText::OutlineOnly);

// Its click, clicked(), is a primary-button click on the chart.
class ChartArea : public controls::ClickArea {
    Q_OBJECT

public:
    explicit ChartArea(QWidget* parent = nullptr);

    // Draws the chart's picture for the area's size and device pixel ratio ahead of its first paint,
    // which then only copies it.
    void drawAhead() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    // Nothing the chart draws shows the focus, so it is not painted again when the focus comes or goes.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
};

} // namespace codetable
