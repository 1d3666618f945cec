#pragma once
// The value panel beyond its four bands: a menu on the panel (a right click anywhere but on a swatch,
// the menu key or Shift+F10) sets the count of bands to 3, 4, 5 or 6. The other counts carry band
// targets of their own on the same drawn resistor, reached by Tab and opened by a click, Space or
// Return, one picker for each band with the colours its role may have. Their bands live in the
// panel's model (valuemodel.h), which a swatch changes, and are drawn from it (bandlooks.h). Nothing
// is saved: every start has four bands.

#include "controls/forward.h"
#include "core/bandcounts.h"

#include <QObject>
#include <QPoint>
#include <vector>

class QMenu;

namespace mainwindow {

class BandLooks;
class ValueModel;
class ValuePanel;

class BandCounts : public QObject {
    Q_OBJECT

public:
    BandCounts(ValuePanel* panel, ValueModel* model, BandLooks* looks);

    // Closes the pickers of the count in view, if it is not four.
    void closePickers();
    // Whether a picker of the count in view is open, if it is not four.
    bool pickerOpen() const;
    // The band targets of the count in view, in reading order, if it is not four (none in four bands:
    // the panel's own).
    const std::vector<controls::Label*>& bandTargets() const { return bands_; }

signals:
    // The menu is about to open: what the panel offers beyond the counts (copyresult.h) joins it.
    void menuOpening(QMenu* menu);
    // A swatch of band `band` of the count in view was asked for its menu (controls::Swatch): what the
    // panel has beyond one colour a band (candidates.h) answers.
    void swatchMenuRequested(controls::Swatch* swatch, int band, core::BandColour colour, bool fromKeyboard);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openMenu(const QPoint& globalPos, bool fromKeyboard);
    void setCount(int count);
    void clear();
    void build();
    controls::Frame* picker(int band); // made at its first use
    void openPicker(int band);
    void choose(int band, core::BandColour colour);

    ValuePanel* panel_;
    ValueModel* model_;
    BandLooks* looks_;
    QMenu* menu_ = nullptr;
    std::vector<controls::Label*> bands_;   // the count in view's band targets, in reading order
    std::vector<controls::Frame*> pickers_; // their pickers, none until first opened
};

} // namespace mainwindow
