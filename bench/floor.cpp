// The floors of the start-up benchmark: the least a Qt Widgets program does to show a window of the
// main window's size (334 x 224), ended the same way as the program right after its first paint.
// Built twice: the empty floor shows the window alone; the text floor (DIRENC_TEXT_FLOOR) adds one
// label in the face of the program's captions, so that it pays for the fonts as the program must.
// Built with DIRENC_SETTLE_MS, it ends that many milliseconds after its first paint, as the program
// built so does.

#include "controls/fonts.h"
#include "support/firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#ifndef DIRENC_SETTLE_MS
#define DIRENC_SETTLE_MS 0
#endif

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(334, 224);
#ifdef DIRENC_TEXT_FLOOR
    QLabel label(QStringLiteral("DEGERiNi BUL"), &window);
    label.setFont(controls::windowDefaultFont());
    label.move(8, 8);
#endif
    bench::exitAfterFirstPaint(std::chrono::milliseconds(DIRENC_SETTLE_MS));
    window.show();
    return QApplication::exec();
}
