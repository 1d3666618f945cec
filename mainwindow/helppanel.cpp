#include "mainwindow/helppanel.h"

#include "controls/fonts.h"
#include "controls/multilinetext.h"

namespace mainwindow {

HelpPanel::HelpPanel(QWidget* parent) : controls::Frame(QStringLiteral("YARDIM"), parent) {
    setObjectName(QStringLiteral("HELPFR"));
    setCaptionColour(0x000000FF);
    setCaptionFont(controls::screenFont(controls::Face::Sans, 8.25, true));
    HELPTX = new controls::MultiLineText(this);
    HELPTX->setObjectName(QStringLiteral("HELPTX"));
}

QList<QWidget*> HelpPanel::focusChain() const { return {HELPTX}; }

void HelpPanel::fillHelpText() {}

} // namespace mainwindow
