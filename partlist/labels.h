#pragma once
// Labels for the bags parts are sorted into: one label a row of the list, on A4 sheets of 3 x 8
// labels of 70 x 37 mm, as many sheets as the rows need. Each label gives the value large (as the
// window's labels write it), the tolerance and temperature coefficient, the 4- and 5-band colours
// drawn with their names where the value has them, and the 3- and 4-digit SMD codes and the EIA-96
// code where it has them. One drawing serves the printer and the PDF file; its text stays text.

#include "core/partlist.h"

#include <QByteArray>
#include <QString>

#include <span>

class QPagedPaintDevice;
class QPainter;

namespace partlist {

inline constexpr int LabelColumns = 3;
inline constexpr int LabelRows = 8;
inline constexpr int LabelsPerSheet = LabelColumns * LabelRows;
inline constexpr double LabelWidthMm = 70;
inline constexpr double LabelHeightMm = 37;

// The layout as the dialogs name it: "A4, 3 × 8 etiket, 70 × 37 mm".
QString labelLayoutName();

// The sheet's page: A4 upright, no margins (the labels reach the sheet's edges).
void setLabelPage(QPagedPaintDevice& device);

// Draws the labels of `rows` on `device` through `p` (begun on it), a new page after every
// LabelsPerSheet labels.
void drawLabels(QPainter& p, QPagedPaintDevice& device, std::span<const core::ListRow> rows);

// The labels of `rows` as a PDF document titled `title`; the empty array if it could not be drawn.
QByteArray labelsPdf(std::span<const core::ListRow> rows, const QString& title);

} // namespace partlist
