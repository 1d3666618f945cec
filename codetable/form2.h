#pragma once
// The code table window: a fixed colour-code chart beside the main window, closed by a click on it.

#include "controls/forward.h"

#include <QWidget>

namespace codetable {

class ChartArea;

class Form2 : public QWidget {
    Q_OBJECT

public:
    explicit Form2(QWidget* parent = nullptr);

    controls::Label* Label1;
    ChartArea* OLE1;

public slots:
    void OLE1_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
};

// Shows the code table window, modeless and without an owner: built afresh and centred on the
// screen when there is none, otherwise shown and made active where it stands. There is never more
// than one.
void openCodeTable();

// Closes and destroys the code table window if there is one.
void closeCodeTable();

// Draws the code table window ahead, without showing it, so that its first opening is as quick as the
// later ones. Meant for idle time, before it is first opened.
void drawCodeTableAhead();

// The open code table window, or nullptr.
Form2* codeTableWindow();

} // namespace codetable
