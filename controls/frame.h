#pragma once

#include "controls/accessibility.h"
#include "controls/olecolor.h"

#include <QGroupBox>

#include <optional>

namespace controls {

// A frame with a caption: opaque in its back colour, an etched line around it whose top runs through
// the middle of the caption, the caption on the left in its own colour and font. Children are placed by
// twips, without a layout, and show and hide with the frame. Being a group box it reports itself as a
// grouping named by its caption.
//
// The caption font is the widget's font unless setCaptionFont() gives one. Qt hands a widget's font on
// to its children, so a frame whose caption alone is bold should get setCaptionFont(), which leaves
// the font of the controls inside it alone.
class Frame : public QGroupBox, public AccessibleControl {
    Q_OBJECT

public:
    explicit Frame(QWidget* parent = nullptr);
    explicit Frame(const QString& caption, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return title(); }
    void setCaptionColour(OLE_COLOR c);
    void setCaptionFont(const QFont& font);
    QFont captionFont() const;
    void setBackColour(OLE_COLOR c);
    OLE_COLOR backColour() const { return back_; }

    // Where the caption stands, in the frame's own pixels (empty for an empty caption).
    QRect captionRect() const;
    // The y of the top line of the etched border.
    int borderTop() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QAccessibleInterface* accessibleInterface() override;

    OLE_COLOR back_ = ButtonFace;
    OLE_COLOR captionColour_ = ButtonText;
    std::optional<QFont> captionFont_;
    // The caption's place and the border's top, measured once for each caption and font: every paint
    // needs them, and measuring is most of what painting a frame costs.
    mutable std::optional<QRect> captionRect_;
    mutable std::optional<int> borderTop_;
};

} // namespace controls
