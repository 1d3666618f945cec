#pragma once
// The kinds of control, declared for the windows' headers, which hold their controls by pointer.

namespace controls {
class CommandButton;
class Frame;
class Label;
class Line;
class MultiLineText;
class PictureButton;
class Shape;
class StretchImage;
class Swatch;
class TextBox;
} // namespace controls
