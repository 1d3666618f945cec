#pragma once
// The value panel: a drawn resistor whose four bands open pickers of colour swatches; each choice
// shows the resistance and tolerance the bands stand for.

#include "controls/forward.h"
#include "controls/frame.h"

#include "core/resulttips.h"

#include <QList>
#include <array>
#include <vector>

namespace mainwindow {

class ValuePanel : public controls::Frame {
    Q_OBJECT

public:
    explicit ValuePanel(QWidget* parent = nullptr);

    // The controls of this panel that take the focus, in keyboard order.
    QList<QWidget*> focusChain() const;

    // What "DEĞERiNi BUL" does to the panel once it is in view: the four band targets take the reset
    // grey, band 1 first; DEGER then TOLDEGER become empty; then TX1 to TX4. Open pickers stay open.
    void reset();

    // Band n (1 to 4) is element n - 1 of each: its target, its band value text and its picker.
    std::array<controls::Label*, 4> bands() const { return {RENKOD1, RENKOD2, RENKOD3, RENKOD4}; }
    std::array<controls::TextBox*, 4> bandTexts() const { return {TX1, TX2, TX3, TX4}; }

    // The band value texts of bands 1 to 4, hidden; the calculation reads them.
    controls::TextBox* TX1 = nullptr;
    controls::TextBox* TX2 = nullptr;
    controls::TextBox* TX3 = nullptr;
    controls::TextBox* TX4 = nullptr;
    // The band pickers "1.BAND", "2.BAND", "ÇARPAN", "TOLERANS", for bands 1 to 4.
    std::array<controls::Frame*, 4> RENKFR1{};
    // Picker k holds PIC(12k) to PIC(12k + 11); LB(i) carries the band value text of PIC(i). There is
    // no LB(38): its swatch is hidden and gives no text.
    std::array<controls::Swatch*, 48> PIC{};
    std::array<controls::Label*, 48> LB{};
    // The band targets, the drawn resistor, the results and their captions, in the order they stack.
    controls::Label *RENKOD4 = nullptr, *RENKOD3 = nullptr, *RENKOD2 = nullptr, *RENKOD1 = nullptr;
    controls::Shape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr;
    controls::Line *Line1 = nullptr, *Line2 = nullptr;
    controls::Label *DEGER = nullptr, *TOLDEGER = nullptr, *Label1 = nullptr, *Label2 = nullptr;

signals:
    // The panel's one seam with its model (valuemodel.h), whose one writer shows the results
    // (valueresults.h). A reset: every band is without a colour, and DEGER and TOLDEGER become empty.
    void wasReset();
    // Swatch `Index` has set `bands` (0 to 3, those of the open pickers), and `value` is what the
    // value from bands made of TX1 to TX4: DEGER and TOLDEGER show it.
    void chose(int Index, const std::vector<int>& bands, const core::BandsReading& value);

public slots:
    void RENKOD1_Click();
    void RENKOD2_Click();
    void RENKOD3_Click();
    void RENKOD4_Click();
    void PIC_Click(int Index);

private:
    void createTextBoxes();
    void createPickers();
    void createSwatches(int picker);
    void createBands();
    void createDrawing();
    void createResults();
    void connectClicks();
};

} // namespace mainwindow
