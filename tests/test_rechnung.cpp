// The plot's arithmetic as the canvas records it, without any pixels: the
// mapping, the arrowheads, the grid and the ticks with their labels, pinned as
// figures and as checksums of whole records, so that every compiler and
// processor the program is built for is held to the same bits.
#include <gtest/gtest.h>

#include "bits.h"
#include <cmath>
#include <cstdint>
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

TEST(Rechnung, PfeilkopfKurzGleichtDemErweiterten) {
    // The arrowheads by the short ways, corner by corner the extended ones'; arrows
    // of the swarm's lengths and of every scale, and answered nearly always.
    std::mt19937_64 g(1216);
    const auto zufall = [&](int exponent) {
        const double m = std::ldexp(static_cast<double>(g() >> 11), -53) + 0.5;
        return std::ldexp(g() % 2 ? m : -m, exponent);
    };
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
