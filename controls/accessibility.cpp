#include "controls/accessibility.h"

#include "controls/accessibleparts.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>

namespace controls {

namespace {

// Whether a modal box in front of `window` keeps it from taking clicks: an application-modal box
// blocks every other window, a window-modal one the window it belongs to.
bool blockedByModalBox(const QWidget* window) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == window)
        return false;
    if (modal->windowModality() == Qt::WindowModal)
        return modal->parentWidget() != nullptr && modal->parentWidget()->window() == window;
    return true;
}

} // namespace

bool clickCouldReach(const QWidget* widget) {
    if (widget == nullptr || !widget->isVisible() || !widget->isEnabled())
        return false;
    const QWidget* window = widget->window();
    if (blockedByModalBox(window))
        return false;
    // Where no child lies, the click lands on the window itself: a box that is a window of its own.
    const QWidget* topmost = window->childAt(widget->mapTo(window, widget->rect().center()));
    if (topmost == nullptr)
        topmost = window;
    return topmost == widget || widget->isAncestorOf(topmost);
}

QAccessibleInterface* AccessibleControl::accessiblePart(QWidget*) {
    return nullptr;
}

QString OwnNameAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return widget()->accessibleName().isEmpty() ? fallbackName() : widget()->accessibleName();
    return QAccessibleWidget::text(t);
}

PressableActions::PressableActions(QWidget* widget) : OwnNameAccessible(widget, QAccessible::Button) {
    addControllingSignal(QStringLiteral("clicked()"));
}

QStringList PressableActions::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void PressableActions::doAction(const QString& name) {
    if (name == pressAction())
        QMetaObject::invokeMethod(widget(), "clicked");
    else
        QAccessibleWidget::doAction(name);
}

ButtonActions::ButtonActions(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button) {
    addControllingSignal(QStringLiteral("clicked()"));
}

QPushButton* ButtonActions::button() const {
    return static_cast<QPushButton*>(widget());
}

namespace {

// "&Tamam" reads "Tamam"; "&&" is a written ampersand.
QString withoutAccessKey(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

} // namespace

QString ButtonActions::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return withoutAccessKey(button()->text());
    return QAccessibleWidget::text(t);
}

QAccessible::State ButtonActions::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    state.defaultButton = button()->isDefault();
    return state;
}

QStringList ButtonActions::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void ButtonActions::doAction(const QString& name) {
    if (name == pressAction())
        button()->animateClick();
    else
        QAccessibleWidget::doAction(name);
}

void* TextAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString TextAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Value ? plainText() : QAccessibleWidget::text(t);
}

void TextAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t == QAccessible::Value)
        replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State TextAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !readOnly();
    state.readOnly = readOnly();
    state.selectableText = true;
    return state;
}

QString TextAccessible::text(int startOffset, int endOffset) const {
    const auto [start, end] = clamped(startOffset, endOffset);
    return plainText().mid(start, end - start);
}

QString TextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return QString();
}

void TextAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void TextAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void TextAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (readOnly() || !clickCouldReach(widget()))
        return;
    const auto [start, end] = clamped(startOffset, endOffset);
    replace(start, end, text);
}

std::pair<int, int> TextAccessible::clamped(int startOffset, int endOffset) const {
    const int count = characterCount();
    const int start = std::clamp(startOffset, 0, count);
    const int end = endOffset < 0 ? count : std::clamp(endOffset, start, count);
    return {start, end};
}

namespace {

// The nearest control of this layer that `widget` is part of, or nullptr.
AccessibleControl* enclosingControl(QWidget* widget) {
    for (QWidget* above = widget->parentWidget(); above != nullptr; above = above->parentWidget())
        if (auto* control = dynamic_cast<AccessibleControl*>(above))
            return control;
    return nullptr;
}

// The windows built from these controls are plain widgets at the top level; they read as windows,
// as a main window or a dialog does, not as an anonymous pane. A popup (a menu) is no such window:
// it keeps the toolkit's own interface, with its items.
bool isPlainWindow(const QString& className, QWidget* object) {
    if (object->windowType() != Qt::Window)
        return false;
    const QMetaObject* type = object->metaObject();
    return className == QLatin1String(type->className()) && type->superClass() == &QWidget::staticMetaObject;
}

// Each control gives its own interface; a widget a control is built from is left to the control.
QAccessibleInterface* controlsFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr; // the application object and other non-widgets keep Qt's own
    auto* widget = static_cast<QWidget*>(object);
    if (auto* control = dynamic_cast<AccessibleControl*>(widget))
        return control->accessibleInterface();
    if (AccessibleControl* whole = enclosingControl(widget))
        return whole->accessiblePart(widget);
    if (isPlainWindow(className, widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleFactory() {
    QAccessible::installFactory(controlsFactory);
}

} // namespace controls
