#pragma once

// What must hold after every step of a soak, whoever drives the program: the
// bird count, the empty slots, the square window, the velocities (only ever
// copied or turned round since the last generation), the pair, and dt and the
// arrow scale right after a whole picture.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "schwarm.h"
#include "zustand.h"

namespace kwiek {

enum class Fensterort { ursprung, mitte };

struct SoakErwartung {
    std::set<std::pair<double, double>> erlaubt; // the velocities a bird may have

    void neuer_schwarm(const Zustand& z) {
        erlaubt.clear();
        for (int i = 1; i <= 50; ++i) {
            erlaubt.insert({z.vx[i], z.vy[i]});
            erlaubt.insert({-z.vx[i], -z.vy[i]});
        }
    }

    // Empty when everything holds, otherwise what does not.
    std::string verletzt(const Zustand& z, Fensterort ort, bool gezeichnet, int dt_scroll, int v_scroll) const {
        if (z.anzahl != 50) return "anzahl";
        if (z.x[0] != 0 || z.y[0] != 0 || z.vx[0] != 0 || z.vy[0] != 0) return "slot 0";
        for (int i = 51; i <= kapazitaet; ++i)
            if (z.x[i] != 0 || z.y[i] != 0 || z.vx[i] != 0 || z.vy[i] != 0) return "slot " + std::to_string(i);
        const double s = z.smasstab;
        if (s < 1 || s > 100 || s != std::floor(s)) return "smasstab";
        const double toleranz = 1e-12 * std::max({1.0, std::fabs(z.xmin), std::fabs(z.ymin)});
        if (std::fabs((z.xmax - z.xmin) - 2 * s) > toleranz || std::fabs((z.ymax - z.ymin) - 2 * s) > toleranz)
            return "the window is no square of side 2 * smasstab";
        if (ort == Fensterort::ursprung && (z.xmin != -s || z.xmax != s || z.ymin != -s || z.ymax != s))
            return "the window is not on the origin";
        for (int i = 1; i <= 50; ++i)
            if (!erlaubt.count({z.vx[i], z.vy[i]})) return "velocity of bird " + std::to_string(i);
        if (z.paar1 < 0 || z.paar1 > 50 || z.paar2 < 0 || z.paar2 > 50) return "pair";
        if (gezeichnet) {
            if (z.dt != dt_aus(dt_scroll)) return "dt";
            if (z.vmasstab != v_scroll) return "vmasstab";
        }
        return {};
    }
};

} // namespace kwiek
