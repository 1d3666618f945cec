#pragma once
// The value panel's bands that the user is not sure of (red or orange?), in every band count. A right
// click on a swatch, or "Aday olarak ekle" in the menu that the menu key or Shift+F10 opens on a
// focused swatch, adds its colour as a candidate to the bands that a left click there would set (in
// four bands every open picker's band), after the colour the band already has, up to
// core::MaxCandidates a band; a right click on a candidate held removes it again. The picker stays
// open, so that the next candidate needs no reopening, and closes on a left click or Escape. A band
// that has no colour yet takes it as a left click gives it. A fourth candidate, and the band's own
// colour (which a left click changes), are refused with the reason in a line over the open picker.
//
// The bands live in the panel's model (valuemodel.h), which this class changes; a band with
// candidates is drawn split into their colours and the reopened picker marks the colours held
// (bandlooks.h), and the results (valueresults.h) show the most plausible reading of them all, marked
// where the readings differ.

#include "controls/forward.h"
#include "core/bandcode.h"

#include <QObject>
#include <QPointer>
#include <string>
#include <vector>

class QMenu;
class QAction;

namespace mainwindow {

class BandCounts;
class ValueModel;
class ValuePanel;

class Candidates : public QObject {
    Q_OBJECT

public:
    Candidates(ValuePanel* panel, ValueModel* model, BandCounts* counts);

    // The panel's line for a refusal's reason (ADAYNOTLB), in the lower part of the panel where a
    // picker opens; hidden again at the model's next change. The bands by keys (bandkeys.h) say theirs
    // here too.
    void refuse(const std::string& reason);

private:
    void askedOfFourBands(int index, bool fromKeyboard);
    void asked(controls::Swatch* swatch, const std::vector<int>& bands, core::BandColour colour,
               bool fromKeyboard);
    void toggle(controls::Swatch* swatch, const std::vector<int>& bands, core::BandColour colour);
    void setFirstColourInFourBands(controls::Swatch* swatch, const std::vector<int>& open,
                                   const std::vector<int>& empty);
    void openMenu(controls::Swatch* swatch, const std::vector<int>& bands, core::BandColour colour);
    void closePickers();

    ValuePanel* panel_;
    ValueModel* model_;
    BandCounts* counts_;
    controls::Label* note_ = nullptr; // a refusal's reason
    QMenu* menu_ = nullptr;
    QAction* item_ = nullptr;
    QPointer<controls::Swatch> menuSwatch_;
    std::vector<int> menuBands_;
    core::BandColour menuColour_{};
};

} // namespace mainwindow
