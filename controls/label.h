#pragma once

#include "controls/accessibility.h"
#include "controls/olecolor.h"
#include "controls/primaryclick.h"

#include <QLabel>

#include <optional>
#include <vector>

namespace controls {

// A label: an opaque back, a caption drawn from the top-left corner on one line, an optional
// single-line border, and a click event. With auto-size on it fits itself to its caption, growing to
// the right from its top-left corner; with it off, the size is the stored one and a longer caption is
// cut at the right edge.
class Label : public QLabel, public AccessibleControl {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& caption, QWidget* parent = nullptr);

    void setBackColour(OLE_COLOR c);
    OLE_COLOR backColour() const { return back_; }
    void setForeColour(OLE_COLOR c);
    OLE_COLOR foreColour() const { return fore_; }
    void setBorder(bool on);
    bool hasBorder() const { return border_; }
    void setAutoSize(bool on);
    bool autoSize() const { return autoSize_; }

    // Two or more colours shown side by side in place of the back colour, the first on the left, a
    // dark line of one pixel between them so that colours alike stay apart; fewer than two leave the
    // back colour.
    void setStripes(std::vector<OLE_COLOR> colours);

    // A label that takes the focus by Tab and answers Space and Return as a click, with a focus mark.
    void setKeyboardClick(bool on);

    // An outline inside the label's edge, unbroken, two black pixels between two white ones so that it
    // shows on every colour: the one that the keys act on next, as a focus mark marks the control with
    // the focus. A screen reader is told `spoken` of it, as the label's description, while it is on.
    void setOutlined(bool on, const QString& spoken = {});
    bool isOutlined() const { return outlined_; }

    // The size the caption takes in the current font, border included.
    QSize captionSize() const;

    // Whether a procedure answers this label's clicks; such a label reads as a button.
    bool hasClickProcedure() const;

    // The caption, through which an auto-size label refits the moment it changes. QLabel's own
    // setText() and clear() are not virtual and would leave the size as it was.
    void setCaption(const QString& caption);
    void clearCaption();
    void setText(const QString&) = delete;
    void clear() = delete;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void fit();
    // Forgets the caption's size, when the caption, the font or the border changes.
    void remeasure();
    QAccessibleInterface* accessibleInterface() override;

    // The caption's size, measured once for each caption, font and border: fitting the label and every
    // paint after it need it, and measuring is most of what setting a caption costs.
    mutable std::optional<QSize> captionSize_;

    OLE_COLOR back_ = ButtonFace;
    OLE_COLOR fore_ = ButtonText;
    bool border_ = false;
    bool autoSize_ = false;
    bool keyboardClick_ = false;
    bool outlined_ = false;
    std::vector<OLE_COLOR> stripes_;
    PrimaryClick click_;
};

} // namespace controls
