#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "aufzeichnung.h"
#include "bild.h"
#include "farbe.h"
#include "geraet.h"
#include "textzellen.h"

namespace kwiek {

// Side of the square tiles in which a picture is brought up to date, in designed pixels.
inline constexpr int kachelseite = 32;

// Where the commands of a record land: device pixels, and which of them may
// take a colour.
struct Raster {
    std::uint32_t* bits;
    std::int64_t zeile;               // device pixels per scan line
    Pixel breite, hoehe;              // in designed pixels
    const Abbildung* abb = nullptr;   // null: one device pixel per designed one
    const std::uint8_t* maske = nullptr; // where set, only the marked tiles take pixels
    Pixel kacheln_je_zeile = 0;
    Pixelform form = Pixelform::argb;

    std::uint32_t wort(Farbe f) const { return in_form(argb_aus(f), form); }

    bool offen(Pixel x, Pixel y) const {
        return !maske || maske[(y / kachelseite) * kacheln_je_zeile + x / kachelseite];
    }
    // Whether any designed pixel from (x0, y0) to (x1, y1), inclusive, may take
    // a colour: one within the raster, in a marked tile where only those do.
    // A command that reaches none of them can be passed over whole.
    bool erreicht(Pixel x0, Pixel y0, Pixel x1, Pixel y1) const {
        x0 = std::max<Pixel>(x0, 0);
        y0 = std::max<Pixel>(y0, 0);
        x1 = std::min<Pixel>(x1, breite - 1);
        y1 = std::min<Pixel>(y1, hoehe - 1);
        if (x0 > x1 || y0 > y1) return false;
        if (!maske) return true;
        for (Pixel ty = y0 / kachelseite; ty <= y1 / kachelseite; ++ty)
            for (Pixel tx = x0 / kachelseite; tx <= x1 / kachelseite; ++tx)
                if (maske[ty * kacheln_je_zeile + tx]) return true;
        return false;
    }
    // Designed pixel (x, y), on every device pixel of its place; nothing outside.
    void setze(Pixel x, Pixel y, std::uint32_t argb) const {
        if (!(x >= 0 && y >= 0 && x < breite && y < hoehe && offen(x, y))) return;
        if (!abb) {
            bits[y * zeile + x] = argb;
            return;
        }
        const auto ux = static_cast<std::size_t>(x), uy = static_cast<std::size_t>(y);
        for (Pixel Y = abb->zeile[uy]; Y < abb->zeile[uy + 1]; ++Y)
            std::fill(bits + Y * zeile + abb->spalte[ux], bits + Y * zeile + abb->spalte[ux + 1], argb);
    }
};

// n pixels from p on set to argb.
void fuellen(std::uint32_t* p, std::size_t n, std::uint32_t argb);

// Every command of a in order onto r.
void zeichne(const Aufzeichnung& a, const Raster& r, Textzellen& zellen);

// The whole picture of a onto bild, in bild's form, which takes the record's
// size on a device of skala device pixels per designed one. Each designed pixel of a dot or a
// line fills the device pixels of its place; texts are drawn at the device's
// resolution. abb, when given, holds the device places of that size and ratio;
// otherwise they are made for this picture.
void rastern(const Aufzeichnung& a, Textzellen& zellen, Bild& bild, double skala = 1.0,
             const Abbildung* abb = nullptr);

} // namespace kwiek
