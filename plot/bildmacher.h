#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "aufzeichnung.h"

class QImage;

namespace kwiek {

struct Abbildung;

struct Rechteck {
    int x, y, breite, hoehe;
};

// The pixels of a record: every command in order onto bild, which takes the
// record's size on a device of skala device pixels per designed one (2 on a
// 200 % screen). Each designed pixel of a dot or a line fills the device
// pixels of its place; texts are drawn at the device's resolution.
void rastern(const Aufzeichnung& a, QImage& bild, double skala = 1.0);

// Keeps one picture up to date with a record that changes from frame to frame:
// only the tiles that a changed command touches are drawn again, the rest of
// the picture stays as it is. The pixels are always those of a whole raster.
class Bildmacher {
public:
    static constexpr int kachel = 32; // pixels along each side of a tile

    Bildmacher();
    ~Bildmacher();
    Bildmacher(const Bildmacher&) = delete;
    Bildmacher& operator=(const Bildmacher&) = delete;

    // Brings bild to the picture of a; returns where its pixels were drawn anew,
    // in designed pixels.
    std::vector<Rechteck> nachfuehren(const Aufzeichnung& a, QImage& bild, double skala = 1.0);
    // The first device pixel of designed pixel x.
    static Pixel geraet(Pixel x, double skala);

private:
    const Abbildung* abbildung(const Aufzeichnung& a, double skala);

    Aufzeichnung letzte_; // what bild shows
    bool gueltig_ = false;
    double skala_ = 1.0;
    std::vector<std::uint8_t> schmutzig_;
    std::unique_ptr<Abbildung> abb_; // the device places of the last size and ratio other than 1
};

} // namespace kwiek
