#pragma once
// Small pieces the three panels are built with.

#include "controls/fonts.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <string_view>

namespace mainwindow {

// Each new control goes under the ones made before it, so that creating the controls in the order of
// the layout rows, topmost first, gives them their stacking.
template <class W> W* addBelow(W* widget, const QString& name) {
    widget->setObjectName(name);
    widget->lower();
    return widget;
}

// The bold screen font of the results, the band pickers' captions and the panel's button.
inline QFont boldFont() {
    return controls::screenFont(controls::Face::Sans, 8.25, true);
}

// A text of the core, which is UTF-8.
inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Installs an accessible interface factory the first time a panel that needs it is built.
template <QAccessible::InterfaceFactory Factory> void installAccessibleFactoryOnce() {
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
}

} // namespace mainwindow
