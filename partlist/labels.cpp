/*
 * Lays out parts-list rows as printable labels and paints them with a caller's painter or into a
 * PDF held in memory. Positions are computed in millimetres and turned into device units only at
 * the moment of drawing, so the same code fits any resolution. For each row, the sheet loop picks
 * a cell and the label painter fills it from the top down with value, tolerance, colour bands and
 * SMD codes, leaving out what the value has no code for. The page must be set to borderless A4
 * before painting begins, because the scale is taken from the page width.
 */
#include "partlist/labels.h"

#include "controls/fonts.h"
#include "controls/olecolor.h"
#include "core/bandcounts.h"
#include "core/smdcode.h"

#include "appinfo.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <optional>
#include <vector>

namespace partlist {
namespace {

// Points of the label's texts, and the smallest a long text of colour names may shrink to.
constexpr qreal ValuePoints = 15;
constexpr qreal TolerancePoints = 9;
constexpr qreal SmallPoints = 7;
constexpr qreal SmallestPoints = 4.5;
// Kept free on all four sides of a label, leaving 64 x 31 mm of its 70 x 37 for content.
constexpr double PaddingMm = 3;
// The top edge of the first row: the 8 rows of 37 mm leave half a millimetre of the sheet's 297.
constexpr double SheetTopMm = (297.0 - LabelRows * LabelHeightMm) / 2;

// The length is passed along because a string_view need not end in a null character.
QString fromStd(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Millimetres to the device's units.
struct Millimetres {
    // Used for both directions, so the device needs the same resolution across and down.
    qreal perMm;
    qreal operator()(double mm) const { return qreal(mm) * perMm; }
    QRectF rect(double left, double top, double width, double height) const {
        return {(*this)(left), (*this)(top), (*this)(width), (*this)(height)};
    }
};

// The colour whose band gives `tolerance`, where one does.
std::optional<core::BandColour> toleranceColour(const std::optional<core::Decimal>& tolerance) {
    // Two empty optionals compare equal, so a value without a tolerance must leave before the
    // search, or it could match a colour that has none.
    if (!tolerance)
        return std::nullopt;
    // The first match in the order of the enumeration wins.
    for (int i = 0; i < core::BandColourCount; ++i)
        if (core::MeaningOf(core::BandColour(i)).tolerance == tolerance)
            return core::BandColour(i);
    return std::nullopt;
}

// The bands of `row`'s value in `count` bands (4 or 5), its tolerance band added where it has one.
std::optional<std::vector<core::BandColour>> bandsOf(const core::ListRow& row, int count) {
    const core::Reading<std::vector<core::BandColour>> code = core::BandsForValue(row.value.ohms, count);
    if (!code.value)
        return std::nullopt;
    std::vector<core::BandColour> bands = *code.value;
    // A tolerance that no colour stands for does not reject the value: its bands are returned
    // without a tolerance band.
    if (const std::optional<core::BandColour> tolerance = toleranceColour(row.value.tolerance))
        bands.push_back(*tolerance);
    return bands;
}

QFont font(qreal points, bool bold = false) {
    return controls::screenFont(controls::Face::Sans, points,
                                bold ? controls::Style::Bold : controls::Style::Regular);
}

// `text` in one line within `box`, its font made smaller down to SmallestPoints where it would not fit.
void drawFitted(QPainter& p, const QRectF& box, const QString& text, qreal points, int flags,
                bool bold = false) {
    QFont f = font(points, bold);
    // Measured against the painter's device, since text widths depend on its resolution. Steps of
    // a quarter point take a 7 point text to 4.5 in at most ten rounds; a text still too wide then
    // is drawn at that size.
    while (f.pointSizeF() > SmallestPoints &&
           QFontMetricsF(f, p.device()).horizontalAdvance(text) > box.width())
        f.setPointSizeF(f.pointSizeF() - 0.25);
    p.setFont(f);
    p.drawText(box, flags | Qt::TextSingleLine, text);
}

// A small resistor's body with its bands after the caption, and the bands' names on the line below.
void drawBands(QPainter& p, const Millimetres& mm, double left, double top, double width,
               const std::vector<core::BandColour>& bands, const QString& caption) {
    constexpr double CaptionMm = 10, BodyMm = 18, BodyHeightMm = 3.6, NamesMm = 3.4;
    p.setPen(Qt::black);
    drawFitted(p, mm.rect(left, top, CaptionMm, BodyHeightMm), caption, SmallPoints,
               Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF body = mm.rect(left + CaptionMm, top, BodyMm, BodyHeightMm);
    p.setPen(QPen(Qt::black, mm(0.2)));
    p.setBrush(QColor(0xE8, 0xD8, 0xB0));
    p.drawRoundedRect(body, mm(0.8), mm(0.8));
    const QPalette palette = controls::lightPalette();
    // Bands and gaps are equally wide, with a gap at both ends, so n bands need 2n + 1 stripes.
    // Four bands on 18 mm give stripes of 2 mm, starting 2, 6, 10 and 14 mm into the body.
    const double stripe = BodyMm / double(2 * bands.size() + 1);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        p.setBrush(controls::resolveColour(core::BandSwatchColour(bands[i]), palette));
        p.drawRect(mm.rect(left + CaptionMm + stripe * double(2 * i + 1), top, stripe, BodyHeightMm));
    }
    QStringList names;
    for (const core::BandColour colour : bands)
        names << fromStd(core::BandColourName(colour));
    p.setPen(Qt::black);
    drawFitted(p, mm.rect(left + CaptionMm, top + BodyHeightMm + 0.3, width - CaptionMm, NamesMm),
               names.join(QLatin1Char(' ')), SmallPoints, Qt::AlignLeft | Qt::AlignVCenter);
}

// Joins whichever codes the value has; the empty string means it has none, and drawLabel then
// leaves the line out.
QString smdLine(core::Decimal ohms) {
    const core::SmdCodes codes = core::SmdCodesOf(ohms);
    QStringList parts;
    if (codes.threeDigit)
        parts << fromStd(*codes.threeDigit);
    if (codes.fourDigit)
        parts << fromStd(*codes.fourDigit);
    if (codes.eia96)
        parts << QStringLiteral("EIA-96 %1").arg(fromStd(*codes.eia96));
    return parts.isEmpty() ? QString() : QStringLiteral("SMD: ") + parts.join(QStringLiteral("   "));
}

// The heights must add up within the label: the value row ends at 10 mm, two band blocks of 7.3 mm
// start at 11 and 19 mm and end by 26.3, and the SMD line starts at 29.5.
void drawLabel(QPainter& p, const Millimetres& mm, double left, double top, const core::ListRow& row) {
    const double x = left + PaddingMm, width = LabelWidthMm - 2 * PaddingMm;
    double y = top + PaddingMm;
    const std::array<std::string, core::ListColumnCount> cells = core::ListCells(row);
    p.setPen(Qt::black);
    QString tolerance = fromStd(cells[2]);
    if (!cells[3].empty())
        tolerance += (tolerance.isEmpty() ? QString() : QStringLiteral("  ")) + fromStd(cells[3]);
    // The value and the tolerance share the 64 mm row, about 39.7 mm to 24.3, and each shrinks on
    // its own to fit its part.
    drawFitted(p, mm.rect(x, y, width * 0.62, 7), fromStd(cells[1]), ValuePoints,
               Qt::AlignLeft | Qt::AlignVCenter, true);
    drawFitted(p, mm.rect(x + width * 0.62, y, width * 0.38, 7), tolerance, TolerancePoints,
               Qt::AlignRight | Qt::AlignVCenter);
    y += 8;
    // A zero-ohm part has its one black band instead.
    for (const int count : row.value.ohms.digits == 0 ? std::vector<int>{1} : std::vector<int>{4, 5})
        if (const std::optional<std::vector<core::BandColour>> bands = bandsOf(row, count)) {
            drawBands(p, mm, x, y, width, *bands, QStringLiteral("%1 bant").arg(count));
            // Moves down only after a block was drawn, so a value with 5-band colours alone leaves
            // no gap above them.
            y += 8;
        }
    const QString smd = smdLine(row.value.ohms);
    if (!smd.isEmpty())
        drawFitted(p, mm.rect(x, top + LabelHeightMm - PaddingMm - 4.5, width, 4.5), smd, SmallPoints + 1,
                   Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

QString labelLayoutName() {
    return QStringLiteral("A4, %1 × %2 etiket, %3 × %4 mm")
        .arg(LabelColumns)
        .arg(LabelRows)
        .arg(int(LabelWidthMm))
        .arg(int(LabelHeightMm));
}

void setLabelPage(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
}

// Labels fill a sheet row by row: index 28 is place 4 on the second sheet, so column 1, row 1, at
// 70 mm from the left and 37.5 mm from the top.
void drawLabels(QPainter& p, QPagedPaintDevice& device, std::span<const core::ListRow> rows) {
    // The device's units per millimetre, from its page: the paint area is the whole sheet.
    const Millimetres mm{qreal(p.device()->width()) / 210.0};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto onSheet = int(i % LabelsPerSheet);
        // The painter already has its first page when it begins. Breaking before a label rather
        // than after the 24th keeps exactly 24 rows from leaving an empty second sheet.
        if (i > 0 && onSheet == 0)
            device.newPage();
        const double left = (onSheet % LabelColumns) * LabelWidthMm;
        const double top = SheetTopMm + (onSheet / LabelColumns) * LabelHeightMm;
        drawLabel(p, mm, left, top, rows[i]);
    }
}

QByteArray labelsPdf(std::span<const core::ListRow> rows, const QString& title) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // Has to come before the painter begins, so that the first page already has the layout
        // drawLabels scales by.
        setLabelPage(writer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral(DIRENC_APP_NAME));
        QPainter p;
        if (!p.begin(&writer))
            return {};
        drawLabels(p, writer, rows);
        // Ended by hand rather than by the destructor, so that a failure to finish the document is
        // noticed and gives the empty array instead of a partial file.
        if (!p.end())
            return {};
    }
    return pdf;
}

} // namespace partlist
