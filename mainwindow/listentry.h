#pragma once
// The list of parts read, as the value panel offers it: "Listeye ekle" (Ctrl+Return) and "Listeyi
// göster" (Ctrl+L) in the panel's menu, and Return wherever no control with the focus uses it (a band
// target or a swatch keeps it), add the reading in view, the model's, and then clear the panel as
// "DEĞERiNi BUL" does, its count kept, for the next part. The colour panel offers both in its
// menu too, for the marking it draws (ColourMarkings::markingInView), and keeps it in view.

class QWidget;

namespace mainwindow {

class BandCounts;
class ColourMarkings;
class ValueModel;
class ValuePanel;

void offerList(ValuePanel* panel, BandCounts* counts, const ValueModel* model);
void offerList(QWidget* colourPanel, ColourMarkings* markings);

} // namespace mainwindow
