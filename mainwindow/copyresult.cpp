#include "mainwindow/copyresult.h"
#include "mainwindow/bandcounts.h"
#include "mainwindow/candidates.h"
#include "mainwindow/colourpanel.h"
#include "mainwindow/valuepanel.h"

#include "controls/label.h"
#include "controls/shape.h"
#include "controls/textbox.h"
#include "core/colours.h"
#include "core/resultline.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QShortcut>

#include <string_view>
#include <vector>

namespace mainwindow {
namespace {

// The clipboard of the desktop, which other programs paste from; not the X selection of the text
// last selected.
void putOnClipboard(const std::string& line) {
    if (!line.empty())
        QGuiApplication::clipboard()->setText(QString::fromStdString(line), QClipboard::Clipboard);
}

// Ctrl+C (and the desktop's other keys for copying) while `panel` is in view: a shortcut of a hidden
// widget does not fire. A text box with the focus copies its own selection instead.
template <class Copy> void copyOnKeys(QWidget* panel, Copy* copy) {
    auto* shortcut = new QShortcut(QKeySequence::Copy, panel);
    QObject::connect(shortcut, &QShortcut::activated, copy, &Copy::copy);
}

// "Kopyala" at the end of `menu`, beside the keys that copy the same while the menu is closed
// (copyOnKeys), as a menu tells them.
template <class Copy> QAction* addCopyItem(QMenu* menu, Copy* copy) {
    QAction* item = menu->addAction(QStringLiteral("Kopyala"));
    item->setShortcut(QKeySequence::Copy);
    item->setShortcutVisibleInContextMenu(true);
    QObject::connect(item, &QAction::triggered, copy, &Copy::copy);
    return item;
}

} // namespace

ValueCopy::ValueCopy(ValuePanel* panel, BandCounts* counts, Candidates* candidates)
    : QObject(panel), panel_(panel), counts_(counts), candidates_(candidates) {
    setObjectName(QStringLiteral("ValueCopy"));
    copyOnKeys(panel_, this);
    connect(counts_, &BandCounts::menuOpening, this, &ValueCopy::offerIn);
}

std::string ValueCopy::line() const {
    if (candidates_->any())
        return candidates_->line();
    std::vector<std::string_view> names;
    if (counts_->count() == 4) {
        // A band is chosen once a swatch has given it its band value text.
        for (std::size_t k = 0; k < panel_->bands().size(); ++k) {
            if (panel_->bandTexts()[k]->text().isEmpty())
                return {};
            names.push_back(core::SwatchColourName(panel_->bands()[k]->backColour()));
        }
    } else {
        for (const std::optional<core::BandColour>& colour : counts_->chosen()) {
            if (!colour)
                return {};
            names.push_back(core::BandColourName(*colour));
        }
    }
    const QString temperature = counts_->temperatureLine ? counts_->temperatureLine->text() : QString();
    return core::ResultLine(panel_->DEGER->text().toStdString(), panel_->TOLDEGER->text().toStdString(),
                            temperature.toStdString(), names);
}

void ValueCopy::copy() const {
    putOnClipboard(line());
}

// The band count menu offers "Kopyala" below the counts, enabled while there is a result to copy.
void ValueCopy::offerIn(QMenu* menu) {
    if (item_ == nullptr) {
        menu->addSeparator();
        item_ = addCopyItem(menu, this);
    }
    item_->setEnabled(!line().empty());
}

ColourCopy::ColourCopy(ColourPanel* panel) : QObject(panel), panel_(panel) {
    setObjectName(QStringLiteral("ColourCopy"));
    copyOnKeys(panel_, this);
    panel_->installEventFilter(this);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(keys, panel_);
        connect(shortcut, &QShortcut::activated, this, &ColourCopy::openMenuByKeys);
    }
}

std::string ColourCopy::line() const {
    std::vector<std::string_view> names;
    for (int band = 0; band < 4; ++band)
        if (band != 2 || !panel_->LBD[2]->isHidden())
            names.push_back(core::SwatchColourName(panel_->LBD[std::size_t(band)]->backColour()));
    return core::ResultLine(panel_->DEGERLB->text().toStdString(), {}, {}, names);
}

void ColourCopy::copy() const {
    putOnClipboard(line());
}

// A right click on the entry box opens the box's own menu, which takes the event; one anywhere else
// on the panel reaches the panel.
bool ColourCopy::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_ && event->type() == QEvent::ContextMenu) {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        openMenu(menuEvent->globalPos(), menuEvent->reason() == QContextMenuEvent::Keyboard);
        return true;
    }
    return false;
}

// The keys open the entry box's own menu while the box has the focus, as they would without this
// menu, and the panel's anywhere else.
void ColourCopy::openMenuByKeys() {
    controls::TextBox* entry = panel_->TXX;
    if (entry->hasFocus()) {
        const QPoint at = entry->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, entry->mapToGlobal(at));
        QCoreApplication::sendEvent(entry, &menuEvent);
        return;
    }
    openMenu(panel_->mapToGlobal(panel_->Shape5->geometry().center()), true);
}

void ColourCopy::openMenu(const QPoint& globalPos, bool fromKeyboard) {
    if (menu_ == nullptr) {
        menu_ = new QMenu(panel_);
        menu_->setObjectName(QStringLiteral("KOPYAMENU"));
        menu_->setPalette(panel_->palette());
        item_ = addCopyItem(menu_, this);
    }
    item_->setEnabled(!line().empty());
    menu_->popup(globalPos);
    if (fromKeyboard && item_->isEnabled())
        menu_->setActiveAction(item_);
}

} // namespace mainwindow
