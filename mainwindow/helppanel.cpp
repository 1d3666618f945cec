#include "mainwindow/helppanel.h"
#include "mainwindow/panelparts.h"

#include "assets/pictures.h"
#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/multilinetext.h"
#include "controls/stretchimage.h"
#include "controls/twips.h"

#include <iterator>

namespace mainwindow {
namespace {

using controls::placeTwips;

constexpr controls::OLE_COLOR Yellow = 0x0000FFFF;

// The help text is joined from these, with nothing put between them: piece 2 ends without a blank
// and piece 7 starts with one, so the text reads "BANDINRENGİ" and "KUTUSUNA  DİRENCİN".
constexpr const char* HelpPieces[] = {
    " 4 BANDLI BİR DİRENÇTE 3'NCÜ BANDIN, ",
    "5 BANDLI BİR DİRENÇTE 4'NCÜ BANDIN",
    "RENGİ, ÇARPAN KATSAYISINI VERİR.SON BANDIN ",
    "RENGİ DİRENÇTE OLABİLECEK TOLERANS YÜZDESİNİ VERİR. ",
    "RENGİNİ BELİRLEYECEĞİNİZ BANDIN ÜZERİNİ TIKLAYINIZ VE RENK SEÇİNİZ ",
    "EĞER DİRENCİN RENGİNİ BULMAK İSTİYORSANIZ, TEXT KUTUSUNA ",
    " DİRENCİN DEĞERİNİ OHM OLARAK YAZINIZ .",
    "HEPSİ BU KADAR.BAŞARILAR DİLERİM...",
};

// The pictures of Image1(0) and Image1(1).
constexpr const char* Pictures[] = {assets::FourBandResistor, assets::FiveBandResistor};

// No control of this panel overlaps another; each still goes under the ones made before it (addBelow),
// so that the order in which the constructor creates them is the stacking order, as in the other
// panels.
controls::Label* captionLabel(const char* caption, QWidget* parent, const QString& name) {
    return addBelow(new controls::Label(QString::fromUtf8(caption), parent), name);
}

// The picture is named after the caption above it, so that a screen reader tells the two apart.
controls::StretchImage* picture(const char* svgPath, const controls::Label* caption, QWidget* parent,
                                const QString& name) {
    auto* image = addBelow(new controls::StretchImage(parent), name);
    image->setPicture(QString::fromUtf8(svgPath));
    image->setAccessibleName(caption->text());
    return image;
}

} // namespace

HelpPanel::HelpPanel(QWidget* parent) : controls::Frame(QStringLiteral("YARDIM"), parent) {
    setObjectName(QStringLiteral("HELPFR"));
    setCaptionColour(Red);
    setCaptionFont(boldFont());

    // The text box keeps the window's font (Liberation Sans holds Ç, Ğ, İ, Ş and Ü); it stays empty
    // until the main window's load procedure fills it.
    HELPTX = addBelow(new controls::MultiLineText(this), QStringLiteral("HELPTX"));
    HELPTX->setBackColour(controls::WindowFrame);
    HELPTX->setForeColour(Yellow);
    Label3 = captionLabel("4 BANTLI", this, QStringLiteral("Label3"));
    Image1[0] = picture(Pictures[0], Label3, this, QStringLiteral("Image1(0)"));
    Label6 = captionLabel("5 BANTLI", this, QStringLiteral("Label6"));
    Image1[1] = picture(Pictures[1], Label6, this, QStringLiteral("Image1(1)"));

    placeTwips(HELPTX, 150, 210, 3015, 2115);
    placeTwips(Label3, 3330, 270, 705, 195);
    placeTwips(Image1[0], 3300, 600, 1605, 495);
    placeTwips(Label6, 3300, 1140, 705, 195);
    placeTwips(Image1[1], 3300, 1470, 1605, 495);
    // The captions keep the corners placed above and fit their width and height to the text.
    Label3->setAutoSize(true);
    Label6->setAutoSize(true);
}

QList<QWidget*> HelpPanel::focusChain() const {
    return {HELPTX};
}

// Step 1 sets the first piece; every later step takes the text so far and joins the next piece to its
// end. The steps work on the text itself and write it into the box once at the end, so that the box
// lays the text out once rather than eight times; it ends with the same text, its cursor at the
// start, as when every step writes it back.
void HelpPanel::fillHelpText() {
    QString text = QString::fromUtf8(HelpPieces[0]);
    for (std::size_t i = 1; i < std::size(HelpPieces); ++i)
        text = text + QString::fromUtf8(HelpPieces[i]);
    HELPTX->setPlainText(text);
}

} // namespace mainwindow
