#include "controls/accessibility.h"

#include "controls/stretchimage.h"
#include "controls/swatch.h"

#include <QAccessibleWidget>

namespace controls {

namespace {

// A swatch reads as a button: it is what the user clicks to choose a colour, and assistive tools may
// press it the way the mouse does.
class SwatchAccessible : public QAccessibleWidget {
public:
    explicit SwatchAccessible(Swatch* swatch) : QAccessibleWidget(swatch, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == pressAction())
            emit static_cast<Swatch*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* controlsFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(Swatch::staticMetaObject.className()))
        return new SwatchAccessible(static_cast<Swatch*>(object));
    if (className == QLatin1String(StretchImage::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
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
