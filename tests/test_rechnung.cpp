// The plot's arithmetic as the canvas records it, without any pixels: the
// mapping, the arrowheads, the grid and the ticks with their labels, pinned as
// figures and as checksums of whole records, so that every compiler and
// processor the program is built for is held to the same bits.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "interaktion.h"
#include "leinwand.h"
#include "schwarm.h"
#include "zeichnen.h"
#include "goldene_szene.h"

using namespace kwiek;

namespace {

// FNV-1a over everything a record holds, in drawing order.
std::uint64_t pruefsumme(const Leinwand& l) {
    std::uint64_t h = 1469598103934665603ull;
    const auto mische = [&h](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    };
    for (const auto& e : l.protokoll()) {
        mische(static_cast<std::uint64_t>(e.art));
        mische(e.farbe);
        for (Pixel p : {e.x0, e.y0, e.x1, e.y1}) mische(static_cast<std::uint64_t>(p));
        for (char c : e.text) mische(static_cast<unsigned char>(c));
    }
    return h;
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
        b.plot.schwarmmitte(10, c.s, 10, 615, 585, true);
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
        plot.vektorenzeichnen(10, 10, true);
    }
    EXPECT_EQ(h, 0x99d7999ffc10f51aull);
}
