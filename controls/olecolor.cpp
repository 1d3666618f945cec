#include "controls/olecolor.h"

#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <iterator>
#include <memory>

namespace controls {

namespace {

// One row per system colour the windows use. A row with a palette role takes its colour from the
// painting window's palette, which is lightPalette(); a row without one (NoRole) is fixed, because the
// band colours built on it must read the same under every theme.
struct SystemColourRow {
    OLE_COLOR colour;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    QRgb fixed;
};

constexpr QPalette::ColorGroup Follow = QPalette::Current;

constexpr SystemColourRow followRole(OLE_COLOR c, QPalette::ColorRole role,
                                     QPalette::ColorGroup group = Follow) {
    return {c, group, role, 0};
}

constexpr SystemColourRow fixedRgb(OLE_COLOR c, int red, int green, int blue) {
    return {c, Follow, QPalette::NoRole, qRgb(red, green, blue)};
}

constexpr SystemColourRow systemColours[] = {
    followRole(WindowBackground, QPalette::Base),
    followRole(WindowFrame, QPalette::Shadow),
    fixedRgb(MenuText, 0, 0, 0),
    followRole(WindowText, QPalette::WindowText),
    fixedRgb(TitleBarText, 255, 255, 255),
    fixedRgb(ActiveBorder, 180, 180, 180),
    fixedRgb(InactiveBorder, 192, 192, 192),
    fixedRgb(ApplicationWorkspace, 128, 128, 128),
    followRole(Highlight, QPalette::Highlight),
    followRole(HighlightedText, QPalette::HighlightedText),
    followRole(ButtonFace, QPalette::Button),
    followRole(ButtonShadow, QPalette::Dark),
    followRole(ButtonText, QPalette::ButtonText),
    followRole(ButtonHighlight, QPalette::Light),
};

// Any other system colour is one no window uses; the button face is the least surprising colour for
// a control to show.
constexpr SystemColourRow unknownSystemColour = followRole(ButtonFace, QPalette::Button);

} // namespace

QPalette lightPalette() {
    static const QPalette light = [] {
        // Fusion's standard light palette, the one the toolkit uses where the desktop hands it none;
        // copied role by role so that every role of every group counts as set, and none is filled
        // in from the desktop's palette.
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QPalette standard = fusion ? fusion->standardPalette() : QPalette();
        QPalette palette;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (int role = 0; role < QPalette::NColorRoles; ++role)
                if (role != QPalette::NoRole)
                    palette.setBrush(group, QPalette::ColorRole(role),
                                     standard.brush(group, QPalette::ColorRole(role)));
        return palette;
    }();
    return light;
}

bool isSystemColour(OLE_COLOR c) {
    return (c & 0xFF000000u) == 0x80000000u;
}

QColor resolveColour(OLE_COLOR c, const QPalette& palette) {
    if (!isSystemColour(c))
        return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
    const auto known = std::find_if(std::begin(systemColours), std::end(systemColours),
                                    [c](const SystemColourRow& row) { return row.colour == c; });
    const SystemColourRow& row = known != std::end(systemColours) ? *known : unknownSystemColour;
    if (row.role == QPalette::NoRole)
        return QColor::fromRgb(row.fixed);
    return palette.color(row.group, row.role);
}

} // namespace controls
