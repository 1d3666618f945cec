#include "mainwindow/valuepanel.h"

#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "controls/twips.h"

namespace mainwindow {

using controls::placeTwips;

ValuePanel::ValuePanel(QWidget* parent) : controls::Frame(QStringLiteral("DEGERiNi BUL"), parent) {
    setObjectName(QStringLiteral("FR1"));
    setCaptionColour(0x000000C0);
    setCaptionFont(controls::screenFont(controls::Face::Sans, 8.25, true, true));
    // Controls are created bottom first, so that each lies under the ones after it.
    auto label = [this](const char* name) {
        auto* l = new controls::Label(this);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };
    DEGER = label("DEGER");
    TOLDEGER = label("TOLDEGER");
    RENKOD1 = label("RENKOD1");
    placeTwips(RENKOD1, 570, 360, 465, 1005);
    RENKOD1->setBackColour(0x8000000B);
    RENKOD2 = label("RENKOD2");
    placeTwips(RENKOD2, 1200, 600, 495, 525);
    RENKOD2->setBackColour(0x8000000A);
    RENKOD3 = label("RENKOD3");
    placeTwips(RENKOD3, 1890, 600, 495, 525);
    RENKOD3->setBackColour(0x8000000B);
    RENKOD4 = label("RENKOD4");
    placeTwips(RENKOD4, 3420, 360, 465, 1005);
    RENKOD4->setBackColour(0x8000000A);
    for (int k = 3; k >= 0; --k) {
        RENKFR1[k] = new controls::Frame(this);
        RENKFR1[k]->setObjectName(QStringLiteral("RENKFR1(%1)").arg(k));
        RENKFR1[k]->hide();
    }
    auto textBox = [this](const char* name) {
        auto* t = new controls::TextBox(this);
        t->setObjectName(QString::fromUtf8(name));
        t->hide();
        return t;
    };
    TX4 = textBox("TX4");
    TX3 = textBox("TX3");
    TX2 = textBox("TX2");
    TX1 = textBox("TX1");
}

QList<QWidget*> ValuePanel::focusChain() const { return {}; }

} // namespace mainwindow
