#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace controls {

// A colour as the windows' code writes it: 0x00BBGGRR for a plain colour, 0x800000nn for system colour
// nn. Controls store it unchanged and resolve it only when they paint, so a system colour copied from
// one control to another stays a system colour and follows the desktop.
using OLE_COLOR = std::uint32_t;

constexpr OLE_COLOR systemColour(unsigned number) {
    return 0x80000000u | number;
}

// The system colours the windows use by name.
inline constexpr OLE_COLOR ButtonFace = systemColour(15);
inline constexpr OLE_COLOR ButtonText = systemColour(18);
inline constexpr OLE_COLOR WindowBackground = systemColour(5);
inline constexpr OLE_COLOR WindowFrame = systemColour(6);
inline constexpr OLE_COLOR WindowText = systemColour(8);

bool isSystemColour(OLE_COLOR c);

// palette is the painting widget's palette; its current colour group decides the group of the roles
// that follow the desktop.
QColor resolveColour(OLE_COLOR c, const QPalette& palette);

} // namespace controls
