#pragma once
// The screen fonts the windows are drawn in: Liberation Sans and Liberation Serif, at the windows'
// small point size. Both hold the Turkish letters (Ç, Ğ, İ, Ş, Ü, ı).

#include <QFont>

namespace controls {

enum class Face { Sans, Serif };

// Bold and italic, alone or together (Style::Bold | Style::Italic).
enum class Style { Regular = 0, Bold = 1, Italic = 2 };

constexpr Style operator|(Style a, Style b) {
    return Style(int(a) | int(b));
}

constexpr bool hasStyle(Style style, Style part) {
    return (int(style) & int(part)) != 0;
}

// The point size of every screen font of the windows, captions and texts alike.
inline constexpr qreal WindowFontPoints = 8.25;

// The family of each face.
inline QString family(Face face) {
    return face == Face::Sans ? QStringLiteral("Liberation Sans") : QStringLiteral("Liberation Serif");
}

inline QFont screenFont(Face face, qreal points, Style style = Style::Regular) {
    QFont font(family(face));
    font.setStyleHint(face == Face::Sans ? QFont::SansSerif : QFont::Serif);
    font.setPointSizeF(points);
    font.setBold(hasStyle(style, Style::Bold));
    font.setItalic(hasStyle(style, Style::Italic));
    return font;
}

// The font of a window that sets none of its own, and so of every control without a font.
inline QFont windowDefaultFont() {
    return screenFont(Face::Sans, WindowFontPoints);
}

} // namespace controls
