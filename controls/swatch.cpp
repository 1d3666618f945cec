#include "controls/swatch.h"

#include "controls/accessibleparts.h"

#include <QContextMenuEvent>
#include <QMetaMethod>
#include <QPainter>
#include <qdrawutil.h>

namespace controls {

namespace {

constexpr int sunkenBorderWidth = 2;

// A dotted black line over a white one: it shows on every colour a swatch can hold, which a
// highlight-coloured style focus frame does not (it all but vanishes on a blue or an orange swatch).
void drawFocusMark(QPainter& p, const QRect& r) {
    const QRect outline = r.adjusted(0, 0, -1, -1);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(outline);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(outline);
}

// A ring of two pixels, white inside black, a little inside the colour.
void drawMark(QPainter& p, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(r).adjusted(2.5, 2.5, -2.5, -2.5);
    p.setPen(QPen(Qt::black, 3));
    p.drawEllipse(ring);
    p.setPen(QPen(Qt::white, 1));
    p.drawEllipse(ring);
    p.restore();
}

} // namespace

Swatch::Swatch(QWidget* parent) : ClickArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Swatch::setBackColour(OLE_COLOR c) {
    back_ = c;
    update();
}

void Swatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    qDrawWinPanel(&p, rect(), palette(), true);
    const QRect inside =
        rect().adjusted(sunkenBorderWidth, sunkenBorderWidth, -sunkenBorderWidth, -sunkenBorderWidth);
    p.fillRect(inside, resolveColour(back_, palette()));
    if (marked_)
        drawMark(p, inside);
    if (hasFocus())
        drawFocusMark(p, inside.adjusted(1, 1, -1, -1));
}

void Swatch::setMarked(bool on) {
    if (on == marked_)
        return;
    marked_ = on;
    update();
}

// A swatch whose menu nobody answers leaves the event to its parent.
void Swatch::contextMenuEvent(QContextMenuEvent* e) {
    if (!isSignalConnected(QMetaMethod::fromSignal(&Swatch::menuRequested))) {
        e->ignore();
        return;
    }
    e->accept();
    emit menuRequested(e->reason() == QContextMenuEvent::Keyboard);
}

QAccessibleInterface* Swatch::accessibleInterface() {
    return new PressableAccessible(this);
}

} // namespace controls
