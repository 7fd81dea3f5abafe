#include "interaktion.h"

#include <cstdint>
#include <vector>

#include "bits.h"
#include "erweitert.h"
#include "schwarm.h"

namespace kwiek {

namespace {

using X = Erweitert;

// The tips of the red arrows. Positions do not change during the call, so a
// tip is formed anew only when its bird's velocity really changes.
struct Spitzen {
    double x[kapazitaet + 1], y[kapazitaet + 1];
    void setze(const Zustand& z, int k) {
        x[k] = spitzex(z, k);
        y[k] = spitzey(z, k);
    }
};

bool gleiche_bits(double a, double b) { return bits_als<std::uint64_t>(a) == bits_als<std::uint64_t>(b); }

} // namespace

void interaktionberechnen(Zustand& z, Pfeilausgabe& ausgabe) {
    const int n = vogelzahl(z);
    Spitzen spitze;
    for (int k = 0; k <= n; ++k) spitze.setze(z, k);
    for (int i = 1; i <= n; ++i) {
        double maximum = 0.0;
        double minimum = 1.0e30;
        z.paar1 = 0;
        z.paar2 = 0;
        for (int j = 1; j <= n; ++j) {
            if (j != i) {
                const X ddx = X(z.x[i]) - z.x[j];
                const X ddy = X(z.y[i]) - z.y[j];
                const double d = static_cast<double>(ddx * ddx + ddy * ddy);
                if (d > maximum) {
                    maximum = d;
                    z.paar1 = i;
                    z.paar2 = j;
                } else if (d < minimum) {
                    minimum = d;
                    z.paar1 = i;
                    z.paar2 = j;
                }
            }
            const double wx = z.vx[z.paar1];
            const double wy = z.vy[z.paar1];
            const bool neu = !gleiche_bits(z.vx[z.paar2], wx) || !gleiche_bits(z.vy[z.paar2], wy);
            z.vx[z.paar2] = wx;
            z.vy[z.paar2] = wy;
            if (neu) spitze.setze(z, z.paar2);
            ausgabe.vektor(rot, z.x[z.paar1], z.y[z.paar1], spitze.x[z.paar1], spitze.y[z.paar1]);
            ausgabe.vektor(rot, z.x[z.paar2], z.y[z.paar2], spitze.x[z.paar2], spitze.y[z.paar2]);
        }
    }
}

// Within the pass of bird i only bird i's velocity is handed on, and bird i
// itself never receives one, so the copies of the steps that record nothing
// repeat the last copy and change nothing: only the recording steps copy here.
// The squared distance of i to j is that of j to i to the bit (the differences
// differ only in sign), so each pair is formed once.
void interaktionberechnen(Zustand& z) {
    const int n = vogelzahl(z);
    if (n < 1) return;
    std::vector<double> abstand(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    const auto d = [&](int i, int j) -> double& { return abstand[static_cast<std::size_t>((i - 1) * n + (j - 1))]; };
    for (int i = 1; i <= n; ++i) {
        const X xi = z.x[i], yi = z.y[i];
        for (int j = i + 1; j <= n; ++j) {
            const X ddx = xi - z.x[j];
            const X ddy = yi - z.y[j];
            d(i, j) = d(j, i) = static_cast<double>(ddx * ddx + ddy * ddy);
        }
    }
    for (int i = 1; i <= n; ++i) {
        double maximum = 0.0;
        double minimum = 1.0e30;
        int partner = 0;
        const double wx = z.vx[i], wy = z.vy[i];
        for (int j = 1; j <= n; ++j) {
            if (j == i) continue;
            const double dij = d(i, j);
            if (dij > maximum) {
                maximum = dij;
            } else if (dij < minimum) {
                minimum = dij;
            } else {
                continue;
            }
            partner = j;
            z.vx[j] = wx;
            z.vy[j] = wy;
        }
        z.paar1 = partner == 0 ? 0 : i;
        z.paar2 = partner;
    }
}

} // namespace kwiek
