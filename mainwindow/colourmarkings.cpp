#include "mainwindow/colourmarkings.h"
#include "mainwindow/colourpanel.h"
#include "mainwindow/panelparts.h"

#include "controls/label.h"
#include "controls/shape.h"
#include "controls/textbox.h"
#include "controls/twips.h"
#include "core/bandcounts.h"
#include "core/conversions.h"
#include "core/resistance.h"
#include "core/resulttips.h"

#include <QActionGroup>
#include <QKeyEvent>

#include <algorithm>
#include <array>

namespace mainwindow {
namespace {

using controls::placeTwips;

// The bands of each count in reading order, in twips from the corner of the panel: the first on the
// left end cap and the last on the right one where the panel's own first and tolerance bands stand;
// four and five bands where its digit and multiplier bands stand, six with four bands evenly over
// the body (1185 to 3420). The value panel's counts stand on a resistor of other proportions, so
// the two tables differ.
// clang-format off
constexpr CountLayout Layouts[] = {
    {4, {{{690, 330, 405, 915}, {1260, 570, 405, 465}, {2340, 570, 405, 465}, {3510, 360, 405, 915}}}},
    {5, {{{690, 330, 405, 915}, {1260, 570, 405, 465}, {1740, 570, 405, 465}, {2340, 570, 405, 465},
          {3510, 360, 405, 915}}}},
    {6, {{{690, 330, 405, 915}, {1290, 570, 345, 465}, {1770, 570, 345, 465}, {2250, 570, 345, 465},
          {2730, 570, 345, 465}, {3510, 360, 405, 915}}}},
};
// clang-format on

// Under the row of the entry and the button, across the panel.
constexpr Place FirstLine{90, 2085, 4890, 210};
constexpr Place SecondLine{90, 2295, 4890, 210};

// The letter of a colour's name that picks its item in a submenu by key: one of its own in every
// submenu ("KA&HVERENGİ" beside "&KIRMIZI", "SA&RI" beside "&SİYAH").
QString withAccessKey(core::BandColour colour) {
    QString name = QString::fromUtf8(core::BandColourName(colour));
    const int at = colour == core::BandColour::Brown || colour == core::BandColour::Yellow ? 2
                   : colour == core::BandColour::Violet                                    ? 1
                                                                                           : 0;
    return name.insert(at, QLatin1Char('&'));
}

} // namespace

void MarkingModel::change(MarkingState next) {
    if (next.count != 0 && next.count != state_.count) {
        bool carried = false;
        for (const core::ToleranceBand& band : core::TolerancesFor(next.count))
            carried = carried || band.percent == next.tolerance;
        if (!carried)
            next.tolerance = core::DefaultTolerance(next.count);
    }
    state_ = std::move(next);
    emit changed();
}

ColourMarkings::ColourMarkings(ColourPanel* panel)
    : QObject(panel), panel_(panel), model_(new MarkingModel(this)) {
    setObjectName(QStringLiteral("ColourMarkings"));
    panel_->TXX->installEventFilter(this);
    // A right click on the entry box opens the box's own menu, which takes it; one anywhere else on
    // the panel is the panel's. The keys do the same where the focus is.
    panel_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panel_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { openMenu(panel_->mapToGlobal(at), false); });
    openMenusOnKeys(
        panel_, [this](QWidget* focused) { return focused == panel_->TXX; },
        [this] { openMenu(panel_->mapToGlobal(panel_->Shape5->geometry().center()), true); });
    connect(panel_, &ColourPanel::calculated, this, &ColourMarkings::takeCalculated);
    connect(panel_, &ColourPanel::wasReset, this, [this] {
        MarkingState next = model_->state();
        next.value.reset();
        next.entryRefusal.clear();
        wroteResult_ = false;
        model_->change(next);
    });
    connect(model_, &MarkingModel::changed, this, &ColourMarkings::draw);
}

// The bands and lines are made when a count is first chosen, so that "Otomatik" adds no control to
// the panel.
void ColourMarkings::build() {
    for (int k = 0; k < core::MaxBands; ++k) {
        auto* band = addBelow(new controls::Label(panel_), QStringLiteral("ISARET(%1)").arg(k));
        band->stackUnder(panel_->LBD[0]); // over the body and the end caps, as the panel's bands lie
        bands_.push_back(band);
    }
    auto line = [this](const char* name, const Place& p) {
        auto* label = addBelow(new controls::Label(panel_), QString::fromUtf8(name));
        placeTwips(label, p.left, p.top, p.width, p.height);
        label->raise();
        return label;
    };
    firstLine_ = line("ISARETLB", FirstLine);
    secondLine_ = line("SERILB", SecondLine);
}

std::optional<core::Marking> ColourMarkings::markingInView() const {
    const MarkingState& state = model_->state();
    if (!state.value)
        return std::nullopt;
    if (state.count != 0) {
        const core::Reading<core::Marking> marking =
            core::WriteMarking(*state.value, state.count, state.tolerance, state.coefficient);
        return marking.value;
    }
    // The panel's own drawing: the digit bands and the multiplier, without a tolerance band; none
    // where those bands do not write the value exactly.
    const int count = core::SignificantDigits(*state.value) > 2 ? 5 : 4;
    const core::Reading<std::vector<core::BandColour>> bands = core::BandsForValue(*state.value, count);
    if (!bands.value)
        return std::nullopt;
    core::Marking marking;
    marking.count = count;
    marking.bands = *bands.value;
    marking.value.ohms = *state.value;
    return marking;
}

std::optional<std::string> ColourMarkings::line() const {
    const MarkingState& state = model_->state();
    if (state.count == 0)
        return std::nullopt;
    if (!state.value)
        return std::string();
    const core::Reading<core::Marking> marking =
        core::WriteMarking(*state.value, state.count, state.tolerance, state.coefficient);
    return marking.value ? marking.value->line : std::string();
}

// With a count chosen, the entry's keys step and draw.
bool ColourMarkings::eventFilter(QObject* watched, QEvent* event) {
    // The event first: the panel is being taken apart when its children go, and their last events come
    // here too.
    if (event->type() == QEvent::KeyPress && watched == panel_->TXX && model_->state().count != 0) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            takeEntry();
            return true;
        }
    }
    return false;
}

void ColourMarkings::buildMenu() {
    menu_ = newPanelMenu(panel_, "RENKMENU");
    auto* group = new QActionGroup(menu_);
    for (const int count : {0, 4, 5, 6}) {
        QAction* item = menu_->addAction(count == 0 ? QStringLiteral("&Otomatik")
                                                    : QStringLiteral("&%1 bant").arg(count));
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, count] { setCount(count); });
        counts_.push_back(item);
    }
    menu_->addSeparator();
    tolerances_ = menu_->addMenu(QStringLiteral("&Tolerans"));
    tolerances_->setObjectName(QStringLiteral("TOLERANSMENU"));
    coefficients_ = menu_->addMenu(QStringLiteral("&Sıcaklık katsayısı"));
    coefficients_->setObjectName(QStringLiteral("SICAKLIKMENU"));
    // A submenu is a window of its own, which takes no palette from its menu.
    for (QMenu* submenu : {tolerances_, coefficients_})
        submenu->setPalette(menu_->palette());
    auto* coefficientGroup = new QActionGroup(coefficients_);
    for (const core::CoefficientBand& band : core::TemperatureCoefficients()) {
        QAction* item = coefficients_->addAction(
            QStringLiteral("%1 ppm/K (%2)").arg(band.ppm).arg(withAccessKey(band.colour)));
        item->setCheckable(true);
        item->setData(band.ppm);
        coefficientGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, ppm = band.ppm] {
            MarkingState next = model_->state();
            next.coefficient = ppm;
            model_->change(next);
        });
    }
    menu_->addSeparator();
    QAction* previous = menu_->addAction(QStringLiteral("Ö&nceki standart değer"));
    connect(previous, &QAction::triggered, this, [this] { step(false); });
    QAction* next = menu_->addAction(QStringLiteral("Sonr&aki standart değer"));
    connect(next, &QAction::triggered, this, [this] { step(true); });
}

// The tolerances of the count chosen, the one in use checked; none in "Otomatik", which draws no
// tolerance band.
void ColourMarkings::offerTolerances() {
    const MarkingState& state = model_->state();
    tolerances_->menuAction()->setEnabled(state.count != 0);
    coefficients_->menuAction()->setVisible(state.count == 6);
    for (QAction* item : coefficients_->actions())
        item->setChecked(item->data().toInt() == state.coefficient);
    const std::span<const core::ToleranceBand> offered = core::TolerancesFor(state.count);
    // The items are made again only where the count offers other tolerances (four bands against five
    // and six), so that opening the menu makes none.
    if (offered.data() == offered_) {
        const QList<QAction*> items = tolerances_->actions();
        for (std::size_t i = 0; i < offered.size(); ++i)
            items[qsizetype(i)]->setChecked(offered[i].percent == state.tolerance);
        return;
    }
    offered_ = offered.data();
    tolerances_->clear();
    qDeleteAll(tolerances_->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
    auto* group = new QActionGroup(tolerances_);
    for (const core::ToleranceBand& band : offered) {
        QAction* item = tolerances_->addAction(
            QLatin1Char('%') + QString::fromStdString(core::DecimalText(band.percent)) +
            QStringLiteral(" (") + withAccessKey(band.colour) + QLatin1Char(')'));
        item->setCheckable(true);
        item->setChecked(band.percent == state.tolerance);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, percent = band.percent] {
            MarkingState next = model_->state();
            next.tolerance = percent;
            model_->change(next);
        });
    }
}

void ColourMarkings::openMenu(const QPoint& globalPos, bool fromKeyboard) {
    if (menu_ == nullptr)
        buildMenu();
    const int index = model_->state().count == 0 ? 0 : model_->state().count - 3;
    counts_[std::size_t(index)]->setChecked(true);
    offerTolerances();
    emit menuOpening(menu_);
    menu_->popup(globalPos);
    if (fromKeyboard) {
        // "Kopyala" where it can copy, as the panel's menu offered it first; else the count in use.
        const QList<QAction*> items = menu_->actions();
        const auto copy = std::find_if(items.begin(), items.end(), [](const QAction* item) {
            return item->text() == QStringLiteral("&Kopyala");
        });
        menu_->setActiveAction(copy != items.end() && (*copy)->isEnabled() ? *copy
                                                                           : counts_[std::size_t(index)]);
    }
}

void ColourMarkings::setCount(int count) {
    const MarkingState& state = model_->state();
    if (count == state.count)
        return;
    if (state.count == 0)
        drawDescribed(false);
    if (bands_.empty())
        build();
    MarkingState next = state;
    next.count = count;
    model_->change(next);
    if (count != 0)
        return;
    drawDescribed(true);
    // What the markings wrote the panel draws again its own way: the entry's bands where it can,
    // else its reset.
    if (wroteResult_) {
        wroteResult_ = false;
        if (core::IsNumericText(panel_->TXX->text().toStdString()))
            panel_->TAMAMCB_Click();
        else
            panel_->reset();
    }
}

// The panel's own bands step aside for the markings and come back as the panel left them.
void ColourMarkings::drawDescribed(bool shown) {
    if (!shown)
        thirdShown_ = !panel_->LBD[2]->isHidden();
    for (std::size_t k = 0; k < panel_->LBD.size(); ++k)
        panel_->LBD[k]->setVisible(shown && (k != 2 || thirdShown_));
}

// The entry's value moves to the next one of the series: in "Otomatik" by E24 over the whole ohms
// the panel's entry holds, drawn by "İŞLEMİ YAP"; with a count, in the series of its tolerance, over
// the values its multipliers reach, drawn at once.
void ColourMarkings::step(bool up) {
    const core::Reading<core::Decimal> entry = core::ReadValueText(panel_->TXX->text().toStdString());
    if (!entry.value)
        return;
    const MarkingState& state = model_->state();
    if (state.count == 0) {
        if (const std::optional<core::Decimal> next =
                core::StepInSeries(*entry.value, core::Series::E24, up, core::WholeOhmsSpan)) {
            panel_->TXX->setText(QString::fromStdString(core::DecimalText(*next)));
            panel_->TAMAMCB_Click();
        }
        return;
    }
    const core::Series series = core::SeriesOfMarking(state.tolerance).value_or(core::Series::E24);
    if (const std::optional<core::Decimal> next =
            core::StepInSeries(*entry.value, series, up, core::WritableSpan(state.count))) {
        panel_->TXX->setText(QString::fromStdString(core::DecimalText(*next)));
        show(*next);
    }
}

// Return with a count chosen: the entry in any form the companion reads, or why it cannot be read.
void ColourMarkings::takeEntry() {
    const core::Reading<core::Decimal> entry = core::ReadValueText(panel_->TXX->text().toStdString());
    if (entry.value) {
        show(*entry.value);
        return;
    }
    MarkingState next = model_->state();
    next.value.reset();
    next.entryRefusal = entry.refusal;
    model_->change(next);
}

// A value the markings took themselves is shown as "İŞLEMİ YAP" shows one, in DEGERLB.
void ColourMarkings::show(const core::Decimal& value) {
    const std::string text = core::DecimalText(value);
    panel_->DEGERLB->setCaption(QString::fromStdString(core::ResistanceText(text)));
    panel_->DEGERLB->setToolTip(QString::fromUtf8(core::StandardValueTip(text)));
    wroteResult_ = true;
    MarkingState next = model_->state();
    next.value = value;
    next.entryRefusal.clear();
    model_->change(next);
}

// "İŞLEMİ YAP" has drawn a numeric entry: its value is the markings' too, whose own bands stay in
// front of the panel's while a count is chosen.
void ColourMarkings::takeCalculated() {
    wroteResult_ = false;
    MarkingState next = model_->state();
    next.value = core::ReadValueText(panel_->TXX->text().toStdString()).value;
    next.entryRefusal.clear();
    if (next.count != 0)
        drawDescribed(false);
    model_->change(next);
}

void ColourMarkings::draw() {
    const MarkingState& state = model_->state();
    const bool chosen = state.count != 0;
    if (bands_.empty())
        return; // no count chosen yet
    firstLine_->setVisible(chosen);
    secondLine_->setVisible(chosen);
    if (!chosen) {
        for (controls::Label* band : bands_)
            band->hide();
        return;
    }
    const CountLayout& layout = layoutOf(Layouts, state.count);
    std::optional<core::Reading<core::Marking>> marking;
    if (state.value)
        marking = core::WriteMarking(*state.value, state.count, state.tolerance, state.coefficient);
    else if (!state.entryRefusal.empty())
        marking = core::Reading<core::Marking>{std::nullopt, state.entryRefusal};
    // A value the count cannot write draws no bands at all, so that none is taken for its code.
    const bool drawn = !marking || marking->value;
    for (int k = 0; k < core::MaxBands; ++k) {
        controls::Label* band = bands_[std::size_t(k)];
        if (k >= state.count || !drawn) {
            band->hide();
            continue;
        }
        const Place& p = layout.bands[std::size_t(k)];
        placeTwips(band, p.left, p.top, p.width, p.height);
        const std::string_view caption = core::BandCaption(state.count, k);
        if (marking) {
            const core::BandColour colour = marking->value->bands[std::size_t(k)];
            showBandAs(band, caption, core::BandSwatchColour(colour),
                       std::string(caption) + ": " + std::string(core::BandColourName(colour)));
        } else {
            showBand(band, caption, core::ResetGrey, false);
        }
        band->show();
    }
    const core::MarkingLines lines = marking ? core::LinesOf(*marking) : core::MarkingLines{};
    const controls::OLE_COLOR colour = drawn ? controls::ButtonText : Red;
    for (const auto& [label, text] :
         {std::pair{firstLine_, &lines.first}, std::pair{secondLine_, &lines.second}}) {
        label->setForeColour(colour);
        label->setCaption(QString::fromStdString(*text));
        label->setToolTip(QString::fromStdString(*text)); // the whole line where the panel cuts it
    }
}

} // namespace mainwindow
