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
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            // Queued, so that the window's children are painted and the whole picture is handed to
            // the display first; sync() then waits until the display server has taken it.
            QTimer::singleShot(0, qApp, [] {
                QGuiApplication::sync();
                std::_Exit(0);
            });
        }
        return false;
    }
};

} // namespace

void exitAfterFirstPaint() {
    qApp->installEventFilter(new ExitAfterFirstPaint(qApp));
}

} // namespace bench
