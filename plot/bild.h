#pragma once

#include <cstdint>
#include <vector>

#include "bits.h"

namespace kwiek {

// How a pixel lies in its word. argb: 0xAARRGGBB, the layout of Qt's
// Format_RGB32, so that the window shows the picture without a copy. rgba: the
// bytes R, G, B, A in memory, the layout of the browser's image data, so that
// the page hands the picture over without a copy.
enum class Pixelform : std::uint8_t { argb, rgba };

// The pixel 0xAARRGGBB in form.
inline std::uint32_t in_form(std::uint32_t argb, Pixelform form) {
    if (form == Pixelform::argb) return argb;
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                               static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
    return bits_als<std::uint32_t>(b);
}

// A picture as device pixels, row by row, each with alpha 0xFF.
struct Bild {
    int breite = 0, hoehe = 0; // in device pixels
    double skala = 1.0;        // device pixels per designed pixel
    std::vector<std::uint32_t> pixel;
    Pixelform form = Pixelform::argb; // the picture's makers keep to the form they find
    bool operator==(const Bild&) const = default;
};

} // namespace kwiek
