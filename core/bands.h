#pragma once
#include <string>
#include <string_view>

namespace core {

// What the value panel shows for four band value texts, with the intermediate texts that pass
// through its resistance label on the way.
struct BandsValue {
    std::string joined;     // band 1 text followed by band 2 text
    std::string scaled;     // the joined number times ten to the multiplier, as number text
    std::string tolerance;  // "+/- %" followed by the tolerance band text
    std::string resistance; // the scaled text with its unit
};

// Any band may still be empty (not chosen yet); an empty text reads as 0.
BandsValue ValueFromBands(std::string_view band1, std::string_view band2, std::string_view multiplier,
                          std::string_view tolerance);

} // namespace core
