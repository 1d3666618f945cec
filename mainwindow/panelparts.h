#pragma once
// Small pieces the three panels are built with.

#include "controls/fonts.h"
#include "controls/olecolor.h"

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

// The bold screen font of the results, the band pickers' captions, the colour panel's button and the
// help panel's caption.
inline QFont boldFont() {
    return controls::screenFont(controls::Face::Sans, controls::WindowFontPoints, controls::Style::Bold);
}

// The captions of the value and colour panels.
inline QFont boldItalicFont() {
    return controls::screenFont(controls::Face::Sans, controls::WindowFontPoints,
                                controls::Style::Bold | controls::Style::Italic);
}

// Colours the panels share: the resistor bodies' fill, the red of the resistance results and of the
// help panel's caption, the blue of the tolerance result and of the colour panel's caption.
inline constexpr controls::OLE_COLOR Teal = 0x00808000;
inline constexpr controls::OLE_COLOR Red = 0x000000FF;
inline constexpr controls::OLE_COLOR Blue = 0x00FF0000;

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
