#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <utility>

#include "schwarm.h"

using namespace kwiek;

namespace {

Zustand erster_schwarm(Zufall& r) {
    Zustand z{};
    anlegen(z, r, Regler{}, true);
    return z;
}

// Every velocity the last generation gave, with both signs.
std::set<std::pair<double, double>> erlaubte_geschwindigkeiten(const Zustand& z) {
    std::set<std::pair<double, double>> s;
    for (int i = 1; i <= z.anzahl; ++i) {
        s.insert({z.vx[i], z.vy[i]});
        s.insert({-z.vx[i], -z.vy[i]});
    }
    return s;
}

} // namespace

TEST(Generierung, ErsterSchwarmIstInJedemLaufDerselbe) {
    Zufall r;
    const Zustand z = erster_schwarm(r);
    ASSERT_EQ(z.anzahl, 50);
    struct Vogel {
        int i;
        double x, y, vx, vy;
    };
    const Vogel vogel[] = {
        {1, -2.12521, 0.21870, 0.008131, 0.003410},
        {2, 0.73964, -0.83907, 0.027875, 0.005879},
    };
    for (const Vogel& v : vogel) {
        SCOPED_TRACE(v.i);
        EXPECT_NEAR(z.x[v.i], v.x, 5e-6);
        EXPECT_NEAR(z.y[v.i], v.y, 5e-6);
        EXPECT_NEAR(z.vx[v.i], v.vx, 5e-7);
        EXPECT_NEAR(z.vy[v.i], v.vy, 5e-7);
    }
    double xlo = 1e9, xhi = -1e9, ylo = 1e9, yhi = -1e9;
    for (int i = 1; i <= 50; ++i) {
        xlo = std::min(xlo, z.x[i]);
        xhi = std::max(xhi, z.x[i]);
        ylo = std::min(ylo, z.y[i]);
        yhi = std::max(yhi, z.y[i]);
        EXPECT_GE(z.vx[i], 0.0);
        EXPECT_LE(std::fabs(z.vy[i]), 0.01);
    }
    EXPECT_NEAR(xlo, -2.1952, 1e-4);
    EXPECT_NEAR(xhi, 1.4869, 1e-4);
    EXPECT_NEAR(ylo, -2.2766, 1e-4);
    EXPECT_NEAR(yhi, 2.2470, 1e-4);
    EXPECT_EQ(z.dt, 0.0); // nothing here sets dt
    EXPECT_EQ(z.xmin, -10.0);
    EXPECT_EQ(z.xfaktor, 30.75);
}

TEST(Generierung, ZuegeProSchwarmUndFortlaufendeFolge) {
    for (bool schwarm : {true, false}) {
        SCOPED_TRACE(schwarm);
        Zufall r;
        r.saeen(4711);
        Zustand z{};
        z.anzahl = 50;
        z.dt = 1.25;
        schwarmerzeugen(z, r, Regler{}, schwarm);
        EXPECT_EQ(r.zuege, schwarm ? 26u * 50 : 4u * 50);
        const Zustand erster = z;

        // A second generation continues the sequence and does not reseed.
        Zufall fortsetzung = r;
        schwarmerzeugen(z, r, Regler{}, schwarm);
        EXPECT_EQ(r.zuege, 2 * (schwarm ? 26u * 50 : 4u * 50));
        EXPECT_NE(z.x[1], erster.x[1]);
        EXPECT_EQ(z.dt, 1.25);

        // The same sequence from the same state gives the same swarm.
        Zustand z2{};
        z2.anzahl = 50;
        schwarmerzeugen(z2, fortsetzung, Regler{}, schwarm);
        for (int i = 1; i <= 50; ++i) {
            EXPECT_EQ(z2.x[i], z.x[i]);
            EXPECT_EQ(z2.vy[i], z.vy[i]);
        }
    }
}

TEST(Generierung, ReichweiteNachModusUndFenster) {
    struct Fall {
        bool schwarm;
        int s_scroll;
    };
    for (const Fall f : {Fall{true, 1}, Fall{true, 100}, Fall{false, 1}, Fall{false, 100}}) {
        SCOPED_TRACE(testing::Message() << f.schwarm << " " << f.s_scroll);
        Zufall r;
        r.saeen(123456);
        Zustand z{};
        z.anzahl = 50;
        Regler g;
        g.s_scroll = f.s_scroll;
        schwarmerzeugen(z, r, g, f.schwarm);
        const double s = f.s_scroll;
        for (int i = 1; i <= 50; ++i) {
            for (double p : {z.x[i], z.y[i]}) {
                if (f.schwarm) {
                    EXPECT_GE(p, -0.6 * s);
                    EXPECT_LT(p, 0.6 * s);
                } else {
                    EXPECT_GT(p, -s);
                    EXPECT_LE(p, s);
                }
            }
            if (f.schwarm) {
                EXPECT_GE(z.vx[i], 0.0);
                EXPECT_LT(z.vx[i], 0.05);
                EXPECT_LE(std::fabs(z.vy[i]), 0.01);
            } else {
                EXPECT_LE(std::fabs(z.vx[i]), 0.05);
                EXPECT_LE(std::fabs(z.vy[i]), 0.05);
            }
        }
    }
}

TEST(Generierung, SetztFensterPaarUndSlotNullZurueck) {
    Zufall r;
    Zustand z{};
    z.anzahl = 50;
    z.xmin = 5;
    z.xmax = 25;
    z.paar1 = 7;
    z.paar2 = 9;
    z.x[0] = 3;
    z.vy[0] = 1;
    Regler g;
    g.v_scroll = 0;
    g.s_scroll = 20;
    schwarmerzeugen(z, r, g, true);
    EXPECT_EQ(z.xmin, -20.0);
    EXPECT_EQ(z.ymax, 20.0);
    EXPECT_EQ(z.vmasstab, 0.0);
    EXPECT_EQ(z.paar1, 0);
    EXPECT_EQ(z.paar2, 0);
    EXPECT_EQ(z.x[0], 0.0);
    EXPECT_EQ(z.vy[0], 0.0);
}

TEST(Generierung, GaussInExtendedPrecision) {
    // From the start state: twelve draws, then ((sum - 6) * spread) * 0.2 + mean
    // rounded once. In plain doubles this case comes out one ulp away.
    int abweichungen = 0;
    Zufall r;
    for (int k = 0; k < 200; ++k) {
        Zufall kopie = r;
        const double g = gauss(r, 0.3, 7.1);
        double summe = 0;
        for (int m = 0; m < 12; ++m) summe += kopie.ziehen();
        const double doppelt = ((summe - 6) * 7.1) * 0.2 + 0.3;
        EXPECT_LE(std::fabs(g - doppelt), 1e-14); // only the rounding differs
        EXPECT_GE(g, 0.3 - 1.2 * 7.1);
        EXPECT_LT(g, 0.3 + 1.2 * 7.1);
        abweichungen += g != doppelt;
    }
    EXPECT_GT(abweichungen, 20); // the two ways really differ
    Zufall start;
    EXPECT_EQ(gauss(start, 0.3, 7.1), -0x1.5be0ce000f5c2p+1); // plain doubles: ...f5c3p+1
}

TEST(Fensterreset, FensterUndFaktorenBei615x585) {
    struct Fall {
        int s_scroll;
        double grenze, xfaktor, yfaktor;
    };
    const Fall faelle[] = {{10, 10, 30.75, 29.25}, {1, 1, 307.5, 292.5}, {100, 100, 3.075, 2.925}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.s_scroll);
        Zufall r;
        Zustand z = erster_schwarm(r);
        z.paar1 = 3;
        z.paar2 = 4;
        const Zustand vorher = z;
        Regler g;
        g.s_scroll = f.s_scroll;
        fensterzuruecksetzen(z, r, g, 49'507'123u);
        EXPECT_EQ(z.xmin, -f.grenze);
        EXPECT_EQ(z.xmax, f.grenze);
        EXPECT_EQ(z.ymin, -f.grenze);
        EXPECT_EQ(z.ymax, f.grenze);
        EXPECT_DOUBLE_EQ(z.xfaktor, f.xfaktor);
        EXPECT_DOUBLE_EQ(z.yfaktor, f.yfaktor);
        EXPECT_EQ(z.smasstab, f.grenze);
        EXPECT_EQ(z.vmasstab, 10.0);
        EXPECT_EQ(z.dt, 0.5);
        EXPECT_EQ(z.paar1, 0);
        EXPECT_EQ(z.paar2, 0);
        EXPECT_EQ(z.anzahl, 50);
        EXPECT_EQ(r.stand, 49'507'123u); // reseeded from the clock
        for (int i = 0; i <= kapazitaet; ++i) {
            EXPECT_EQ(z.x[i], vorher.x[i]);
            EXPECT_EQ(z.vy[i], vorher.vy[i]);
        }
    }
}

TEST(Fensterreset, DtAusDerScrollPosition) {
    struct Fall {
        int position;
        double dt;
    };
    const Fall faelle[] = {{1, 0.05}, {3, 0.15}, {10, 0.5}, {100, 5.0}, {20, 1.0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.position);
        EXPECT_EQ(dt_aus(f.position), f.dt);
    }
    // Three times 0.05 in doubles lands one ulp above the double nearest to 0.15.
    EXPECT_EQ(dt_aus(3), std::nextafter(3 * 0.05, 0.0));
    for (int p = 1; p <= 100; ++p) EXPECT_EQ(dt_aus(p), p / 20.0) << p;
}

TEST(Fensterreset, LeererMalbereichGibtFaktorNull) {
    Zufall r;
    Zustand z{};
    Regler g;
    g.breite = 0;
    g.hoehe = 0;
    fensterzuruecksetzen(z, r, g, 0);
    EXPECT_EQ(z.xfaktor, 0.0);
    EXPECT_EQ(z.yfaktor, 0.0);
}

TEST(Zeitschritt, BewegungInExtendedPrecision) {
    Zustand z{};
    z.anzahl = 1;
    z.x[1] = 0.1;
    z.vx[1] = 0.7;
    z.y[1] = 0.1;
    z.vy[1] = 0.7;
    z.dt = dt_aus(3);
    zeitschritt(z, false);
    // vx * dt + x in plain doubles would give 0x1.a3d70a3d70a3ep-3.
    EXPECT_EQ(z.x[1], 0x1.a3d70a3d70a3dp-3);
    EXPECT_EQ(z.y[1], 0x1.a3d70a3d70a3dp-3);
}

TEST(Zeitschritt, Reflexion) {
    // Window [-10, 10]^2, dt 1: the new position decides, with strict comparisons.
    struct Fall {
        const char* name;
        double x, y, vx, vy;
        bool reflexion;
        bool gedreht;
    };
    const Fall faelle[] = {
        {"genau auf xmax", 9.5, 0, 0.5, 0, true, false},
        {"genau auf ymin", 0, -9.5, 0, -0.5, true, false},
        {"ueber xmax", 9.75, 1, 0.5, 0.25, true, true},
        {"ueber ymax", 1, 9.75, 0.25, 0.5, true, true},
        {"unter xmin", -9.75, 1, -0.5, 0.25, true, true},
        {"ueber die Ecke", 9.75, 9.75, 0.5, 0.5, true, true},
        {"draussen bleibt draussen", 20, 0, -0.5, 0, true, true},
        {"kommt herein", 10.25, 0, -0.5, 0, true, false},
        {"ohne Reflexion", 9.75, 9.75, 0.5, 0.5, false, false},
        {"innen", 0, 0, 0.5, 0.5, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Zustand z{};
        z.anzahl = 1;
        z.xmin = z.ymin = -10;
        z.xmax = z.ymax = 10;
        z.dt = 1;
        z.x[1] = f.x;
        z.y[1] = f.y;
        z.vx[1] = f.vx;
        z.vy[1] = f.vy;
        zeitschritt(z, f.reflexion);
        EXPECT_EQ(z.x[1], f.x + f.vx); // the position is never clamped
        EXPECT_EQ(z.y[1], f.y + f.vy);
        const double s = f.gedreht ? -1 : 1;
        EXPECT_EQ(z.vx[1], s * f.vx);
        EXPECT_EQ(z.vy[1], s * f.vy);
    }
}

TEST(Zeitschritt, DraussenPendeltZwischenZweiPunkten) {
    Zustand z{};
    z.anzahl = 1;
    z.xmin = z.ymin = -1;
    z.xmax = z.ymax = 1;
    z.dt = 0.5;
    z.x[1] = 5;
    z.vx[1] = -0.25; // heading towards the window, but turned at every tick
    for (int t = 0; t < 6; ++t) {
        zeitschritt(z, true);
        EXPECT_EQ(z.x[1], t % 2 == 0 ? 4.875 : 5.0);
        EXPECT_EQ(z.vx[1], t % 2 == 0 ? 0.25 : -0.25);
    }
}

TEST(Zeitschritt, UeberDieWandUndZurueck) {
    Zustand z{};
    z.anzahl = 1;
    z.xmin = z.ymin = -10;
    z.xmax = z.ymax = 10;
    z.dt = 0.5;
    z.x[1] = 9.9;
    z.y[1] = 3.0;
    z.vx[1] = 0.3;
    z.vy[1] = 0.1;
    zeitschritt(z, true);
    EXPECT_GT(z.x[1], 10.0);
    EXPECT_LT(z.vx[1], 0);
    EXPECT_LT(z.vy[1], 0);
    zeitschritt(z, true);
    EXPECT_NEAR(z.x[1], 9.9, 1e-12);
    EXPECT_NEAR(z.y[1], 3.0, 1e-12);
}

TEST(Zeitschritt, OhneVoegelAendertSichNichts) {
    Zustand z{};
    z.anzahl = 0;
    z.x[1] = 50;
    z.vx[1] = 1;
    z.dt = 1;
    z.xmax = 1;
    zeitschritt(z, true);
    EXPECT_EQ(z.x[1], 50.0);
    EXPECT_EQ(z.vx[1], 1.0);
}

TEST(Modell, AnzahlAusserhalbBleibtInDenFeldern) {
    // A count outside 0..200 must never reach past the arrays; under the
    // sanitizer build any such access fails this test.
    for (int anzahl : {-7, 201, 100000}) {
        SCOPED_TRACE(anzahl);
        Zufall r;
        Zustand z{};
        z.anzahl = anzahl;
        schwarmerzeugen(z, r, Regler{}, false);
        z.dt = 1;
        zeitschritt(z, true);
        EXPECT_EQ(z.anzahl, anzahl);
        EXPECT_EQ(r.zuege, anzahl < 0 ? 0u : 4u * kapazitaet);
    }
}

TEST(Modell, InvariantenNachZufaelligerFolge) {
    std::mt19937 folge(20261216);
    Zufall r;
    Zustand z{};
    anlegen(z, r, Regler{}, true);
    auto erlaubt = erlaubte_geschwindigkeiten(z);
    for (int schritt = 0; schritt < 5000; ++schritt) {
        Regler g;
        g.v_scroll = static_cast<int>(folge() % 101);
        g.s_scroll = 1 + static_cast<int>(folge() % 100);
        g.dt_scroll = 1 + static_cast<int>(folge() % 100);
        switch (folge() % 10) {
        case 0:
            fensterzuruecksetzen(z, r, g, folge() % 86'400'000u);
            break;
        case 1:
            schwarmerzeugen(z, r, g, folge() % 2 == 0);
            erlaubt = erlaubte_geschwindigkeiten(z);
            break;
        default:
            zeitschritt(z, folge() % 2 == 0);
        }
        ASSERT_EQ(z.anzahl, 50);
        ASSERT_EQ(z.xmax - z.xmin, 2 * z.smasstab);
        ASSERT_EQ(z.ymax - z.ymin, 2 * z.smasstab);
        ASSERT_EQ(z.x[0], 0.0);
        ASSERT_EQ(z.vx[0], 0.0);
        for (int i = 51; i <= kapazitaet; ++i) {
            ASSERT_EQ(z.x[i], 0.0);
            ASSERT_EQ(z.y[i], 0.0);
            ASSERT_EQ(z.vx[i], 0.0);
            ASSERT_EQ(z.vy[i], 0.0);
        }
        for (int i = 1; i <= 50; ++i) ASSERT_TRUE(erlaubt.count({z.vx[i], z.vy[i]})) << "step " << schritt;
    }
}

#include "bits.h"
#include <cstdint>

#include "interaktion.h"

namespace {

// FNV-1a over the bits of every arrow the interaction draws.
struct Pruefsumme final : Pfeilausgabe {
    std::uint64_t h = 1469598103934665603ull;
    std::uint64_t pfeile = 0;
    void mische(double v) {
        h ^= kwiek::bits_als<std::uint64_t>(v);
        h *= 1099511628211ull;
    }
    void vektor(std::uint32_t farbe, double x1, double y1, double x2, double y2) override {
        h ^= farbe;
        for (double v : {x1, y1, x2, y2}) mische(v);
        ++pfeile;
    }
};

} // namespace

TEST(Modell, DeterministischerLauf) {
    // The first swarm, 300 ticks with reflection and interaction: every arrow and
    // the final state, bit for bit, as pinned when the run was first recorded.
    Zufall r;
    Zustand z{};
    anlegen(z, r, Regler{}, true);
    z.dt = dt_aus(10);
    z.vmasstab = 10;
    Pruefsumme p;
    for (int t = 0; t < 300; ++t) {
        zeitschritt(z, true);
        interaktionberechnen(z, p);
    }
    Pruefsumme zustand;
    for (int i = 0; i <= kapazitaet; ++i)
        for (double v : {z.x[i], z.y[i], z.vx[i], z.vy[i]}) zustand.mische(v);
    EXPECT_EQ(p.pfeile, 300u * 5000u);
    EXPECT_EQ(p.h, 0xfe2db388715c9114ull);
    EXPECT_EQ(zustand.h, 0x0ff3fc9edb614d33ull);
    EXPECT_EQ(z.paar1, 50);
    EXPECT_EQ(z.paar2, 34);
}

TEST(Modell, InteraktionOhnePfeileGleichtDerMitPfeilen) {
    // The tick's interaction without arrows must leave every bit of the state as the
    // drawing one does: random swarms, birds on the same spot, ties and near ties at
    // the maximum and the minimum, the ends of the range and non-finite positions,
    // and the counts at the edges.
    struct Nichts final : Pfeilausgabe {
        void vektor(std::uint32_t, double, double, double, double) override {}
    } nichts;
    std::mt19937_64 g(20261216);
    int verschieden = 0;
    for (int n : {0, 1, 2, 3, 5, 50, 200}) {
        for (int rep = 0; rep < (n >= 50 ? 40 : 300); ++rep) {
            Zustand z{};
            z.anzahl = n;
            z.paar1 = 7;
            z.paar2 = 9;
            const int raster = 1 + static_cast<int>(g() % 4); // few distinct spots: many ties
            const auto extrem = [&]() -> double {
                const double werte[] = {0.0, -0.0, 1e300, -1e300, 1e-200, 4.9e-324, -2e-310, 1e154, 3e-160,
                                            HUGE_VAL, -HUGE_VAL, std::nan(""), 1.0, 1.0 + 0x1p-52};
                return werte[g() % std::size(werte)];
            };
            for (int i = 1; i <= n; ++i) {
                switch (rep % 4) {
                case 1:
                    z.x[i] = static_cast<double>(g() % raster) - 1;
                    z.y[i] = static_cast<double>(g() % raster);
                    break;
                case 2: // spots a few units in the last place apart: distances tied or nearly
                    z.x[i] = (1.0 + std::ldexp(static_cast<double>(g() % 4), -52)) * static_cast<double>(g() % 3);
                    z.y[i] = (3.0 - std::ldexp(static_cast<double>(g() % 4), -51)) * static_cast<double>(g() % 3);
                    break;
                case 3: // the ends of the range, non-finite values, zeros of both signs
                    z.x[i] = rep % 8 == 3 ? extrem() : std::ldexp(static_cast<double>(g() >> 11), -53);
                    z.y[i] = extrem();
                    break;
                default:
                    z.x[i] = std::ldexp(static_cast<double>(g() >> 11), -50) - 4;
                    z.y[i] = std::ldexp(static_cast<double>(g() >> 11), -52) * (i % 3 ? 1 : -1e6);
                }
                z.vx[i] = std::ldexp(static_cast<double>(g() >> 11), -58) - 0.02;
                z.vy[i] = i % 5 ? -z.vx[i] : -0.0;
            }
            Zustand a = z, b = z;
            interaktionberechnen(a, nichts);
            interaktionberechnen(b);
            const auto bits = [](double v) { return kwiek::bits_als<std::uint64_t>(v); };
            for (int i = 0; i <= kapazitaet; ++i) {
                ASSERT_EQ(bits(a.vx[i]), bits(b.vx[i])) << "n " << n << ", case " << rep << ", bird " << i;
                ASSERT_EQ(bits(a.vy[i]), bits(b.vy[i])) << "n " << n << ", case " << rep << ", bird " << i;
                ASSERT_EQ(bits(a.x[i]), bits(b.x[i]));
            }
            ASSERT_EQ(a.paar1, b.paar1) << "n " << n << ", case " << rep;
            ASSERT_EQ(a.paar2, b.paar2) << "n " << n << ", case " << rep;
            verschieden += bits(a.vx[n > 1 ? 2 : 0]) != bits(z.vx[n > 1 ? 2 : 0]);
        }
    }
    EXPECT_GT(verschieden, 900); // the cases really copy velocities (n 0 and 1 never do)
}

TEST(Modell, ErweiterteRechnungBitFuerBit) {
    // Results of the model's extended arithmetic, rounded to double, bit for bit
    // as first recorded on x86-64 with the x87 type: every dt, many normal draws,
    // swarms of every size, the factors of every plot size, arrow tips, and steps
    // with a dt that is no power of two, so that each rounding shows.
    Pruefsumme h;
    for (int p = 0; p <= 100; ++p) h.mische(dt_aus(p));
    Zufall r;
    for (int k = 0; k < 20000; ++k) h.mische(gauss(r, 0.001 * (k % 97) - 0.03, 0.5 * (1 + k % 100)));
    Zustand z{};
    Regler g;
    for (int s = 1; s <= 100; s += 3) {
        g.s_scroll = s;
        g.breite = 100 + 37 * s;
        g.hoehe = 585 - 3 * s;
        anlegen(z, r, g, s % 2);
        for (int i = 0; i <= 50; ++i)
            for (double v : {z.x[i], z.y[i], z.vx[i], z.vy[i]}) h.mische(v);
        h.mische(z.xfaktor);
        h.mische(z.yfaktor);
        z.vmasstab = s;
        for (int i = 1; i <= 50; ++i) {
            h.mische(spitzex(z, i));
            h.mische(spitzey(z, i));
        }
        z.dt = dt_aus(1 + (s * 7) % 100);
        for (int t = 0; t < 200; ++t) zeitschritt(z, true);
        for (int i = 1; i <= 50; ++i) {
            h.mische(z.x[i]);
            h.mische(z.y[i]);
        }
        interaktionberechnen(z);
        for (int i = 1; i <= 50; ++i) h.mische(z.vx[i]);
    }
    EXPECT_EQ(h.h, 0x8a7cd39ac10ceb80ull);
}

#include "abstand.h"

TEST(Modell, AbstandLiegtInSeinenSchranken) {
    // The interaction decides by the plain double sums wherever their bounds hold:
    // the extended squared distance must lie within them for every pair of
    // positions, from the largest to the smallest magnitudes, close and far apart.
    std::mt19937_64 g(16122026);
    const auto zufall = [&](int exponent) {
        const double m = std::ldexp(static_cast<double>(g() >> 11), -53) + 0.5;
        return std::ldexp(g() % 2 ? m : -m, exponent);
    };
    long geprueft = 0, zu_nah = 0;
    for (int k = 0; k < 400000; ++k) {
        const int e = static_cast<int>(g() % 1000) - 500; // around the bounds' range, and beyond it
        Zustand z{};
        z.x[1] = zufall(e);
        z.y[1] = zufall(e - static_cast<int>(g() % 70));
        switch (k % 3) {
        case 0: // near: the differences cancel most bits
            z.x[2] = z.x[1] + zufall(e - 1 - static_cast<int>(g() % 60));
            z.y[2] = z.y[1] * (1 + zufall(-1 - static_cast<int>(g() % 60)));
            break;
        case 1: // far, with magnitudes of their own
            z.x[2] = zufall(static_cast<int>(g() % 2100) - 1075);
            z.y[2] = zufall(static_cast<int>(g() % 2100) - 1075);
            break;
        default: // next to each other, a few units in the last place
            z.x[2] = std::nextafter(z.x[1], g() % 2 ? HUGE_VAL : -HUGE_VAL);
            z.y[2] = g() % 2 ? z.y[1] : std::nextafter(z.y[1], 0.0);
        }
        const double a = abstand2_ungefaehr(z.x[1], z.y[1], z.x[2], z.y[2]);
        const double d = abstand2(z, 1, 2);
        ASSERT_EQ(kwiek::bits_als<std::uint64_t>(d), kwiek::bits_als<std::uint64_t>(abstand2(z, 2, 1)));
        if (!abstand2_sicher(a)) continue;
        ++geprueft;
        ASSERT_GE(d, a * (1.0 - abstand2_spiel)) << z.x[1] << " " << z.y[1] << " " << z.x[2] << " " << z.y[2];
        ASSERT_LE(d, a * (1.0 + abstand2_spiel)) << z.x[1] << " " << z.y[1] << " " << z.x[2] << " " << z.y[2];
        zu_nah += d != a; // the sums really differ from the exact values now and then
    }
    EXPECT_GT(geprueft, 150000);
    EXPECT_GT(zu_nah, 5000);
    // Squares that vanish in double make no 0 the interaction could trust.
    EXPECT_FALSE(abstand2_sicher(abstand2_ungefaehr(0x1p-600, 0.0, 0.0, 0.0)));
    EXPECT_FALSE(abstand2_sicher(abstand2_ungefaehr(1e300, 0.0, -1e300, 0.0)));
    EXPECT_FALSE(abstand2_sicher(abstand2_ungefaehr(std::nan(""), 0.0, 0.0, 0.0)));
}
