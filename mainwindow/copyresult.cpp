#include "mainwindow/copyresult.h"
#include "mainwindow/bandcounts.h"
#include "mainwindow/colourpanel.h"
#include "mainwindow/panelparts.h"
#include "mainwindow/valuepanel.h"
#include "mainwindow/valueresults.h"

#include "controls/label.h"
#include "controls/shape.h"
#include "controls/textbox.h"
#include "core/colours.h"
#include "core/resultline.h"

#include <QClipboard>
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
    QAction* item = menu->addAction(QStringLiteral("&Kopyala"));
    item->setShortcut(QKeySequence::Copy);
    item->setShortcutVisibleInContextMenu(true);
    QObject::connect(item, &QAction::triggered, copy, &Copy::copy);
    return item;
}

} // namespace

ValueCopy::ValueCopy(ValuePanel* panel, BandCounts* counts, ValueResults* results)
    : QObject(panel), results_(results) {
    setObjectName(QStringLiteral("ValueCopy"));
    copyOnKeys(panel, this);
    connect(counts, &BandCounts::menuOpening, this, &ValueCopy::offerIn);
}

std::string ValueCopy::line() const {
    return results_->copyLine();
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
    // A right click on the entry box opens the box's own menu, which takes it; one anywhere else on
    // the panel is the panel's. The keys do the same where the focus is.
    panel_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panel_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { openMenu(panel_->mapToGlobal(at), false); });
    openMenusOnKeys(
        panel_, [this](QWidget* focused) { return focused == panel_->TXX; },
        [this] { openMenu(panel_->mapToGlobal(panel_->Shape5->geometry().center()), true); });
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

void ColourCopy::openMenu(const QPoint& globalPos, bool fromKeyboard) {
    if (menu_ == nullptr) {
        menu_ = newPanelMenu(panel_, "KOPYAMENU");
        item_ = addCopyItem(menu_, this);
    }
    item_->setEnabled(!line().empty());
    menu_->popup(globalPos);
    if (fromKeyboard && item_->isEnabled())
        menu_->setActiveAction(item_);
}

} // namespace mainwindow
