#include "bench/firstpaint.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace bench {
namespace {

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

} // namespace

void exitAfterFirstPaint(std::chrono::milliseconds settle) {
    qApp->installEventFilter(new ExitAfterFirstPaint(qApp, settle));
}

} // namespace bench
