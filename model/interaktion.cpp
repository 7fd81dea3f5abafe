#include "interaktion.h"

#include <cstdint>

#include "abstand.h"
#include "bits.h"
#include "erweitert.h"
#include "schwarm.h"

namespace kwiek {

namespace {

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
                const double d = abstand2(z, i, j);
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

namespace {

// The farthest or the nearest distance of bird i's pass so far: its partner
// (0 for the starting value), bounds on its abstand2 (equal where it is exact),
// and thresholds for a double sum of squares a (abstand.h): above darueber a
// distance is surely larger, at or below bis surely no larger; below bis it is
// surely smaller, at or above darueber surely no smaller. They lie within the
// range where the bounds hold, so that a sum between the maximum's bis and the
// minimum's darueber is one whose bounds hold.
struct Bisher {
    int j;
    double unten, oben;
    double darueber, bis;
};

Bisher bisher(int j, double unten, double oben) {
    const double darueber = oben * (1.0 + 4 * abstand2_spiel), bis = unten * (1.0 - 4 * abstand2_spiel);
    return {j, unten, oben, darueber > abstand2_klein ? darueber : abstand2_klein,
            bis < abstand2_gross ? bis : abstand2_gross};
}

Bisher genau(int j, double d) { return bisher(j, d, d); }

Bisher ungefaehr(int j, double a) { return bisher(j, a * (1.0 - 2 * abstand2_spiel), a * (1.0 + 2 * abstand2_spiel)); }

// The exact value, where b has only its bounds.
void genau_machen(const Zustand& z, int i, Bisher& b) {
    if (b.unten != b.oben) b = genau(b.j, abstand2(z, i, b.j));
}

// Bird j, whose sum a is not surely neither farther nor nearer than so far:
// whether it is either, and then the new maximum or minimum.
#if defined(__GNUC__)
__attribute__((noinline))
#endif
bool neuer_partner(const Zustand& z, int i, int j, double a, Bisher& maximum, Bisher& minimum) {
    if (a > maximum.darueber && a <= abstand2_gross) {
        maximum = ungefaehr(j, a);
    } else if (a <= maximum.bis && a < minimum.bis && a >= abstand2_klein) {
        minimum = ungefaehr(j, a);
    } else { // a near tie, or a sum outside the bounds' range
        const double d = abstand2(z, i, j);
        genau_machen(z, i, maximum);
        if (d > maximum.unten) {
            maximum = genau(j, d);
        } else {
            genau_machen(z, i, minimum);
            if (!(d < minimum.unten)) return false;
            minimum = genau(j, d);
        }
    }
    return true;
}

} // namespace

// Within the pass of bird i only bird i's velocity is handed on, and bird i
// itself never receives one, so the copies of the steps that record nothing
// repeat the last copy and change nothing: only the recording steps copy here.
// Positions do not change during the call, so the distances are compared
// through the bounds that plain double sums give (abstand.h), which decide all
// but the near ties and the sums outside the bounds' range; those are decided
// on the exact values.
void interaktionberechnen(Zustand& z) {
    const int n = vogelzahl(z);
    for (int i = 1; i <= n; ++i) {
        const double xi = z.x[i], yi = z.y[i];
        const double wx = z.vx[i], wy = z.vy[i];
        Bisher maximum = genau(0, 0.0);
        Bisher minimum = genau(0, 1.0e30);
        double bis = maximum.bis, darueber = minimum.darueber; // held in registers
        int partner = 0;
        const auto schritt = [&](int j) {
            const double a = abstand2_ungefaehr(xi, yi, z.x[j], z.y[j]);
            if (a <= bis && a >= darueber) [[likely]] return; // surely neither
            const bool neu = neuer_partner(z, i, j, a, maximum, minimum);
            bis = maximum.bis;
            darueber = minimum.darueber;
            if (!neu) return;
            partner = j;
            z.vx[j] = wx;
            z.vy[j] = wy;
        };
        for (int j = 1; j < i; ++j) schritt(j); // bird i itself is no partner
        for (int j = i + 1; j <= n; ++j) schritt(j);
        z.paar1 = partner == 0 ? 0 : i;
        z.paar2 = partner;
    }
}

} // namespace kwiek
