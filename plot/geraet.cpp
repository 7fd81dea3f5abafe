/*
 * Rounds designed places to device places, and tabulates each designed column's and row's device
 * start together with the reverse lookup.
 */
#include "geraet.h"

#include <cmath>
#include <cstddef>

namespace kwiek {

Pixel geraet(Pixel x, double skala) { return static_cast<Pixel>(std::floor(static_cast<double>(x) * skala + 0.5)); }

Abbildung::Abbildung(Pixel b, Pixel h, double s) : skala(s), breite(b), hoehe(h) {
    for (Pixel x = 0; x <= breite; ++x) spalte.push_back(geraet(x, s));
    for (Pixel y = 0; y <= hoehe; ++y) zeile.push_back(geraet(y, s));
    // At skala 1.5, spalte begins 0, 2, 3, so device columns 0 and 1 belong to column 0 and column
    // 2 to column 1.
    for (Pixel x = 0; x < breite; ++x)
        for (Pixel X = spalte[static_cast<std::size_t>(x)]; X < spalte[static_cast<std::size_t>(x + 1)]; ++X)
            spalte_von.push_back(x);
    for (Pixel y = 0; y < hoehe; ++y)
        for (Pixel Y = zeile[static_cast<std::size_t>(y)]; Y < zeile[static_cast<std::size_t>(y + 1)]; ++Y)
            zeile_von.push_back(y);
}

} // namespace kwiek
