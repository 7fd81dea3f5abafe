#pragma once

#include <algorithm>

namespace kwiek {

// Slots 0 to 200; birds live in slots 1 to anzahl, slot 0 is no bird.
inline constexpr int kapazitaet = 200;

// The whole swarm state and world window. Value-initialise it (Zustand z{};) so
// that every field and slot starts at zero, as at program start.
struct Zustand {
    double x[kapazitaet + 1];
    double y[kapazitaet + 1];
    double vx[kapazitaet + 1];
    double vy[kapazitaet + 1];
    int anzahl;
    double xmin, xmax, ymin, ymax;
    double xfaktor, yfaktor;
    double smasstab;
    double vmasstab;
    double dt;
    int paar1, paar2;
};

// The number of birds every loop runs over. A count outside 0..200 is a
// programming error; clamping keeps it from ever reaching outside the arrays.
inline int vogelzahl(const Zustand& z) { return std::clamp(z.anzahl, 0, kapazitaet); }

} // namespace kwiek
