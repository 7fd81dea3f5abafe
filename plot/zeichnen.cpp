#include "zeichnen.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "bits.h"
#include "erweitert.h"
#include "schwarm.h"
#include "zweifach.h"

namespace kwiek {

namespace {

using X = Erweitert;

Pixel gerundet(double v) {
    // NaN and anything beyond the clamp go far out; inside, halves go to even.
    if (!(v > -double(pixel_fern))) return -pixel_fern;
    if (!(v < double(pixel_fern))) return pixel_fern;
#if defined(__SSE2__)
    return _mm_cvtsd_si64(_mm_set_sd(v)); // the current rounding mode: nearest, ties to even
#else
    return static_cast<Pixel>(std::nearbyint(v)); // one instruction where llrint is a library call (WebAssembly)
#endif
}

} // namespace

// The corners of an arrow's head: 0.3 of the arrow, from the tip back, turned by
// +30 and by -30 degrees and laid off from the tip, in extended precision.
// Each product is formed once: a product with -sin30 is the negated one with
// sin30, and a sum with a negated term the difference, to the bit.
Pfeilkopf pfeilkopf_erweitert(double x1, double y1, double x2, double y2) {
    const double dx = static_cast<double>(konst.k0_3 * (X(x1) - x2));
    const double dy = static_cast<double>(konst.k0_3 * (X(y1) - y2));
    const X dx_cos = X(dx) * cos30, dx_sin = X(dx) * sin30;
    const X dy_cos = X(dy) * cos30, dy_sin = X(dy) * sin30;
    return {static_cast<double>(x2 + (dx_cos - dy_sin)), static_cast<double>(y2 + (dx_sin + dy_cos)),
            static_cast<double>(x2 + (dx_cos + dy_sin)), static_cast<double>(y2 + (dy_cos - dx_sin))};
}

// The same by the short ways where each can be had (zweifach.h); a product with
// sin30, one half, is the halved double where halving is exact.
bool pfeilkopf_kurz(double x1, double y1, double x2, double y2, Pfeilkopf& k) {
    static const Zweifach k0_3 = zweifach_aus(Konstanten<Weich>{}.k0_3);
    double dx, dy;
    if (!mal_differenz_kurz(k0_3, x1, x2, dx) || !mal_differenz_kurz(k0_3, y1, y2, dy)) return false;
    const double dx_sin = dx * sin30, dy_sin = dy * sin30;
    if (dx_sin * 2 != dx || dy_sin * 2 != dy) return false;
    Zweifach dx_cos, dy_cos; // each exact product formed once
    if (!produkt_im_bereich(dx, cos30, dx_cos) || !produkt_im_bereich(dy, cos30, dy_cos)) return false;
    return plus_produkt_plus_kurz(x2, dx_cos, -dy_sin, k.hx1) && plus_produkt_plus_kurz(y2, dy_cos, dx_sin, k.hy1) &&
           plus_produkt_plus_kurz(x2, dx_cos, dy_sin, k.hx2) && plus_produkt_plus_kurz(y2, dy_cos, -dx_sin, k.hy2);
}

Pfeilkopf pfeilkopf(double x1, double y1, double x2, double y2) {
    if constexpr (weich_im_einsatz) {
        Pfeilkopf k;
        if (pfeilkopf_kurz(x1, y1, x2, y2, k)) return k;
    }
    return pfeilkopf_erweitert(x1, y1, x2, y2);
}

// The red arrows of one interaction, owed to the canvas: the swarm as the
// interaction found it, so that running it again draws the same arrows.
struct Plot::RotePfeile final : Nachtrag {
    Zustand vorher{};
    Leinwand& l;
    explicit RotePfeile(Leinwand& leinwand) : l(leinwand) {}
    void zeichne() override {
        Plot nachgezogen(vorher, l);
        kwiek::interaktionberechnen(vorher, nachgezogen);
    }
};

Plot::Plot(const Zustand& z, Leinwand& l) : z_(z), l_(l) {}

Plot::~Plot() {
    if (rote_) l_.vergiss(rote_.get());
}

void Plot::rote_pfeile_nachtragen(const Zustand& vorher) {
    if (vogelzahl(vorher) < 1) return; // no pass, no arrow
    if (!rote_) rote_ = std::make_unique<RotePfeile>(l_);
    l_.einloesen(); // arrows still owed from before come first, from their own swarm
    rote_->vorher = vorher;
    l_.nachtragen(rote_.get());
}

void interaktion_mit_pfeilen(Zustand& z, Plot& p) {
    assert(&p.zustand() == &z);
    p.rote_pfeile_nachtragen(z);
    interaktionberechnen(z);
}

// Difference first, then the product, each in double precision.
Pixel bildx(const Zustand& z, double x) { return gerundet((x - z.xmin) * z.xfaktor); }
Pixel bildy(const Zustand& z, double y) { return gerundet((z.ymax - y) * z.yfaktor); }

std::string beschriftung(double wert) {
    double n = std::nearbyint(wert) + 0.0; // + 0.0 turns -0 into 0
    if (std::fabs(n) < 9.0e18) return std::to_string(static_cast<long long>(n));
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", n);
    return text;
}

void Plot::punkt(Farbe farbe, double x, double y) {
    const Pixel px = bildx(z_, x), py = bildy(z_, y);
    l_.pixel(px, py, farbe);
    l_.moveTo(px, py);
}

void Plot::gehezu(double x, double y) { l_.moveTo(bildx(z_, x), bildy(z_, y)); }

void Plot::streckezu(double x, double y) { l_.lineTo(bildx(z_, x), bildy(z_, y)); }

void Plot::strecke(Farbe farbe, double x1, double y1, double x2, double y2) {
    l_.einloesen(); // the pen as the owed drawing leaves it
    const Farbe alt = l_.stiftfarbe();
    l_.setzeStiftfarbe(farbe);
    gehezu(x1, y1);
    streckezu(x2, y2);
    l_.setzeStiftfarbe(alt);
}

void Plot::vektor(Farbe farbe, double x1, double y1, double x2, double y2) {
    l_.einloesen(); // the run, the pen and the position as the owed drawing leaves them
    const std::uint64_t lauf = l_.lauf();
    const int breite = l_.stiftbreite();
    for (const Pfeilmerk& m : merk_) {
        if (m.lauf == lauf && m.farbe == farbe && m.breite == breite && m.x1 == x1 && m.y1 == y1 && m.x2 == x2 &&
            m.y2 == y2 && m.xmin == z_.xmin && m.ymax == z_.ymax && m.xfaktor == z_.xfaktor &&
            m.yfaktor == z_.yfaktor) {
            l_.moveTo(m.endx, m.endy);
            return;
        }
    }

    const Pfeilkopf kopf = pfeilkopf(x1, y1, x2, y2);

    const Farbe alt = l_.stiftfarbe();
    l_.setzeStiftfarbe(farbe);
    const Pixel spx = bildx(z_, x2), spy = bildy(z_, y2);
    l_.moveTo(bildx(z_, x1), bildy(z_, y1));
    l_.lineTo(spx, spy);
    l_.lineTo(bildx(z_, kopf.hx1), bildy(z_, kopf.hy1));
    l_.moveTo(spx, spy);
    l_.lineTo(bildx(z_, kopf.hx2), bildy(z_, kopf.hy2));
    l_.setzeStiftfarbe(alt);

    merk_[naechster_++ % 4] = {l_.lauf(), farbe, breite, x1, y1, x2, y2, z_.xmin, z_.ymax, z_.xfaktor, z_.yfaktor,
                               l_.posx(), l_.posy()};
}

void Plot::textausgabe(std::string_view text, double x, double y) { l_.textOut(bildx(z_, x), bildy(z_, y), text); }

// Everything the grid and the axes are drawn from: the window, the steps, the
// colour, and the pen they find (the axes' arrowheads are drawn in it).
Plot::Netzanlass Plot::netzanlass(Farbe farbe, double gx, double gy, bool achsen) const {
    return {{bits_als<std::uint64_t>(z_.xmin), bits_als<std::uint64_t>(z_.xmax), bits_als<std::uint64_t>(z_.ymin),
             bits_als<std::uint64_t>(z_.ymax), bits_als<std::uint64_t>(z_.xfaktor), bits_als<std::uint64_t>(z_.yfaktor),
             bits_als<std::uint64_t>(gx), bits_als<std::uint64_t>(gy)},
            farbe,
            l_.stiftfarbe(),
            l_.stiftbreite(),
            achsen};
}

// The grid and the axes are the same from tick to tick while the window stays:
// drawn once, then laid back as they were left.
void Plot::netz(Farbe farbe, double gx, double gy, bool achsen) {
    const Netzanlass anlass = netzanlass(farbe, gx, gy, achsen);
    if (netz_gemerkt_ && anlass == netz_anlass_) {
        l_.zuruecklegen(netz_stand_);
        return;
    }
    const Leinwand::Zaehler seit = l_.zaehler();
    netz_zeichnen(farbe, gx, gy, achsen);
    l_.festhalten(seit, netz_stand_);
    netz_anlass_ = anlass;
    netz_gemerkt_ = true;
}

void Plot::netz_zeichnen(Farbe farbe, double gx, double gy, bool achsen) {
    l_.refresh();
    // Every loop below also ends when its step no longer moves the running value
    // (a window around 1e17), or when it has run far longer than any window of
    // the program needs (a step far below a pixel): it has then drawn all it can.
    const auto weiter = [](double& wert, double schritt) {
        const double neu = wert + schritt;
        const bool bewegt = neu > wert;
        wert = neu;
        return bewegt;
    };
    // Every column runs through the same rows, so the rows are mapped once and
    // the full columns go to the canvas as one raster of dots, in their order.
    zeilen_.clear();
    {
        double v = z_.ymin;
        long n = 0;
        do {
            zeilen_.push_back(bildy(z_, v));
        } while (++n < netz_punkte_hoechstens && weiter(v, gy) && !(v > z_.ymax));
    }
    const long voll = static_cast<long>(zeilen_.size());
    spalten_.clear();
    long punkte = 0;
    double u = z_.xmin;
    bool u_bewegt = weiter(u, gx);
    while (true) {
        const long hier = std::min(voll, netz_punkte_hoechstens - punkte);
        if (hier < voll) { // the bound cuts this column short: its dots one by one
            l_.pixelraster(spalten_, zeilen_, farbe);
            spalten_.clear();
            double v = z_.ymin;
            for (long k = 0; k < hier; ++k, weiter(v, gy)) punkt(farbe, u, v);
        } else {
            spalten_.push_back(bildx(z_, u));
        }
        punkte += hier;
        if (!(u_bewegt && u <= z_.xmax && punkte < netz_punkte_hoechstens)) break;
        u_bewegt = weiter(u, gx);
    }
    l_.pixelraster(spalten_, zeilen_, farbe);
    if (!achsen) return;

    const double W = static_cast<double>(X(z_.xmax) - z_.xmin);
    const double H = static_cast<double>(X(z_.ymax) - z_.ymin);
    const auto d = [](X v) { return static_cast<double>(v); };

    strecke(farbe, z_.xmin, 0, z_.xmax, 0);
    streckezu(d(z_.xmax - konst.k0_02 * W), d(-konst.k0_01 * H));
    gehezu(z_.xmax, 0);
    streckezu(d(z_.xmax - konst.k0_02 * W), d(konst.k0_01 * H));

    strecke(farbe, 0, z_.ymin, 0, z_.ymax);
    streckezu(d(-konst.k0_01 * W), d(z_.ymax - konst.k0_02 * H));
    gehezu(0, z_.ymax);
    streckezu(d(konst.k0_01 * W), d(z_.ymax - konst.k0_02 * H));

    l_.setzeSchrift("Times New Roman", 8);
    textausgabe("y", d(konst.k0_02 * W), z_.ymax);
    textausgabe("x", d(z_.xmax - konst.k0_02 * W), d(-konst.k0_01 * H));

    {
        const double a = d(konst.k0_01 * W), b = d(konst.k0_005 * H);
        const X ende = X(z_.xmax) - gx; // the same each round
        double t = z_.xmin;
        bool bewegt;
        int ticks = 0;
        do {
            strecke(farbe, t, b, t, -b);
            if (t != 0) textausgabe(beschriftung(t), summe_erweitert(t, -a), -b);
            bewegt = weiter(t, gx);
        } while (bewegt && ++ticks < netz_ticks_hoechstens && X(t) <= ende); // compared in extended
    }
    {
        const double a = d(konst.k0_005 * W), b = d(X(H) / 75);
        const double links = d(-5 * X(a));
        const X ende = X(z_.ymax) - gy;
        double t = d(X(z_.ymin) + gy);
        bool bewegt;
        int ticks = 0;
        do {
            strecke(farbe, a, t, -a, t);
            if (t != 0) textausgabe(beschriftung(t), links, summe_erweitert(t, b));
            bewegt = weiter(t, gy);
        } while (bewegt && ++ticks < netz_ticks_hoechstens && X(t) <= ende);
    }
}

void Plot::vektorenzeichnen(bool achsen) {
    const double schritt = z_.xmax > 20.0 ? 10 : 1;
    netz(grau, schritt, schritt, achsen);
    l_.setzeStiftbreite(1);
    const int n = vogelzahl(z_);
    for (int i = 1; i <= n; ++i) {
        vektor(schwarz, z_.x[i], z_.y[i], spitzex(z_, i), spitzey(z_, i));
    }
}

void neuzeichnen(Zustand& z, Plot& p, int v_scroll, int dt_scroll, bool achsen) {
    assert(&p.zustand() == &z);
    masse_setzen(z, v_scroll, dt_scroll);
    p.vektorenzeichnen(achsen);
}

} // namespace kwiek
