#include "zeichnen.h"

#include <algorithm>
#include <cassert>
#include <cfloat>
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

Kopfpixel kopfpixel(const Zustand& z, const Pfeilkopf& k) {
    return {bildx(z, k.hx1), bildy(z, k.hy1), bildx(z, k.hx2), bildy(z, k.hy2)};
}

namespace {

// Where the bounds below hold: the rounding of a double operation moves its
// result by at most 2^-53 of it, or by 2^-1075 in the subnormals, which
// kleinster_fehler covers many times over.
constexpr double kleinster_fehler = 0x1p-1000;
constexpr bool doubles_als_doubles = FLT_EVAL_METHOD == 0;

// The pixel of every place within fehler of v, where they all have the same;
// bild is bildx or bildy, which never decrease or never increase along a
// coordinate, so the two ends decide. The window must be finite and far from
// the ends of the range, so that no NaN arises on the way.
bool pixel_sicher(Pixel (*bild)(const Zustand&, double), const Zustand& z, double v, double fehler, Pixel& p) {
    p = bild(z, v - fehler);
    return bild(z, v + fehler) == p;
}

bool fenster_im_bereich(const Zustand& z) {
    return im_bereich(z.xmin, 0x1p900) && im_bereich(z.ymax, 0x1p900) && im_bereich(z.xfaktor, 0x1p900) &&
           im_bereich(z.yfaktor, 0x1p900);
}

} // namespace

// With the tip (x2, y2) within fx2, fy2 of the real one: dx = 0.3 * (x1 - x2) in
// doubles lies within 0.3 * fx2 and some 2^-51 of |dx| of the extended dx (the
// constant 0.3 in double and in extended, the difference, the product and the
// roundings); a corner x2 + (dx * cos30 - dy / 2) within fx2, 0.87 and 0.5 of
// the errors of dx and dy and some 2^-51 of |dx|, |dy| and itself of the
// extended one. The bounds below take every rounding's share at least twice,
// which also covers their own rounding and that of the range's ends.
bool kopfpixel_ungefaehr(const Zustand& z, double x1, double y1, double x2, double y2, double fx2, double fy2,
                         Kopfpixel& k) {
    if (!(im_bereich(x1, 0x1p500) && im_bereich(y1, 0x1p500) && im_bereich(x2, 0x1p500) && im_bereich(y2, 0x1p500) &&
          im_bereich(fx2, 0x1p500) && im_bereich(fy2, 0x1p500) && fenster_im_bereich(z)))
        return false;
    const double dx = 0.3 * (x1 - x2), dy = 0.3 * (y1 - y2);
    const double fdx = 0.5 * fx2 + 0x1p-48 * std::fabs(dx) + kleinster_fehler;
    const double fdy = 0.5 * fy2 + 0x1p-48 * std::fabs(dy) + kleinster_fehler;
    const double dx_cos = dx * cos30, dx_sin = dx * sin30, dy_cos = dy * cos30, dy_sin = dy * sin30;
    const double hx1 = x2 + (dx_cos - dy_sin), hy1 = y2 + (dx_sin + dy_cos);
    const double hx2 = x2 + (dx_cos + dy_sin), hy2 = y2 + (dy_cos - dx_sin);
    const double gemeinsam = fdx + fdy + 0x1p-48 * (std::fabs(dx) + std::fabs(dy)) + kleinster_fehler;
    const double fx = fx2 + gemeinsam, fy = fy2 + gemeinsam;
    return pixel_sicher(bildx, z, hx1, fx + 0x1p-48 * std::fabs(hx1), k.hx1) &&
           pixel_sicher(bildy, z, hy1, fy + 0x1p-48 * std::fabs(hy1), k.hy1) &&
           pixel_sicher(bildx, z, hx2, fx + 0x1p-48 * std::fabs(hx2), k.hx2) &&
           pixel_sicher(bildy, z, hy2, fy + 0x1p-48 * std::fabs(hy2), k.hy2);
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

// Whether m is an arrow of this run from (x1, y1) in this colour, width and
// window: the tip is all that is left to compare.
KWIEK_INLINE bool Plot::gleicher_pfeil(Pfeilmerk& m, std::uint64_t lauf, Farbe farbe, int breite, double x1, double y1) {
    if (!(m.lauf == lauf && m.farbe == farbe && m.breite == breite && m.x1 == x1 && m.y1 == y1 && m.xmin == z_.xmin &&
          m.ymax == z_.ymax && m.xfaktor == z_.xfaktor && m.yfaktor == z_.yfaktor))
        return false;
    if (m.spitze_offen) {
        m.x2 = spitze(m.x1, m.vx, m.vmasstab);
        m.y2 = spitze(m.y1, m.vy, m.vmasstab);
        m.spitze_offen = false;
    }
    return true;
}

void Plot::pfeil_zeichnen(Farbe farbe, Pixel x1, Pixel y1, Pixel spx, Pixel spy, const Kopfpixel& kopf) {
    const Farbe alt = l_.stiftfarbe();
    l_.setzeStiftfarbe(farbe);
    l_.moveTo(x1, y1);
    l_.lineTo(spx, spy);
    l_.lineTo(kopf.hx1, kopf.hy1);
    l_.moveTo(spx, spy);
    l_.lineTo(kopf.hx2, kopf.hy2);
    l_.setzeStiftfarbe(alt);
}

void Plot::vektor(Farbe farbe, double x1, double y1, double x2, double y2) {
    l_.einloesen(); // the run, the pen and the position as the owed drawing leaves them
    const std::uint64_t lauf = l_.lauf();
    const int breite = l_.stiftbreite();
    for (Pfeilmerk& m : merk_) {
        if (m.x1 != x1 || m.y1 != y1) continue; // the place tells most arrows apart at once
        if (gleicher_pfeil(m, lauf, farbe, breite, x1, y1) && m.x2 == x2 && m.y2 == y2) {
            l_.moveTo(m.endx, m.endy);
            return;
        }
    }

    Kopfpixel kopf;
    if (!(doubles_als_doubles && kopfpixel_ungefaehr(z_, x1, y1, x2, y2, 0, 0, kopf)))
        kopf = kopfpixel(z_, pfeilkopf(x1, y1, x2, y2));
    pfeil_zeichnen(farbe, bildx(z_, x1), bildy(z_, y1), bildx(z_, x2), bildy(z_, y2), kopf);

    merk_[naechster_++ % 4] = {l_.lauf(), farbe, breite, x1, y1, x2, y2, z_.xmin, z_.ymax, z_.xfaktor, z_.yfaktor,
                               l_.posx(), l_.posy()};
}

// The tip in doubles, p + vmasstab * v, lies within some 2^-53 of |vmasstab * v|
// and 2^-52 of |p + vmasstab * v| of the tip that spitze forms with its extended
// product and sum; 2^-50 of both bounds that twice over.
bool spitze_ungefaehr(double p, double v, double vmasstab, UngefaehreSpitze& s) {
    if (!(im_bereich(p, 0x1p400) && im_bereich(v, 0x1p400) && im_bereich(vmasstab, 0x1p400))) return false;
    const double produkt = vmasstab * v;
    s.wert = p + produkt;
    s.fehler = 0x1p-50 * (std::fabs(produkt) + std::fabs(s.wert)) + kleinster_fehler;
    return true;
}

void Plot::vogelpfeil(int i) {
    const double x1 = z_.x[i], y1 = z_.y[i], vx = z_.vx[i], vy = z_.vy[i], vm = z_.vmasstab;
    UngefaehreSpitze sx, sy;
    if (doubles_als_doubles && spitze_ungefaehr(x1, vx, vm, sx) && spitze_ungefaehr(y1, vy, vm, sy)) {
        l_.einloesen();
        const std::uint64_t lauf = l_.lauf();
        const int breite = l_.stiftbreite();
        bool frei = true; // no arrow of this run from here, whose tip would have to be compared
        for (Pfeilmerk& m : merk_) frei = frei && (m.x1 != x1 || m.y1 != y1 || !gleicher_pfeil(m, lauf, schwarz, breite, x1, y1));
        Pixel spx, spy;
        Kopfpixel kopf;
        if (frei && fenster_im_bereich(z_) && pixel_sicher(bildx, z_, sx.wert, sx.fehler, spx) &&
            pixel_sicher(bildy, z_, sy.wert, sy.fehler, spy) &&
            kopfpixel_ungefaehr(z_, x1, y1, sx.wert, sy.wert, sx.fehler, sy.fehler, kopf)) {
            pfeil_zeichnen(schwarz, bildx(z_, x1), bildy(z_, y1), spx, spy, kopf);
            merk_[naechster_++ % 4] = {l_.lauf(), schwarz, breite, x1, y1, 0, 0, z_.xmin, z_.ymax, z_.xfaktor,
                                       z_.yfaktor, l_.posx(), l_.posy(), true, vx, vy, vm};
            return;
        }
    }
    vektor(schwarz, x1, y1, spitzex(z_, i), spitzey(z_, i));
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
        vogelpfeil(i);
    }
}

void neuzeichnen(Zustand& z, Plot& p, int v_scroll, int dt_scroll, bool achsen) {
    assert(&p.zustand() == &z);
    masse_setzen(z, v_scroll, dt_scroll);
    p.vektorenzeichnen(achsen);
}

} // namespace kwiek
