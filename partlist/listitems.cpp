#include "partlist/listitems.h"

#include "partlist/partlist.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace partlist {

ListItems::ListItems(QWidget* panel, std::function<std::optional<Marking>()> inView,
                     std::function<void()> added, Return key)
    : QObject(panel), panel_(panel), inView_(std::move(inView)), added_(std::move(added)) {
    setObjectName(QStringLiteral("ListItems"));
    add_ = new QAction(QStringLiteral("Listeye &ekle"), this);
    // Named after its panel, as each panel of a window has its own.
    add_->setObjectName(panel->objectName() + QStringLiteral("_addToListAction"));
    add_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    // The panel's own shortcut, on the window the panel is in: it acts only while the panel is in view,
    // as the window's other panel may offer its own.
    add_->setShortcutContext(Qt::WindowShortcut);
    add_->setEnabled(panel->isVisible());
    panel->window()->addAction(add_);
    connect(add_, &QAction::triggered, this, &ListItems::addInView);
    panel->installEventFilter(this);
    if (key == Return::Adds)
        panel->window()->installEventFilter(this);
}

void ListItems::offerIn(QMenu* menu) {
    // Once for a menu that is kept and offered again, below what the menu has of its own.
    if (!menu->actions().contains(add_)) {
        if (!menu->isEmpty())
            menu->addSeparator();
        menu->addAction(add_);
        menu->addAction(showListAction(panel_->window()));
    }
    add_->setEnabled(inView_().has_value());
    // Out of the menu, the shortcut acts while the panel is in view and says nothing without a reading.
    connect(
        menu, &QMenu::aboutToHide, add_, [this] { add_->setEnabled(panel_->isVisible()); },
        Qt::SingleShotConnection);
}

bool ListItems::addInView() {
    const std::optional<Marking> marking = inView_();
    if (!marking || !addToList(marking->value, marking->colours))
        return false;
    added_();
    return true;
}

bool ListItems::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        add_->setEnabled(event->type() == QEvent::Show);
    // Return that no control of the window used comes to the window itself.
    if (watched == panel_->window() && event->type() == QEvent::KeyPress && panel_->isVisible()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            addInView();
            return true;
        }
    }
    return false;
}

} // namespace partlist
