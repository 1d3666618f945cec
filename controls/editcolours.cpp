#include "controls/editcolours.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace controls {

EditColours::EditColours(QWidget* edit, OLE_COLOR back, OLE_COLOR fore)
    : QObject(edit), edit_(edit), back_(back), fore_(fore) {
    edit->installEventFilter(this);
    apply();
}

void EditColours::setBack(OLE_COLOR c) {
    back_ = c;
    apply();
}

void EditColours::setFore(OLE_COLOR c) {
    fore_ = c;
    apply();
}

void EditColours::apply() {
    // Resolve against what the box would inherit, not its own palette: that already holds the last
    // resolved colours, which would hide a change of the desktop's.
    const QWidget* parent = edit_->parentWidget();
    QPalette source = parent ? parent->palette() : QApplication::palette(edit_);
    QPalette own = edit_->palette();
    // A disabled box keeps its back but greys its text, as the style would.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        source.setCurrentColorGroup(group);
        own.setColor(group, QPalette::Base, resolveColour(back_, source));
        if (group != QPalette::Disabled)
            own.setColor(group, QPalette::Text, resolveColour(fore_, source));
    }
    applying_ = true;
    edit_->setPalette(own);
    applying_ = false;
}

bool EditColours::eventFilter(QObject* watched, QEvent* e) {
    if (watched == edit_ && !applying_) {
        switch (e->type()) {
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
        case QEvent::StyleChange:
        case QEvent::ParentChange:
            apply();
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace controls
