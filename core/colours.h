#pragma once
// The band colours of the value panel's pickers and the colour panel's palette. The colour code is
// known only through these tables; nothing computes a colour.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// 0x00BBGGRR for a plain colour, 0x800000nn for the desktop's system colour nn.
using OLE_COLOR = std::uint32_t;

// The back colour both panels give their bands when they are entered.
inline constexpr OLE_COLOR ResetGrey = 0x00646464;

inline constexpr int PickerCount = 4;

// The captions of the five bands of a five-band resistor, as the colour panel's bands and the code
// table's columns write them. The value panel's four pickers are the bands of a four-band one.
inline constexpr std::string_view BandCaptions[] = {"1.BAND", "2.BAND", "3.BAND", "ÇARPAN", "TOLERANS"};
inline constexpr std::string_view PickerCaptions[PickerCount] = {BandCaptions[0], BandCaptions[1],
                                                                 BandCaptions[3], BandCaptions[4]};
inline constexpr int ColumnCount = 12;
inline constexpr int SwatchCount = PickerCount * ColumnCount;
inline constexpr int PaletteCount = 12;
// The palette swatch of gold, the multiplier ten to the power -1.
inline constexpr int GoldPaletteIndex = 10;

// The twelve colours of the colour code, in the order of the code table's rows: the digit colours
// black to white, then gold and silver.
enum class CodeColour { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Gold, Silver };
inline constexpr int CodeColourCount = 12;

// The Turkish name of a colour of the code, as the pickers, the bands and the code table write it.
std::string_view ColourName(CodeColour colour);

// One swatch of a band picker: its colour, whether it can be seen and clicked, and the band value
// text that its hidden label carries (none for the one swatch without a label).
struct SwatchEntry {
    OLE_COLOR colour;
    bool shown;
    std::optional<std::string> bandText;
};

// Swatch `index` (0..47) of the control array PIC.
SwatchEntry SwatchAt(int index);

// The swatch index standing in `column` (0..11, from the left) of `picker` (0..3). Picker 0 numbers
// its swatches from left to right, the other three from right to left.
int SwatchIndex(int picker, int column);

// The picker (0..3) and the column (0..11) in which swatch `index` stands.
int SwatchPicker(int index);
int SwatchColumn(int index);

// The colour every picker shows in swatch `column` (0..11, from the left): columns 0..9 are the digit
// colours black to white, 10 silver, 11 gold; and the column of each colour.
CodeColour ColumnColour(int column);
int ColumnOf(CodeColour colour);

// The Turkish name of the colour every picker shows in `column`.
std::string_view ColumnColourName(int column);

// Palette swatch PICC(index), 0..11: the colour of a band that stands for the digit or the power of
// ten `index`.
OLE_COLOR PaletteColour(int index);

// The name of a colour that a swatch or palette swatch gives a band ("SARI", "KOYU GRİ"); the empty
// text for any other, such as the reset grey.
std::string_view SwatchColourName(OLE_COLOR colour);

// What a screen reader calls a band in a colour that a swatch or palette swatch can give it: its
// caption and the colour's name ("1.BAND: SARI"). Nothing for a colour without a name, such as the
// reset grey; the silver that band 1 starts in is a swatch's colour and is named.
std::optional<std::string> BandSpokenName(std::string_view band, OLE_COLOR colour);

// What a screen reader adds about a swatch of the picker `picker` (its caption): which band it is for
// and the band value text it gives ("1.BAND için renk, değeri 4"), if it gives one.
std::string SwatchSpokenDescription(std::string_view picker, const std::optional<std::string>& bandText);

} // namespace core
