#pragma once

#include "leinwand.h"
#include "schwarm.h"
#include "zeichnen.h"

namespace kwiek::test {

// The scene of the golden picture: the first swarm after 40 ticks, axes on,
// the arrows scaled up so that they show, on a 615 x 585 plot.
struct GoldeneSzene {
    Zufall r;
    Zustand z{};
    Leinwand l{615, 585, 0x00EFEFEF, Schrift{"System", 13}, schwarz};
    Plot plot{z, l};

    GoldeneSzene() {
        anlegen(z, r, Regler{}, true);
        z.dt = 0.5;
        for (int t = 0; t < 40; ++t) zeitschritt(z, true);
        neuzeichnen(z, plot, 60, 10, true);
    }
};

} // namespace kwiek::test
