// The floor of the waits benchmark as a program: its main window (support/waitfloor.h) in the centre of
// the screen, with the instruction count cut at each click under callgrind (bench/waitcount.cpp).

#include "support/waitfloor.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    bench::FloorWindow window;
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
