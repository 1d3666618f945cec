#include "mainwindow/form1.h"

#include "codetable/form2.h"
#include "controls/fonts.h"
#include "controls/picturebutton.h"
#include "controls/twips.h"
#include "controls/window.h"
#include "mainwindow/bandcounts.h"
#include "mainwindow/bandkeys.h"
#include "mainwindow/bandlooks.h"
#include "mainwindow/candidates.h"
#include "mainwindow/colourmarkings.h"
#include "mainwindow/colourpanel.h"
#include "mainwindow/copyresult.h"
#include "mainwindow/helppanel.h"
#include "mainwindow/listentry.h"
#include "mainwindow/valuemodel.h"
#include "mainwindow/valuepanel.h"
#include "mainwindow/valueresults.h"

#include <QApplication>
#include <QCloseEvent>

namespace mainwindow {
namespace {

using controls::Face;
using controls::placeTwips;
using controls::screenFont;

struct ToolbarButton {
    controls::PictureButton* Form1::*member;
    const char* name;
    const char* caption;
    int left;
    int width;
    controls::OLE_COLOR back;
    enum { SerifBold, SerifRegular, WindowDefault } font;
    const char* toolTip; // nullptr: none
    const char* picture;
    QSize pictureSize;
};

// Left to right; all at top 0 and 795 twips high. "YARDIM" overlaps "TABLO" by 15 twips and lies
// above it, and "ÇIKIŞ" reaches 15 twips past the window's right edge.
// clang-format off
const ToolbarButton ToolbarButtons[] = {
    {&Form1::TABLOCB, "TABLOCB", "TABLO", 0, 885, 0x00FF8080, ToolbarButton::SerifBold,
     "RENK KOD TABLOSU", ":/assets/tablo.svg", {29, 32}},
    {&Form1::HELPCB, "HELPCB", "YARDIM", 870, 825, 0x000080FF, ToolbarButton::SerifRegular,
     "YARDIM", ":/assets/yardim.svg", {28, 28}},
    {&Form1::RENKBULCB, "RENKBULCB", "RENGiNi BUL", 1710, 1155, 0x008080FF, ToolbarButton::WindowDefault,
     nullptr, ":/assets/renkbul.svg", {31, 29}},
    {&Form1::DEGERBULCB, "DEGERBULCB", "DEĞERiNi BUL", 2880, 1245, 0x00C0C000, ToolbarButton::WindowDefault,
     nullptr, ":/assets/degerbul.svg", {30, 30}},
    {&Form1::CIKISCB, "CIKISCB", "ÇIKIŞ", 4140, 885, controls::Highlight, ToolbarButton::SerifBold,
     "ÇIKIŞ", ":/assets/cikis.svg", {32, 32}},
};
// clang-format on

constexpr int ClientWidth = 5010;
constexpr int ClientHeight = 3360;

} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("DiRENCiN DEGERiNi VE RENGiNi BUL."));
    controls::setFixedSingleBorder(this, ClientWidth, ClientHeight);
    // No icon of its own: the window shows the application's (setUpApplication).
    setFont(controls::windowDefaultFont());
    setPalette(controls::lightPalette());
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);

    createToolbar();
    createPanels();
    setFocusOrder();
    Form_Load();
}

void Form1::createToolbar() {
    for (const ToolbarButton& row : ToolbarButtons) {
        auto* button = new controls::PictureButton(this);
        this->*row.member = button;
        button->setObjectName(QString::fromUtf8(row.name));
        button->setText(QString::fromUtf8(row.caption));
        button->setBackColour(row.back);
        if (row.font == ToolbarButton::SerifBold)
            button->setFont(screenFont(Face::Serif, controls::WindowFontPoints, controls::Style::Bold));
        else if (row.font == ToolbarButton::SerifRegular)
            button->setFont(screenFont(Face::Serif, controls::WindowFontPoints));
        if (row.toolTip != nullptr)
            button->setToolTip(QString::fromUtf8(row.toolTip));
        button->setPicture(QString::fromUtf8(row.picture), row.pictureSize);
        placeTwips(button, row.left, 0, row.width, 795);
    }
    connect(TABLOCB, &QPushButton::clicked, this, &Form1::TABLOCB_Click);
    connect(HELPCB, &QPushButton::clicked, this, &Form1::HELPCB_Click);
    connect(RENKBULCB, &QPushButton::clicked, this, &Form1::RENKBULCB_Click);
    connect(DEGERBULCB, &QPushButton::clicked, this, &Form1::DEGERBULCB_Click);
    connect(CIKISCB, &QPushButton::clicked, this, &Form1::CIKISCB_Click);
}

void Form1::createPanels() {
    // Created bottom first, so that the colour panel lies on top and the help panel lowest.
    HELPFR = new HelpPanel(this);
    FR1 = new ValuePanel(this);
    FR2 = new ColourPanel(this);
    for (QWidget* panel :
         {static_cast<QWidget*>(HELPFR), static_cast<QWidget*>(FR1), static_cast<QWidget*>(FR2)})
        placeTwips(panel, 0, 810, 5055, 2535);
    FR2->hide();
    HELPFR->hide();
    // The value panel beyond its own controls: its model, met through the panel's one seam, the model's
    // one writer of the results and its drawing of the bands, and the features that change the model.
    auto* model = new ValueModel(FR1);
    followPanel(FR1, model);
    auto* results = new ValueResults(FR1, model);
    auto* looks = new BandLooks(FR1, model);
    auto* counts = new BandCounts(FR1, model, looks);      // the other band counts, beyond its four bands
    auto* candidates = new Candidates(FR1, model, counts); // bands the user is not sure of, in every count
    new BandKeys(FR1, model, counts, candidates);          // bands typed by keys
    new ValueCopy(FR1, counts, results);                   // a result copied out of each panel
    auto* markings = new ColourMarkings(FR2);              // the colour panel's markings of 4, 5 and 6 bands
    new ColourCopy(FR2, markings);
    offerList(FR1, counts, model); // the reading in view added to the list, from either panel
    offerList(FR2, markings);
}

void Form1::setFocusOrder() {
    QList<QWidget*> chain{TABLOCB, RENKBULCB, CIKISCB};
    chain += HELPFR->focusChain();
    chain += HELPCB;
    chain += FR1->focusChain();
    chain += FR2->focusChain();
    chain += DEGERBULCB;
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

void Form1::showCentred() {
    controls::centreOnScreen(this);
    show();
    // Asked for, so that the start focus is there even where no window manager activates new
    // windows.
    activateWindow();
    TABLOCB->setFocus(Qt::OtherFocusReason);
}

void Form1::Form_Load() {
    HELPFR->fillHelpText();
}

void Form1::DEGERBULCB_Click() {
    FR1->show();
    FR2->hide();
    HELPFR->hide();
    FR1->reset();
}

void Form1::RENKBULCB_Click() {
    FR2->show();
    FR1->hide();
    HELPFR->hide();
    FR2->reset();
}

void Form1::HELPCB_Click() {
    HELPFR->show();
    FR1->hide();
    FR2->hide();
}

void Form1::TABLOCB_Click() {
    codetable::openCodeTable();
}

void Form1::CIKISCB_Click() {
    codetable::closeCodeTable();
    QApplication::exit(0);
    close();
}

void Form1::closeEvent(QCloseEvent* event) {
    // The code table window has no owner; it goes with the main window, so that closing the main
    // window ends the program.
    codetable::closeCodeTable();
    event->accept();
}

} // namespace mainwindow
