#include "controls/editcolours.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace controls {

EditColours::EditColours(QWidget* edit, OLE_COLOR back, OLE_COLOR fore)
    : QObject(edit), edit_(edit), back_(back), fore_(fore) {
    edit->installEventFilter(this);
    watchParent();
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

void EditColours::watchParent() {
    if (parent_)
        parent_->removeEventFilter(this);
    parent_ = edit_->parentWidget();
    if (parent_)
        parent_->installEventFilter(this);
}

void EditColours::apply() {
    // Resolve against what the box would inherit, not its own palette: that already holds the last
    // resolved colours, which would hide a change of the inherited palette.
    QPalette source = parent_ ? parent_->palette() : QApplication::palette(edit_);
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
    if (applying_)
        return false;
    const QEvent::Type type = e->type();
    if (watched == edit_) {
        if (type == QEvent::ParentChange)
            watchParent();
        if (type == QEvent::ParentChange || type == QEvent::StyleChange ||
            (type == QEvent::ApplicationPaletteChange && !parent_))
            apply();
    } else if (watched == parent_ && type == QEvent::PaletteChange) {
        apply();
    }
    return false;
}

} // namespace controls
