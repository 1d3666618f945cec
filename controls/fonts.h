#pragma once
// The screen fonts the windows are drawn in: Liberation Sans and Liberation Serif, at the small sizes
// of the layout tables. Both hold the Turkish letters (Ç, Ğ, İ, Ş, Ü, ı).

#include <QFont>

namespace controls {

enum class Face { Sans, Serif };

inline QFont screenFont(Face face, qreal points, bool bold = false, bool italic = false) {
    QFont font(face == Face::Sans ? QStringLiteral("Liberation Sans") : QStringLiteral("Liberation Serif"));
    font.setStyleHint(face == Face::Sans ? QFont::SansSerif : QFont::Serif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The font of a window that sets none of its own, and so of every control without a font.
inline QFont windowDefaultFont() {
    return screenFont(Face::Sans, 8.25);
}

} // namespace controls
