#pragma once
// How the programs of the start-up benchmark end: right after their window's first paint. Written here
// in full, so that the support library itself needs no Qt.

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdlib>

namespace bench {

namespace detail {

class ExitAfterFirstPaint : public QObject {
public:
    ExitAfterFirstPaint(QObject* parent, std::chrono::milliseconds settle)
        : QObject(parent), settle_(settle) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            // Queued, so that the window's children are painted and the whole picture is handed to
            // the display first; sync() then waits until the display server has taken it.
            QTimer::singleShot(settle_, qApp, [] {
                QGuiApplication::sync();
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    std::chrono::milliseconds settle_;
};

} // namespace detail

// Ends the process once a window of the application has been painted for the first time and the
// picture has reached the display server. To be called once the application exists. It ends at once,
// without running any destructor, so that neither the peak memory nor the instruction count of a run
// holds shut-down work (an application that has not used its fonts yet would start the font
// configuration on its way out). With `settle`, the process goes on that long after the paint, so that
// its peak memory holds the idle work that follows the first paint too.
inline void exitAfterFirstPaint(std::chrono::milliseconds settle = {}) {
    qApp->installEventFilter(new detail::ExitAfterFirstPaint(qApp, settle));
}

} // namespace bench
