#pragma once

#include "controls/accessibility.h"
#include "controls/olecolor.h"

#include <QPlainTextEdit>

namespace controls {

class EditColours;

// A read-only text box of several lines: the text wraps at blanks to the box's width, the vertical
// scroll bar is always there, and the user can select and scroll with keys and mouse but not change
// anything.
class MultiLineText : public QPlainTextEdit, public AccessibleControl {
    Q_OBJECT

public:
    explicit MultiLineText(QWidget* parent = nullptr);

    void setBackColour(OLE_COLOR c);
    OLE_COLOR backColour() const;
    void setForeColour(OLE_COLOR c);
    OLE_COLOR foreColour() const;

private:
    QAccessibleInterface* accessibleInterface() override;
    QAccessibleInterface* accessiblePart(QWidget* part) override;

    EditColours* colours_;
};

} // namespace controls
