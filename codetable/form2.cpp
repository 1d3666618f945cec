#include "codetable/form2.h"

#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/twips.h"

#include <QPointer>
#include <QScreen>

namespace codetable {
namespace {

QPointer<Form2> openWindow;

} // namespace

Form2::Form2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("RENK KOD TABLOSU."));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(controls::twips(6990), controls::twips(6465));
    setFont(controls::windowDefaultFont());

    OLE1 = new QWidget(this);
    OLE1->setObjectName(QStringLiteral("OLE1"));
    controls::placeTwips(OLE1, 0, 270, 6975, 6165);
    Label1 = new controls::Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
}

void Form2::OLE1_Click() { close(); }

void openCodeTable() {
    if (openWindow) {
        openWindow->show();
        openWindow->raise();
        openWindow->activateWindow();
        return;
    }
    openWindow = new Form2;
    if (QScreen* screen = openWindow->screen())
        openWindow->move(screen->availableGeometry().center() -
                         QPoint(openWindow->width() / 2, openWindow->height() / 2));
    openWindow->show();
    openWindow->activateWindow();
}

void closeCodeTable() {
    if (openWindow)
        openWindow->close();
}

Form2* codeTableWindow() { return openWindow; }

} // namespace codetable
