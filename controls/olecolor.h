#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace controls {

// A colour as the windows' code writes it: 0x00BBGGRR for a plain colour, 0x800000nn for system colour
// nn. Controls store it unchanged and resolve it only when they paint, so a system colour copied from
// one control to another stays a system colour and follows the palette of the window it is shown in.
using OLE_COLOR = std::uint32_t;

constexpr OLE_COLOR systemColour(unsigned number) {
    return 0x80000000u | number;
}

// The system colours the windows and the controls use, each by its one name.
inline constexpr OLE_COLOR WindowBackground = systemColour(5);
inline constexpr OLE_COLOR WindowFrame = systemColour(6);
inline constexpr OLE_COLOR MenuText = systemColour(7);
inline constexpr OLE_COLOR WindowText = systemColour(8);
inline constexpr OLE_COLOR TitleBarText = systemColour(9);
inline constexpr OLE_COLOR ActiveBorder = systemColour(10);
inline constexpr OLE_COLOR InactiveBorder = systemColour(11);
inline constexpr OLE_COLOR ApplicationWorkspace = systemColour(12);
inline constexpr OLE_COLOR Highlight = systemColour(13);
inline constexpr OLE_COLOR HighlightedText = systemColour(14);
inline constexpr OLE_COLOR ButtonFace = systemColour(15);
inline constexpr OLE_COLOR ButtonShadow = systemColour(16);
inline constexpr OLE_COLOR ButtonText = systemColour(18);
inline constexpr OLE_COLOR ButtonHighlight = systemColour(20);

bool isSystemColour(OLE_COLOR c);

// palette is the painting widget's palette; its current colour group decides the group of the roles
// that come from the palette.
QColor resolveColour(OLE_COLOR c, const QPalette& palette);

// The windows' own palette: a light scheme, whatever the desktop's. The described colours (pastel
// button faces with black captions, dark red and blue frame captions, black leads) were chosen
// against a light scheme; a dark desktop palette would leave them unreadable. Every role of every
// colour group is set, so a window given this palette, with all its controls, takes nothing from
// the desktop's palette, neither when it is built nor when the desktop hands the application
// another palette while it runs.
QPalette lightPalette();

} // namespace controls
