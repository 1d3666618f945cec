// Built into both programs of the waits benchmark: under callgrind, each press of a mouse button that
// comes from the window system ends one interval of the instruction count and starts the next
// (CALLGRIND_DUMP_STATS writes the count so far and starts again from zero), so that each click's
// answer is counted apart, up to the next click. Outside callgrind the requests do nothing.

#include <QCoreApplication>
#include <QEvent>

#include <valgrind/callgrind.h>

namespace {

class DumpAtEachPress : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The press reaches the window first, then the widget under it: the window's is counted once.
        if (event->type() == QEvent::MouseButtonPress && watched->isWindowType())
            CALLGRIND_DUMP_STATS;
        return false;
    }
};

void countEachClick() {
    qApp->installEventFilter(new DumpAtEachPress);
}
Q_COREAPP_STARTUP_FUNCTION(countEachClick)

} // namespace
