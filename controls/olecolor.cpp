#include "controls/olecolor.h"

#include <QStyle>
#include <QStyleFactory>

#include <array>
#include <memory>

namespace controls {

namespace {

// One row per system colour number. A row with a palette role takes its colour from the painting
// window's palette, which is lightPalette(); a row without one (NoRole) is fixed, because the band
// colours built on it must read the same under every theme.
struct SystemColourRow {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    QRgb fixed;
};

constexpr QPalette::ColorGroup Follow = QPalette::Current;

constexpr SystemColourRow followRole(QPalette::ColorRole role, QPalette::ColorGroup group = Follow) {
    return {group, role, 0};
}

constexpr SystemColourRow fixedRgb(int red, int green, int blue) {
    return {Follow, QPalette::NoRole, qRgb(red, green, blue)};
}

constexpr std::array<SystemColourRow, 31> systemColours{{
    followRole(QPalette::Button),                         // 0 scroll bar groove
    followRole(QPalette::Dark),                           // 1 desktop
    followRole(QPalette::Highlight, QPalette::Active),    // 2 active title bar
    followRole(QPalette::Mid),                            // 3 inactive title bar
    followRole(QPalette::Window),                         // 4 menu
    followRole(QPalette::Base),                           // 5 window background
    followRole(QPalette::Shadow),                         // 6 window frame
    fixedRgb(0, 0, 0),                                    // 7 menu text
    followRole(QPalette::WindowText),                     // 8 window text
    fixedRgb(255, 255, 255),                              // 9 title bar text
    fixedRgb(180, 180, 180),                              // 10 active border
    fixedRgb(192, 192, 192),                              // 11 inactive border
    fixedRgb(128, 128, 128),                              // 12 application work space
    followRole(QPalette::Highlight),                      // 13 highlight
    followRole(QPalette::HighlightedText),                // 14 highlighted text
    followRole(QPalette::Button),                         // 15 button face
    followRole(QPalette::Dark),                           // 16 button shadow
    followRole(QPalette::Text, QPalette::Disabled),       // 17 grey (disabled) text
    followRole(QPalette::ButtonText),                     // 18 button text
    followRole(QPalette::WindowText, QPalette::Disabled), // 19 inactive title bar text
    followRole(QPalette::Light),                          // 20 button highlight
    followRole(QPalette::Shadow),                         // 21 dark 3D shadow
    followRole(QPalette::Midlight),                       // 22 light 3D edge
    followRole(QPalette::ToolTipText),                    // 23 tooltip text
    followRole(QPalette::ToolTipBase),                    // 24 tooltip background
    followRole(QPalette::Button),                         // 25 unassigned
    followRole(QPalette::Link),                           // 26 hot-tracked item
    followRole(QPalette::Highlight, QPalette::Active),    // 27 active title bar gradient
    followRole(QPalette::Mid),                            // 28 inactive title bar gradient
    followRole(QPalette::Highlight),                      // 29 menu highlight
    followRole(QPalette::Window),                         // 30 menu bar
}};

// Numbers past the table are not defined by any desktop; the button face is the least surprising
// colour for a control to show.
constexpr SystemColourRow unknownSystemColour = followRole(QPalette::Button);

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
    const std::uint32_t number = c & 0x00FFFFFFu;
    const SystemColourRow& row = number < systemColours.size() ? systemColours[number] : unknownSystemColour;
    if (row.role == QPalette::NoRole)
        return QColor::fromRgb(row.fixed);
    return palette.color(row.group, row.role);
}

} // namespace controls
