#pragma once
// The code table window's chart on paper and in a PDF file: a menu on the chart ("Yazdır...", "PDF
// olarak kaydet...") and the same two commands on Ctrl+P and Ctrl+S while the window is active. Both
// draw one A4 page, the window's title above the chart, with the code that paints the chart in the
// window, so that the page and the window show the same chart.

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QPainter;
class QPoint;
class QWidget;

namespace codetable {

class ChartArea;

// Lives as a child of the window whose chart it prints.
class ChartPrint : public QObject {
    Q_OBJECT

public:
    ChartPrint(QWidget* window, ChartArea* chart);

    // Asks for the file to save the PDF in, with `proposed` as the proposal; an empty answer saves
    // nothing. The toolkit's file dialog, unless a test answers in its place.
    std::function<QString(QWidget* parent, const QString& proposed)> askFileName;

    QAction* printAction;
    QAction* saveAction;

public slots:
    // The toolkit's print dialog; on its acceptance, the page goes to the printer chosen there.
    void print();
    // Asks for a file name and writes the page there as a PDF, whole or not at all. A file that
    // cannot be written, and a name that is not a regular file, is refused with a message box that
    // names it and says why; a file already there then stays as it was.
    void savePdf();

private:
    void showMenu(const QPoint& pos);
    void refuse(const QString& title, const QString& why);

    QWidget* window_;
    ChartArea* chart_;
};

// The page: `title` centred at the top and below it the chart in its own proportions (not the
// window's, which squeezes it down), scaled alike both ways to the largest that fits, the two together
// centred within the page's margins; the chart's titles are text there too, under their outlines.
void drawChartPage(QPainter& p, const QString& title);

} // namespace codetable
