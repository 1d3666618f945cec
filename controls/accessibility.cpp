#include "controls/accessibility.h"

#include "controls/frame.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/shape.h"
#include "controls/stretchimage.h"
#include "controls/swatch.h"

#include <QAccessibleWidget>

namespace controls {

namespace {

// A control of this layer says only what it was told to say. Qt's widgets otherwise fall back to
// the caption of the frame they stand in, so an empty result label or a bare line would be read out
// as "RENGiNi BUL".
class OwnNameAccessible : public QAccessibleWidget {
public:
    OwnNameAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return widget()->accessibleName().isEmpty() ? fallbackName() : widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }

protected:
    virtual QString fallbackName() const { return QString(); }
};

// A frame is named by its own caption, not by the frame around it.
class FrameAccessible : public OwnNameAccessible {
public:
    explicit FrameAccessible(Frame* frame) : OwnNameAccessible(frame, QAccessible::Grouping) {}

protected:
    QString fallbackName() const override { return static_cast<Frame*>(widget())->caption(); }
};

// Something the user clicks: a swatch, or a label with a click procedure. Assistive tools may press
// it the way the mouse does.
class PressableAccessible : public OwnNameAccessible {
public:
    explicit PressableAccessible(QWidget* widget) : OwnNameAccessible(widget, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == pressAction())
            QMetaObject::invokeMethod(widget(), "clicked");
        else
            QAccessibleWidget::doAction(name);
    }
};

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

// The windows built from these controls are plain widgets at the top level; they read as windows,
// as a main window or a dialog does, not as an anonymous pane.
bool isPlainWindow(const QString& className, QObject* object) {
    if (!object->isWidgetType() || !static_cast<QWidget*>(object)->isWindow())
        return false;
    const QMetaObject* type = object->metaObject();
    return className == QLatin1String(type->className()) && type->superClass() == &QWidget::staticMetaObject;
}

template <class T> bool is(const QString& className) {
    return className == QLatin1String(T::staticMetaObject.className());
}

QAccessibleInterface* controlsFactory(const QString& className, QObject* object) {
    auto* widget = static_cast<QWidget*>(object);
    if (is<Swatch>(className))
        return new PressableAccessible(widget);
    if (is<Label>(className))
        return new LabelAccessible(static_cast<Label*>(object));
    if (is<Frame>(className))
        return new FrameAccessible(static_cast<Frame*>(object));
    if (is<StretchImage>(className) || is<Shape>(className) || is<Line>(className))
        return new OwnNameAccessible(widget, QAccessible::Graphic);
    if (isPlainWindow(className, object))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(controlsFactory);
        return true;
    }();
    (void)installed;
}

} // namespace controls
