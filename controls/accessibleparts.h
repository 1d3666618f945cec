#pragma once
// The pieces the controls' accessible interfaces are built from; each control's file puts its own
// interface together from them, beside the control.

#include "controls/accessibility.h"
#include "controls/textqueries.h"

#include <QAccessibleWidget>
#include <QStringList>

#include <utility>

class QPushButton;

namespace controls {

// Actions as a click or the keyboard would give them, only where a click could reach the control;
// elsewhere none are offered and none are done.
template <class Base> class ReachableActions : public Base {
public:
    using Base::Base;

    QStringList actionNames() const override {
        return clickCouldReach(this->widget()) ? Base::actionNames() : QStringList();
    }

    void doAction(const QString& name) override {
        if (clickCouldReach(this->widget()))
            Base::doAction(name);
    }
};

// A control of this layer says only what it was told to say. Qt's widgets otherwise fall back to
// the caption of the frame they stand in, so an empty result label or a bare line would be read out
// as "RENGiNi BUL".
class OwnNameAccessible : public QAccessibleWidget {
public:
    OwnNameAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override;

protected:
    virtual QString fallbackName() const { return QString(); }
};

// Something the user clicks: a swatch, or a label with a click procedure. Assistive tools may press
// it the way the mouse does, where the mouse could.
class PressableActions : public OwnNameAccessible {
public:
    explicit PressableActions(QWidget* widget);

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
};
using PressableAccessible = ReachableActions<PressableActions>;

// A push button of this layer, pressed as Qt presses it (an animated click, so that a box the click
// opens does not hold up the tool that pressed).
class ButtonActions : public QAccessibleWidget {
public:
    explicit ButtonActions(QPushButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

private:
    QPushButton* button() const;
};
using ButtonAccessible = ReachableActions<ButtonActions>;

// A text box as a screen reader reads it and as assistive tools type into it. Text from outside
// reaches only a box the user could type into: shown, in view, reachable by a click, not read-only;
// every other box refuses it. The box's own limits (its maximum length) apply as to typing.
class TextAccessible : public ReachableActions<QAccessibleWidget>,
                       public TextQueries,
                       public QAccessibleEditableTextInterface {
public:
    explicit TextAccessible(QWidget* box) : ReachableActions(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return int(plainText().size()); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

protected:
    virtual QString plainText() const = 0;
    // Replaces the characters from `start` to `end` (offsets within the text) with `text`.
    virtual void replace(int start, int end, const QString& text) = 0;
    virtual bool readOnly() const = 0;

    // Offsets from outside may lie anywhere; -1 as the end means the end of the text.
    std::pair<int, int> clamped(int startOffset, int endOffset) const;
};

} // namespace controls
