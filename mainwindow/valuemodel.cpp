/*
 * Holds the bands' colours and turns each change of them into one reading. Panel signals arrive
 * through followPanel, which builds a full set of bands and hands it to change; change stores it,
 * has read work out the reading, and then emits. The reading is kept until the next change, so the
 * getters only return it.
 */
#include "mainwindow/valuemodel.h"
#include "mainwindow/valuepanel.h"

#include "core/bandcounts.h"

#include <algorithm>

namespace mainwindow {

ValueModel::ValueModel(QObject* parent) : QObject(parent), bands_(4) {
    setObjectName(QStringLiteral("ValueModel"));
}

bool ValueModel::complete() const {
    return std::ranges::none_of(bands_, [](const Band& band) { return band.empty(); });
}

bool ValueModel::uncertain() const {
    return std::ranges::any_of(bands_, [](const Band& band) { return band.size() > 1; });
}

void ValueModel::change(std::vector<Band> bands, std::optional<core::BandsReading> fourBandTexts) {
    const bool switched = bands.size() != bands_.size();
    std::vector<int> differ;
    // The test of switched comes first: after a switch to more bands, bands_[k] could lie past the
    // old end.
    for (std::size_t k = 0; k < bands.size(); ++k)
        if (switched || bands[k] != bands_[k])
            differ.push_back(int(k));
    bands_ = std::move(bands);
    const bool none = std::ranges::all_of(bands_, [](const Band& band) { return band.empty(); });
    if (fourBandTexts)
        texts_ = std::move(fourBandTexts);
    else if (switched || none)
        texts_.reset();
    // The texts describe four bands only, so at other counts even ones just handed in are dropped.
    if (count() != 4)
        texts_.reset();
    // Comes before the signal, so that listeners already find the new reading.
    read();
    emit changed(switched, differ);
}

void ValueModel::read() {
    // Cleared first, so that each early return below leaves no reading of the earlier bands.
    ranked_ = {};
    inView_.reset();
    if (!complete())
        return;
    if (uncertain()) {
        ranked_ = core::RankReadings(bands_);
        if (ranked_.value && !ranked_.value->empty())
            inView_ = ranked_.value->front();
        return;
    }
    std::vector<core::BandColour> colours;
    for (const Band& band : bands_)
        colours.push_back(band.front());
    core::CandidateReading reading;
    reading.colours = colours;
    if (count() == 4) {
        // The value the panel shows, read back from its own texts: the scaled number holds every
        // digit of the bands' value, and the tolerance is the tolerance band's text.
        if (!texts_)
            return;
        const auto ohms = core::ReadValueText(texts_->shown.scaled).value;
        const auto tolerance = core::ReadValueText(texts_->shown.tolerance.substr(5)).value; // after "+/- %"
        if (!ohms || !tolerance)
            return;
        reading.value = {*ohms, *tolerance, std::nullopt};
    } else {
        const core::Reading<core::MarkedValue> value = core::ReadBands(colours);
        if (!value.value)
            return;
        reading.value = *value.value;
    }
    inView_ = std::move(reading);
}

std::optional<core::CandidateReading> ValueModel::readingInView() const {
    return inView_;
}

} // namespace mainwindow

namespace mainwindow {

void followPanel(ValuePanel* panel, ValueModel* model) {
    QObject::connect(panel, &ValuePanel::chose, model,
                     [model](int Index, const std::vector<int>& bands, const core::BandsReading& value) {
                         // Works on a copy and replaces only the bands the click chose; the
                         // assignment below also drops candidates such a band held.
                         std::vector<ValueModel::Band> changed = model->bands();
                         const core::BandColour colour = core::ColumnBandColour(core::SwatchColumn(Index));
                         for (const int k : bands)
                             changed[std::size_t(k)] = {colour};
                         model->change(std::move(changed), value);
                     });
    QObject::connect(panel, &ValuePanel::wasReset, model,
                     [model] { model->change(std::vector<ValueModel::Band>(std::size_t(model->count()))); });
}

} // namespace mainwindow
