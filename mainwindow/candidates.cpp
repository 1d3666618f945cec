#include "mainwindow/candidates.h"
#include "mainwindow/bandcounts.h"
#include "mainwindow/panelparts.h"
#include "mainwindow/valuepanel.h"

#include "controls/frame.h"
#include "controls/label.h"
#include "controls/swatch.h"
#include "controls/textbox.h"
#include "core/bandcounts.h"
#include "core/candidates.h"
#include "core/colours.h"
#include "core/resistance.h"
#include "core/resultline.h"
#include "core/resulttips.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <string_view>

namespace mainwindow {
namespace {

using core::BandColour;

// The colour of column `column` (0..11) of a four-band picker: the digits black to white, then
// silver and gold.
BandColour columnColour(int column) {
    switch (column) {
    case 10:
        return BandColour::Silver;
    case 11:
        return BandColour::Gold;
    default:
        return BandColour(column);
    }
}

// The band colour that a band target or a swatch shows in `shown`, among `colours`.
std::optional<BandColour> colourShown(controls::OLE_COLOR shown, const std::vector<BandColour>& colours) {
    for (const BandColour colour : colours)
        if (core::BandSwatchColour(colour) == shown)
            return colour;
    return std::nullopt;
}

std::vector<BandColour> allColours() {
    std::vector<BandColour> colours;
    for (int c = 0; c < core::BandColourCount; ++c)
        colours.push_back(BandColour(c));
    return colours;
}

// "KIRMIZI ya da TURUNCU", "KIRMIZI, TURUNCU ya da SARI".
std::string eitherName(const std::vector<BandColour>& colours) {
    std::string text;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (i > 0)
            text += i + 1 == colours.size() ? " ya da " : ", ";
        text += core::BandColourName(colours[i]);
    }
    return text;
}

// One reading on a line of its own: its colours in the order read, its value and tolerance, its
// temperature coefficient, its series and, read from the other end, "(ters)":
// "KIRMIZI KIRMIZI KIRMIZI ALTIN: 2.2 KOhm +/- %5, E24".
std::string readingLine(const core::CandidateReading& reading) {
    std::string text;
    for (const BandColour colour : reading.colours) {
        if (!text.empty())
            text += ' ';
        text += core::BandColourName(colour);
    }
    text += ": ";
    text += core::MarkedValueText(reading.value);
    if (reading.value.temperatureCoefficient) {
        text += ", ";
        text += std::to_string(*reading.value.temperatureCoefficient);
        text += " ppm/K";
    }
    text += ", ";
    text += reading.series ? core::SeriesName(*reading.series) : std::string_view("seride değil");
    if (reading.reversed)
        text += " (ters)";
    return text;
}

std::string_view captionOf(int count, int band) {
    return count == 4 ? core::PickerCaptions[band] : core::BandCaption(count, band);
}

// The band's candidates once `colour` is added to those it has (or to the colour it has): a colour
// held already, or one more than the most, leaves them as they are.
std::vector<BandColour> withCandidate(std::vector<BandColour> held, BandColour had, BandColour colour) {
    if (held.empty())
        held.push_back(had);
    if (std::find(held.begin(), held.end(), colour) == held.end() && int(held.size()) < core::MaxCandidates)
        held.push_back(colour);
    return held;
}

bool opensTheMenu(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier) ||
           (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

} // namespace

Candidates::Candidates(ValuePanel* panel, BandCounts* counts)
    : QObject(panel), panel_(panel), counts_(counts) {
    setObjectName(QStringLiteral("Candidates"));
    held_.assign(4, {});
    // Installed after the band counts' filter, so it sees the panel's events first.
    panel_->installEventFilter(this);
    mark_ = new controls::Label(QStringLiteral("?"), panel_);
    mark_->setObjectName(QStringLiteral("BELIRSIZLB"));
    mark_->setFont(boldFont());
    mark_->setForeColour(Red);
    mark_->setAutoSize(true);
    mark_->setAccessibleName(QStringLiteral("belirsiz"));
    mark_->setToolTip(
        QString::fromUtf8("Belirsiz: bantlarda aday renkler var. Olası okumalar değerin ipucunda."));
    mark_->hide();

    // A left click on a four-band swatch sets the bands of the open pickers, which the panel reads as
    // it begins, and then writes its results; the candidates of other bands, if any, follow.
    connect(panel_, &ValuePanel::choosing, this, [this](int) {
        std::vector<int> open;
        for (int k = 0; k < core::PickerCount; ++k)
            if (!panel_->RENKFR1[std::size_t(k)]->isHidden())
                open.push_back(k);
        forget(open);
    });
    for (controls::Swatch* swatch : panel_->PIC)
        connect(swatch, &controls::Swatch::clicked, this, &Candidates::refresh);
    connect(counts_, &BandCounts::chose, this, [this](int band) {
        forget({band});
        refresh();
    });
    connect(panel_, &ValuePanel::wasReset, this, &Candidates::clear);
}

bool Candidates::any() const {
    return std::any_of(held_.begin(), held_.end(), [](const auto& colours) { return !colours.empty(); });
}

int Candidates::bandCount() const {
    return counts_->count();
}

controls::Label* Candidates::bandTarget(int band) const {
    return counts_->count() == 4 ? panel_->bands()[std::size_t(band)] : counts_->bands[std::size_t(band)];
}

std::optional<BandColour> Candidates::colourOf(int band) const {
    if (counts_->count() != 4)
        return counts_->chosen()[std::size_t(band)];
    // A four-band band is chosen once a swatch has given it its band value text.
    if (panel_->bandTexts()[std::size_t(band)]->text().isEmpty())
        return std::nullopt;
    return colourShown(panel_->bands()[std::size_t(band)]->backColour(), allColours());
}

std::optional<Candidates::Target> Candidates::targetOf(controls::Swatch* swatch) const {
    if (counts_->count() == 4) {
        const auto found = std::find(panel_->PIC.begin(), panel_->PIC.end(), swatch);
        if (found == panel_->PIC.end())
            return std::nullopt;
        const int index = int(found - panel_->PIC.begin());
        Target target{columnColour(core::SwatchColumn(index)), {}, index};
        // Every open picker's band, as a left click there paints them all.
        for (int k = 0; k < core::PickerCount; ++k)
            if (!panel_->RENKFR1[std::size_t(k)]->isHidden())
                target.bands.push_back(k);
        return target;
    }
    for (int band = 0; band < int(counts_->pickers.size()); ++band) {
        if (counts_->pickers[std::size_t(band)] != swatch->parentWidget())
            continue;
        const core::BandRole role = core::BandRoles(counts_->count())[std::size_t(band)];
        if (const auto colour = colourShown(swatch->backColour(), core::ColoursForRole(role)))
            return Target{*colour, {band}};
    }
    return std::nullopt;
}

void Candidates::add(controls::Swatch* swatch) {
    const std::optional<Target> target = targetOf(swatch);
    if (!target || target->bands.empty())
        return;
    if (target->swatchIndex >= 0)
        addToFourBands(*target);
    else
        addToOtherCount(*target);
}

// The swatch clicks as a left click would, which closes the open pickers and paints their bands; each
// band that had a colour then takes the one it had back, with the swatch's as a candidate after it.
void Candidates::addToFourBands(const Target& target) {
    struct Before {
        int band;
        std::optional<BandColour> colour;
        QString text;
        std::vector<BandColour> held;
    };
    std::vector<Before> before;
    for (const int k : target.bands)
        before.push_back(
            {k, colourOf(k), panel_->bandTexts()[std::size_t(k)]->text(), held_[std::size_t(k)]});
    panel_->PIC_Click(target.swatchIndex);
    for (const Before& band : before) {
        if (!band.colour)
            continue; // a band without a colour takes it as a left click gives it
        std::vector<BandColour> held = withCandidate(band.held, *band.colour, target.colour);
        if (held.size() < 2)
            continue; // the colour it had: the click gave it that again
        panel_->bandTexts()[std::size_t(band.band)]->setText(band.text);
        held_[std::size_t(band.band)] = std::move(held);
        showBandCandidates(band.band);
    }
    refresh();
}

void Candidates::addToOtherCount(const Target& target) {
    const int band = target.bands.front();
    const std::optional<BandColour> had = colourOf(band);
    if (!had) {
        counts_->choose(band, target.colour);
        return;
    }
    counts_->pickers[std::size_t(band)]->hide();
    std::vector<BandColour> held = withCandidate(held_[std::size_t(band)], *had, target.colour);
    if (held.size() >= 2) {
        held_[std::size_t(band)] = std::move(held);
        showBandCandidates(band);
    }
    refresh();
}

// The band in its first candidate's colour, split when painted, and named with them all.
void Candidates::showBandCandidates(int band) {
    controls::Label* target = bandTarget(band);
    const std::vector<BandColour>& colours = held_[std::size_t(band)];
    const std::string_view caption = captionOf(bandCount(), band);
    target->installEventFilter(this);
    showBandAs(target, caption, core::BandSwatchColour(colours.front()),
               std::string(caption) + ": " + eitherName(colours));
    target->update();
}

void Candidates::forget(const std::vector<int>& bands) {
    for (const int band : bands) {
        if (band < int(held_.size()) && !held_[std::size_t(band)].empty()) {
            held_[std::size_t(band)].clear();
            bandTarget(band)->update();
        }
    }
}

void Candidates::clear() {
    held_.assign(std::size_t(bandCount()), {});
    line_.clear();
    mark_->hide();
    for (int band = 0; band < bandCount(); ++band)
        bandTarget(band)->update();
}

void Candidates::refresh() {
    if (any()) {
        showReading();
        return;
    }
    line_.clear();
    mark_->hide();
}

// The most plausible reading of every band's candidates (a band of one colour with that colour) in
// the results, every reading in the value's tooltip and description.
void Candidates::showReading() {
    std::vector<std::vector<BandColour>> bands;
    bool complete = true;
    for (int band = 0; band < bandCount(); ++band) {
        if (!held_[std::size_t(band)].empty())
            bands.push_back(held_[std::size_t(band)]);
        else if (const auto colour = colourOf(band))
            bands.push_back({*colour});
        else
            complete = false;
    }
    line_.clear();
    if (counts_->otherEndLine != nullptr)
        counts_->otherEndLine->clearCaption(); // the other end is among the readings
    if (counts_->temperatureLine != nullptr)
        counts_->temperatureLine->clearCaption();
    const auto ranked =
        complete ? core::RankReadings(bands) : core::Reading<std::vector<core::CandidateReading>>{};
    if (!ranked.value) {
        panel_->DEGER->clearCaption();
        panel_->TOLDEGER->clearCaption();
        placeMark();
        if (complete && counts_->otherEndLine != nullptr)
            counts_->otherEndLine->setCaption(QString::fromStdString(ranked.refusal));
        panel_->showValueTip(
            complete ? QString::fromStdString(ranked.refusal)
                     : QString::fromUtf8("Belirsiz: olası okumalar her bant seçilince sıralanır."));
        return;
    }
    const core::CandidateReading& best = ranked.value->front();
    const core::PanelReading shown = core::PanelValueTexts(best.value);
    panel_->DEGER->setCaption(QString::fromStdString(shown.resistance));
    panel_->TOLDEGER->setCaption(QString::fromStdString(shown.tolerance));
    if (counts_->temperatureLine != nullptr)
        counts_->temperatureLine->setCaption(QString::fromStdString(shown.temperatureCoefficient));
    placeMark();

    std::string tip = "Belirsiz: en olası okuma gösteriliyor.\n" + core::ValueTip(best.value) +
                      "\n\nOlası okumalar, en olası önce:";
    for (const core::CandidateReading& reading : *ranked.value) {
        tip += '\n';
        tip += readingLine(reading);
    }
    panel_->showValueTip(QString::fromStdString(tip));

    std::vector<std::string_view> names;
    for (const BandColour colour : best.colours)
        names.push_back(core::BandColourName(colour));
    line_ = core::ResultLine(panel_->DEGER->text().toStdString(), panel_->TOLDEGER->text().toStdString(),
                             shown.temperatureCoefficient, names) +
            " (belirsiz)";
}

// The "?" one blank right of the value, on its line.
void Candidates::placeMark() {
    const QRect value = panel_->DEGER->geometry();
    mark_->move(value.right() + 1 + panel_->DEGER->fontMetrics().horizontalAdvance(QLatin1Char(' ')),
                value.top());
    mark_->raise();
    mark_->show();
}

std::string Candidates::line() const {
    return any() ? line_ : std::string();
}

void Candidates::openMenu(controls::Swatch* swatch) {
    if (menu_ == nullptr) {
        menu_ = new QMenu(panel_);
        menu_->setObjectName(QStringLiteral("ADAYMENU"));
        menu_->setPalette(panel_->palette());
        QAction* item = menu_->addAction(QStringLiteral("Aday olarak ekle"));
        connect(item, &QAction::triggered, this, [this] {
            if (menuSwatch_ != nullptr)
                add(menuSwatch_);
        });
    }
    menuSwatch_ = swatch;
    menu_->popup(swatch->mapToGlobal(swatch->rect().center()));
    menu_->setActiveAction(menu_->actions().front());
}

controls::Swatch* Candidates::focusedSwatch() const {
    auto* focused = qobject_cast<controls::Swatch*>(QApplication::focusWidget());
    return focused != nullptr && panel_->isAncestorOf(focused) ? focused : nullptr;
}

// The panel sees a right click on a swatch and the keys pressed on a focused one, both passed on by
// the swatch and its picker; a band with candidates is painted here.
bool Candidates::eventFilter(QObject* watched, QEvent* event) {
    if (watched != panel_) {
        if (event->type() != QEvent::Paint)
            return false;
        for (int band = 0; band < bandCount(); ++band) {
            if (bandTarget(band) == watched && held_[std::size_t(band)].size() > 1) {
                paintSplit(bandTarget(band), held_[std::size_t(band)]);
                return true;
            }
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (menuEvent->reason() == QContextMenuEvent::Keyboard) {
            if (controls::Swatch* focused = focusedSwatch()) {
                openMenu(focused);
                return true;
            }
        }
        if (auto* swatch = qobject_cast<controls::Swatch*>(panel_->childAt(menuEvent->pos()))) {
            if (menuEvent->reason() == QContextMenuEvent::Mouse)
                add(swatch);
            return true;
        }
        return false;
    }
    // The keys open the swatch's menu rather than the band count menu, whose shortcut they would be.
    case QEvent::ShortcutOverride:
        if (opensTheMenu(static_cast<QKeyEvent*>(event)) && focusedSwatch() != nullptr) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        if (opensTheMenu(static_cast<QKeyEvent*>(event))) {
            if (controls::Swatch* focused = focusedSwatch()) {
                openMenu(focused);
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

// Side by side within the band target, one stripe a colour, the first on the left, a dark line of one
// pixel between them so that colours that look alike stay apart.
void Candidates::paintSplit(controls::Label* band, const std::vector<BandColour>& colours) {
    QPainter painter(band);
    const QRect area = band->rect();
    const int n = int(colours.size());
    for (int i = 0; i < n; ++i) {
        const int left = area.left() + area.width() * i / n;
        const int right = area.left() + area.width() * (i + 1) / n;
        painter.fillRect(
            QRect(left, area.top(), right - left, area.height()),
            controls::resolveColour(core::BandSwatchColour(colours[std::size_t(i)]), band->palette()));
        if (i > 0)
            painter.fillRect(QRect(left, area.top(), 1, area.height()), Qt::black);
    }
}

} // namespace mainwindow
