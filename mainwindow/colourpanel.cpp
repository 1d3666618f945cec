#include "mainwindow/colourpanel.h"

#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/textbox.h"
#include "controls/twips.h"

namespace mainwindow {

ColourPanel::ColourPanel(QWidget* parent) : controls::Frame(QStringLiteral("RENGiNi BUL"), parent) {
    setObjectName(QStringLiteral("FR2"));
    setCaptionColour(0x00FF0000);
    setCaptionFont(controls::screenFont(controls::Face::Sans, 8.25, true, true));
    for (int i = 4; i >= 0; --i) {
        LBD[i] = new controls::Label(this);
        LBD[i]->setObjectName(QStringLiteral("LBD(%1)").arg(i));
    }
    LBD[2]->hide();
    DEGERLB = new controls::Label(this);
    DEGERLB->setObjectName(QStringLiteral("DEGERLB"));
    TXX = new controls::TextBox(this);
    TXX->setObjectName(QStringLiteral("TXX"));
    TXX->setMaxLength(13);
}

QList<QWidget*> ColourPanel::focusChain() const { return {TXX}; }

} // namespace mainwindow
