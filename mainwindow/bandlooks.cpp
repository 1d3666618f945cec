/*
 * Keeps the band targets and picker swatches matching the model's colours. Each model change runs
 * one drawing path, which on a count switch first rebuilds the lists, then redraws from the bands
 * named as changed. Targets and swatches registered later are drawn as they arrive. The colours
 * last seen for each band are kept, and the next change is compared with them.
 */
#include "mainwindow/bandlooks.h"
#include "mainwindow/panelparts.h"
#include "mainwindow/valuemodel.h"
#include "mainwindow/valuepanel.h"

#include "controls/label.h"
#include "controls/swatch.h"
#include "core/bandcounts.h"
#include "core/colours.h"

#include <algorithm>

namespace mainwindow {
namespace {

std::string_view captionOf(int count, int band) {
    return count == 4 ? core::PickerCaptions[band] : core::BandCaption(count, band);
}

} // namespace

BandLooks::BandLooks(ValuePanel* panel, ValueModel* model) : QObject(panel), panel_(panel), model_(model) {
    setObjectName(QStringLiteral("BandLooks"));
    // Gives the lists the size of the count the model already has, before any change is signalled.
    show(true, {});
    connect(model_, &ValueModel::changed, this, &BandLooks::show);
}

void BandLooks::addBand(int band, controls::Label* target) {
    if (band >= int(targets_.size()))
        targets_.resize(std::size_t(band) + 1);
    targets_[std::size_t(band)] = target;
    showBand(band);
    // at() throws for a band past the size that show gave drawn_, so show must have handled a
    // switch before the new count's targets are added.
    drawn_.at(std::size_t(band)) = model_->band(band);
}

void BandLooks::addSwatch(int band, core::BandColour colour, controls::Swatch* swatch) {
    swatches_.push_back({band, colour, swatch});
    markSwatch(swatch, colour, model_->band(band));
}

// On a switch the count's targets and swatches are new: four bands have the panel's own, the other
// counts give theirs as they are built.
void BandLooks::show(bool countSwitched, const std::vector<int>& changed) {
    if (countSwitched) {
        targets_.clear();
        swatches_.clear();
        drawn_.assign(std::size_t(model_->count()), {});
        if (model_->count() == 4) {
            for (int k = 0; k < core::PickerCount; ++k) {
                targets_.emplace_back(panel_->bands()[std::size_t(k)]);
                for (int column = 0; column < core::ColumnCount; ++column)
                    swatches_.push_back({k, core::ColumnBandColour(column),
                                         panel_->PIC[std::size_t(core::SwatchIndex(k, column))]});
            }
        }
    }
    std::vector<int> marks; // the bands whose candidates change; on a switch every swatch is new
    if (countSwitched)
        for (int k = 0; k < model_->count(); ++k)
            marks.push_back(k);
    for (const int k : changed) {
        const std::vector<core::BandColour>& was = drawn_[std::size_t(k)];
        const ValueModel::Band& now = model_->band(k);
        // From {red} to {red, orange}, or back, the swatch marks change; from {red} to {green}
        // neither side has candidates, so they stay.
        if (was.size() > 1 || now.size() > 1)
            marks.push_back(k);
        // One colour where there was one or none: in four bands the panel's own click drew it.
        if (model_->count() != 4 || was.size() > 1 || now.size() > 1)
            showBand(k);
        // Overwritten last, because was refers to this same element.
        drawn_[std::size_t(k)] = now;
    }
    for (const Swatched& s : swatches_)
        if (s.swatch != nullptr && std::find(marks.begin(), marks.end(), s.band) != marks.end())
            markSwatch(s.swatch, s.colour, model_->band(s.band));
}

void BandLooks::showBand(int band) {
    // Beyond four bands the list is empty after a switch until addBand fills it, which draws the
    // band then.
    if (band >= int(targets_.size()) || targets_[std::size_t(band)] == nullptr)
        return;
    controls::Label* target = targets_[std::size_t(band)];
    const int count = model_->count();
    const ValueModel::Band& colours = model_->band(band);
    if (!colours.empty()) {
        showBandColours(target, captionOf(count, band), colours, count);
        return;
    }
    target->setStripes({});
    // The qualifier reaches the free function, which the member of the same name hides.
    if (count != 4)
        mainwindow::showBand(target, captionOf(count, band), core::ResetGrey, false);
}

} // namespace mainwindow
