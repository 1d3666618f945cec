/*
 * Bridges the two panels to the part list: a ListItems object is given a callback that turns the
 * reading in view into a partlist::Marking, and the panel's menuOpening signal passes it the menu.
 */
#include "mainwindow/listentry.h"

#include "mainwindow/bandcounts.h"
#include "mainwindow/colourmarkings.h"
#include "mainwindow/valuemodel.h"
#include "mainwindow/valuepanel.h"
#include "partlist/listitems.h"

#include <QMenu>

namespace mainwindow {

void offerList(ValuePanel* panel, BandCounts* counts, const ValueModel* model) {
    auto* items = new partlist::ListItems(
        panel,
        [model]() -> std::optional<partlist::Marking> {
            // Asked of the model at each call, not captured once, so a later band change is seen;
            // the captured pointer must stay valid as long as the callback can run.
            const std::optional<core::CandidateReading> reading = model->readingInView();
            if (!reading)
                return std::nullopt;
            return partlist::Marking{reading->value, reading->colours};
        },
        [panel] { panel->reset(); }, partlist::ListItems::Return::Adds);
    // Qt runs slots in connection order, and Form1 creates ValueCopy first, so "Kopyala" is
    // already in the menu here.
    QObject::connect(counts, &BandCounts::menuOpening, items, &partlist::ListItems::offerIn);
}

void offerList(QWidget* colourPanel, ColourMarkings* markings) {
    auto* items = new partlist::ListItems(
        colourPanel,
        [markings]() -> std::optional<partlist::Marking> {
            const std::optional<core::Marking> marking = markings->markingInView();
            if (!marking)
                return std::nullopt;
            // The empty callback below leaves the colour panel as it is, where the value panel's
            // resets it.
            return partlist::Marking{marking->value, marking->bands};
        },
        [] {}, partlist::ListItems::Return::Unused);
    QObject::connect(markings, &ColourMarkings::menuOpening, items, &partlist::ListItems::offerIn);
}

} // namespace mainwindow
