#include "interaktion.h"

namespace kwiek {

namespace {

using X = long double;

void pfeil(const Zustand& z, Pfeilausgabe& ausgabe, int k) {
    ausgabe.vektor(rot, z.x[k], z.y[k], static_cast<double>(X(z.vmasstab) * z.vx[k] + z.x[k]),
                   static_cast<double>(X(z.vmasstab) * z.vy[k] + z.y[k]));
}

} // namespace

void interaktionberechnen(Zustand& z, Pfeilausgabe& ausgabe) {
    const int n = vogelzahl(z);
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
            z.vx[z.paar2] = wx;
            z.vy[z.paar2] = wy;
            pfeil(z, ausgabe, z.paar1);
            pfeil(z, ausgabe, z.paar2);
        }
    }
}

} // namespace kwiek
