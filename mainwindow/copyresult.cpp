#include "mainwindow/copyresult.h"
#include "mainwindow/bandcounts.h"
#include "mainwindow/colourmarkings.h"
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

ColourCopy::ColourCopy(ColourPanel* panel, ColourMarkings* markings)
    : QObject(panel), panel_(panel), markings_(markings) {
    setObjectName(QStringLiteral("ColourCopy"));
    copyOnKeys(panel_, this);
    connect(markings_, &ColourMarkings::menuOpening, this, &ColourCopy::offerIn);
}

std::string ColourCopy::line() const {
    if (std::optional<std::string> marking = markings_->line())
        return *marking;
    std::vector<std::string_view> names;
    for (int band = 0; band < 4; ++band)
        if (band != 2 || !panel_->LBD[2]->isHidden())
            names.push_back(core::SwatchColourName(panel_->LBD[std::size_t(band)]->backColour()));
    return core::ResultLine(panel_->DEGERLB->text().toStdString(), {}, {}, names);
}

void ColourCopy::copy() const {
    putOnClipboard(line());
}

// The panel's menu offers "Kopyala" last, enabled while there is a result to copy.
void ColourCopy::offerIn(QMenu* menu) {
    if (item_ == nullptr) {
        menu->addSeparator();
        item_ = addCopyItem(menu, this);
    }
    item_->setEnabled(!line().empty());
}

} // namespace mainwindow
