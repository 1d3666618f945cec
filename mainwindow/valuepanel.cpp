/*
 * Builds the drawn four-band resistor with its pickers and turns clicks into band value texts. A
 * click on a band opens its picker; a click on a swatch gives its colour and text to the band of
 * each open picker, closes those pickers, has the core read all four texts and emits chose. The
 * results are not written here: DEGER and TOLDEGER are only created, and listeners to chose and
 * wasReset fill or empty them. The text boxes and swatch labels stay hidden and serve as storage
 * for the texts.
 */
#include "mainwindow/valuepanel.h"
#include "mainwindow/panelparts.h"

#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/shape.h"
#include "controls/swatch.h"
#include "controls/textbox.h"
#include "controls/twips.h"
#include "core/colours.h"
#include "core/resulttips.h"

namespace mainwindow {
namespace {

using controls::placeTwips;

constexpr controls::OLE_COLOR Black = 0x00000000;
constexpr controls::OLE_COLOR DarkRed = 0x000000C0; // the caption
using controls::ActiveBorder;
using controls::InactiveBorder;

// Where the swatches of a picker stand, by swatch column, in twips from the picker's corner: all at
// top 240 and 315 wide; the silver and gold columns are square. Each swatch's label stands under it.
struct ColumnPlace {
    int left, height, labelTop;
};
// A label starts just below its swatch: 240 + 255 = 495 with the label at 510, and for the square
// columns 240 + 315 = 555 with the label at 570.
constexpr ColumnPlace ColumnPlaces[core::ColumnCount] = {
    {60, 255, 510},   {420, 255, 510},  {780, 255, 510},  {1140, 255, 510},
    {1500, 255, 510}, {1860, 255, 510}, {2220, 255, 510}, {2580, 255, 540},
    {2940, 255, 540}, {3300, 255, 540}, {3750, 315, 570}, {4110, 315, 570},
};
// The hidden white swatch of "TOLERANS" stands a little right of its column.
constexpr int HiddenToleranceWhiteLeft = 3330;

} // namespace

ValuePanel::ValuePanel(QWidget* parent) : controls::Frame(QStringLiteral("DEGERiNi BUL"), parent) {
    setObjectName(QStringLiteral("FR1"));
    setCaptionColour(DarkRed);
    setCaptionFont(boldItalicFont());
    // The order of these calls is the stacking order, topmost first, since addBelow lowers each
    // new control under the earlier ones. Pickers must come before the bands and the drawing to
    // open over them, and the bands before the drawing to show on the body. connectClicks needs
    // the bands and swatches to exist, so it stays last.
    createTextBoxes();
    createPickers();
    createBands();
    createDrawing();
    createResults();
    connectClicks();
}

void ValuePanel::createTextBoxes() {
    auto textBox = [this](const char* name) {
        auto* t = addBelow(new controls::TextBox(this), QString::fromUtf8(name));
        // Storage only: the user never types here, so the box takes no focus.
        t->setFocusPolicy(Qt::NoFocus);
        t->hide();
        return t;
    };
    TX1 = textBox("TX1");
    placeTwips(TX1, 4830, 540, 165, 315);
    TX2 = textBox("TX2");
    placeTwips(TX2, 4830, 1170, 165, 315);
    TX3 = textBox("TX3");
    placeTwips(TX3, 4800, 870, 195, 285);
    TX4 = textBox("TX4");
    placeTwips(TX4, 4800, 180, 195, 345);
}

void ValuePanel::createPickers() {
    // Picker 0 ends up on top of the other three, which take nearly the same place when several
    // are open.
    for (int k = 0; k < core::PickerCount; ++k) {
        RENKFR1[k] = addBelow(new controls::Frame(QString::fromUtf8(core::PickerCaptions[k]), this),
                              QStringLiteral("RENKFR1(%1)").arg(k));
        RENKFR1[k]->setCaptionFont(boldFont());
        RENKFR1[k]->hide();
        createSwatches(k);
    }
    placeTwips(RENKFR1[0], 120, 1560, 4515, 855);
    placeTwips(RENKFR1[1], 120, 1530, 4515, 855); // 30 twips higher: its top strip shows over "1.BAND"
    placeTwips(RENKFR1[2], 120, 1560, 4515, 855);
    placeTwips(RENKFR1[3], 120, 1560, 4515, 855);
}

void ValuePanel::createSwatches(int picker) {
    for (int column = 0; column < core::ColumnCount; ++column) {
        const int i = core::SwatchIndex(picker, column);
        const core::SwatchEntry entry = core::SwatchAt(i);
        const ColumnPlace& place = ColumnPlaces[column];
        const bool toleranceWhite = picker == 3 && column == 9;
        const int left = toleranceWhite ? HiddenToleranceWhiteLeft : place.left;
        // A child of its picker, so it appears and disappears with it.
        PIC[i] = new controls::Swatch(RENKFR1[picker]);
        PIC[i]->setObjectName(QStringLiteral("PIC(%1)").arg(i));
        placeTwips(PIC[i], left, 240, 315, place.height);
        PIC[i]->setBackColour(entry.colour);
        const QString colourName = QString::fromUtf8(core::ColumnColourName(column));
        PIC[i]->setAccessibleName(colourName);
        PIC[i]->setToolTip(colourName);
        PIC[i]->setAccessibleDescription(
            QString::fromUtf8(core::SwatchSpokenDescription(core::PickerCaptions[picker], entry.bandText)));
        // Kept while the picker is hidden: a swatch shown here comes into view when the picker
        // opens, and one hidden here does not.
        PIC[i]->setVisible(entry.shown);
        // LB[i] stays null for this swatch, which PIC_Click has to check.
        if (!entry.bandText)
            continue; // the one swatch without a label
        LB[i] = new controls::Label(QString::fromStdString(*entry.bandText), RENKFR1[picker]);
        LB[i]->setObjectName(QStringLiteral("LB(%1)").arg(i));
        placeTwips(LB[i], left, place.labelTop, 315, 195);
        LB[i]->setBorder(true);
        LB[i]->setAutoSize(true);
        // Never shown by this panel; PIC_Click reads the swatch's band value text from it.
        LB[i]->hide();
    }
}

void ValuePanel::createBands() {
    auto band = [this](const char* name, controls::OLE_COLOR start) {
        auto* b = addBelow(new controls::Label(this), QString::fromUtf8(name));
        b->setBackColour(start);
        return b;
    };
    RENKOD4 = band("RENKOD4", ActiveBorder);
    placeTwips(RENKOD4, 3420, 360, 465, 1005);
    RENKOD3 = band("RENKOD3", InactiveBorder);
    placeTwips(RENKOD3, 1890, 600, 495, 525);
    RENKOD2 = band("RENKOD2", ActiveBorder);
    placeTwips(RENKOD2, 1200, 600, 495, 525);
    RENKOD1 = band("RENKOD1", InactiveBorder);
    placeTwips(RENKOD1, 570, 360, 465, 1005);
    // Runs once all four bands exist, since bands() copies the pointers as they are at the call.
    // It keeps each start colour and gives the band its caption as its spoken name.
    for (int k = 0; k < core::PickerCount; ++k)
        showBand(bands()[k], core::PickerCaptions[k], bands()[k]->backColour(), false);
}

void ValuePanel::createDrawing() {
    using Kind = controls::Shape::Kind;
    // The caps overlap the body by 15 twips at each end, so no gap shows: the left cap ends at 480
    // + 615 = 1095 and the body starts at 1080; the body ends at 1080 + 2295 = 3375 and the right
    // cap starts at 3360.
    Shape1 = addBodyPart(this, Kind::Rectangle, "Shape1", Black, 1080, 600, 2295, 555);
    Shape2 = addBodyPart(this, Kind::RoundedRectangle, "Shape2", Black, 480, 360, 615, 1035);
    Shape3 = addBodyPart(this, Kind::RoundedRectangle, "Shape3", Black, 3360, 360, 615, 1035);
    Line1 = addLead(this, "Line1", 450, 840, 90, 840, controls::WindowText, 3);
    Line2 = addLead(this, "Line2", 3960, 840, 4260, 840, controls::WindowText, 3);
}

void ValuePanel::createResults() {
    // A self-sizing label keeps its stored corner and fits its size to its caption from then on.
    auto label = [this](const char* name, const char* caption, int left, int top, int width, int height) {
        auto* l = addBelow(new controls::Label(QString::fromUtf8(caption), this), QString::fromUtf8(name));
        placeTwips(l, left, top, width, height);
        l->setAutoSize(true);
        return l;
    };
    DEGER = label("DEGER", "", 1860, 300, 75, 195);
    DEGER->setForeColour(Red);
    DEGER->setFont(boldFont());
    TOLDEGER = label("TOLDEGER", "", 2130, 1230, 75, 195);
    TOLDEGER->setForeColour(Blue);
    TOLDEGER->setFont(boldFont());
    Label1 = label("Label1", "TOLERANS:", 1140, 1230, 915, 195);
    Label2 = label("Label2", "DiRENÇ:", 1110, 300, 645, 195);
}

void ValuePanel::connectClicks() {
    connect(RENKOD1, &controls::Label::clicked, this, &ValuePanel::RENKOD1_Click);
    connect(RENKOD2, &controls::Label::clicked, this, &ValuePanel::RENKOD2_Click);
    connect(RENKOD3, &controls::Label::clicked, this, &ValuePanel::RENKOD3_Click);
    connect(RENKOD4, &controls::Label::clicked, this, &ValuePanel::RENKOD4_Click);
    // The index is captured by value, so each swatch reports its own.
    for (int i = 0; i < core::SwatchCount; ++i)
        connect(PIC[i], &controls::Swatch::clicked, this, [this, i] { PIC_Click(i); });
}

// Tab visits "TOLERANS", "ÇARPAN", "2.BAND" from left to right and "1.BAND" from right to left, which
// is the swatch indices downwards; hidden swatches, and those of closed pickers, are skipped.
QList<QWidget*> ValuePanel::focusChain() const {
    QList<QWidget*> chain;
    for (int i = core::SwatchCount - 1; i >= 0; --i)
        chain += PIC[i];
    return chain;
}

// Opens the band's picker and leaves others as they are, so several can be open at once; the next
// swatch click then answers for all of them.
void ValuePanel::RENKOD1_Click() {
    RENKFR1[0]->show();
}
void ValuePanel::RENKOD2_Click() {
    RENKFR1[1]->show();
}
void ValuePanel::RENKOD3_Click() {
    RENKFR1[2]->show();
}
void ValuePanel::RENKOD4_Click() {
    RENKFR1[3]->show();
}

// Applies the swatch to every open picker's band, whichever picker the swatch is in. With pickers
// 0 and 2 open, bands 0 and 2 both take its colour and text, and chosen is {0, 2}. With none open,
// chosen is empty, but the texts are still read and chose is still emitted.
void ValuePanel::PIC_Click(int Index) {
    const QString bandText = LB[Index] != nullptr ? LB[Index]->text() : QString();
    std::vector<int> chosen;
    for (int k = 0; k < core::PickerCount; ++k) {
        // isHidden looks at the picker's own state, so an open picker counts even while the panel
        // itself is out of view.
        if (RENKFR1[k]->isHidden())
            continue;
        showBand(bands()[k], core::PickerCaptions[k], PIC[Index]->backColour());
        bandTexts()[k]->setText(bandText);
        RENKFR1[k]->hide();
        chosen.push_back(k);
    }
    // Reads all four boxes, as the value also depends on bands this click did not touch; it must
    // follow the loop that stores the new texts.
    const core::BandsReading value =
        core::ReadBandTexts(TX1->text().toStdString(), TX2->text().toStdString(), TX3->text().toStdString(),
                            TX4->text().toStdString());
    emit chose(Index, chosen, value);
}

void ValuePanel::reset() {
    for (int k = 0; k < core::PickerCount; ++k)
        showBand(bands()[k], core::PickerCaptions[k], core::ResetGrey, false);
    // Emitted before the texts are emptied, so a slot called directly still finds the old ones in
    // TX1 to TX4 and must not take them for the state after the reset.
    emit wasReset();
    for (controls::TextBox* text : bandTexts())
        text->setText(QString());
}

} // namespace mainwindow
