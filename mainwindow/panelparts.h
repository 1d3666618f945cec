#pragma once
// Small pieces the three panels are built with.

#include "controls/fonts.h"
#include "controls/line.h"
#include "controls/olecolor.h"
#include "controls/shape.h"
#include "controls/twips.h"

#include "core/bandcode.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QMenu;

namespace controls {
class Label;
class Swatch;
} // namespace controls

namespace mainwindow {

// Colours the panels share: the resistor bodies' fill, the red of the resistance results and of the
// help panel's caption, the blue of the tolerance result and of the colour panel's caption.
inline constexpr controls::OLE_COLOR Teal = 0x00808000;
inline constexpr controls::OLE_COLOR Red = 0x000000FF;
inline constexpr controls::OLE_COLOR Blue = 0x00FF0000;

// A place in twips from the corner of a panel, as a layout table gives it.
struct Place {
    int left, top, width, height;
};

// Where the bands of a drawn resistor of `count` bands stand, in reading order: a row of a panel's
// table of band counts.
struct CountLayout {
    int count;
    std::array<Place, 6> bands;
};

// The row of `layouts` for `count`; the first row where none is for it.
template <std::size_t N> const CountLayout& layoutOf(const CountLayout (&layouts)[N], int count) {
    for (const CountLayout& layout : layouts)
        if (layout.count == count)
            return layout;
    return layouts[0];
}

// Each new control goes under the ones made before it, so that creating the controls in the order of
// the rows of a panel's table (its create functions), topmost first, gives them their stacking.
template <class W> W* addBelow(W* widget, const QString& name) {
    widget->setObjectName(name);
    widget->lower();
    return widget;
}

// A part of a drawn resistor, filled teal with a border 2 pixels wide: its body (a rectangle) or an
// end cap (a rounded rectangle), placed in twips.
inline controls::Shape* addBodyPart(QWidget* panel, controls::Shape::Kind kind, const char* name,
                                    controls::OLE_COLOR border, int left, int top, int width, int height) {
    auto* part = addBelow(new controls::Shape(kind, panel), QString::fromUtf8(name));
    part->setBorder(border, 2);
    part->setFill(Teal);
    controls::placeTwips(part, left, top, width, height);
    return part;
}

// A lead of a drawn resistor, from (x1, y1) to (x2, y2) in twips.
inline controls::Line* addLead(QWidget* panel, const char* name, int x1, int y1, int x2, int y2,
                               controls::OLE_COLOR colour, int widthPixels) {
    auto* line = addBelow(new controls::Line(panel), QString::fromUtf8(name));
    line->setLineTwips(x1, y1, x2, y2);
    line->setPen(colour, widthPixels);
    return line;
}

// A band of a drawn resistor shows `colour`. Where `named`, a colour that a swatch or a palette
// swatch gives is told to a screen reader with the band's caption, and shown in the band's tooltip for
// those who cannot tell the colour itself ("1.BAND: SARI"); any other colour (a start colour, the reset
// grey) leaves the band known by its caption alone, without a tooltip.
void showBand(controls::Label* band, std::string_view caption, controls::OLE_COLOR colour, bool named = true);
// The same with what a screen reader calls the band given: `spoken`, or the caption where none.
void showBandAs(controls::Label* band, std::string_view caption, controls::OLE_COLOR colour,
                const std::optional<std::string>& spoken);

// A band of the value panel shows the colours the panel's model gives it (valuemodel.h): one colour
// as showBand does; two or more side by side, named with them all ("2.BAND: KIRMIZI ya da TURUNCU");
// none leaves the band as it is.
// `count` is the band count in view, whose pickers the colours come from (core::BandSwatchColour).
void showBandColours(controls::Label* band, std::string_view caption,
                     const std::vector<core::BandColour>& colours, int count);

// A swatch of `colour` in the picker of a band that holds `held`: marked, and named "KIRMIZI (aday)",
// where the band holds it among candidates; its tooltip tells what a right click on it does.
void markSwatch(controls::Swatch* swatch, core::BandColour colour, const std::vector<core::BandColour>& held);

// "KIRMIZI ya da TURUNCU", "KIRMIZI, TURUNCU ya da SARI".
std::string eitherName(const std::vector<core::BandColour>& colours);

// Every menu of the panels opens by the keys through here: the menu key and Shift+F10 while `panel`
// is in view ask the control with the focus for its own menu, by a keyboard context-menu event, where
// `ownMenu` says it has one; else `openPanelMenu` opens the panel's.
void openMenusOnKeys(QWidget* panel, std::function<bool(QWidget* focused)> ownMenu,
                     std::function<void()> openPanelMenu);

// A menu of the panels: a popup of `panel` in the windows' own light palette, as the windows are,
// whatever the desktop gives menus.
QMenu* newPanelMenu(QWidget* panel, const char* objectName);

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

} // namespace mainwindow
