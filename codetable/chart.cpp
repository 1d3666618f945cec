#include "codetable/chart.h"

#include "assets/pictures.h"
#include "controls/fonts.h"
#include "core/colours.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace codetable {
namespace {

// Everything below is in picture units: x from the chart's left edge, y from its top edge.

constexpr QRgb Teal = qRgb(0, 128, 128);
constexpr QRgb Aqua = qRgb(51, 204, 204);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Light = qRgb(204, 255, 204); // pale green, names on dark fills
constexpr QRgb Dark = qRgb(72, 72, 72);     // names on light fills, grid lines, arrows

// Font sizes: 10 pt and 12 pt at 300 units to the inch.
constexpr int SmallText = 42;
constexpr int LargeText = 50;
// Texts start this far inside a flush-left or flush-right cell.
constexpr double TextMargin = 10;
constexpr double RuleWidth = 4;

struct Column {
    double left;
    double right;
    const char* header;
    Qt::Alignment entryAlignment; // of the colour rows' texts in this column
    int entrySize;
};

// Column 1 holds the colour's name; the others its digits, multiplier and tolerance.
// clang-format off
const Column Columns[] = {
    {0, 325, "RENK", Qt::AlignLeft, SmallText},
    {325, 535, core::BandCaptions[0].data(), Qt::AlignHCenter, LargeText},
    {535, 745, core::BandCaptions[1].data(), Qt::AlignHCenter, LargeText},
    {745, 955, core::BandCaptions[2].data(), Qt::AlignHCenter, LargeText},
    {955, 1218, core::BandCaptions[3].data(), Qt::AlignRight, SmallText},
    {1218, 1498, core::BandCaptions[4].data(), Qt::AlignRight, SmallText},
};
// clang-format on
constexpr std::size_t ColumnCount = std::size(Columns);

struct Band {
    double top;
    double bottom;
};

constexpr Band HeaderRow{364, 420};
constexpr Band EmptyRow{420, 468};
// The header's texts stand on its bottom rule.
constexpr double HeaderTextBottom = HeaderRow.bottom - RuleWidth;

struct ColourRow {
    Band band;
    core::CodeColour colour; // whose name column 1 shows
    QRgb fill;               // of column 1; the other columns are aqua
    QRgb ink;                // of the name
    // Columns 2 to 6; an empty text leaves only the fill.
    const char* entries[ColumnCount - 1];
};

using Colour = core::CodeColour;

// clang-format off
const ColourRow ColourRows[] = {
    {{468, 532},   Colour::Black,  qRgb(0, 0, 0),       Light, {"0", "0", "0", "1", ""}},
    {{532, 596},   Colour::Brown,  qRgb(153, 51, 0),    Light, {"1", "1", "1", "10", "+/- %1'"}},
    {{596, 660},   Colour::Red,    qRgb(255, 0, 0),     Dark,  {"2", "2", "2", "100", "+/- %2'"}},
    {{660, 724},   Colour::Orange, qRgb(255, 102, 0),   Dark,  {"3", "3", "3", "1K", ""}},
    {{724, 788},   Colour::Yellow, qRgb(255, 255, 0),   Dark,  {"4", "4", "4", "10K", ""}},
    {{788, 852},   Colour::Green,  qRgb(0, 128, 0),     Dark,  {"5", "5", "5", "100K", "+/- %0.5'"}},
    {{852, 916},   Colour::Blue,   qRgb(0, 0, 255),     Light, {"6", "6", "6", "1M", "+/- %0.25'"}},
    {{916, 980},   Colour::Violet, qRgb(128, 0, 128),   Light, {"7", "7", "7", "10M", "+/- %0.1'"}},
    {{980, 1044},  Colour::Grey,   qRgb(150, 150, 150), Dark,  {"8", "8", "8", "", "+/- %0.05'"}},
    {{1044, 1108}, Colour::White,  qRgb(255, 255, 255), Dark,  {"9", "9", "9", "", ""}},
    {{1108, 1160}, Colour::Gold,   qRgb(255, 255, 153), Dark,  {"", "", "", "0.1", "+/- %5'"}},
    {{1160, 1212}, Colour::Silver, qRgb(128, 128, 128), Dark,  {"", "", "", "0.01", "+/- %10'"}},
};
// clang-format on

// The text of a colour row in column c: the colour's name in column 1.
QString rowText(const ColourRow& row, std::size_t c) {
    if (c == 0)
        return QString::fromUtf8(core::ColourName(row.colour));
    return QString::fromUtf8(row.entries[c - 1]);
}

struct Picture {
    const char* resource;
    QRectF place;
};

// The four-band resistor above the grid and the five-band one below it, each stretched to its place.
const Picture Pictures[] = {
    {assets::FourBandResistor, {325, 92, 1166, 214}},
    {assets::FiveBandResistor, {325, 1295, 1172, 223}},
};

struct Arrow {
    QPointF from; // on a band of a resistor picture
    QPointF tip;  // at the grid column the band is read in
};

const Arrow Arrows[] = {
    {{647, 278}, {460, 344}},   {{739, 242}, {686, 358}},    {{817, 239}, {1058, 346}},
    {{1178, 260}, {1364, 350}}, {{647, 1325}, {438, 1240}},  {{745, 1359}, {666, 1244}},
    {{814, 1359}, {822, 1234}}, {{896, 1359}, {1060, 1236}}, {{1205, 1322}, {1310, 1244}},
};

constexpr double ArrowLineWidth = 3;
constexpr double ArrowHeadLength = 33;
constexpr double ArrowHeadWidth = 33;

// A title's letters span left to right; their tops follow the cap line and their bottoms the base
// line, each given at the two ends and in the middle and bent between them on a parabola.
struct Title {
    const char* text;
    double left;
    double right;
    double capEnds;
    double capMiddle;
    double baseEnds;
    double baseMiddle;
    QRgb fill;
};

const Title Titles[] = {
    {"KARBON FİLM", 693, 1126, 44.5, 35, 79.5, 79.5, White},  // arched
    {"4- BAND KOD", 732, 1093, 107, 107, 138, 138, Red},      // straight
    {"5- BAND KOD", 729, 1116, 1460, 1460, 1500, 1500, Red},  // straight
    {"METAL FİLM", 722, 1129, 1550, 1550, 1604, 1594, White}, // bowed
};

// The black edge of a title: 3 units showing outside its letters.
constexpr double TitleOutline = 3;

QFont chartFont(int pixelSize, bool italic = false) {
    QFont font(controls::family(controls::Face::Sans));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setItalic(italic);
    // The chart is scaled as a whole; unhinted outlines keep the letters' proportions at any scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The chart as a screen reader reads it, row by row from the tables that draw it: the colour, its
// digit, its multiplier and its tolerance where it has them ("KAHVERENGİ: 1, çarpan 10, tolerans %1.").
// The three digit columns hold the same digit, so it is read once; the tolerance is read without
// the sign and the closing apostrophe that the chart prints with it.
QString spokenRows() {
    QStringList rows;
    for (const ColourRow& row : ColourRows) {
        QStringList entries;
        if (const QString digit = rowText(row, 1); !digit.isEmpty())
            entries << digit;
        if (const QString multiplier = rowText(row, 4); !multiplier.isEmpty())
            entries << QStringLiteral("çarpan ") + multiplier;
        if (QString tolerance = rowText(row, 5); !tolerance.isEmpty()) {
            tolerance.remove(QStringLiteral("+/- ")).remove(QLatin1Char('\''));
            entries << QStringLiteral("tolerans ") + tolerance;
        }
        rows << rowText(row, 0) + QStringLiteral(": ") + entries.join(QStringLiteral(", ")) +
                    QLatin1Char('.');
    }
    return rows.join(QLatin1Char(' '));
}

void drawText(QPainter& p, const QRectF& box, Qt::Alignment alignment, const QString& text) {
    p.drawText(box, int(alignment | Qt::AlignBottom) | Qt::TextSingleLine, text);
}

// The box a text of a colour row stands in: the cell within its rules, less the margin on the side
// it is flush with.
QRectF entryBox(const Column& column, const Band& band) {
    return QRectF(QPointF(column.left + TextMargin, band.top + RuleWidth),
                  QPointF(column.right - TextMargin, band.bottom));
}

void drawFills(QPainter& p) {
    p.fillRect(QRectF(0, HeaderRow.top, ChartWidth, HeaderRow.bottom - HeaderRow.top), QColor(Teal));
    p.fillRect(QRectF(0, EmptyRow.top, ChartWidth, EmptyRow.bottom - EmptyRow.top), QColor(White));
    const double nameRight = Columns[0].right;
    for (const ColourRow& row : ColourRows) {
        const double height = row.band.bottom - row.band.top;
        p.fillRect(QRectF(0, row.band.top, nameRight, height), QColor(row.fill));
        p.fillRect(QRectF(nameRight, row.band.top, ChartWidth - nameRight, height), QColor(Aqua));
    }
}

void drawHeaderTexts(QPainter& p) {
    p.setFont(chartFont(SmallText, true));
    p.setPen(QColor(Black));
    for (const Column& column : Columns) {
        const QRectF box(QPointF(column.left + TextMargin, HeaderRow.top + RuleWidth),
                         QPointF(column.right, HeaderTextBottom));
        drawText(p, box, Qt::AlignLeft, QString::fromUtf8(column.header));
    }
}

void drawRowTexts(QPainter& p) {
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        p.setFont(chartFont(Columns[c].entrySize));
        for (const ColourRow& row : ColourRows) {
            p.setPen(QColor(c == 0 ? row.ink : Black));
            drawText(p, entryBox(Columns[c], row.band), Columns[c].entryAlignment, rowText(row, c));
        }
    }
}

// The grid's rules, each RuleWidth wide, drawn from the given coordinate right- or downwards, on the
// edges of the columns and rows.
void ruleAcross(QPainter& p, double y, double left, double right) {
    p.fillRect(QRectF(left, y, right - left, RuleWidth), QColor(Dark));
}

void ruleDown(QPainter& p, double x, double top, double bottom) {
    p.fillRect(QRectF(x, top, RuleWidth, bottom - top), QColor(Dark));
}

// The header is boxed across the full width, its rules inside it; so is the right edge of the grid.
void drawHeaderRules(QPainter& p) {
    ruleAcross(p, HeaderRow.top, 0, ChartWidth);
    ruleAcross(p, HeaderRow.bottom - RuleWidth, 0, ChartWidth);
    for (const Column& column : Columns)
        ruleDown(p, column.left, HeaderRow.top, HeaderRow.bottom);
    ruleDown(p, ChartWidth - RuleWidth, HeaderRow.top, HeaderRow.bottom);
}

// In the colour rows only columns 2 to 6 are ruled, so that the name fills of column 1 abut: a rule
// on the top of every row and one below the last.
void drawRowRules(QPainter& p) {
    const double left = Columns[0].right;
    const double top = ColourRows[0].band.top;
    const double below = std::prev(std::end(ColourRows))->band.bottom;
    for (const ColourRow& row : ColourRows)
        ruleAcross(p, row.band.top, left, ChartWidth);
    ruleAcross(p, below, left, ChartWidth);
    for (std::size_t c = 1; c < ColumnCount; ++c)
        ruleDown(p, Columns[c].left, top, below + RuleWidth);
    ruleDown(p, ChartWidth - RuleWidth, top, below + RuleWidth);
}

// A filled head of ArrowHeadLength by ArrowHeadWidth with its tip on the arrow's end, and the line
// from the start to the head's base, so that no square line end shows past the pointed tip.
void drawArrow(QPainter& p, const Arrow& arrow) {
    const QLineF shaft(arrow.from, arrow.tip);
    const QPointF along = (arrow.tip - arrow.from) / shaft.length();
    const QPointF across(-along.y(), along.x());
    const QPointF base = arrow.tip - along * ArrowHeadLength;
    p.setPen(QPen(QColor(Dark), ArrowLineWidth, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(arrow.from, base);
    const QPointF head[] = {arrow.tip, base + across * (ArrowHeadWidth / 2),
                            base - across * (ArrowHeadWidth / 2)};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(Dark));
    p.drawPolygon(head, 3);
}

double parabola(double ends, double middle, double u) {
    return ends + (middle - ends) * (1 - u * u);
}

// The title's letters as an outline fitted to its box: across, the letters' ink spans left to right;
// down, every point keeps its height over the base line as a share of the cap height, measured
// between the bent base and cap lines at its own x.
QPainterPath titlePath(const Title& title) {
    const QFont font = chartFont(100);
    QPainterPath path;
    path.addText(0, 0, font, QString::fromUtf8(title.text)); // base line at y 0
    QPainterPath capLetter;
    capLetter.addText(0, 0, font, QStringLiteral("H"));
    const double capHeight = -capLetter.boundingRect().top();
    const QRectF ink = path.boundingRect();
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const double share = (e.x - ink.left()) / ink.width();
        const double u = 2 * share - 1;
        const double base = parabola(title.baseEnds, title.baseMiddle, u);
        const double cap = parabola(title.capEnds, title.capMiddle, u);
        path.setElementPositionAt(i, title.left + share * (title.right - title.left),
                                  base + e.y / capHeight * (base - cap));
    }
    return path;
}

// Fills and rules are drawn aliased, so that the cells abut without seams and a rule is solid at the
// window's size, where it is about one pixel wide.
void drawGrid(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    drawFills(p);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    drawHeaderTexts(p);
    drawRowTexts(p);
    p.setRenderHint(QPainter::Antialiasing, false);
    drawHeaderRules(p);
    drawRowRules(p);
    p.restore();
}

void drawPictures(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const Picture& picture : Pictures) {
        QSvgRenderer renderer(QString::fromUtf8(picture.resource));
        renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
        renderer.render(&p, picture.place);
    }
    p.restore();
}

void drawArrows(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const Arrow& arrow : Arrows)
        drawArrow(p, arrow);
    p.restore();
}

// The title's text, straight, in its fill, across the title's width and between the lowest cap line
// and the highest base line, so that the outlined letters drawn over it hide it.
void drawTitleText(QPainter& p, const Title& title) {
    const QFont font = chartFont(100);
    const QString text = QString::fromUtf8(title.text);
    QPainterPath letters, capLetter;
    letters.addText(0, 0, font, text);
    capLetter.addText(0, 0, font, QStringLiteral("H"));
    const QRectF ink = letters.boundingRect();
    const double capHeight = -capLetter.boundingRect().top();
    const double cap = std::max(title.capEnds, title.capMiddle);
    const double base = std::min(title.baseEnds, title.baseMiddle);
    p.save();
    p.translate(title.left, base);
    p.scale((title.right - title.left) / ink.width(), (base - cap) / capHeight);
    p.setFont(font);
    p.setPen(QColor(title.fill));
    p.drawText(QPointF(-ink.left(), 0), text);
    p.restore();
}

// The heavy lettering: the black edge is stroked first at twice the outline's width, then the letters
// are filled over its inner half, so the outline shows wholly outside the letters and they keep their
// full weight.
void drawTitles(QPainter& p, TitleText titleText) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const Title& title : Titles) {
        if (titleText == TitleText::UnderOutline)
            drawTitleText(p, title);
        const QPainterPath path = titlePath(title);
        p.strokePath(path, QPen(QColor(Black), 2 * TitleOutline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(path, QColor(title.fill));
    }
    p.restore();
}

// The chart as drawn for one area size and device pixel ratio, kept for the process: drawing it is
// nearly all an opening of the code table window costs (the titles' outlines, the two SVG pictures,
// the texts), and a kept picture lets every later opening copy it instead (bench/README.md). A window
// moved to a screen of another ratio gets a picture of its own, and the one drawn at its first ratio
// stays for its return.
QImage chartPicture(QSize size, qreal devicePixelRatio) {
    static std::vector<QImage> drawn;
    for (const QImage& picture : drawn)
        if (picture.deviceIndependentSize() == QSizeF(size) && picture.devicePixelRatio() == devicePixelRatio)
            return picture;
    QImage picture(qCeil(size.width() * devicePixelRatio), qCeil(size.height() * devicePixelRatio),
                   QImage::Format_RGB32);
    picture.setDevicePixelRatio(devicePixelRatio);
    QPainter p(&picture);
    drawChart(p, size);
    p.end();
    drawn.push_back(picture);
    return picture;
}

} // namespace

void drawChart(QPainter& p, QSize size, TitleText titleText) {
    p.fillRect(QRect(QPoint(), size), Qt::white);
    p.save();
    p.scale(size.width() / ChartWidth, size.height() / ChartHeight);
    drawGrid(p);
    drawPictures(p);
    drawArrows(p);
    drawTitles(p, titleText);
    p.restore();
}

ChartArea::ChartArea(QWidget* parent) : ClickArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleDescription(spokenRows());
}

void ChartArea::drawAhead() const {
    chartPicture(size(), devicePixelRatioF());
}

void ChartArea::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(QPointF(), chartPicture(size(), devicePixelRatioF()));
}

} // namespace codetable
