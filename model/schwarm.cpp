/*
 * Builds and advances the swarm state held in a Zustand: a square world window around a centre,
 * with scales from scroll positions and pixel factors for the plot, a time step, random starting
 * swarms, and Euler steps. fenster_um is the common path for resetting or recentring the window,
 * and it must set the bounds before faktoren reads them. Values are computed in extended precision
 * and rounded to double once, so the results depend on the order of operations shown.
 */
#include "schwarm.h"

#include "erweitert.h"
#include "zweifach.h"

namespace kwiek {

namespace {

// Every product and sum below is formed in extended precision and rounded to
// double once when stored; the constants are the extended values nearest to them.
using X = Erweitert;

// The square of side 2 * smasstab around (mitte_x, mitte_y), the scales from
// their scroll bars and the factors for the plot's present size.
void fenster_um(Zustand& z, const Regler& regler, double mitte_x, double mitte_y) {
    z.vmasstab = regler.v_scroll;
    z.smasstab = regler.s_scroll;
    z.xmin = static_cast<double>(X(mitte_x) - z.smasstab);
    z.xmax = static_cast<double>(X(mitte_x) + z.smasstab);
    z.ymin = static_cast<double>(X(mitte_y) - z.smasstab);
    z.ymax = static_cast<double>(X(mitte_y) + z.smasstab);
    // Runs after the bounds are set because it divides by their span; for example, smasstab 10 and
    // breite 615 give a span of 20 and an xfaktor of 30.75.
    faktoren(z, regler.breite, regler.hoehe);
}

void fenster_auf_ursprung(Zustand& z, const Regler& regler) { fenster_um(z, regler, 0, 0); }

} // namespace

void faktoren(Zustand& z, int breite, int hoehe) {
    z.xfaktor = static_cast<double>(X(breite) / (X(z.xmax) - z.xmin));
    z.yfaktor = static_cast<double>(X(hoehe) / (X(z.ymax) - z.ymin));
}

// For example, a scroll position of 10 gives a dt of 0.5.
double dt_aus(int dt_scroll) { return static_cast<double>(X(dt_scroll) * konst.k0_05); }

void fensterzuruecksetzen(Zustand& z, Zufall& r, const Regler& regler, std::uint32_t uhrzeit_ms) {
    r.saeen(uhrzeit_ms);
    fenster_auf_ursprung(z, regler);
    z.dt = dt_aus(regler.dt_scroll);
    z.paar1 = 0;
    z.paar2 = 0;
}

void fenster_auf_schwarmmitte(Zustand& z, const Regler& regler) {
    double sx = 0, sy = 0; // each sum held as a double after every addition
    const int n = vogelzahl(z);
    for (int i = 1; i <= n; ++i) {
        sx += z.x[i];
        sy += z.y[i];
    }
    // With no birds both sums stay 0, so the guard skips the division by zero and the window
    // centres on the origin.
    if (n > 0) {
        sx = static_cast<double>(X(sx) / n);
        sy = static_cast<double>(X(sy) / n);
    }
    fenster_um(z, regler, sx, sy);
}

void masse_setzen(Zustand& z, int v_scroll, int dt_scroll) {
    z.vmasstab = v_scroll;
    z.dt = dt_aus(dt_scroll);
}

double gauss(Zufall& r, double mittel, double streuung) {
    // Twelve uniform draws have a mean of 6 and a variance of 1. Subtracting 6 centres the sum,
    // and the factor streuung * 0.2 makes the standard deviation a fifth of streuung.
    double summe = 0; // exact: twelve multiples of 2^-32 below 1
    for (int k = 0; k < 12; ++k) summe += r.ziehen();
    return static_cast<double>(((X(summe) - 6) * streuung) * konst.k0_2 + mittel);
}

void schwarmerzeugen(Zustand& z, Zufall& r, const Regler& regler, bool schwarm) {
    fenster_auf_ursprung(z, regler);
    z.paar1 = 0;
    z.paar2 = 0;
    // Slot 0 is no bird, but it is still kept at zero so a pair index of 0 reads zeros.
    z.x[0] = z.y[0] = z.vx[0] = z.vy[0] = 0;
    const int n = vogelzahl(z);
    for (int i = 1; i <= n; ++i) {
        if (schwarm) {
            z.x[i] = gauss(r, 0, z.xmax * 0.5);
            z.y[i] = gauss(r, 0, z.ymax * 0.5);
            // Clustered birds get a vx from 0 up to 0.05, so all of them drift towards positive x.
            z.vx[i] = static_cast<double>(X(r.ziehen()) * konst.k0_05);
            z.vy[i] = static_cast<double>((1 - 2 * X(r.ziehen())) * konst.k0_01);
        } else {
            // The draws run x, y, vx, vy for each bird, so this order fixes which random value
            // goes where.
            z.x[i] = static_cast<double>((1 - 2 * X(r.ziehen())) * z.xmax);
            z.y[i] = static_cast<double>((1 - 2 * X(r.ziehen())) * z.ymax);
            z.vx[i] = static_cast<double>((1 - 2 * X(r.ziehen())) * konst.k0_05);
            z.vy[i] = static_cast<double>((1 - 2 * X(r.ziehen())) * konst.k0_05);
        }
    }
}

void anlegen(Zustand& z, Zufall& r, const Regler& regler, bool schwarm) {
    // The count must be set first, because schwarmerzeugen loops over vogelzahl.
    z.anzahl = 50;
    schwarmerzeugen(z, r, regler, schwarm);
}

double spitze(double p, double v, double vmasstab) { return mal_plus(vmasstab, v, p); }
double spitzex(const Zustand& z, int k) { return spitze(z.x[k], z.vx[k], z.vmasstab); }
double spitzey(const Zustand& z, int k) { return spitze(z.y[k], z.vy[k], z.vmasstab); }

void zeitschritt(Zustand& z, bool reflexion) {
    const int n = vogelzahl(z);
    for (int i = 1; i <= n; ++i) {
        // The test judges the moved position. Both components reverse even if only one bound was
        // crossed, and the bird is not moved back inside.
        z.x[i] = mal_plus(z.vx[i], z.dt, z.x[i]);
        z.y[i] = mal_plus(z.vy[i], z.dt, z.y[i]);
        if (reflexion && (z.y[i] > z.ymax || z.y[i] < z.ymin || z.x[i] > z.xmax || z.x[i] < z.xmin)) {
            z.vy[i] = -z.vy[i];
            z.vx[i] = -z.vx[i];
        }
    }
}

} // namespace kwiek
