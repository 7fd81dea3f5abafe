#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "aufzeichnung.h"
#include "bild.h"
#include "geraet.h"
#include "rasterer.h"
#include "textquelle.h"
#include "textzellen.h"

namespace kwiek {

struct Rechteck {
    int x, y, breite, hoehe;
};

// Rectangle r of designed pixels as the device pixels of bild that it covers,
// cut to the picture; empty (breite or hoehe 0) where none.
Rechteck auf_geraet(const Bild& bild, const Rechteck& r);

// Keeps one picture up to date with a record that changes from frame to frame:
// only the tiles that a changed command touches are drawn again, the rest of
// the picture stays as it is. The pixels are always those of a whole raster.
class Bildmacher {
public:
    static constexpr int kachel = kachelseite; // pixels along each side of a tile

    explicit Bildmacher(Textquelle& quelle);
    Bildmacher(const Bildmacher&) = delete;
    Bildmacher& operator=(const Bildmacher&) = delete;

    // Brings bild to the picture of a, in bild's form, on a device of skala
    // device pixels per designed one; returns where its pixels were drawn anew, in designed pixels.
    std::vector<Rechteck> nachfuehren(const Aufzeichnung& a, Bild& bild, double skala = 1.0);

private:
    const Abbildung* abbildung(const Aufzeichnung& a, double skala);
    std::vector<Rechteck> ganz(const Aufzeichnung& a, Bild& bild, double skala);
    bool umriss(const Aufzeichnung& a, std::size_t i, Pixel u[4]);

    Textzellen zellen_;
    Aufzeichnung letzte_; // what bild shows
    bool gueltig_ = false;
    double skala_ = 1.0;
    Pixelform form_ = Pixelform::argb;
    std::vector<std::uint8_t> schmutzig_;
    std::unique_ptr<Abbildung> abb_; // the device places of the last size and ratio other than 1
};

} // namespace kwiek
