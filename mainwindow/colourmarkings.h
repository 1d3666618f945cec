#pragma once
// The colour panel beyond its drawing: a menu on the panel (a right click anywhere but on the entry,
// the menu key or Shift+F10) chooses the marking the drawn resistor carries. "Otomatik", the start
// of every run, leaves the panel as it is: the count from the entry's digits, no tolerance band.
// "4 bant", "5 bant" or "6 bant" draw the whole marking of the entry's value through the core
// (core::WriteMarking, as "direnc-kod renk --bant" writes it) on the same body and end caps: the
// digit bands, the multiplier, the tolerance chosen in the menu and, for six bands, the temperature
// coefficient, with two lines under the panel's button saying what the marking carries and whether
// the value lies in its tolerance's series, or why the count cannot write it. With a count chosen,
// Up and Down in the entry step to the next standard value of that series and Return draws what
// the entry holds in any form the companion reads (4k7, 4R7, 0.47); the menu steps by E24 in
// "Otomatik". The panel meets this class through its `calculated` and `wasReset` signals.

#include "controls/forward.h"
#include "core/marking.h"

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QActionGroup;

namespace mainwindow {

class ColourPanel;

// What the markings draw: the count (0 for "Otomatik"), the tolerance and coefficient chosen, and
// the value taken from the entry (none after a reset).
struct MarkingState {
    int count = 0;
    core::Decimal tolerance = core::DefaultTolerance(4);
    int coefficient = core::DefaultTemperatureCoefficient;
    std::optional<core::Decimal> value;
    // Why the entry taken could not be read, when it could not.
    std::string entryRefusal;
};

// The one state of the markings; every change goes through `change`, and `changed` tells it.
class MarkingModel : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    const MarkingState& state() const { return state_; }
    // A count keeps its tolerance where the new count carries it, else takes the count's default.
    void change(MarkingState next);

signals:
    void changed();

private:
    MarkingState state_;
};

class ColourMarkings : public QObject {
    Q_OBJECT

public:
    explicit ColourMarkings(ColourPanel* panel);

    // The line of the marking in view while a count is chosen ("4.7 KOhm +/- %1, 50 ppm/K: SARI MOR
    // SİYAH KAHVERENGİ KAHVERENGİ KIRMIZI"), the empty text while it draws none; none in "Otomatik".
    std::optional<std::string> line() const;

    // The marking in view, for the list of parts: the chosen count's whole marking, or in
    // "Otomatik" the value typed with the digit and multiplier bands that write it exactly; none while
    // no value is taken or the bands cannot write it.
    std::optional<core::Marking> markingInView() const;

    // Opens the menu at `globalPos`; `fromKeyboard` makes an item active.
    void openMenu(const QPoint& globalPos, bool fromKeyboard = false);

signals:
    // The menu is about to open: what the panel offers beyond the marking (copyresult.h) joins it.
    void menuOpening(QMenu* menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void buildMenu();
    void offerTolerances();
    void setCount(int count);
    void step(bool up);
    void takeEntry();
    void takeCalculated();
    void show(const core::Decimal& value);
    void draw();
    void drawDescribed(bool shown);

    ColourPanel* panel_;
    MarkingModel* model_;
    std::vector<controls::Label*> bands_; // six, placed for the count in view; none before a count
    controls::Label* firstLine_ = nullptr;
    controls::Label* secondLine_ = nullptr;
    QMenu* menu_ = nullptr;
    QMenu* tolerances_ = nullptr;
    QMenu* coefficients_ = nullptr;
    std::vector<QAction*> counts_;                 // "Otomatik", "4 bant", "5 bant", "6 bant"
    const core::ToleranceBand* offered_ = nullptr; // the tolerances the submenu's items are made for
    // Whether the panel's third band was shown when the markings hid the panel's own bands.
    bool thirdShown_ = false;
    // Whether the markings wrote the entry and the result since "İŞLEMİ YAP" last drew them.
    bool wroteResult_ = false;
};

} // namespace mainwindow
