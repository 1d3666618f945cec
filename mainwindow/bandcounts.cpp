#include "mainwindow/bandcounts.h"
#include "mainwindow/panelparts.h"
#include "mainwindow/valuepanel.h"

#include "controls/frame.h"
#include "controls/label.h"
#include "controls/shape.h"
#include "controls/swatch.h"
#include "controls/twips.h"
#include "core/colours.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QShortcut>
#include <QToolTip>

#include <array>

namespace mainwindow {
namespace {

using controls::placeTwips;

struct Place {
    int left, top, width, height;
};

// The band targets of each count in reading order, in twips from the corner of the panel: the first
// on the left end cap and the last on the right one, where the four-band panel has its first and
// last, and the others spaced evenly over the body (1080 to 3375), as a real part is marked.
struct CountLayout {
    int count;
    std::array<Place, 6> bands;
};
// clang-format off
constexpr CountLayout Layouts[] = {
    {3, {{{570, 360, 465, 1005}, {1980, 600, 495, 525}, {3420, 360, 465, 1005}}}},
    {5, {{{570, 360, 465, 1005}, {1350, 600, 405, 525}, {2025, 600, 405, 525}, {2700, 600, 405, 525},
          {3420, 360, 465, 1005}}}},
    {6, {{{570, 360, 465, 1005}, {1260, 600, 345, 525}, {1790, 600, 345, 525}, {2320, 600, 345, 525},
          {2850, 600, 345, 525}, {3420, 360, 465, 1005}}}},
};
// clang-format on

// The pickers open where the four-band ones do. With no band value labels under their swatches they
// are lower, so that the two lines under them stay in view while one is open.
constexpr Place PickerPlace{120, 1560, 4515, 525};
// Thirteen swatch columns, one colour to a column in every picker: the digits black to white, silver
// and gold as the four-band pickers have them, then pink. A colour a role does not have leaves a gap.
constexpr int SwatchLeft = 60, SwatchStep = 340, SwatchTop = 210, SwatchWidth = 300, SwatchHeight = 255;
constexpr Place TemperatureLine{120, 2110, 4515, 195};
constexpr Place OtherEndLine{120, 2290, 4515, 195};

constexpr controls::OLE_COLOR DarkGreen = 0x00008000; // the temperature coefficient

const char* const Hint =
    "Bant sayısını (3, 4, 5 ya da 6) değiştirmek için sağ tıklayın ya da Shift+F10'a basın.";

int swatchColumn(core::BandColour colour) {
    switch (colour) {
    case core::BandColour::Silver:
        return 10;
    case core::BandColour::Gold:
        return 11;
    default:
        return int(colour); // the digits, and pink last
    }
}

const CountLayout& layoutOf(int count) {
    for (const CountLayout& layout : Layouts)
        if (layout.count == count)
            return layout;
    return Layouts[0];
}

} // namespace

BandCounts::BandCounts(ValuePanel* panel) : QObject(panel), panel_(panel) {
    setObjectName(QStringLiteral("BandCounts"));
    panel_->installEventFilter(this);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        // Only while the panel is in view: a shortcut of a hidden widget does not fire.
        auto* shortcut = new QShortcut(keys, panel_);
        connect(shortcut, &QShortcut::activated, this,
                [this] { openMenu(panel_->mapToGlobal(panel_->Shape1->geometry().center()), true); });
    }
    connect(panel_, &ValuePanel::wasReset, this, &BandCounts::reset);
}

bool BandCounts::eventFilter(QObject* watched, QEvent* event) {
    if (watched != panel_)
        return false;
    if (event->type() == QEvent::ContextMenu) {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (qobject_cast<controls::Swatch*>(panel_->childAt(menuEvent->pos())) == nullptr)
            openMenu(menuEvent->globalPos(), menuEvent->reason() == QContextMenuEvent::Keyboard);
        return true;
    }
    // The drawn resistor lets the pointer through to the panel, which tells how to change the count
    // there.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QRect resistor =
            panel_->Shape1->geometry().united(panel_->Shape2->geometry()).united(panel_->Shape3->geometry());
        // Only the body and the end caps: a band tells its own colour, if it has one.
        if (resistor.contains(help->pos()) && panel_->childAt(help->pos()) == nullptr) {
            QToolTip::showText(help->globalPos(), QString::fromUtf8(Hint), panel_, resistor);
            return true;
        }
    }
    return false;
}

void BandCounts::openMenu(const QPoint& globalPos, bool fromKeyboard) {
    if (menu_ == nullptr) {
        menu_ = new QMenu(panel_);
        menu_->setObjectName(QStringLiteral("BANTMENU"));
        menu_->setPalette(panel_->palette());
        auto* group = new QActionGroup(menu_);
        for (int n = 3; n <= 6; ++n) {
            QAction* item = menu_->addAction(QStringLiteral("%1 bant").arg(n));
            item->setCheckable(true);
            group->addAction(item);
            connect(item, &QAction::triggered, this, [this, n] { setCount(n); });
        }
    }
    QAction* current = menu_->actions().at(count_ - 3);
    current->setChecked(true);
    emit menuOpening(menu_);
    menu_->popup(globalPos);
    if (fromKeyboard)
        menu_->setActiveAction(current);
}

void BandCounts::setCount(int count) {
    if (count != count_) {
        clear();
        count_ = count;
        for (int k = 0; k < core::PickerCount; ++k) {
            panel_->bands()[k]->setVisible(count == 4);
            if (count != 4)
                panel_->RENKFR1[k]->hide();
        }
        if (count != 4)
            build();
    }
    panel_->reset();
}

void BandCounts::clear() {
    for (QWidget* control : built_)
        delete control;
    built_.clear();
    bands.clear();
    pickers.clear();
    chosen_.clear();
    temperatureLine = otherEndLine = nullptr;
}

void BandCounts::build() {
    const std::vector<core::BandRole> roles = core::BandRoles(count_);
    const CountLayout& layout = layoutOf(count_);
    for (int k = 0; k < int(roles.size()); ++k) {
        auto* band = new controls::Label(panel_);
        band->setObjectName(QStringLiteral("BANT(%1)").arg(k));
        const Place& p = layout.bands[std::size_t(k)];
        placeTwips(band, p.left, p.top, p.width, p.height);
        // Over the body and the end caps, as the four-band targets lie.
        band->stackUnder(panel_->RENKOD1);
        band->show(); // made after the panel was shown
        connect(band, &controls::Label::clicked, this, [this, k] { openPicker(k); });
        bands.push_back(band);
        built_.push_back(band);
    }
    auto line = [this](const char* name, const Place& p) {
        auto* label = new controls::Label(panel_);
        label->setObjectName(QString::fromUtf8(name));
        placeTwips(label, p.left, p.top, p.width, p.height);
        label->setFont(boldFont());
        label->raise();
        label->show();
        built_.push_back(label);
        return label;
    };
    if (count_ == 6) {
        temperatureLine = line("SICAKLIKLB", TemperatureLine);
        temperatureLine->setForeColour(DarkGreen);
    }
    otherEndLine = line("TERSLB", OtherEndLine);
    // A picker is made when its band is first clicked, so that a switch builds no more than it shows.
    pickers.assign(roles.size(), nullptr);
    chosen_.assign(roles.size(), std::nullopt);
}

controls::Frame* BandCounts::picker(int band) {
    controls::Frame*& made = pickers[std::size_t(band)];
    if (made != nullptr)
        return made;
    const core::BandRole role = core::BandRoles(count_)[std::size_t(band)];
    const std::string_view caption = core::BandCaption(count_, band);
    made = new controls::Frame(QString::fromUtf8(caption), panel_);
    made->setObjectName(QStringLiteral("BANTFR(%1)").arg(band));
    made->setCaptionFont(boldFont());
    placeTwips(made, PickerPlace.left, PickerPlace.top, PickerPlace.width, PickerPlace.height);
    made->raise(); // over everything else in the panel, as the four-band pickers lie
    // The swatches take the focus where the four-band ones do, after the last of them, in reading
    // order: after those of the pickers of earlier bands.
    QWidget* previous = panel_->PIC[0];
    for (int k = 0; k < band; ++k)
        if (pickers[std::size_t(k)] != nullptr)
            if (const auto swatches = pickers[std::size_t(k)]->findChildren<controls::Swatch*>();
                !swatches.isEmpty())
                previous = swatches.back();
    for (const core::BandColour colour : core::ColoursForRole(role)) {
        auto* swatch = new controls::Swatch(made);
        const int column = swatchColumn(colour);
        swatch->setObjectName(QStringLiteral("BANTPIC(%1,%2)").arg(band).arg(column));
        placeTwips(swatch, SwatchLeft + SwatchStep * column, SwatchTop, SwatchWidth, SwatchHeight);
        swatch->setBackColour(core::BandSwatchColour(colour));
        const QString name = QString::fromUtf8(core::BandColourName(colour));
        swatch->setAccessibleName(name);
        swatch->setToolTip(name);
        swatch->setAccessibleDescription(
            QString::fromUtf8(core::SwatchSpokenDescription(caption, core::RoleValueText(role, colour))));
        connect(swatch, &controls::Swatch::clicked, this, [this, band, colour] { choose(band, colour); });
        QWidget::setTabOrder(previous, swatch);
        previous = swatch;
    }
    built_.push_back(made);
    return made;
}

// What "DEĞERiNi BUL" does to the bands of the other counts: the reset grey, nothing chosen, the lines
// empty. An open picker stays open, as the four-band ones do.
void BandCounts::reset() {
    for (int k = 0; k < int(bands.size()); ++k)
        showBand(bands[std::size_t(k)], core::BandCaption(count_, k), core::ResetGrey, false);
    chosen_.assign(bands.size(), std::nullopt);
    if (temperatureLine != nullptr)
        temperatureLine->clearCaption();
    if (otherEndLine != nullptr)
        otherEndLine->clearCaption();
}

// One picker is open at a time.
void BandCounts::openPicker(int band) {
    for (controls::Frame* other : pickers)
        if (other != nullptr)
            other->hide();
    picker(band)->show();
}

void BandCounts::choose(int band, core::BandColour colour) {
    const std::string_view caption = core::BandCaption(count_, band);
    showBandAs(bands[std::size_t(band)], caption, core::BandSwatchColour(colour),
               std::string(caption) + ": " + std::string(core::BandColourName(colour)));
    chosen_[std::size_t(band)] = colour;
    pickers[std::size_t(band)]->hide();
    showReading();
    emit chose(band);
}

// The results show once every band is chosen, from one reading of them all.
void BandCounts::showReading() {
    std::vector<core::BandColour> colours;
    for (const std::optional<core::BandColour>& c : chosen_) {
        if (!c)
            return;
        colours.push_back(*c);
    }
    const core::PanelReading reading = core::ReadPanelBands(colours);
    panel_->DEGER->setCaption(QString::fromStdString(reading.resistance));
    panel_->TOLDEGER->setCaption(QString::fromStdString(reading.tolerance));
    panel_->showValueTip(QString::fromUtf8(reading.tip));
    if (temperatureLine != nullptr)
        temperatureLine->setCaption(QString::fromUtf8(reading.temperatureCoefficient));
    otherEndLine->setCaption(QString::fromUtf8(reading.refusal.empty() ? reading.otherEnd : reading.refusal));
}

} // namespace mainwindow
