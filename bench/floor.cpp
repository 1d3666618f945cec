// The floor of the start-up benchmark: the least a Qt Widgets program does to show a window, one
// empty window of the main window's size (334 x 224), ended the same way as the program once it has
// been painted for the first time (DIRENC_EXIT_AFTER_FIRST_PAINT=1).

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class ExitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(334, 224);
    ExitAfterFirstPaint exit;
    if (qEnvironmentVariable("DIRENC_EXIT_AFTER_FIRST_PAINT") == QLatin1String("1"))
        window.installEventFilter(&exit);
    window.show();
    return application.exec();
}
