#pragma once
// Bands typed by keys: the colour a key gives a band of a role. A digit key is the colour of that
// digit, whatever the role (a digit band the digit; the multiplier ten to that power; the tolerance
// and the temperature coefficient the colour whose digit it is: 1 KAHVERENGİ %1, 2 KIRMIZI %2,
// 5 YEŞİL %0.5); "a" is ALTIN, "g" GÜMÜŞ, "p" PEMBE, in either case. A colour the role cannot hold is
// refused with the reason, in the words ReadBands uses for it.

#include "core/bandcounts.h"

#include <string_view>

namespace core {

Reading<BandColour> ColourForKey(BandRole role, std::string_view caption, char key);

} // namespace core
