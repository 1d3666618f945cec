#pragma once
// How the value panel's bands look, drawn from the panel's model (valuemodel.h) after each of its
// changes and nowhere else: a band target in its one colour, split into its candidates side by side
// and named with them all ("2.BAND: KIRMIZI ya da TURUNCU"), or, beyond four bands, the reset grey
// while it has none; and each picker's swatches marked where their band holds their colour among
// candidates ("KIRMIZI (aday)"). The panel's own click paints a four-band target itself
// (ValuePanel::PIC_Click), and its reset greys it; this class adds what goes beyond that.

#include "controls/forward.h"
#include "core/bandcode.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace mainwindow {

class ValueModel;
class ValuePanel;

class BandLooks : public QObject {
    Q_OBJECT

public:
    BandLooks(ValuePanel* panel, ValueModel* model);

    // A band target of the count in view beyond four, and a swatch of its picker, as the band counts
    // build them (bandcounts.h); forgotten at the next switch of the count.
    void addBand(int band, controls::Label* target);
    void addSwatch(int band, core::BandColour colour, controls::Swatch* swatch);

private:
    struct Swatched {
        int band;
        core::BandColour colour;
        QPointer<controls::Swatch> swatch;
    };

    void show(bool countSwitched, const std::vector<int>& changed);
    void showBand(int band);

    ValuePanel* panel_;
    ValueModel* model_;
    std::vector<QPointer<controls::Label>> targets_; // the count in view's, in reading order
    std::vector<Swatched> swatches_;                 // the count in view's pickers'
    // What each band was last drawn as here, so that a change draws only what it changes: the
    // panel's own click has drawn a four-band band of one colour already.
    std::vector<std::vector<core::BandColour>> drawn_;
};

} // namespace mainwindow
