#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "farbe.h"

namespace kwiek {

// Pixel coordinates relative to the plot's top-left pixel. 64 bits wide so that
// a point far outside the plot still has a place: it is simply not visible.
using Pixel = std::int64_t;
inline constexpr Pixel pixel_fern = Pixel(1) << 53; // mapped values are clamped to +-this

struct Schrift {
    std::string name;
    int pixel = 0; // character height in pixels
    bool operator==(const Schrift&) const = default;
};

// What the canvas holds since its last clearing, in drawing order: the plain
// data from which the pixels are made. Every place lies within +-pixel_fern.
struct Aufzeichnung {
    enum class Art : std::uint8_t { punkt, linie, text, raster };
    struct Befehl {
        Art art;
        std::uint8_t breite; // of the pen, for a line
        Farbe farbe;
        Pixel x0, y0, x1, y1; // text: x0, y0 and the index of its text in x1;
                              // raster: where its columns and its rows begin in rasterwerte, and how many
        bool operator==(const Befehl&) const = default;
    };
    struct Text {
        std::string text;
        std::uint32_t schrift; // in schriften
        Farbe vorne, hinten;
        bool operator==(const Text&) const = default;
    };

    int breite = 0, hoehe = 0;
    Farbe hintergrund = 0;
    std::vector<Befehl> befehle;
    std::vector<Text> texte;
    std::vector<Pixel> rasterwerte;
    std::vector<Schrift> schriften; // the fonts the texts use, each kept once
};

} // namespace kwiek
