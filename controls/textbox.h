#pragma once

#include "controls/olecolor.h"

#include <QLineEdit>

namespace controls {

class EditColours;

// A one-line text box with a stored back and text colour. Callers set maxLength; the box then refuses
// characters past it, typed or pasted.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    void setBackColour(OLE_COLOR c);
    OLE_COLOR backColour() const;
    void setForeColour(OLE_COLOR c);
    OLE_COLOR foreColour() const;

private:
    EditColours* colours_;
};

} // namespace controls
