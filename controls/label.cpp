#include "controls/label.h"

#include "controls/accessibleparts.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>

#include <algorithm>

namespace controls {

namespace {
constexpr int borderWidth = 1;
}

Label::Label(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Label::Label(const QString& caption, QWidget* parent) : Label(parent) {
    setCaption(caption);
}

void Label::setBackColour(OLE_COLOR c) {
    back_ = c;
    update();
}

void Label::setForeColour(OLE_COLOR c) {
    fore_ = c;
    update();
}

void Label::setBorder(bool on) {
    border_ = on;
    remeasure();
    fit();
    update();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    fit();
}

void Label::setCaption(const QString& caption) {
    QLabel::setText(caption);
    remeasure();
    fit();
}

void Label::clearCaption() {
    setCaption(QString());
}

bool Label::hasClickProcedure() const {
    return isSignalConnected(QMetaMethod::fromSignal(&Label::clicked));
}

QSize Label::captionSize() const {
    if (captionSize_)
        return *captionSize_;
    const QFontMetrics fm(font());
    const QString caption = text();
    // An italic caption's last letter may lean past its advance; the box must hold the ink too. An
    // upright one's ink stays within it, and measuring the ink would lay the caption out twice.
    const int advance = fm.horizontalAdvance(caption);
    const int width = font().italic() ? std::max(advance, fm.boundingRect(caption).right() + 1) : advance;
    const int frame = border_ ? 2 * borderWidth : 0;
    captionSize_ = QSize(width + frame, fm.height() + frame);
    return *captionSize_;
}

void Label::remeasure() {
    captionSize_.reset();
}

void Label::fit() {
    if (autoSize_)
        resize(captionSize()); // resize() keeps the top-left corner where placeTwips put it
}

void Label::setStripes(std::vector<OLE_COLOR> colours) {
    if (colours.size() < 2)
        colours.clear();
    if (colours == stripes_)
        return;
    stripes_ = std::move(colours);
    update();
}

void Label::setKeyboardClick(bool on) {
    keyboardClick_ = on;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

void Label::setOutlined(bool on, const QString& spoken) {
    const QString description = on ? spoken : QString();
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
    if (on == outlined_)
        return;
    outlined_ = on;
    update();
}

void Label::keyPressEvent(QKeyEvent* e) {
    if (keyboardClick_ && e->modifiers() == Qt::NoModifier &&
        (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(e);
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    if (stripes_.empty()) {
        p.fillRect(rect(), resolveColour(back_, pal));
    } else {
        const QRect area = rect();
        const int n = int(stripes_.size());
        for (int i = 0; i < n; ++i) {
            const int left = area.left() + area.width() * i / n;
            const int right = area.left() + area.width() * (i + 1) / n;
            p.fillRect(QRect(left, area.top(), right - left, area.height()),
                       resolveColour(stripes_[std::size_t(i)], pal));
            if (i > 0)
                p.fillRect(QRect(left, area.top(), 1, area.height()), Qt::black);
        }
    }
    QRect inside = rect();
    if (border_) {
        p.setPen(resolveColour(WindowFrame, pal));
        p.drawRect(inside.adjusted(0, 0, -1, -1));
        inside.adjust(borderWidth, borderWidth, -borderWidth, -borderWidth);
        p.setClipRect(inside);
    }
    p.setPen(resolveColour(fore_, pal));
    // The text rectangle is as wide as the caption needs, so a fixed label cuts the caption at its
    // edge instead of eliding or wrapping it.
    const QRect textRect(inside.topLeft(), QSize(std::max(inside.width(), captionSize().width()),
                                                 std::max(inside.height(), fontMetrics().height())));
    // A label set to wrap (QLabel::setWordWrap) breaks its caption between words within its width.
    if (wordWrap())
        p.drawText(inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text());
    else
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text());
    int focusInset = 1;
    if (outlined_) {
        // Two black pixels between two white ones, which shows on every colour and on the dark
        // border a label may stand on; a focus mark goes inside it.
        auto frame = [&p, this](int inset, const QColor& colour) {
            p.setPen(QPen(colour, 1));
            p.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
        };
        frame(0, Qt::white);
        frame(1, Qt::black);
        frame(2, Qt::black);
        frame(3, Qt::white);
        focusInset = 5;
    }
    if (keyboardClick_ && hasFocus()) {
        // A dotted black line over a white one, which shows on every colour a band can have.
        const QRect outline = rect().adjusted(focusInset, focusInset, -focusInset - 1, -focusInset - 1);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(outline);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(outline);
    }
}

void Label::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        remeasure();
        fit();
    }
}

void Label::mousePressEvent(QMouseEvent* e) {
    click_.press(e);
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    if (click_.release(e, this))
        emit clicked();
}

namespace {

// A label reads as its caption; one with a click procedure reads as a button. A label that names
// another control (its buddy) says so.
class LabelAccessible : public PressableAccessible {
public:
    explicit LabelAccessible(Label* label) : PressableAccessible(label) {}

    QAccessible::Role role() const override {
        return label()->hasClickProcedure() ? QAccessible::Button : QAccessible::StaticText;
    }

    QStringList actionNames() const override {
        return label()->hasClickProcedure() ? PressableAccessible::actionNames() : QStringList();
    }

    void doAction(const QString& name) override {
        if (label()->hasClickProcedure())
            PressableAccessible::doAction(name);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->buddy() != nullptr)
            related.append({QAccessible::queryAccessibleInterface(label()->buddy()), QAccessible::Labelled});
        return related;
    }

protected:
    QString fallbackName() const override { return label()->text(); }

private:
    Label* label() const { return static_cast<Label*>(widget()); }
};

} // namespace

QAccessibleInterface* Label::accessibleInterface() {
    return new LabelAccessible(this);
}

} // namespace controls
