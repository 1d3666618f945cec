#pragma once
#include <string>
#include <string_view>

namespace core {

// What the colour panel shows for a typed resistance.
struct ValueColours {
    bool numeric = false;
    int band1 = 0, band2 = 0, band3 = 0, multiplier = 0; // palette indices, always 0..11
    bool thirdBand = false;                              // three significant digits: show band 3
    std::string value, resistance;                       // the entry as number text, and with its unit
};

// The band colours are read from the characters of the entry (its first three digits and its
// length), the resistance text from the number the entry reads as. An entry that is not 1 to 13
// digits gives numeric == false and nothing else.
ValueColours ColoursFromValue(std::string_view entry);

} // namespace core
