#pragma once

#include <vector>

#include "aufzeichnung.h"

namespace kwiek {

// Where the designed pixels lie on a device of skala device pixels per designed
// one (2 on a 200 % screen): pixel x covers the device columns from geraet(x)
// up to geraet(x + 1), geraet(x) = floor(x * skala + 1/2). At a whole ratio
// that is a block of skala by skala; at 1 it is the pixel itself.
Pixel geraet(Pixel x, double skala);

// The device places of every column and row of a picture of breite x hoehe
// designed pixels, and the designed column and row of every device one.
struct Abbildung {
    double skala;
    Pixel breite, hoehe;
    std::vector<Pixel> spalte, zeile;         // device start of each designed column and row, and one past the last
    std::vector<Pixel> spalte_von, zeile_von; // the designed column and row of each device one

    Abbildung(Pixel b, Pixel h, double s);
    Pixel geraet_breite() const { return spalte.back(); }
    Pixel geraet_hoehe() const { return zeile.back(); }
};

} // namespace kwiek
