// The list of parts read, timed: one change to a list of 1,000 rows kept in its file (merged with
// what the file holds, written whole and put in place), the labels' PDF of those 1,000 rows, and the
// list window opened on them to its first paint beside a bare table view of as many rows and columns
// of the same texts, its floor.
// Run by hand: build/bench/bench_partlist [folder]; the file goes into a temporary folder, or into
// `folder` to time another disk. Prints the median and the slowest of each, in milliseconds.

#include "core/core.h"
#include "partlist/labels.h"
#include "partlist/liststore.h"
#include "partlist/listwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Times {
    double median, slowest;
};

// Shows `window` and waits for the first paint of `painted`, which an event filter marks.
class FirstPaint : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

void showUntilPainted(QWidget* window, QWidget* painted) {
    FirstPaint paint;
    painted->installEventFilter(&paint);
    window->show();
    while (!paint.seen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    painted->removeEventFilter(&paint);
}

template <typename Run> Times timed(int runs, Run run) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run(i);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

} // namespace

int main(int argc, char** argv) {
    // The PDF's fonts need a platform; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A runtime folder of its own, not the toolkit's /tmp/runtime-USER left behind.
    const QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication application(argc, argv);
    const QTemporaryDir temporary(argc > 1 ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/XXXXXX")
                                           : QString());
    partlist::ListStore store(temporary.filePath(QStringLiteral("direnc-listesi")));
    store.load();
    // 1,000 distinct four-band markings: the E96 values of ten decades at +/- 1 %, and more at 5 %.
    const std::vector<int> values = core::SeriesValues(core::Series::E96);
    for (int i = 0; store.rows().size() < 1000; ++i) {
        const core::Decimal ohms = core::MakeDecimal(std::uint64_t(values[std::size_t(i) % values.size()]),
                                                     int(std::size_t(i) / values.size()) - 1);
        const core::Reading<std::vector<core::BandColour>> bands = core::BandsForValue(ohms, 5);
        if (!bands.value)
            continue;
        store.add({ohms, core::MakeDecimal(i % 2 == 0 ? 1 : 5, 0), {}}, *bands.value);
    }
    const core::ListRow sample = store.rows()[500];
    const Times keep = timed(200, [&](int) { store.add(sample.value, sample.colours); });
    std::printf("keeping a 1000-row list after a change: median %.2f ms, slowest %.2f ms\n", keep.median,
                keep.slowest);
    const Times pdf =
        timed(5, [&](int) { partlist::labelsPdf(store.rows(), QStringLiteral("DİRENÇ LİSTESİ")); });
    std::printf("the labels' PDF of 1000 rows (42 pages): median %.0f ms, slowest %.0f ms\n", pdf.median,
                pdf.slowest);

    const Times window = timed(20, [&](int) {
        partlist::ListWindow list(&store);
        showUntilPainted(&list, list.findChild<QTableView*>()->viewport());
    });
    const Times floor = timed(20, [&](int) {
        QStandardItemModel model(int(store.rows().size()), core::ListColumnCount);
        for (std::size_t r = 0; r < store.rows().size(); ++r) {
            const std::array<std::string, core::ListColumnCount> cells = core::ListCells(store.rows()[r]);
            for (int c = 0; c < core::ListColumnCount; ++c)
                model.setItem(int(r), c, new QStandardItem(QString::fromStdString(cells[std::size_t(c)])));
        }
        QTableView table;
        table.setModel(&model);
        table.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        table.resize(900, 380);
        showUntilPainted(&table, table.viewport());
    });
    std::printf("the list window of 1000 rows to its first paint: median %.1f ms, slowest %.1f ms; "
                "a bare table view of them: median %.1f ms, slowest %.1f ms (%.2f times)\n",
                window.median, window.slowest, floor.median, floor.slowest, window.median / floor.median);
    return 0;
}
