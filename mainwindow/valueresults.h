#pragma once
// The one writer of the value panel's results: from the panel's model (valuemodel.h), after each of its
// changes, it writes through the core the resistance and tolerance (DEGER, TOLDEGER), the uncertainty
// mark "?", the temperature-coefficient and other-end lines of the counts beyond four, and the value's
// tooltip and description. Nothing else writes them, so no result depends on which feature spoke
// last.
//
// Four bands without candidates show the reading of the band value texts that the panel's own click
// made, written as that click writes it; the other counts show ReadPanelBands of their colours once
// every band has one; while a band holds candidates the results show the most plausible reading,
// marked, with every reading ranked in the tooltip, one a line.

#include "controls/forward.h"

#include <QObject>
#include <QString>

#include <string>

namespace mainwindow {

class ValueModel;
class ValuePanel;

class ValueResults : public QObject {
    Q_OBJECT

public:
    ValueResults(ValuePanel* panel, ValueModel* model);

    // The result in view as one line to copy (core::ResultLine), marked "(belirsiz)" while bands hold
    // candidates; the empty text while no result is shown.
    std::string copyLine() const { return line_; }

private:
    void show();
    void makeLines();
    void showLine(controls::Label* line, const std::string& text);
    void showTip(const std::string& plain, const QString& rich = {});
    void placeMark(bool onValue, bool onTolerance);

    ValuePanel* panel_;
    ValueModel* model_;
    controls::Label* mark_ = nullptr;            // beside the value
    controls::Label* toleranceMark_ = nullptr;   // beside the tolerance
    controls::Label* temperatureLine_ = nullptr; // six bands
    controls::Label* otherEndLine_ = nullptr;    // counts beyond four
    std::string line_;
};

} // namespace mainwindow
