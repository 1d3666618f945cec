#pragma once
// The colour panel: a typed resistance in ohms turns into the band colours of a drawn resistor.

#include "controls/forward.h"
#include "controls/frame.h"

#include <QList>
#include <array>

namespace mainwindow {

class ColourPanel : public controls::Frame {
    Q_OBJECT

public:
    explicit ColourPanel(QWidget* parent = nullptr);

    // The controls of this panel that take the focus, in keyboard order.
    QList<QWidget*> focusChain() const;

    // What "RENGiNi BUL" does to the panel once it is in view: LBD(0) to LBD(4) take the reset grey
    // in that order, then TXX and DEGERLB become empty. Whether LBD(2) is shown stays as it was.
    void reset();

    controls::CommandButton* TAMAMCB;
    controls::TextBox* TXX;
    // Hidden for good: its swatches only hold the palette colours that the bands copy.
    controls::Frame* Frame2;
    std::array<controls::Swatch*, 12> PICC{};
    controls::Label* DEGERLB;
    controls::Label* Label5;
    controls::Label* Label4;
    // LBD(0) first digit, LBD(1) second, LBD(2) third (shown for three significant digits only),
    // LBD(3) multiplier, LBD(4) tolerance.
    std::array<controls::Label*, 5> LBD{};
    controls::Line* Line4;
    controls::Line* Line3;
    controls::Shape* Shape6;
    controls::Shape* Shape5;
    controls::Shape* Shape4;

public slots:
    void TAMAMCB_Click();

signals:
    // What the panel's markings beyond its drawing follow (colourmarkings.h): a click of "İŞLEMİ
    // YAP" has drawn the bands of a numeric entry, or the panel was reset.
    void calculated();
    void wasReset();

private:
    void createEntry();
    void createPalette();
    void createResult();
    void createBands();
    void createDrawing();
    void askForDigits();

    bool askingForDigits_ = false; // while the "RAKAM GiRiNiZ" box is open
};

} // namespace mainwindow
