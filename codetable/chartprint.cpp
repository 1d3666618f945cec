#include "codetable/chartprint.h"

#include "codetable/chart.h"
#include "controls/fonts.h"
#include "controls/messagebox.h"

#include "appinfo.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>

namespace codetable {
namespace {

constexpr qreal TitlePoints = 16;

QPageLayout a4WithMargins() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

QString askWithFileDialog(QWidget* parent, const QString& proposed) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("PDF olarak kaydet"), proposed,
                                        QStringLiteral("PDF belgesi (*.pdf)"));
}

} // namespace

ChartPrint::ChartPrint(QWidget* window, ChartArea* chart)
    : QObject(window), askFileName(askWithFileDialog), window_(window), chart_(chart) {
    setObjectName(QStringLiteral("ChartPrint"));
    printAction = new QAction(QStringLiteral("Yazdır..."), this);
    printAction->setObjectName(QStringLiteral("printAction"));
    printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    saveAction = new QAction(QStringLiteral("PDF olarak kaydet..."), this);
    saveAction->setObjectName(QStringLiteral("saveAction"));
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // Window shortcuts: they act while the window is active, whichever of its controls has the focus.
    window->addAction(printAction);
    window->addAction(saveAction);
    connect(printAction, &QAction::triggered, this, &ChartPrint::print);
    connect(saveAction, &QAction::triggered, this, &ChartPrint::savePdf);

    // The menu comes by the secondary button or the keyboard's menu key; the primary button's click
    // still closes the window.
    chart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(chart, &QWidget::customContextMenuRequested, this, &ChartPrint::showMenu);
}

// The menu pops up and returns at once, rather than running an event loop of its own, so that the
// window's click and close go on as ever while it is open; it is destroyed when it closes, or with
// the chart.
void ChartPrint::showMenu(const QPoint& pos) {
    auto* menu = new QMenu(chart_);
    menu->setObjectName(QStringLiteral("chartMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(printAction);
    menu->addAction(saveAction);
    menu->popup(chart_->mapToGlobal(pos));
}

void ChartPrint::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(a4WithMargins());
    // Also the name the dialog proposes when the user prints to a file.
    printer.setDocName(QStringLiteral("renk-kod-tablosu"));
    QPrintDialog dialog(&printer, window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter p;
    if (!p.begin(&printer)) {
        refuse(QStringLiteral("Yazdır"), QStringLiteral("Yazıcı açılamadı."));
        return;
    }
    drawChartPage(p, window_->windowTitle(), chart_->size());
}

// The PDF is written beside its place and put there only once it is whole (QSaveFile), so a refused
// or failed save leaves no part of a file behind and an older file of that name as it was.
void ChartPrint::savePdf() {
    const QString path = askFileName(window_, QDir::home().filePath(QStringLiteral("renk-kod-tablosu.pdf")));
    if (path.isEmpty())
        return;
    const QString title = QStringLiteral("PDF olarak kaydet");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        refuse(title,
               QStringLiteral("%1 yazılamıyor: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    QPdfWriter writer(&file);
    writer.setPageLayout(a4WithMargins());
    writer.setTitle(window_->windowTitle());
    writer.setCreator(QStringLiteral(DIRENC_APP_NAME));
    QPainter p;
    if (!p.begin(&writer)) {
        file.cancelWriting();
        refuse(title, QStringLiteral("%1 yazılamıyor.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    drawChartPage(p, window_->windowTitle(), chart_->size());
    p.end();
    if (!file.commit())
        refuse(title,
               QStringLiteral("%1 yazılamadı: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
}

void ChartPrint::refuse(const QString& title, const QString& why) {
    controls::MessageBox box(QMessageBox::Warning, title, why, QMessageBox::Ok, window_);
    box.exec();
}

void drawChartPage(QPainter& p, const QString& title, QSize areaSize) {
    const QSizeF page(p.device()->width(), p.device()->height());
    const QFont font = controls::screenFont(controls::Face::Sans, TitlePoints, controls::Style::Bold);
    const qreal titleHeight = QFontMetricsF(font, p.device()).height();
    const qreal gap = titleHeight / 2;
    const qreal scale =
        std::min(page.width() / areaSize.width(), (page.height() - titleHeight - gap) / areaSize.height());
    const QSizeF chart = QSizeF(areaSize) * scale;
    const qreal top = (page.height() - titleHeight - gap - chart.height()) / 2;
    p.save();
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, top, page.width(), titleHeight),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, title);
    p.translate((page.width() - chart.width()) / 2, top + titleHeight + gap);
    p.scale(scale, scale);
    drawChart(p, areaSize);
    p.restore();
}

} // namespace codetable
