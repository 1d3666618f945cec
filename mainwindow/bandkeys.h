#pragma once
// The value panel's bands typed by keys, in every band count. While the panel is in view and no text
// box has the focus, a key gives the current band a colour in its role: a digit the colour of that
// digit (a digit band the digit, the multiplier ten to that power, the tolerance and the temperature
// coefficient the colour whose digit it is: 1 KAHVERENGİ %1, 5 YEŞİL %0.5), "a" ALTIN, "g" GÜMÜŞ
// and "p" PEMBE; the current band then moves on to the next. "/" and a key after it add that key's
// colour as a candidate to the band just set ("2/3": KIRMIZI ya da TURUNCU). Backspace steps back
// and takes the colour of that band away; Escape, while the keys set the bands and no picker is open
// (an open one it closes, as before), clears the panel as "DEĞERiNi BUL" does, keeping its count: after
// a click it leaves the bands the mouse gave as it always has. A key past the last band
// begins the next part: the panel clears and the key sets the first band. A colour the band cannot
// hold changes nothing, and the panel's line for refusals says why.
//
// The current band is drawn outlined from the first of these keys until the mouse, the count menu or
// "DEĞERiNi BUL" changes the bands; it is then the first band without a colour. The bands change in
// the panel's model (valuemodel.h), as a click changes them, and the results show as for a click. In
// four bands a band takes its one colour through the panel's own click on the swatch of its picker,
// with that picker alone open for the moment of the click, so that the panel's band value texts hold
// what its next click reads; a band's colour is taken away by the panel's reset and its own click on
// the other bands again, since only the reset empties a band value text.
//
// The keys reach this class through an event filter on the panel's window: a key that the control
// with the focus leaves unused comes up to the window, so that Tab, Space and Return on a band target
// or a swatch, and every key of a text box, keep their meaning.

#include "controls/forward.h"
#include "core/bandcode.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <string>
#include <vector>

class QKeyEvent;

namespace mainwindow {

class BandCounts;
class Candidates;
class ValueModel;
class ValuePanel;

class BandKeys : public QObject {
    Q_OBJECT

public:
    BandKeys(ValuePanel* panel, ValueModel* model, BandCounts* counts, Candidates* candidates);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Key { None, Colour, Slash, Back, Escape };
    Key kindOf(const QKeyEvent* key, std::optional<core::BandColour>* colour) const;
    void act(Key kind, std::optional<core::BandColour> colour);

    // Why band `band` of the count in view cannot take `colour`; nothing where it can.
    std::optional<std::string> refusalOf(int band, core::BandColour colour) const;
    void setBand(int band, core::BandColour colour);
    void addCandidate(int band, core::BandColour colour);
    void clearBand(int band);
    void clearPanel();
    void clickFourBand(int band, core::BandColour colour);
    void followChange();
    void showCurrent(bool shown);

    ValuePanel* panel_;
    ValueModel* model_;
    BandCounts* counts_;
    Candidates* candidates_;
    int current_ = 0;       // 0 to the count; the count once the last band is set
    bool slash_ = false;    // "/" was the last key: the next adds a candidate
    bool typing_ = false;   // the keys set the bands last (not the mouse, the menu or a reset)
    bool changing_ = false; // the model's changes are the keys' own
    std::vector<QPointer<controls::Label>> outlined_; // the current band, while the keys set the bands
};

} // namespace mainwindow
