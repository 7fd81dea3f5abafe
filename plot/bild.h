#pragma once

#include <cstdint>
#include <vector>

namespace kwiek {

// A picture as device pixels, row by row, each 0xAARRGGBB with alpha 0xFF:
// the layout of Qt's Format_RGB32, so that the window shows it without a copy,
// and one step from the browser's RGBA.
struct Bild {
    int breite = 0, hoehe = 0; // in device pixels
    double skala = 1.0;        // device pixels per designed pixel
    std::vector<std::uint32_t> pixel;
    bool operator==(const Bild&) const = default;
};

} // namespace kwiek
