#include "mainwindow/bandcounts.h"
#include "mainwindow/bandlooks.h"
#include "mainwindow/panelparts.h"
#include "mainwindow/valuemodel.h"
#include "mainwindow/valuepanel.h"

#include "controls/frame.h"
#include "controls/label.h"
#include "controls/shape.h"
#include "controls/swatch.h"
#include "controls/twips.h"
#include "core/colours.h"

#include <QActionGroup>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

#include <algorithm>
#include <array>

namespace mainwindow {
namespace {

using controls::placeTwips;

// The band targets of each count in reading order, in twips from the corner of the panel: the first
// on the left end cap and the last on the right one, where the four-band panel has its first and
// last, and the others spaced evenly over the body (1080 to 3375), as a real part is marked.
// clang-format off
constexpr CountLayout Layouts[] = {
    {3, {{{570, 360, 465, 1005}, {1980, 600, 495, 525}, {3420, 360, 465, 1005}}}},
    {5, {{{570, 360, 465, 1005}, {1350, 600, 405, 525}, {2025, 600, 405, 525}, {2700, 600, 405, 525},
          {3420, 360, 465, 1005}}}},
    {6, {{{570, 360, 465, 1005}, {1260, 600, 345, 525}, {1790, 600, 345, 525}, {2320, 600, 345, 525},
          {2850, 600, 345, 525}, {3420, 360, 465, 1005}}}},
};
// clang-format on

// The pickers open where the four-band ones do, as high, and wide enough for a thirteenth column.
// Their swatches stand as the four-band ones do: 315 wide, 360 apart, at top 240, 255 high for the
// digit colours and square for the rest (silver, gold, pink); a colour a role does not have leaves a
// gap.
constexpr Place PickerPlace{120, 1560, 4815, 855};
constexpr int SwatchLeft = 60, SwatchStep = 360, SwatchTop = 240, SwatchWidth = 315;
constexpr int DigitHeight = 255, OtherHeight = 315;

const char* const Hint =
    "Bant sayısını (3, 4, 5 ya da 6) değiştirmek için sağ tıklayın ya da Shift+F10'a basın.";

} // namespace

BandCounts::BandCounts(ValuePanel* panel, ValueModel* model, BandLooks* looks)
    : QObject(panel), panel_(panel), model_(model), looks_(looks) {
    setObjectName(QStringLiteral("BandCounts"));
    // A right click where no control takes it: the swatches answer their own (candidates.h).
    panel_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panel_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { openMenu(panel_->mapToGlobal(at), false); });
    openMenusOnKeys(
        panel_, [](QWidget* focused) { return qobject_cast<controls::Swatch*>(focused) != nullptr; },
        [this] { openMenu(panel_->mapToGlobal(panel_->Shape1->geometry().center()), true); });
    panel_->installEventFilter(this);
}

// The drawn resistor lets the pointer through to the panel, which tells how to change the count
// there.
bool BandCounts::eventFilter(QObject* watched, QEvent* event) {
    if (watched != panel_ || event->type() != QEvent::ToolTip)
        return false;
    auto* help = static_cast<QHelpEvent*>(event);
    const QRect resistor =
        panel_->Shape1->geometry().united(panel_->Shape2->geometry()).united(panel_->Shape3->geometry());
    // Only the body and the end caps: a band tells its own colour, if it has one.
    if (resistor.contains(help->pos()) && panel_->childAt(help->pos()) == nullptr) {
        QToolTip::showText(help->globalPos(), QString::fromUtf8(Hint), panel_, resistor);
        return true;
    }
    return false;
}

void BandCounts::openMenu(const QPoint& globalPos, bool fromKeyboard) {
    if (menu_ == nullptr) {
        menu_ = newPanelMenu(panel_, "BANTMENU");
        auto* group = new QActionGroup(menu_);
        for (int n = 3; n <= 6; ++n) {
            QAction* item = menu_->addAction(QStringLiteral("&%1 bant").arg(n));
            item->setCheckable(true);
            group->addAction(item);
            connect(item, &QAction::triggered, this, [this, n] { setCount(n); });
        }
    }
    QAction* current = menu_->actions().at(model_->count() - 3);
    current->setChecked(true);
    emit menuOpening(menu_);
    menu_->popup(globalPos);
    if (fromKeyboard)
        menu_->setActiveAction(current);
}

// `count` (3 to 6) band targets on the drawn resistor, every picker closed but the four-band ones,
// then the panel reset as "DEĞERiNi BUL" resets it.
void BandCounts::setCount(int count) {
    if (count != model_->count()) {
        clear();
        for (int k = 0; k < core::PickerCount; ++k) {
            panel_->bands()[k]->setVisible(count == 4);
            if (count != 4)
                panel_->RENKFR1[k]->hide();
        }
        model_->change(std::vector<ValueModel::Band>(std::size_t(count)));
        if (count != 4)
            build();
    }
    panel_->reset();
}

void BandCounts::clear() {
    for (controls::Label* band : bands_)
        delete band;
    for (controls::Frame* made : pickers_)
        delete made;
    bands_.clear();
    pickers_.clear();
}

void BandCounts::build() {
    const int count = model_->count();
    const CountLayout& layout = layoutOf(Layouts, count);
    // After the four-band swatches in the keyboard order; each picker's swatches after its band.
    QWidget* previous = panel_->PIC[0];
    for (int k = 0; k < count; ++k) {
        auto* band = new controls::Label(panel_);
        band->setObjectName(QStringLiteral("BANT(%1)").arg(k));
        const Place& p = layout.bands[std::size_t(k)];
        placeTwips(band, p.left, p.top, p.width, p.height);
        // Over the body and the end caps, as the four-band targets lie.
        band->stackUnder(panel_->RENKOD1);
        looks_->addBand(k, band);
        band->setKeyboardClick(true);
        band->show(); // made after the panel was shown
        connect(band, &controls::Label::clicked, this, [this, k] { openPicker(k); });
        QWidget::setTabOrder(previous, band);
        previous = band;
        bands_.push_back(band);
    }
    // A picker is made when its band is first clicked, so that a switch builds no more than it shows.
    pickers_.assign(std::size_t(count), nullptr);
}

controls::Frame* BandCounts::picker(int band) {
    controls::Frame*& made = pickers_[std::size_t(band)];
    if (made != nullptr)
        return made;
    const int count = model_->count();
    const core::BandRole role = core::BandRoles(count)[std::size_t(band)];
    const std::string_view caption = core::BandCaption(count, band);
    made = new controls::Frame(QString::fromUtf8(caption), panel_);
    made->setObjectName(QStringLiteral("BANTFR(%1)").arg(band));
    made->setCaptionFont(boldFont());
    placeTwips(made, PickerPlace.left, PickerPlace.top, PickerPlace.width, PickerPlace.height);
    made->raise(); // over everything else in the panel, as the four-band pickers lie
    QWidget* previous = bands_[std::size_t(band)];
    for (const core::BandColour colour : core::ColoursForRole(role)) {
        auto* swatch = new controls::Swatch(made);
        const int column = core::BandColourColumn(colour);
        swatch->setObjectName(QStringLiteral("BANTPIC(%1,%2)").arg(band).arg(column));
        const bool digit = column < 10;
        placeTwips(swatch, SwatchLeft + SwatchStep * column, SwatchTop, SwatchWidth,
                   digit ? DigitHeight : OtherHeight);
        swatch->setBackColour(core::BandSwatchColour(colour, count));
        swatch->setAccessibleDescription(
            QString::fromUtf8(core::SwatchSpokenDescription(caption, core::RoleValueText(role, colour))));
        looks_->addSwatch(band, colour, swatch);
        connect(swatch, &controls::Swatch::clicked, this, [this, band, colour] { choose(band, colour); });
        connect(swatch, &controls::Swatch::menuRequested, this, [this, swatch, band, colour](bool keys) {
            emit swatchMenuRequested(swatch, band, colour, keys);
        });
        QWidget::setTabOrder(previous, swatch);
        previous = swatch;
    }
    return made;
}

// One picker is open at a time.
void BandCounts::openPicker(int band) {
    closePickers();
    picker(band)->show();
}

void BandCounts::closePickers() {
    for (controls::Frame* other : pickers_)
        if (other != nullptr)
            other->hide();
}

bool BandCounts::pickerOpen() const {
    return std::any_of(pickers_.begin(), pickers_.end(),
                       [](const controls::Frame* made) { return made != nullptr && !made->isHidden(); });
}

// A swatch's left click: its band takes its colour alone and its picker closes.
void BandCounts::choose(int band, core::BandColour colour) {
    pickers_[std::size_t(band)]->hide();
    std::vector<ValueModel::Band> bands = model_->bands();
    bands[std::size_t(band)] = {colour};
    model_->change(std::move(bands));
}

} // namespace mainwindow
