#include "mainwindow/colourpanel.h"
#include "mainwindow/panelparts.h"

#include "controls/commandbutton.h"
#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/messagebox.h"
#include "controls/shape.h"
#include "controls/swatch.h"
#include "controls/textbox.h"
#include "controls/twips.h"
#include "core/colours.h"
#include "core/conversions.h"
#include "core/resulttips.h"
#include "core/valuecolours.h"
#include "mainwindow/programname.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QScopedValueRollback>

namespace mainwindow {
namespace {

using controls::placeTwips;

constexpr controls::OLE_COLOR Green = 0x0000FF00;
using controls::MenuText;

} // namespace

ColourPanel::ColourPanel(QWidget* parent) : controls::Frame(QStringLiteral("RENGiNi BUL"), parent) {
    setObjectName(QStringLiteral("FR2"));
    setCaptionColour(Blue);
    setCaptionFont(boldItalicFont());
    createEntry();
    createPalette();
    createResult();
    createBands();
    createDrawing();
    connect(TAMAMCB, &QPushButton::clicked, this, &ColourPanel::TAMAMCB_Click);
}

void ColourPanel::createEntry() {
    TAMAMCB =
        addBelow(new controls::CommandButton(QStringLiteral("İŞLEMİ YAP"), this), QStringLiteral("TAMAMCB"));
    TAMAMCB->setFont(boldFont());
    placeTwips(TAMAMCB, 1980, 1710, 1305, 345);
    TXX = addBelow(new controls::TextBox(this), QStringLiteral("TXX"));
    placeTwips(TXX, 1980, 1350, 1305, 375);
    TXX->setBackColour(controls::WindowFrame);
    TXX->setForeColour(Green);
    TXX->setMaxCharacters(core::MaxDigits);
}

void ColourPanel::createPalette() {
    Frame2 = addBelow(new controls::Frame(QStringLiteral("RENKLER"), this), QStringLiteral("Frame2"));
    placeTwips(Frame2, 4200, 1140, 4935, 855);
    Frame2->hide();
    for (int i = 0; i < core::PaletteCount; ++i) {
        PICC[i] = new controls::Swatch(Frame2);
        PICC[i]->setObjectName(QStringLiteral("PICC(%1)").arg(i));
        placeTwips(PICC[i], 90 + 390 * i, 210, 345, i < 10 ? 345 : 525);
        PICC[i]->setBackColour(core::PaletteColour(i));
        PICC[i]->setFocusPolicy(Qt::NoFocus);
    }
}

void ColourPanel::createResult() {
    DEGERLB = addBelow(new controls::Label(this), QStringLiteral("DEGERLB"));
    placeTwips(DEGERLB, 1560, 240, 1695, 255);
    DEGERLB->setForeColour(Red);
    DEGERLB->setFont(boldFont());
    Label5 = addBelow(new controls::Label(QStringLiteral("Ohm."), this), QStringLiteral("Label5"));
    placeTwips(Label5, 3420, 1410, 450, 195);
    Label5->setFont(DEGERLB->font());
    Label5->setAutoSize(true);
    Label4 = addBelow(new controls::Label(QStringLiteral("DEĞER GiRiNiZ :"), this), QStringLiteral("Label4"));
    placeTwips(Label4, 450, 1410, 1500, 195);
    Label4->setFont(DEGERLB->font());
    Label4->setAutoSize(true);
    Label4->setBuddy(TXX); // the entry is known by the caption before it
}

void ColourPanel::createBands() {
    struct BandRow {
        int index, left, top, width, height;
    };
    // clang-format off
    static constexpr BandRow Rows[] = {
        {4, 3510, 360, 405, 915},
        {3, 2340, 570, 405, 465},
        {2, 1740, 570, 405, 465},
        {1, 1260, 570, 405, 465},
        {0, 690, 330, 405, 915},
    };
    // clang-format on
    for (const BandRow& row : Rows) {
        LBD[row.index] = addBelow(new controls::Label(this), QStringLiteral("LBD(%1)").arg(row.index));
        placeTwips(LBD[row.index], row.left, row.top, row.width, row.height);
        showBand(LBD[row.index], core::BandCaptions[row.index], LBD[row.index]->backColour());
    }
    LBD[2]->hide();
}

void ColourPanel::createDrawing() {
    using Kind = controls::Shape::Kind;
    Line4 = addLead(this, "Line4", 4050, 840, 4410, 840, MenuText, 2);
    Line3 = addLead(this, "Line3", 570, 750, 240, 750, MenuText, 2);
    Shape6 = addBodyPart(this, Kind::RoundedRectangle, "Shape6", controls::WindowText, 3420, 360, 615, 945);
    Shape5 = addBodyPart(this, Kind::Rectangle, "Shape5", controls::WindowText, 1170, 540, 2265, 525);
    Shape4 = addBodyPart(this, Kind::RoundedRectangle, "Shape4", controls::WindowText, 570, 330, 615, 945);
}

QList<QWidget*> ColourPanel::focusChain() const {
    return {TXX, TAMAMCB};
}

void ColourPanel::TAMAMCB_Click() {
    // The message box of an earlier click is still open: its window takes no clicks, so nothing that
    // reaches this procedure all the same (an accessible press) may open a second box over it.
    if (askingForDigits_)
        return;
    const core::ValueColours result = core::ColoursFromValue(TXX->text().toStdString());
    if (!result.numeric) {
        askForDigits();
        return;
    }
    LBD[2]->setVisible(result.thirdBand);
    const int paletteIndex[] = {result.band1, result.band2, result.band3, result.multiplier};
    for (int band = 0; band < 4; ++band)
        showBand(LBD[band], core::BandCaptions[band], PICC[paletteIndex[band]]->backColour());
    // The value travels through DEGERLB as text: it holds the entry's number text, then the resistance.
    // Nothing is drawn in between, so the user sees only the resistance.
    DEGERLB->setCaption(QString::fromStdString(result.value));
    DEGERLB->setCaption(QString::fromStdString(result.resistance));
    // Whether the value is standard, shown only when the pointer rests on it.
    DEGERLB->setToolTip(QString::fromUtf8(core::StandardValueTip(result.value)));
    emit calculated();
}

void ColourPanel::reset() {
    for (int band = 0; band < int(LBD.size()); ++band)
        showBand(LBD[band], core::BandCaptions[band], core::ResetGrey);
    TXX->setText(QString());
    DEGERLB->setCaption(QString());
    DEGERLB->setToolTip(QString());
    emit wasReset();
}

void ColourPanel::askForDigits() {
    const QScopedValueRollback asking(askingForDigits_, true);
    controls::MessageBox box(QMessageBox::NoIcon, applicationName(), QStringLiteral("RAKAM GiRiNiZ"),
                             QMessageBox::Ok, this);
    // The box takes the main window's light palette, which a window of its own does not: the
    // attribute hands the palette on and placing the box under the panel again takes it up. It is
    // shared, not copied, so the style's cached drawings of the button serve every box. The box
    // keeps the toolkit's font for message boxes.
    QFont font = QApplication::font(&box);
    font.setResolveMask(QFont::AllPropertiesResolved);
    box.setFont(font);
    box.setAttribute(Qt::WA_WindowPropagation);
    box.setParent(this, box.windowFlags());
    // Some desktop styles put a glyph on standard buttons; the box's one button does without.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    box.exec();
}

} // namespace mainwindow
