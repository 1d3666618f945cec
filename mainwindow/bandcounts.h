#pragma once
// The value panel beyond its four bands: a menu on the panel (a right click anywhere but on a swatch,
// the menu key or Shift+F10) sets the count of bands to 3, 4, 5 or 6. The other counts carry band
// targets of their own on the same drawn resistor, one picker for each band with the colours its role
// may have, and read the bands through the core as the companion reads them. Nothing is saved: every
// start has four bands. The panel meets this class through its `wasReset` signal alone.

#include "controls/forward.h"
#include "core/bandcounts.h"

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <optional>
#include <vector>

namespace mainwindow {

class ValuePanel;

class BandCounts : public QObject {
    Q_OBJECT

public:
    explicit BandCounts(ValuePanel* panel);

    int count() const { return count_; }

    // What the menu's items do: `count` (3 to 6) band targets on the drawn resistor, every picker
    // closed but the four-band ones, then the panel reset as "DEĞERiNi BUL" resets it.
    void setCount(int count);

    // Opens the menu at `globalPos`, its current count checked; `fromKeyboard` makes that item the
    // active one.
    void openMenu(const QPoint& globalPos, bool fromKeyboard = false);
    QMenu* menu() const { return menu_; } // none until it is first opened

    // What a swatch of a count other than four does: `band` takes `colour`, its picker closes and the
    // results show once every band is chosen.
    void choose(int band, core::BandColour colour);

    // The colour chosen for each band of a count other than four, in reading order (none yet where
    // not chosen; empty with four).
    const std::vector<std::optional<core::BandColour>>& chosen() const { return chosen_; }

    // The band targets and pickers of a count other than four, in reading order (empty with four; a
    // picker none until its band is first clicked), and the lines below the pickers: the temperature
    // coefficient (six bands) and the other end.
    std::vector<controls::Label*> bands;
    std::vector<controls::Frame*> pickers;
    controls::Label* temperatureLine = nullptr;
    controls::Label* otherEndLine = nullptr;

signals:
    // The menu is about to open: what the panel offers beyond the counts (copyresult.h) joins it.
    void menuOpening(QMenu* menu);
    // A swatch has set `band` (choose): what the panel has beyond one colour a band (candidates.h)
    // follows.
    void chose(int band);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void clear();
    void reset();
    controls::Frame* picker(int band); // made at its first use
    void openPicker(int band);
    void showReading();

    ValuePanel* panel_;
    int count_ = 4;
    QMenu* menu_ = nullptr;
    std::vector<std::optional<core::BandColour>> chosen_;
    std::vector<QWidget*> built_; // every control of the count in view, deleted on a switch
};

} // namespace mainwindow
