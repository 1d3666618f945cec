#pragma once
// The value panel's bands that the user is not sure of (red or orange?), in every band count. A right
// click on a swatch, or "Aday olarak ekle" in the menu that the menu key or Shift+F10 opens on a
// focused swatch, adds its colour as a candidate to the bands that a left click there would set (in
// four bands every open picker's band), after the colour the band already has, up to
// core::MaxCandidates a band, and closes their pickers as a left click does. A band that has no colour
// yet takes it as a left click gives it. A candidate already held is not added twice, and one more
// than the most is refused without a word: the band keeps the ones it has.
//
// A band with candidates is drawn split into their colours, side by side, and is named "2.BAND:
// KIRMIZI ya da TURUNCU". While any band holds candidates the results show the most plausible reading
// of them all (core::RankReadings), marked uncertain by a "?" beside the value, and every reading is
// listed, most plausible first, in the value's tooltip and description. A left click on a swatch
// leaves its bands one colour again; "DEĞERiNi BUL" and a switch of the count clear them all. While no
// band holds candidates the panel is exactly what it is without this class.
//
// The panels meet this class through their signals alone: the value panel's `choosing` and
// `wasReset`, the band counts' `chose`.

#include "controls/forward.h"
#include "core/bandcode.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <optional>
#include <string>
#include <vector>

namespace mainwindow {

class BandCounts;
class ValuePanel;

class Candidates : public QObject {
    Q_OBJECT

public:
    Candidates(ValuePanel* panel, BandCounts* counts);

    // The candidates of each band of the count in view, in reading order, the colour the band had
    // first; empty for a band of one colour.
    const std::vector<std::vector<core::BandColour>>& held() const { return held_; }
    bool any() const;

    // What a right click on `swatch` does.
    void add(controls::Swatch* swatch);

    // The line of the most plausible reading, as the panel copies a result, marked "(belirsiz)"; the
    // empty text while no band holds candidates or no reading is shown.
    std::string line() const;

    // The menu of a focused swatch, none until it is first opened; and the mark beside the value.
    QMenu* menu() const { return menu_; }
    controls::Label* mark() const { return mark_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The colour that `swatch` gives a band, and the bands (in reading order) a left click on it sets.
    struct Target {
        core::BandColour colour;
        std::vector<int> bands;
        int swatchIndex = -1; // in the four-band pickers' PIC, else none
    };
    std::optional<Target> targetOf(controls::Swatch* swatch) const;
    std::optional<core::BandColour> colourOf(int band) const; // none while the band has none
    controls::Label* bandTarget(int band) const;
    int bandCount() const;

    controls::Swatch* focusedSwatch() const; // within the panel, if one has the focus
    void openMenu(controls::Swatch* swatch);
    void addToFourBands(const Target& target);
    void addToOtherCount(const Target& target);
    void forget(const std::vector<int>& bands);
    void clear();
    void showBandCandidates(int band);
    void paintSplit(controls::Label* band, const std::vector<core::BandColour>& colours);
    void refresh();
    void showReading();
    void placeMark();

    ValuePanel* panel_;
    BandCounts* counts_;
    std::vector<std::vector<core::BandColour>> held_;
    std::string line_;
    QMenu* menu_ = nullptr;
    QPointer<controls::Swatch> menuSwatch_;
    controls::Label* mark_ = nullptr;
};

} // namespace mainwindow
