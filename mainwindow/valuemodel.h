#pragma once
// The value panel's state beyond its own controls, in one place: the band count and each band's
// colour or candidate colours, and the reading in view that the core makes of them. Every feature of
// the panel (the other counts, the candidates, copying, and whatever reads the bands next) changes it
// through `change` alone and learns of every change through `changed` alone; none reads a band's
// state back from what is drawn.
//
// In four bands the panel's own click (ValuePanel::PIC_Click) keeps the band value texts in the panel's
// hidden text boxes and reads them itself; it hands that reading to `change`, and while no band holds
// candidates the four-band reading in view is that one, as the panel has always shown it.

#include "core/bandcode.h"
#include "core/candidates.h"
#include "core/resulttips.h"

#include <QObject>

#include <optional>
#include <vector>

namespace mainwindow {

class ValueModel : public QObject {
    Q_OBJECT

public:
    // A band: no colour chosen (empty), one colour, or 2 to core::MaxCandidates candidates, the colour
    // the band had first first.
    using Band = std::vector<core::BandColour>;

    explicit ValueModel(QObject* parent = nullptr);

    int count() const { return int(bands_.size()); } // 3 to 6; 4 at start
    const std::vector<Band>& bands() const { return bands_; }
    const Band& band(int k) const { return bands_.at(std::size_t(k)); }
    bool complete() const;  // every band has a colour
    bool uncertain() const; // a band holds candidates

    // The one change: `bands` (3 to 6 of them, each as above) become the bands; a count other than
    // the one before is a switch of the count. `fourBandTexts` is what the panel's own click read of the
    // four band value texts (four bands only); without it the last one given stays, which a change of
    // candidates leaves true, and a change of the count or to no colour at all forgets it. Emits
    // `changed` once, even where nothing differs (a left click on the colour a band has shows its
    // results again, as it always has). In four bands a band takes its one colour through the panel's
    // own click (ValuePanel::PIC_Click on the swatch), which keeps the band value texts and calls this
    // with their reading; candidates after that colour are changed here directly.
    void change(std::vector<Band> bands, std::optional<core::BandsReading> fourBandTexts = std::nullopt);

    // The reading in view, through the core, once every band has a colour: the value (ohms,
    // tolerance, temperature coefficient) and the colours it reads, the most plausible where bands
    // hold candidates (with its series and plausibility only then). None while a band has no colour,
    // or where the bands are no valid code; in four bands without candidates, none where the band
    // value texts give no tolerance that reads as one (a digit band's text in the tolerance band, with
    // several pickers open).
    std::optional<core::CandidateReading> readingInView() const;
    // While a band holds candidates and every band has a colour: every reading, most plausible first,
    // or the reason there is none.
    const core::Reading<std::vector<core::CandidateReading>>& rankedReadings() const { return ranked_; }
    // Four bands without candidates: the reading of the band value texts, as the panel writes it
    // (core::ReadBandTexts); none before the first click after a reset.
    const std::optional<core::BandsReading>& fourBandTexts() const { return texts_; }

signals:
    // After every change: whether the count switched, and the bands (in reading order) that differ
    // from before (every band on a switch).
    void changed(bool countSwitched, const std::vector<int>& bandsChanged);

private:
    void read();

    std::vector<Band> bands_;
    std::optional<core::BandsReading> texts_;
    core::Reading<std::vector<core::CandidateReading>> ranked_;
    std::optional<core::CandidateReading> inView_;
};

} // namespace mainwindow

namespace mainwindow {

class ValuePanel;

// The one seam between the four-band panel's own controls and the model: the panel's click
// (ValuePanel::chose) gives its bands the swatch's colour, one colour each, with the reading that click
// made of the band value texts; a reset (ValuePanel::wasReset) leaves every band of the count in view
// without a colour.
void followPanel(ValuePanel* panel, ValueModel* model);

} // namespace mainwindow
