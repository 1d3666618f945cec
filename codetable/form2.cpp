#include "codetable/form2.h"

#include "codetable/chart.h"
#include "codetable/chartprint.h"
#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/twips.h"
#include "controls/window.h"

#include <QCloseEvent>
#include <QImage>
#include <QPointer>

namespace codetable {
namespace {

QPointer<Form2> openWindow;

constexpr int ClientWidth = 6990;
constexpr int ClientHeight = 6465;

} // namespace

Form2::Form2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("RENK KOD TABLOSU."));
    controls::setFixedSingleBorder(this, ClientWidth, ClientHeight);
    setFont(controls::windowDefaultFont());
    setPalette(controls::lightPalette());

    // Listed topmost first; they do not overlap, so the order of creation only follows the list.
    Label1 = new controls::Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBackColour(0x00FF0000);
    Label1->setForeColour(controls::HighlightedText);
    controls::placeTwips(Label1, 1200, 30, 4485, 195);
    Label1->setAutoSize(true);
    Label1->setCaption(QStringLiteral("Direnç Renk Kodu: sabit dirençlerin bant renkleri ve değerleri"));

    OLE1 = new ChartArea(this);
    OLE1->setObjectName(QStringLiteral("OLE1"));
    controls::placeTwips(OLE1, 0, 270, 6975, 6165);
    OLE1->setAccessibleName(windowTitle());
    connect(OLE1, &ChartArea::clicked, this, &Form2::OLE1_Click);

    new ChartPrint(this, OLE1);
}

// Unloads the window: with WA_DeleteOnClose, closing destroys it with its controls.
void Form2::OLE1_Click() {
    close();
}

// The window is destroyed only when control returns to the event loop; from the moment it closes,
// "TABLO" builds a new one instead of showing this one again.
void Form2::closeEvent(QCloseEvent* e) {
    if (openWindow == this)
        openWindow = nullptr;
    QWidget::closeEvent(e);
}

void openCodeTable() {
    if (!openWindow) {
        openWindow = new Form2;
        controls::centreOnScreen(openWindow);
    }
    openWindow->show();
    openWindow->raise();
    openWindow->activateWindow();
}

void closeCodeTable() {
    if (openWindow)
        openWindow->close();
}

// The window is built and never shown: its chart draws the picture that it keeps, and the caption alone
// is drawn into an image of its own size, which loads and shapes its letters, since the main window's
// captions had not needed them. The whole window drawn into an image would hold one more window's
// pixels while the chart is drawn.
void drawCodeTableAhead() {
    const Form2 window;
    window.OLE1->drawAhead();
    const qreal ratio = window.devicePixelRatioF();
    QImage caption(window.Label1->size() * ratio, QImage::Format_RGB32);
    caption.setDevicePixelRatio(ratio);
    window.Label1->render(&caption);
}

Form2* codeTableWindow() {
    return openWindow;
}

} // namespace codetable
