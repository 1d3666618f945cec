#pragma once
// The main window: a toolbar of five picture buttons over one panel area in which exactly one of
// the value, colour and help panels is in view.

#include "controls/forward.h"

#include <QWidget>

namespace mainwindow {

class ValuePanel;
class ColourPanel;
class HelpPanel;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    // Shows the window in the centre of the screen, as it is shown at start.
    void showCentred();

    controls::PictureButton* TABLOCB;
    controls::PictureButton* HELPCB;
    controls::PictureButton* RENKBULCB;
    controls::PictureButton* DEGERBULCB;
    controls::PictureButton* CIKISCB;
    ValuePanel* FR1;
    ColourPanel* FR2;
    HelpPanel* HELPFR;

public slots:
    void TABLOCB_Click();
    void HELPCB_Click();
    void RENKBULCB_Click();
    void DEGERBULCB_Click();
    void CIKISCB_Click();
    void Form_Load();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createToolbar();
    void createPanels();
    void setFocusOrder();
};

} // namespace mainwindow
