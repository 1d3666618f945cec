#include "mainwindow/copyresult.h"
#include "mainwindow/bandcounts.h"
#include "mainwindow/candidates.h"
#include "mainwindow/colourmarkings.h"
#include "mainwindow/colourpanel.h"
#include "mainwindow/valuepanel.h"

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
