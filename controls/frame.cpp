#include "controls/frame.h"

#include "controls/accessibleparts.h"

#include <QPainter>

#include <algorithm>

namespace controls {

namespace {
constexpr int captionLeft = 8; // where a frame's caption starts, as on a classic group frame
constexpr int captionGap = 2;  // ground kept clear of the border line on each side of the caption
} // namespace

Frame::Frame(QWidget* parent) : QGroupBox(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Frame::Frame(const QString& caption, QWidget* parent) : Frame(parent) {
    setCaption(caption);
}

void Frame::setCaption(const QString& caption) {
    setTitle(caption);
    captionRect_.reset();
    update();
}

void Frame::setCaptionColour(OLE_COLOR c) {
    captionColour_ = c;
    update();
}

void Frame::setCaptionFont(const QFont& font) {
    captionFont_ = font;
    captionRect_.reset();
    borderTop_.reset();
    update();
}

void Frame::changeEvent(QEvent* e) {
    QGroupBox::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        captionRect_.reset();
        borderTop_.reset();
    }
}

QFont Frame::captionFont() const {
    return captionFont_.value_or(font());
}

void Frame::setBackColour(OLE_COLOR c) {
    back_ = c;
    update();
}

QRect Frame::captionRect() const {
    if (title().isEmpty())
        return QRect();
    if (!captionRect_) {
        const QFontMetrics fm(captionFont());
        // An italic caption's last letter may lean past its advance; its ground must cover the ink too.
        const int width = std::max(fm.horizontalAdvance(title()), fm.boundingRect(title()).right() + 1);
        captionRect_ = QRect(captionLeft, 0, width, fm.height());
    }
    return *captionRect_;
}

int Frame::borderTop() const {
    if (!borderTop_)
        borderTop_ = QFontMetrics(captionFont()).height() / 2;
    return *borderTop_;
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const QColor ground = resolveColour(back_, pal);
    p.fillRect(rect(), ground);

    // Etched line: a button-shadow line with a button-highlight line one pixel below and right of it.
    const QRect box(0, borderTop(), width() - 1, height() - borderTop() - 1);
    p.setPen(resolveColour(ButtonHighlight, pal));
    p.drawRect(box.translated(1, 1).adjusted(0, 0, -1, -1));
    p.setPen(resolveColour(ButtonShadow, pal));
    p.drawRect(box.adjusted(0, 0, -1, -1));

    const QRect caption = captionRect();
    if (caption.isEmpty())
        return;
    p.fillRect(caption.adjusted(-captionGap, 0, captionGap, 0), ground);
    p.setPen(resolveColour(captionColour_, pal));
    p.setFont(captionFont());
    p.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

namespace {

// A frame is named by its own caption, not by the frame around it.
class FrameAccessible : public OwnNameAccessible {
public:
    explicit FrameAccessible(Frame* frame) : OwnNameAccessible(frame, QAccessible::Grouping) {}

protected:
    QString fallbackName() const override { return static_cast<Frame*>(widget())->caption(); }
};

} // namespace

QAccessibleInterface* Frame::accessibleInterface() {
    return new FrameAccessible(this);
}

} // namespace controls
