// The plot's arithmetic as the canvas records it, without any pixels: the
// mapping, the arrowheads, the grid and the ticks with their labels, pinned as
// figures and as checksums of whole records, so that every compiler and
// processor the program is built for is held to the same bits.
#include <gtest/gtest.h>

#include "bits.h"
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "interaktion.h"
#include "leinwand.h"
#include "schwarm.h"
#include "zeichnen.h"
#include "fnv.h"
#include "goldene_szene.h"

using namespace kwiek;

namespace {

// A double of random sign with a random significand in [0.5, 1), times 2^exponent.
double zufallszahl(std::mt19937_64& g, int exponent) {
    const double m = std::ldexp(static_cast<double>(g() >> 11), -53) + 0.5;
    return std::ldexp(g() % 2 ? m : -m, exponent);
}

// FNV-1a over everything a record holds, in drawing order.
std::uint64_t pruefsumme(Leinwand& l) {
    test::Fnv f;
    for (const auto& e : l.protokoll()) {
        f.mische(static_cast<std::uint64_t>(e.art));
        f.mische(static_cast<std::uint64_t>(e.farbe));
        for (Pixel p : {e.x0, e.y0, e.x1, e.y1}) f.mische(static_cast<std::uint64_t>(p));
        for (char c : e.text) f.mische(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
    }
    return f.h;
}

struct Bild {
    Zustand z{};
    Leinwand l{615, 585, 0x00EFEFEF, Schrift{"System", 13}, schwarz};
    Plot plot{z, l};
    explicit Bild(int s = 10) {
        Zufall r;
        Regler g;
        g.s_scroll = s;
        fensterzuruecksetzen(z, r, g, 0);
    }
};

} // namespace

TEST(Rechnung, AbbildungUndPfeilspitzen) {
    Bild b;
    EXPECT_EQ(bildx(b.z, 0), 308);
    EXPECT_EQ(bildy(b.z, 0), 292);
    EXPECT_EQ(bildx(b.z, -10), 0);
    EXPECT_EQ(bildx(b.z, 10), 615);
    EXPECT_EQ(bildy(b.z, -10), 585);
    b.plot.vektor(schwarz, 0, 0, 10, 0);
    const auto p = b.l.protokoll();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ((std::vector<Pixel>{p[0].x0, p[0].y0, p[0].x1, p[0].y1}), (std::vector<Pixel>{308, 292, 615, 292}));
    EXPECT_EQ((std::vector<Pixel>{p[1].x1, p[1].y1}), (std::vector<Pixel>{535, 336}));
    EXPECT_EQ((std::vector<Pixel>{p[2].x1, p[2].y1}), (std::vector<Pixel>{535, 249}));
}

TEST(Rechnung, GitterAchsenUndBeschriftungen) {
    struct Fall {
        double mitte_x, mitte_y; // the window centred here, as after "System Schwarmmitte"
        int s;
        std::size_t befehle;
        std::uint64_t summe;
    };
    for (const Fall c : {Fall{0, 0, 10, 525, 0x40b83d13680aa106ull}, Fall{-90.37, 3.3, 100, 41207, 0x9488d22223c8f5aeull},
                         Fall{15.0000001, -0.3, 10, 21, 0x026cc75f386e7236ull}, Fall{2.5, 3.5, 1, 23, 0x4678fb95ac9f1b52ull}}) {
        SCOPED_TRACE(c.mitte_x);
        Bild b;
        for (int i = 1; i <= 50; ++i) {
            b.z.x[i] = c.mitte_x;
            b.z.y[i] = c.mitte_y;
        }
        b.z.anzahl = 50;
        Regler g;
        g.s_scroll = c.s;
        fenster_auf_schwarmmitte(b.z, g);
        neuzeichnen(b.z, b.plot, 10, 10, true);
        EXPECT_EQ(b.l.befehle(), c.befehle);
        EXPECT_EQ(pruefsumme(b.l), c.summe);
    }
}

TEST(Rechnung, GanzesBildUndRoteInteraktion) {
    // The first swarm after 40 ticks, as the golden picture shows it; then 100
    // ticks with the red arrows of every interaction drawn.
    kwiek::test::GoldeneSzene szene;
    Zustand& z = szene.z;
    Leinwand& l = szene.l;
    Plot& plot = szene.plot;
    EXPECT_EQ(l.befehle(), 675u);
    EXPECT_EQ(pruefsumme(l), 0xaf92171e3395a577ull);
    std::uint64_t h = 0;
    for (int t = 0; t < 100; ++t) {
        zeitschritt(z, true);
        l.refresh();
        interaktionberechnen(z, plot);
        h = h * 31 + pruefsumme(l);
        neuzeichnen(z, plot, 10, 10, true);
    }
    EXPECT_EQ(h, 0x99d7999ffc10f51aull);
}

TEST(Rechnung, FensterAufSchwarmmitte) {
    // The window moves with its size onto the mean of all birds, those outside
    // it included; dt and the pair stay; the grid step then follows xmax alone.
    struct Fall {
        double x1, x2; // birds 1 to 25 at x1, 26 to 50 at x2
        int s;
        double xmin, xmax;
        std::size_t punkte; // of the redraw without axes
    };
    for (const Fall c : {Fall{-89, -91, 100, -190, 10, 201 * 201}, Fall{15, 15, 10, 5, 25, 3 * 3},
                         Fall{1000, -1000, 10, -10, 10, 21 * 21}}) {
        SCOPED_TRACE(c.x1);
        Bild b;
        b.z.anzahl = 50;
        for (int i = 1; i <= 50; ++i) {
            b.z.x[i] = i <= 25 ? c.x1 : c.x2;
            b.z.y[i] = 0.5;
        }
        b.z.dt = 0.75;
        b.z.paar1 = 3;
        b.z.paar2 = 4;
        Regler g;
        g.v_scroll = 7;
        g.s_scroll = c.s;
        fenster_auf_schwarmmitte(b.z, g);
        EXPECT_EQ(b.z.xmin, c.xmin);
        EXPECT_EQ(b.z.xmax, c.xmax);
        EXPECT_EQ(b.z.ymin, 0.5 - c.s);
        EXPECT_EQ(b.z.ymax, 0.5 + c.s);
        EXPECT_EQ(b.z.smasstab, c.s);
        EXPECT_EQ(b.z.vmasstab, 7);
        EXPECT_DOUBLE_EQ(b.z.xfaktor, 615.0 / (2 * c.s));
        EXPECT_EQ(b.z.dt, 0.75);
        EXPECT_EQ(b.z.paar1, 3);
        EXPECT_EQ(b.z.paar2, 4);
        const Zustand einmal = b.z;
        fenster_auf_schwarmmitte(b.z, g); // twice gives the same window
        EXPECT_EQ(b.z.xmin, einmal.xmin);
        EXPECT_EQ(b.z.ymax, einmal.ymax);
        neuzeichnen(b.z, b.plot, 10, 10, false);
        EXPECT_EQ(b.l.befehle(), c.punkte);
    }
    // A swarm around the origin, or none, gets the window of the reset, to the bit.
    for (int n : {0, 50}) {
        Bild mitte, reset;
        mitte.z.anzahl = reset.z.anzahl = n;
        Regler g;
        g.s_scroll = 13;
        fenster_auf_schwarmmitte(mitte.z, g);
        Zufall r;
        fensterzuruecksetzen(reset.z, r, g, 0);
        for (auto feld : {&Zustand::xmin, &Zustand::xmax, &Zustand::ymin, &Zustand::ymax, &Zustand::xfaktor,
                          &Zustand::yfaktor})
            EXPECT_EQ(kwiek::bits_als<std::uint64_t>(mitte.z.*feld), kwiek::bits_als<std::uint64_t>(reset.z.*feld));
    }
}

TEST(Rechnung, NeuzeichnenSetztMasstabUndDt) {
    // The scales come from the scroll bars right before the picture; the
    // picture itself reads them: the arrow of a bird at rest plus 0.05 per
    // unit of "v- Masstab".
    Bild b;
    b.z.anzahl = 1;
    b.z.vx[1] = 0.05;
    b.z.dt = 99;
    neuzeichnen(b.z, b.plot, 20, 3, false);
    EXPECT_EQ(b.z.vmasstab, 20.0);
    EXPECT_EQ(b.z.dt, dt_aus(3));
    const auto p = b.l.protokoll();
    ASSERT_EQ(p.back().art, 'l');
    EXPECT_EQ(p[p.size() - 3].x1, bildx(b.z, 1.0)); // the shaft ends at 20 * 0.05
}

TEST(Rechnung, UngefaehreSpitzeHaeltIhreSchranke) {
    // The tip in doubles lies within half its bound of spitze's, for tips of
    // every scale and for those whose sum cancels nearly to nothing.
    std::mt19937_64 g(1217);
    const auto zufall = [&](int exponent) { return zufallszahl(g, exponent); };
    for (long i = 0; i < 200000; ++i) {
        const int e = static_cast<int>(g() % 40) - 20;
        const double v = zufall(e - 3), vm = zufall(static_cast<int>(g() % 12) - 2);
        // a third of them: a place that the product nearly cancels
        const double p = i % 3 == 0 ? -(vm * v) * (1 + zufall(-40 - static_cast<int>(g() % 12))) : zufall(e);
        UngefaehreSpitze s{};
        ASSERT_TRUE(spitze_ungefaehr(p, v, vm, s));
        const double genau = spitze(p, v, vm);
        ASSERT_LE(std::fabs(genau - s.wert), s.fehler / 2) << std::hexfloat << p << " " << v << " " << vm;
    }
    UngefaehreSpitze s{};
    EXPECT_FALSE(spitze_ungefaehr(1.0, std::nan(""), 1.0, s));
    EXPECT_FALSE(spitze_ungefaehr(1.0, 1e300, 1e10, s));
    EXPECT_FALSE(spitze_ungefaehr(HUGE_VAL, 1.0, 1.0, s));
}

TEST(Rechnung, UngefaehreKopfpixelGleichenDenGenauen) {
    // The head's pixels from doubles are those of the extended corners wherever
    // they are given, also in windows that put a corner within a few ulps of a
    // pixel's edge, from the exact tip and from one known only within a bound.
    std::mt19937_64 g(1218);
    const auto zufall = [&](int exponent) { return zufallszahl(g, exponent); };
    long gegeben = 0, abgelehnt = 0;
    for (long i = 0; i < 2000; ++i) {
        const int e = static_cast<int>(g() % 16) - 4;
        const double x1 = zufall(e), y1 = zufall(e);
        const int laenge = e - static_cast<int>(g() % 12);
        const double x2 = x1 + zufall(laenge), y2 = y1 + zufall(laenge);
        // the tip as the caller may know it: exactly, or off by up to its bound
        double fx2 = 0, fy2 = 0, ux2 = x2, uy2 = y2;
        if (i % 2) {
            fx2 = std::ldexp(std::fabs(x2), -50 + static_cast<int>(g() % 12));
            fy2 = std::ldexp(std::fabs(y2), -50 + static_cast<int>(g() % 12));
            ux2 = x2 + zufall(0) * fx2;
            uy2 = y2 + zufall(0) * fy2;
        }
        const Pfeilkopf k = pfeilkopf(x1, y1, x2, y2);
        Zustand z{};
        // a corner on a pixel's edge, in a window that makes an ulp of it a small
        // part of a pixel: the window moved ulp by ulp across the edge
        z.xfaktor = std::ldexp(1.0 + static_cast<double>(g() % 1000) / 1000, static_cast<int>(g() % 8) + 16 - e);
        z.yfaktor = z.xfaktor;
        const double ecke = (i / 2) % 4 == 0 ? k.hx1 : (i / 2) % 4 == 1 ? k.hy1 : (i / 2) % 4 == 2 ? k.hx2 : k.hy2;
        const double kante = (static_cast<double>(g() % 4) + 0.5) / z.xfaktor;
        double xmin = ecke - kante, ymax = ecke + kante;
        for (int s = 0; s < 400; ++s) {
            xmin = std::nextafter(xmin, -HUGE_VAL);
            ymax = std::nextafter(ymax, HUGE_VAL);
        }
        for (int s = 0; s < 800; ++s) {
            z.xmin = xmin;
            z.ymax = ymax;
            Kopfpixel ungefaehr{};
            if (kopfpixel_ungefaehr(z, x1, y1, ux2, uy2, fx2, fy2, ungefaehr)) {
                ++gegeben;
                ASSERT_EQ(ungefaehr, kopfpixel(z, k)) << std::hexfloat << x1 << " " << y1 << " " << x2 << " " << y2
                                                        << " window " << z.xmin << " " << z.ymax << " " << z.xfaktor;
            } else {
                ++abgelehnt;
            }
            xmin = std::nextafter(xmin, HUGE_VAL);
            ymax = std::nextafter(ymax, -HUGE_VAL);
        }
    }
    // the sweeps reach both the places clear of the edge and those on it, declined
    EXPECT_GT(gegeben, 200000);
    EXPECT_GT(abgelehnt, 200000);
    Zustand z{};
    z.xfaktor = z.yfaktor = 10;
    Kopfpixel k{};
    EXPECT_FALSE(kopfpixel_ungefaehr(z, 1.5, std::nan(""), 1.25, 2.5, 0, 0, k));
    EXPECT_FALSE(kopfpixel_ungefaehr(z, 1e200, 1.0, 1.25, 2.5, 0, 0, k));
    z.xmin = HUGE_VAL;
    EXPECT_FALSE(kopfpixel_ungefaehr(z, 1.5, 1.0, 1.25, 2.5, 0, 0, k));
}

TEST(Rechnung, VogelpfeileGleichenDenPfeilenZurGenauenSpitze) {
    // The swarm's arrows as the redraw draws them, from tips in doubles, against
    // the same arrows drawn one by one to the exact tips: the same record, also
    // where birds share a place (an arrow drawn again within the run adds
    // nothing), where the tips are too large or not finite, and for an arrow
    // drawn after them from a bird's place.
    struct Fall {
        const char* was;
        std::function<void(Zustand&)> swarm;
    };
    const std::vector<Fall> faelle = {
        {"a scattered swarm", [](Zustand&) {}},
        {"twins: the same place and velocity",
         [](Zustand& z) {
             for (int i = 2; i <= 50; i += 3) {
                 z.x[i] = z.x[i - 1];
                 z.y[i] = z.y[i - 1];
                 z.vx[i] = z.vx[i - 1];
                 z.vy[i] = z.vy[i - 1];
             }
         }},
        {"one place, tips apart, tips alike",
         [](Zustand& z) {
             for (int i = 2; i <= 50; ++i) {
                 z.x[i] = z.x[1];
                 z.y[i] = z.y[1];
                 z.vx[i] = i % 2 ? z.vx[1] : std::nextafter(z.vx[1], 1.0); // the same tip, mostly
                 z.vy[i] = i % 4 == 0 ? -z.vy[1] : z.vy[1];
             }
         }},
        {"far, huge and not finite",
         [](Zustand& z) {
             z.x[3] = 1e200;
             z.vx[4] = 1e300;
             z.vy[5] = std::nan("");
             z.y[6] = HUGE_VAL;
             z.x[7] = 1e-310;
             z.vx[7] = 1e-310;
         }},
        {"in a tiny window", [](Zustand& z) { z.xfaktor = z.yfaktor = 1e12; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Bild a(25), b(25);
        Zufall r;
        Regler g;
        g.s_scroll = 25;
        anlegen(a.z, r, g, false);
        f.swarm(a.z);
        a.z.vmasstab = 40;
        b.z = a.z;
        a.plot.vektorenzeichnen(true);
        const double schritt = b.z.xmax > 20.0 ? 10 : 1;
        b.plot.netz(grau, schritt, schritt, true);
        b.l.setzeStiftbreite(1);
        for (int i = 1; i <= vogelzahl(b.z); ++i) b.plot.vektor(schwarz, b.z.x[i], b.z.y[i], spitzex(b.z, i), spitzey(b.z, i));
        // after them, an arrow from the last bird to its tip, and one elsewhere
        for (Bild* x : {&a, &b}) {
            x->plot.vektor(schwarz, x->z.x[50], x->z.y[50], spitzex(x->z, 50), spitzey(x->z, 50));
            x->plot.vektor(schwarz, x->z.x[49], x->z.y[49], 1, 2);
        }
        EXPECT_EQ(a.l.befehle(), b.l.befehle());
        EXPECT_EQ(pruefsumme(a.l), pruefsumme(b.l));
        EXPECT_EQ(std::make_pair(a.l.posx(), a.l.posy()), std::make_pair(b.l.posx(), b.l.posy()));
        EXPECT_EQ(a.l.lauf() - b.l.lauf(), 0u);
    }
}

TEST(Rechnung, PfeilkopfKurzGleichtDemErweiterten) {
    // The arrowheads by the short ways, corner by corner the extended ones'; arrows
    // of the swarm's lengths and of every scale, and answered nearly always.
    std::mt19937_64 g(1216);
    const auto zufall = [&](int exponent) { return zufallszahl(g, exponent); };
    const auto bits = [](double v) { return bits_als<std::uint64_t>(v); };
    long beantwortet = 0;
    const long n = 200000;
    for (long i = 0; i < n; ++i) {
        const int e = static_cast<int>(g() % 16) - 4;
        const double x1 = zufall(e), y1 = zufall(e);
        const int laenge = e - static_cast<int>(g() % 12);
        const double x2 = x1 + zufall(laenge), y2 = y1 + zufall(laenge);
        Pfeilkopf kurz{};
        if (!pfeilkopf_kurz(x1, y1, x2, y2, kurz)) continue;
        ++beantwortet;
        const Pfeilkopf lang = pfeilkopf_erweitert(x1, y1, x2, y2);
        ASSERT_EQ(bits(kurz.hx1), bits(lang.hx1)) << std::hexfloat << x1 << " " << y1 << " " << x2 << " " << y2;
        ASSERT_EQ(bits(kurz.hy1), bits(lang.hy1)) << std::hexfloat << x1 << " " << y1 << " " << x2 << " " << y2;
        ASSERT_EQ(bits(kurz.hx2), bits(lang.hx2)) << std::hexfloat << x1 << " " << y1 << " " << x2 << " " << y2;
        ASSERT_EQ(bits(kurz.hy2), bits(lang.hy2)) << std::hexfloat << x1 << " " << y1 << " " << x2 << " " << y2;
    }
    EXPECT_GT(beantwortet, n * 9 / 10);
    // An arrow of no length, and non-finite ends: the long way.
    Pfeilkopf k{};
    EXPECT_FALSE(pfeilkopf_kurz(1.5, 2.5, 1.5, 2.5, k));
    EXPECT_FALSE(pfeilkopf_kurz(1.5, std::nan(""), 1.25, 2.5, k));
}
