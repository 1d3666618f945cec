#include "codetable/chartprint.h"

#include "codetable/chart.h"
#include "controls/fonts.h"
#include "controls/messagebox.h"
#include "controls/returningfocus.h"
#include "controls/wholefile.h"

#include "appinfo.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <climits>
#include <optional>

#include <unistd.h>

namespace codetable {
namespace {

constexpr qreal TitlePoints = 16;

// The chart's name as its files carry it: the name proposed for a file, by the save dialog and by the
// print dialog when it prints to a file.
const QString FileStem = QStringLiteral("renk-kod-tablosu");

QPageLayout a4WithMargins() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

// The toolkit's file dialog, which answers a name longer than the folder's file system takes with a
// message instead of staying open in silence, as the toolkit's own would.
class SaveDialog : public controls::ReturningFocus<QFileDialog> {
public:
    SaveDialog(QWidget* parent, const QString& proposed)
        : ReturningFocus(parent, QStringLiteral("PDF olarak kaydet"), proposed,
                         QStringLiteral("PDF belgesi (*.pdf)")) {
        setObjectName(QStringLiteral("saveDialog"));
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
    }

    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo file(files.constFirst());
            const long longest = pathconf(QFile::encodeName(file.absolutePath()).constData(), _PC_NAME_MAX);
            const qsizetype length = QFile::encodeName(file.fileName()).size();
            if (length > (longest > 0 ? longest : NAME_MAX)) {
                controls::MessageBox box(QMessageBox::Warning, windowTitle(),
                                         QStringLiteral("Dosya adı çok uzun: %1 bayt; bu klasörde en çok %2 "
                                                        "bayt olabilir.")
                                             .arg(length)
                                             .arg(longest > 0 ? longest : NAME_MAX),
                                         QMessageBox::Ok, this);
                box.exec();
                return;
            }
        }
        QFileDialog::accept();
    }
};

QString askWithFileDialog(QWidget* parent, const QString& proposed) {
    SaveDialog dialog(parent, proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

ChartPrint::ChartPrint(QWidget* window, ChartArea* chart)
    : QObject(window), askFileName(askWithFileDialog), window_(window), chart_(chart) {
    setObjectName(QStringLiteral("ChartPrint"));
    printAction = new QAction(QStringLiteral("&Yazdır..."), this);
    printAction->setObjectName(QStringLiteral("printAction"));
    printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    saveAction = new QAction(QStringLiteral("&PDF olarak kaydet..."), this);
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
// the chart. A pop-up is a window of its own, which the window's palette does not reach: it is given
// the window's light one.
void ChartPrint::showMenu(const QPoint& pos) {
    auto* menu = new QMenu(chart_);
    menu->setObjectName(QStringLiteral("chartMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setPalette(window_->palette());
    menu->addAction(printAction);
    menu->addAction(saveAction);
    menu->popup(chart_->mapToGlobal(pos));
}

void ChartPrint::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(a4WithMargins());
    printer.setDocName(FileStem);
    controls::ReturningFocus<QPrintDialog> dialog(&printer, window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The document's title, which a PDF printed to a file carries, as a saved one does.
    printer.setDocName(window_->windowTitle());
    QPainter p;
    if (!p.begin(&printer)) {
        refuse(QStringLiteral("Yazdır"), QStringLiteral("Yazıcı açılamadı."));
        return;
    }
    drawChartPage(p, window_->windowTitle());
    if (!p.end())
        refuse(QStringLiteral("Yazdır"), QStringLiteral("Sayfa yazıcıya gönderilemedi."));
}

// The PDF is made whole in memory, and only then written as the file, whole or not at all
// (controls::writeWholeFile): a failed save leaves no part of a file behind and an older file of that
// name as it was.
void ChartPrint::savePdf() {
    const QString path = askFileName(window_, QDir::home().filePath(FileStem + QStringLiteral(".pdf")));
    if (path.isEmpty())
        return;
    const QString title = QStringLiteral("PDF olarak kaydet");
    const QString shownPath = QDir::toNativeSeparators(path);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(a4WithMargins());
    writer.setTitle(window_->windowTitle());
    writer.setCreator(QStringLiteral(DIRENC_APP_NAME));
    QPainter p;
    if (!p.begin(&writer)) {
        refuse(title, QStringLiteral("%1 yazılamadı: PDF başlatılamadı.").arg(shownPath));
        return;
    }
    drawChartPage(p, window_->windowTitle());
    if (!p.end()) {
        refuse(title, QStringLiteral("%1 yazılamadı: PDF tamamlanamadı.").arg(shownPath));
        return;
    }
    if (const std::optional<QString> reason = controls::writeWholeFile(path, bytes))
        refuse(title, QStringLiteral("%1 yazılamadı: %2.").arg(shownPath, *reason));
}

void ChartPrint::refuse(const QString& title, const QString& why) {
    controls::MessageBox box(QMessageBox::Warning, title, why, QMessageBox::Ok, window_);
    box.exec();
}

// The chart in its own proportions, as large as the page's margins allow below the title.
void drawChartPage(QPainter& p, const QString& title) {
    const QSizeF page(p.device()->width(), p.device()->height());
    const QSize area(qRound(ChartWidth), qRound(ChartHeight));
    const QFont font = controls::screenFont(controls::Face::Sans, TitlePoints, controls::Style::Bold);
    const qreal titleHeight = QFontMetricsF(font, p.device()).height();
    const qreal gap = titleHeight / 2;
    const qreal scale =
        std::min(page.width() / area.width(), (page.height() - titleHeight - gap) / area.height());
    const QSizeF chart = QSizeF(area) * scale;
    const qreal top = (page.height() - titleHeight - gap - chart.height()) / 2;
    p.save();
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, top, page.width(), titleHeight),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, title);
    p.translate((page.width() - chart.width()) / 2, top + titleHeight + gap);
    p.scale(scale, scale);
    drawChart(p, area, TitleText::UnderOutline);
    p.restore();
}

} // namespace codetable
