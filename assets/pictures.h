#pragma once
// The resource paths of the pictures that both windows show (assets.qrc).

namespace assets {

inline constexpr const char* FourBandResistor = ":/assets/resistor4.svg";
inline constexpr const char* FiveBandResistor = ":/assets/resistor5.svg";

} // namespace assets
