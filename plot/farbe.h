#pragma once

#include <cstdint>

namespace kwiek {

// A colour as 0x00BBGGRR, red in the low byte.
using Farbe = std::uint32_t;

inline constexpr Farbe schwarz = 0;
inline constexpr Farbe grau = 8421504;
inline constexpr Farbe gelb = 65535;
inline constexpr Farbe blau = 16711680;

// To and from Qt's 0xAARRGGBB.
inline constexpr std::uint32_t argb_aus(Farbe f) {
    return 0xFF000000u | ((f & 0xFFu) << 16) | (f & 0xFF00u) | ((f >> 16) & 0xFFu);
}
inline constexpr Farbe farbe_aus_argb(std::uint32_t argb) {
    return ((argb >> 16) & 0xFFu) | (argb & 0xFF00u) | ((argb & 0xFFu) << 16);
}

} // namespace kwiek
