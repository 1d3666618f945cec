#pragma once
// A result of either panel as one line of text, for a user to copy out of the window and paste into
// another program.

#include <span>
#include <string>
#include <string_view>

namespace core {

// The line for what a panel shows: its resistance text with the blanks before the unit made one, its
// tolerance text, a six-band part's temperature coefficient line ("SICAKLIK KATSAYISI: 100 ppm/K",
// written as "100 ppm/K" after a comma), then a colon and the names of the bands' colours in reading
// order: "4.7 KOhm +/- %5: SARI MOR KIRMIZI ALTIN", "68 Ohm +/- %10, 250 ppm/K: MAVİ GRİ SİYAH ALTIN
// GÜMÜŞ SİYAH". An empty tolerance or coefficient is left out, as the colour panel has neither: "4.7
// KOhm: SARI MOR KIRMIZI". Without a resistance there is no result, and the line is the empty text.
std::string ResultLine(std::string_view resistance, std::string_view tolerance,
                       std::string_view temperatureLine, std::span<const std::string_view> colourNames);

} // namespace core
