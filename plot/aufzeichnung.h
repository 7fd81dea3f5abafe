#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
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
    struct Punkt {
        Pixel x, y;
        Farbe farbe;
        bool operator==(const Punkt&) const = default;
    };
    // From (x0, y0) up to but not including (x1, y1).
    struct Linie {
        Pixel x0, y0, x1, y1;
        Farbe farbe;
        std::uint8_t breite; // of the pen
        bool operator==(const Linie&) const = default;
    };
    // A text cell with its top-left corner at (x, y).
    struct Textausgabe {
        Pixel x, y;
        std::size_t text; // in texte
        bool operator==(const Textausgabe&) const = default;
    };
    // A dot at every column in every row, column by column: the grid.
    struct Punktraster {
        Farbe farbe;
        std::size_t spalten_ab, spalten; // where the columns begin in rasterwerte, and how many
        std::size_t zeilen_ab, zeilen;   // the same for the rows
        bool operator==(const Punktraster&) const = default;
    };
    using Befehl = std::variant<Punkt, Linie, Textausgabe, Punktraster>;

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
