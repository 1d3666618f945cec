#include "mainwindow/candidates.h"
#include "mainwindow/bandcounts.h"
#include "mainwindow/panelparts.h"
#include "mainwindow/valuemodel.h"
#include "mainwindow/valuepanel.h"

#include "controls/frame.h"
#include "controls/label.h"
#include "controls/swatch.h"
#include "controls/twips.h"
#include "core/bandcounts.h"
#include "core/candidates.h"
#include "core/colours.h"

#include <QMenu>
#include <QShortcut>

#include <algorithm>

namespace mainwindow {
namespace {

using core::BandColour;

// The line of a refusal, in the empty lower part of an open picker, under its swatches.
constexpr int NoteLeft = 180, NoteTop = 2160, NoteWidth = 4650, NoteHeight = 195;

} // namespace

Candidates::Candidates(ValuePanel* panel, ValueModel* model, BandCounts* counts)
    : QObject(panel), panel_(panel), model_(model), counts_(counts) {
    setObjectName(QStringLiteral("Candidates"));
    note_ = new controls::Label(panel_);
    note_->setObjectName(QStringLiteral("ADAYNOTLB"));
    controls::placeTwips(note_, NoteLeft, NoteTop, NoteWidth, NoteHeight);
    note_->setForeColour(Red);
    note_->hide();

    for (int i = 0; i < core::SwatchCount; ++i) {
        connect(panel_->PIC[std::size_t(i)], &controls::Swatch::menuRequested, this,
                [this, i](bool fromKeyboard) { askedOfFourBands(i, fromKeyboard); });
    }
    connect(counts_, &BandCounts::swatchMenuRequested, this,
            [this](controls::Swatch* swatch, int band, BandColour colour, bool fromKeyboard) {
                asked(swatch, {band}, colour, fromKeyboard);
            });
    connect(model_, &ValueModel::changed, note_, &QWidget::hide);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), panel_);
    connect(escape, &QShortcut::activated, this, &Candidates::closePickers);
}

// A four-band swatch sets the band of every open picker, as its left click does.
void Candidates::askedOfFourBands(int index, bool fromKeyboard) {
    std::vector<int> open;
    for (int k = 0; k < core::PickerCount; ++k)
        if (!panel_->RENKFR1[std::size_t(k)]->isHidden())
            open.push_back(k);
    asked(panel_->PIC[std::size_t(index)], open, core::ColumnBandColour(core::SwatchColumn(index)),
          fromKeyboard);
}

void Candidates::asked(controls::Swatch* swatch, const std::vector<int>& bands, BandColour colour,
                       bool fromKeyboard) {
    if (bands.empty())
        return;
    if (fromKeyboard)
        openMenu(swatch, bands, colour);
    else
        toggle(swatch, bands, colour);
}

// Each band takes `colour` as a candidate, or gives it up where it holds it; a band without a colour
// takes it as a left click gives it. The picker stays open and the swatch keeps the focus.
void Candidates::toggle(controls::Swatch* swatch, const std::vector<int>& bands, BandColour colour) {
    std::vector<int> empty;
    for (const int k : bands)
        if (model_->band(k).empty())
            empty.push_back(k);
    if (!empty.empty()) {
        if (model_->count() == 4) {
            setFirstColourInFourBands(swatch, bands, empty);
        } else {
            std::vector<ValueModel::Band> changed = model_->bands();
            changed[std::size_t(bands.front())] = {colour};
            model_->change(std::move(changed));
        }
    }
    std::vector<ValueModel::Band> changed = model_->bands();
    const char* refusal = nullptr;
    bool any = false;
    for (const int k : bands) {
        if (std::find(empty.begin(), empty.end(), k) != empty.end())
            continue;
        ValueModel::Band& band = changed[std::size_t(k)];
        const auto held = std::find(band.begin(), band.end(), colour);
        if (held == band.begin()) {
            if (band.size() > 1)
                refusal = "Bandın kendi rengi çıkarılamaz; başka bir renge sol tıklayın.";
            continue; // the colour it has, alone: nothing to add
        }
        if (held != band.end()) {
            band.erase(held);
            any = true;
        } else if (int(band.size()) < core::MaxCandidates) {
            band.push_back(colour);
            any = true;
        } else {
            refusal = "En çok 3 aday renk olur; önce birini sağ tıklayıp çıkarın.";
        }
    }
    if (any)
        model_->change(std::move(changed));
    if (refusal != nullptr)
        refuse(refusal);
    if (swatch != nullptr && swatch->isVisible())
        swatch->setFocus(Qt::OtherFocusReason);
}

// The bands of the open pickers that have no colour yet take the swatch's as its left click gives it,
// through the panel's own click, with the pickers of the others left out of it; then every picker
// that was open is open again.
void Candidates::setFirstColourInFourBands(controls::Swatch* swatch, const std::vector<int>& open,
                                           const std::vector<int>& empty) {
    for (const int k : open)
        if (std::find(empty.begin(), empty.end(), k) == empty.end())
            panel_->RENKFR1[std::size_t(k)]->hide();
    const auto index = std::find(panel_->PIC.begin(), panel_->PIC.end(), swatch) - panel_->PIC.begin();
    panel_->PIC_Click(int(index));
    for (const int k : open)
        panel_->RENKFR1[std::size_t(k)]->show();
}

void Candidates::openMenu(controls::Swatch* swatch, const std::vector<int>& bands, BandColour colour) {
    if (menu_ == nullptr) {
        menu_ = newPanelMenu(panel_, "ADAYMENU");
        item_ = menu_->addAction(QString());
        connect(item_, &QAction::triggered, this, [this] {
            if (menuSwatch_ != nullptr)
                toggle(menuSwatch_, menuBands_, menuColour_);
        });
    }
    menuSwatch_ = swatch;
    menuBands_ = bands;
    menuColour_ = colour;
    const ValueModel::Band& band = model_->band(bands.front());
    const bool held = band.size() > 1 && std::find(band.begin() + 1, band.end(), colour) != band.end();
    item_->setText(held ? QStringLiteral("Adaylardan &çıkar") : QStringLiteral("&Aday olarak ekle"));
    menu_->popup(swatch->mapToGlobal(swatch->rect().center()));
    menu_->setActiveAction(item_);
}

void Candidates::refuse(const std::string& reason) {
    note_->setCaption(QString::fromStdString(reason));
    note_->raise();
    note_->show();
}

void Candidates::closePickers() {
    for (controls::Frame* picker : panel_->RENKFR1)
        picker->hide();
    counts_->closePickers();
    note_->hide();
}

} // namespace mainwindow
