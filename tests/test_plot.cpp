#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include <array>

#include <chrono>
#include <cmath>
#include <functional>
#include <random>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "bild.h"
#include "bildmacher.h"
#include "blockschrift.h"
#include "geraet.h"
#include "goldene_szene.h"
#include "plot_fixture.h"
#include "qtbild.h"
#include "qttext.h"
#include "rasterer.h"
#include "textzellen.h"

using namespace kwiek;
using kwiek::test::PlotFixture;
using kwiek::test::weiss;

TEST(Abbildung, PunkteBei615x585) {
    PlotFixture f;
    struct Fall {
        double x, y;
        Pixel px, py;
    };
    const Fall faelle[] = {
        {0, 0, 308, 292},   // 307.5 up to the even 308, 292.5 down to the even 292
        {-10, 10, 0, 0},    // the top-left pixel
        {10, -10, 615, 585}, // one beyond the plot on both axes
        {-20, 20, -308, -292},
    };
    for (const Fall& c : faelle) {
        EXPECT_EQ(bildx(f.z, c.x), c.px) << c.x;
        EXPECT_EQ(bildy(f.z, c.y), c.py) << c.y;
    }
}

TEST(Abbildung, HalbeZurGeradenZahl) {
    Zustand z{};
    z.xfaktor = z.yfaktor = 1;
    const std::pair<double, Pixel> faelle[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.49, 0}, {-0.51, -1}};
    for (auto [w, p] : faelle) {
        EXPECT_EQ(bildx(z, w), p) << w;
        EXPECT_EQ(bildy(z, -w), p) << w;
    }
}

TEST(Abbildung, WeitDraussenScheitertNie) {
    PlotFixture f;
    EXPECT_EQ(bildx(f.z, 1e12), 30'750'000'000'308); // beyond 32 bits, still exact
    EXPECT_EQ(bildx(f.z, 1e300), pixel_fern);
    EXPECT_EQ(bildy(f.z, 1e300), -pixel_fern);
    EXPECT_EQ(std::abs(bildx(f.z, std::nan(""))), pixel_fern);
}

TEST(Leinwand, LinieOhneEndpixelUndPixelGenau) {
    Leinwand l(20, 10, weiss, {"System", 13}, schwarz);
    l.pixel(0, 0, 255);
    l.moveTo(2, 2);
    l.lineTo(6, 2);
    l.lineTo(6, 2); // to itself: nothing
    l.moveTo(10, 9);
    l.lineTo(10, 5);
    const QImage b = ganzes_bild(l.aufzeichnung());
    auto an = [&](int x, int y) { return farbe_aus_argb(b.pixel(x, y)); };
    EXPECT_EQ(an(0, 0), 255u);
    EXPECT_EQ(an(1, 0), weiss);
    for (int x = 2; x < 6; ++x) EXPECT_EQ(an(x, 2), schwarz) << x;
    EXPECT_EQ(an(6, 2), weiss);
    for (int y = 6; y <= 9; ++y) EXPECT_EQ(an(10, y), schwarz) << y;
    EXPECT_EQ(an(10, 5), weiss);
    EXPECT_EQ(l.befehle(), 3u);
    EXPECT_EQ(l.posx(), 10);
    EXPECT_EQ(l.posy(), 5);
}

TEST(Leinwand, GeklippteLinienTreffenDieselbenPixel) {
    // A line clipped to a small plot hits exactly the pixels it hits on a plot
    // large enough to hold it whole, also from points millions of pixels away.
    std::mt19937 zufall(7);
    std::uniform_int_distribution<Pixel> nah(-60, 100), fern(-3'000'000'000LL, 3'000'000'000LL);
    for (int runde = 0; runde < 400; ++runde) {
        const bool weit = runde % 4 == 3;
        Pixel x0 = nah(zufall), y0 = nah(zufall), x1 = nah(zufall), y1 = nah(zufall);
        if (weit) {
            // Far end points on a line through the small plot: take a near
            // point and go far along a direction.
            const Pixel ux = fern(zufall) / 1000, uy = fern(zufall) / 1000;
            x1 = x0 + ux * 1000;
            y1 = y0 + uy * 1000;
        }
        Leinwand klein(40, 30, weiss, {"System", 13}, schwarz);
        klein.moveTo(x0, y0);
        klein.lineTo(x1, y1);
        const QImage bk = ganzes_bild(klein.aufzeichnung());
        // The reference: the same line shifted onto a large raster, unclipped
        // where it matters (only meaningful for near lines).
        if (weit) {
            // Every set pixel must lie on the ideal line within half a pixel.
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x)
                    if (bk.pixel(x, y) != 0xFFFFFFFFu) {
                        const long double dx = x1 - x0, dy = y1 - y0;
                        const long double abstand =
                            std::fabs((x - x0) * dy - (y - y0) * dx) / std::max(std::fabs(dx), std::fabs(dy));
                        EXPECT_LE(abstand, 0.5L + 1e-9L) << runde;
                    }
            continue;
        }
        Leinwand gross(240, 240, weiss, {"System", 13}, schwarz);
        gross.moveTo(x0 + 100, y0 + 100);
        gross.lineTo(x1 + 100, y1 + 100);
        const QImage bg = ganzes_bild(gross.aufzeichnung());
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(bk.pixel(x, y), bg.pixel(x + 100, y + 100))
                    << "run " << runde << " (" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ") at " << x << "," << y;
    }
}

TEST(Leinwand, FerneLinieKostetNichts) {
    Leinwand l(615, 585, weiss, {"System", 13}, schwarz);
    l.moveTo(-pixel_fern, 100);
    l.lineTo(pixel_fern, 101);
    const auto t0 = std::chrono::steady_clock::now();
    const QImage b = ganzes_bild(l.aufzeichnung());
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
    int gesetzt = 0;
    for (int x = 0; x < 615; ++x) gesetzt += farbe_aus_argb(b.pixel(x, 100)) == schwarz || farbe_aus_argb(b.pixel(x, 101)) == schwarz;
    EXPECT_EQ(gesetzt, 615);
}

TEST(Leinwand, TextZelleDecktUndSchriftIstDerMetrischeZwilling) {
    Leinwand l(100, 40, weiss, {"System", 13}, schwarz);
    l.moveTo(0, 5);
    l.lineTo(100, 5);
    l.setzeSchrift("Times New Roman", 8);
    EXPECT_EQ(l.schrift().pixel, 11);
    l.textOut(10, 0, "Wx");
    const QImage b = ganzes_bild(l.aufzeichnung());
    QFont font("Times New Roman");
    font.setPixelSize(11);
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Serif"));
    const QFontMetrics fm(font);
    const int w = fm.horizontalAdvance("Wx"), h = fm.height();
    ASSERT_GT(w, 5);
    // Inside the cell: only the brush (white) and the font colour (black); the
    // grey of nothing, and the line beneath is covered where no glyph is.
    int weisse = 0;
    for (int x = 10; x < 10 + w; ++x) weisse += farbe_aus_argb(b.pixel(x, 5)) == weiss;
    EXPECT_GT(weisse, 0);
    EXPECT_EQ(farbe_aus_argb(b.pixel(9, 5)), schwarz);
    EXPECT_EQ(farbe_aus_argb(b.pixel(10 + w, 5)), schwarz);
    int schwarze = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 10; x < 10 + w; ++x) schwarze += farbe_aus_argb(b.pixel(x, y)) == schwarz;
    EXPECT_GT(schwarze, 10); // the glyphs are there
    // After a clearing the plot's own font is back.
    l.refresh();
    EXPECT_EQ(l.schrift().name, "System");
    EXPECT_EQ(l.befehle(), 0u);
}

TEST(Leinwand, TextLinksAusserhalbWirdAbgeschnitten) {
    PlotFixture f;
    f.l.setzeSchrift("Times New Roman", 8);
    f.plot.textausgabe("-10", -10.5, 10); // left of xmin, at ymax
    const auto t = f.eintraege('t');
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].y0, 0);
    EXPECT_LT(t[0].x0, 0);
    f.raster(); // no crash, part of the cell shows
}

TEST(Primitive, VektorPixel) {
    PlotFixture f;
    f.plot.vektor(schwarz, 0, 0, 10, 0);
    auto l = f.eintraege('l');
    ASSERT_EQ(l.size(), 3u);
    auto strich = [](const Leinwand::Eintrag& e) { return std::array<Pixel, 4>{e.x0, e.y0, e.x1, e.y1}; };
    EXPECT_EQ(strich(l[0]), (std::array<Pixel, 4>{308, 292, 615, 292}));
    EXPECT_EQ(strich(l[1]), (std::array<Pixel, 4>{615, 292, 535, 336}));
    EXPECT_EQ(strich(l[2]), (std::array<Pixel, 4>{615, 292, 535, 249}));
    EXPECT_EQ(f.l.posx(), 535);
    EXPECT_EQ(f.l.posy(), 249);

    f.l.refresh();
    f.plot.vektor(schwarz, 0, 0, 0, 10);
    l = f.eintraege('l');
    ASSERT_EQ(l.size(), 3u);
    EXPECT_GT(l[1].x1, 308); // first head point right of the shaft
    EXPECT_LT(l[2].x1, 308);
    EXPECT_EQ(l[1].x1, bildx(f.z, 1.5));
    EXPECT_EQ(l[1].y1, bildy(f.z, 10 - 1.5 * std::sqrt(3.0)));
}

TEST(Primitive, NullPfeilHinterlaesstNichts) {
    PlotFixture f;
    f.plot.vektor(schwarz, 3, 4, 3, 4);
    f.plot.vektor(schwarz, 3.2, 4.2, 3.201, 4.201); // all on one pixel
    EXPECT_EQ(f.l.befehle(), 0u);
    f.raster();
    EXPECT_TRUE(f.pixel_in(schwarz).empty());
}

TEST(Primitive, StiftfarbeZurueckUndStreckezuSchliesstAn) {
    PlotFixture f;
    f.plot.strecke(255, -5, 0, 5, 0);
    EXPECT_EQ(f.l.stiftfarbe(), schwarz);
    f.plot.streckezu(5, 5);
    f.plot.vektor(0x00FF00, 0, 0, 1, 1);
    EXPECT_EQ(f.l.stiftfarbe(), schwarz);
    auto l = f.eintraege('l');
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[0].farbe, 255u);
    EXPECT_EQ(l[1].farbe, schwarz);
    EXPECT_EQ(l[1].x0, bildx(f.z, 5));
    EXPECT_EQ(l[1].y0, bildy(f.z, 0));
    // punkt leaves the pen on the dot
    f.plot.punkt(grau, 1, 1);
    f.plot.streckezu(2, 1);
    l = f.eintraege('l');
    EXPECT_EQ(l.back().x0, bildx(f.z, 1));
    EXPECT_EQ(l.back().farbe, schwarz);
}

TEST(Netz, GitterSchrittEins) {
    PlotFixture f;
    f.plot.netz(grau, 1, 1, false);
    const auto [spalten, zeilen] = f.punktspalten_und_zeilen();
    std::set<Pixel> soll_s, soll_z;
    for (int k = -9; k <= 11; ++k) soll_s.insert(bildx(f.z, k));
    for (int k = -10; k <= 10; ++k) soll_z.insert(bildy(f.z, k));
    EXPECT_EQ(spalten, soll_s);
    EXPECT_EQ(zeilen, soll_z);
    EXPECT_EQ(f.l.befehle(), 21u * 21u);
    f.raster();
    const auto graue = f.pixel_in(grau);
    for (int y = 0; y < 585; ++y) EXPECT_FALSE(graue.count({0, y})) << y; // nothing in column 0
    EXPECT_TRUE(graue.count({static_cast<int>(bildx(f.z, -9)), 0}));         // row y = 10 is pixel row 0
    EXPECT_EQ(graue.size(), 19u * 20u); // columns -9..9 and rows 10..-9 visible
}

TEST(Netz, GitterSchrittZehnAbUntererGrenze) {
    PlotFixture f(25);
    f.plot.netz(grau, 10, 10, false);
    const auto [spalten, zeilen] = f.punktspalten_und_zeilen();
    std::set<Pixel> soll_s, soll_z;
    for (int k : {-15, -5, 5, 15, 25, 35}) soll_s.insert(bildx(f.z, k));
    for (int k : {-25, -15, -5, 5, 15, 25}) soll_z.insert(bildy(f.z, k));
    EXPECT_EQ(spalten, soll_s);
    EXPECT_EQ(zeilen, soll_z);
}

TEST(Netz, AchsenPfeileNamenUndTicks) {
    PlotFixture f;
    f.plot.netz(grau, 1, 1, true);
    const auto l = f.eintraege('l');
    // x axis, its two head strokes, y axis, its two head strokes, then the ticks
    ASSERT_GE(l.size(), 6u);
    auto strich = [](const Leinwand::Eintrag& e) { return std::array<Pixel, 4>{e.x0, e.y0, e.x1, e.y1}; };
    EXPECT_EQ(strich(l[0]), (std::array<Pixel, 4>{0, 292, 615, 292}));
    EXPECT_EQ(strich(l[1]), (std::array<Pixel, 4>{615, 292, 603, 298}));
    EXPECT_EQ(strich(l[2]), (std::array<Pixel, 4>{615, 292, 603, 287}));
    EXPECT_EQ(strich(l[3]), (std::array<Pixel, 4>{308, 585, 308, 0}));
    EXPECT_EQ(strich(l[4]), (std::array<Pixel, 4>{308, 0, 301, 12}));
    EXPECT_EQ(strich(l[5]), (std::array<Pixel, 4>{308, 0, 314, 12}));
    EXPECT_EQ(l[0].farbe, grau);
    EXPECT_EQ(l[1].farbe, schwarz); // head strokes in the pen's standing colour
    EXPECT_EQ(l[4].farbe, schwarz);

    const auto t = f.eintraege('t');
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0].text, "y");
    EXPECT_EQ(std::make_pair(t[0].x0, t[0].y0), std::make_pair(Pixel(320), Pixel(0)));
    EXPECT_EQ(t[1].text, "x");
    EXPECT_EQ(std::make_pair(t[1].x0, t[1].y0), std::make_pair(Pixel(603), Pixel(298)));

    // 20 x ticks from -10 to 9, 19 y ticks from -9 to 9; 0 unlabelled.
    std::vector<std::string> xlabels, ylabels;
    std::vector<Pixel> xticks, yticks;
    for (std::size_t k = 6; k < l.size(); ++k) {
        if (l[k].x0 == l[k].x1) xticks.push_back(l[k].x0);
        else yticks.push_back(l[k].y0);
    }
    for (std::size_t k = 2; k < t.size(); ++k) (k < 2 + 19 ? xlabels : ylabels).push_back(t[k].text);
    ASSERT_EQ(xticks.size(), 20u);
    ASSERT_EQ(yticks.size(), 19u);
    for (int k = -10; k <= 9; ++k) EXPECT_EQ(xticks[k + 10], bildx(f.z, k));
    for (int k = -9; k <= 9; ++k) EXPECT_EQ(yticks[k + 9], bildy(f.z, k));
    std::vector<std::string> soll_x, soll_y;
    for (int k = -10; k <= 9; ++k)
        if (k) soll_x.push_back(std::to_string(k));
    for (int k = -9; k <= 9; ++k)
        if (k) soll_y.push_back(std::to_string(k));
    EXPECT_EQ(xlabels, soll_x);
    EXPECT_EQ(ylabels, soll_y);
    // an x label hangs from its tick's lower end, shifted left by 0.01 W
    EXPECT_EQ(t[2].x0, bildx(f.z, -10 - 0.2));
    EXPECT_EQ(t[2].y0, bildy(f.z, -0.1));

    f.raster();
    EXPECT_EQ(f.an(100, 292), grau);                    // x axis row
    EXPECT_EQ(f.an(308, 100), grau);                    // y axis column
    EXPECT_EQ(f.an(613, 292), grau);    // the axis up to its tip
    EXPECT_EQ(f.an(614, 293), schwarz); // first head stroke, leaving the tip downwards
    EXPECT_EQ(f.an(614, 292), schwarz); // the second one covers the axis at first
}

TEST(Netz, Beschriftungen) {
    const std::pair<double, const char*> faelle[] = {
        {2.5, "2"}, {3.5, "4"}, {-0.3, "0"}, {-2.5, "-2"}, {-10, "-10"}, {1e17, "100000000000000000"}, {1e20, "100000000000000000000"}};
    for (auto [w, text] : faelle) EXPECT_EQ(beschriftung(w), text) << w;
}

TEST(Netz, NichtGanzzahligeGrenzen) {
    PlotFixture f;
    f.z.xmin = -9.5;
    f.z.xmax = 10.5;
    f.z.ymin = -10.3;
    f.z.ymax = 9.7;
    f.plot.netz(grau, 1, 1, true);
    std::vector<std::string> labels;
    for (auto& t : f.eintraege('t')) labels.push_back(t.text);
    // x ticks at -9.5, -8.5, ... 9.5: 2.5 gives 2, 3.5 gives 4; -0.5 gives "0"
    EXPECT_NE(std::find(labels.begin(), labels.end(), "2"), labels.end());
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "0"), 3); // -0.5 and 0.5 on x, -0.3 on y
}

TEST(Netz, EinFensterSchmalerAlsDerSchritt) {
    PlotFixture f;
    f.z.xmin = 24;
    f.z.xmax = 26;
    f.z.ymin = -1;
    f.z.ymax = 1;
    f.z.xfaktor = 615 / 2.0;
    f.z.yfaktor = 585 / 2.0;
    f.plot.netz(grau, 10, 10, true);
    for (auto& p : f.eintraege('p')) EXPECT_EQ(p.x0, bildx(f.z, 34));
    const auto l = f.eintraege('l');
    ASSERT_EQ(l.size(), 8u); // two axes, four head strokes, one tick each
    EXPECT_EQ(l[6].x0, bildx(f.z, 24));
    EXPECT_EQ(l[7].y0, bildy(f.z, 9));
}

TEST(Netz, EndetAuchWoDerSchrittNichtsAendert) {
    struct Fall {
        double mitte;
        std::size_t punkte; // dots the running sums can reach
    };
    // At 1e17 doubles are 16 apart: u + 1 is u again, so one dot is all there is.
    // At 3e15 they are 0.5 apart and the grid is whole.
    for (const Fall c : {Fall{1e17, 1}, Fall{-1e17, 1}, Fall{3e15, 21 * 21}}) {
        SCOPED_TRACE(c.mitte);
        PlotFixture f;
        f.z.xmin = f.z.ymin = c.mitte - 10;
        f.z.xmax = f.z.ymax = c.mitte + 10;
        f.z.xfaktor = 615 / (f.z.xmax - f.z.xmin);
        f.z.yfaktor = 585 / (f.z.ymax - f.z.ymin);
        const auto t0 = std::chrono::steady_clock::now();
        f.plot.netz(grau, 1, 1, true);
        f.plot.vektor(schwarz, f.z.xmin, c.mitte, f.z.xmax, c.mitte);
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
        EXPECT_EQ(f.eintraege('p').size(), c.punkte);
        f.raster();
        EXPECT_FALSE(f.pixel_in(schwarz).empty()); // the arrow after it is drawn
        if (c.punkte > 1) {
            EXPECT_FALSE(f.pixel_in(grau).empty());
        }
    }
}

TEST(Bild, GitterschrittFolgtXmax) {
    struct Fall {
        int s_scroll;
        std::size_t punkte;
    };
    // 41 x 41 dots at step 1 on [-20, 20]; at 21 the step is 10: 5 columns x 5 rows.
    for (const Fall c : {Fall{20, 41 * 41}, Fall{21, 5 * 5}}) {
        PlotFixture f(c.s_scroll);
        f.z.anzahl = 0;
        neuzeichnen(f.z, f.plot, 10, 10, false);
        EXPECT_EQ(f.eintraege('p').size(), c.punkte) << c.s_scroll;
    }
}

TEST(Bild, SchwarmmitteVerschiebtDasFensterUndWaehltDenSchritt) {
    PlotFixture f;
    f.z.anzahl = 50;
    for (int i = 1; i <= 50; ++i) f.z.x[i] = -90 + (i % 2 ? 1.0 : -1.0);
    Regler g;
    g.s_scroll = 100;
    fenster_auf_schwarmmitte(f.z, g);
    neuzeichnen(f.z, f.plot, 10, 10, false);
    EXPECT_EQ(f.z.xmax, 10.0);
    EXPECT_EQ(f.z.xmin, -190.0);
    EXPECT_EQ(f.z.ymin, -100.0);
    EXPECT_DOUBLE_EQ(f.z.xfaktor, 3.075);
    EXPECT_EQ(f.eintraege('p').size(), 201u * 201u); // step 1 on a window 200 wide
    EXPECT_EQ(f.eintraege('l').size(), 0u);          // birds at rest leave no arrows

    const auto erstes = f.l.protokoll().size();
    fenster_auf_schwarmmitte(f.z, g); // twice gives the same
    neuzeichnen(f.z, f.plot, 10, 10, false);
    EXPECT_EQ(f.z.xmax, 10.0);
    EXPECT_EQ(f.l.protokoll().size(), erstes);
}

TEST(Bild, VektorenzeichnenSetztDtUndMasstab) {
    PlotFixture f;
    f.z.anzahl = 2;
    f.z.x[1] = 1;
    f.z.vx[1] = 0.05;
    f.z.x[2] = -3;
    f.z.y[2] = 2;
    f.z.vy[2] = -0.04;
    f.l.setzeStiftbreite(3);
    neuzeichnen(f.z, f.plot, 20, 3, false);
    EXPECT_EQ(f.z.vmasstab, 20.0);
    EXPECT_EQ(f.z.dt, dt_aus(3));
    EXPECT_EQ(f.l.stiftbreite(), 1);
    const auto l = f.eintraege('l');
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0].x0, bildx(f.z, 1));
    EXPECT_EQ(l[0].x1, bildx(f.z, 2)); // 1 + 20 * 0.05
    EXPECT_EQ(l[3].y1, bildy(f.z, 2 - 0.8));
    for (auto& e : l) EXPECT_EQ(e.farbe, schwarz);
}

TEST(Bild, FernerVogelUnterNormalen) {
    // With reflection off a bird can fly so far that its pixel has no 32-bit
    // value; it is simply not visible, everything after it is drawn as usual.
    PlotFixture f;
    f.z.anzahl = 5;
    for (int i = 1; i <= 5; ++i) {
        f.z.x[i] = -6 + 2 * i;
        f.z.vx[i] = 0.04;
    }
    f.z.x[2] = 1e12;
    f.z.y[3] = -1e12;
    neuzeichnen(f.z, f.plot, 10, 10, true);
    f.raster();
    const auto schwarze = f.pixel_in(schwarz);
    for (int i : {1, 4, 5}) {
        const int px = static_cast<int>(bildx(f.z, f.z.x[i])), py = static_cast<int>(bildy(f.z, f.z.y[i]));
        EXPECT_TRUE(schwarze.count({px, py})) << i;
    }
    EXPECT_EQ(f.eintraege('t').size(), 2u + 19u + 18u); // names and all labels still there
}

namespace {

struct Zaehler final : Pfeilausgabe {
    int pfeile = 0;
    std::vector<std::array<double, 4>> liste;
    void vektor(std::uint32_t farbe, double x1, double y1, double x2, double y2) override {
        EXPECT_EQ(farbe, 255u);
        ++pfeile;
        liste.push_back({x1, y1, x2, y2});
    }
};

Zustand kleiner_schwarm(int n) {
    Zustand z{};
    z.anzahl = n;
    z.vmasstab = 10;
    for (int i = 1; i <= n; ++i) {
        z.x[i] = i * 1.5 - (i == 3 ? 7 : 0);
        z.y[i] = i * 0.5;
        z.vx[i] = 0.01 * i;
        z.vy[i] = -0.002 * i;
    }
    return z;
}

} // namespace

TEST(Interaktion, KleineSchwaerme) {
    struct Fall {
        int n;
        int paar1, paar2;
        int pfeile;
    };
    for (const Fall c : {Fall{0, 7, 9, 0}, Fall{1, 0, 0, 2}, Fall{2, 2, 1, 8}, Fall{3, 3, 2, 18}}) {
        SCOPED_TRACE(c.n);
        Zustand z = kleiner_schwarm(c.n);
        z.paar1 = 7; // kept when there are no birds
        z.paar2 = 9;
        const Zustand vorher = z;
        Zaehler zaehler;
        interaktionberechnen(z, zaehler);
        EXPECT_EQ(zaehler.pfeile, c.pfeile);
        EXPECT_EQ(z.paar1, c.paar1);
        EXPECT_EQ(z.paar2, c.paar2);
        for (int i = 1; i <= c.n; ++i) {
            EXPECT_EQ(z.vx[i], vorher.vx[1]) << i; // all carry bird 1's velocity
            EXPECT_EQ(z.vy[i], vorher.vy[1]) << i;
            EXPECT_EQ(z.x[i], vorher.x[i]);
        }
        EXPECT_EQ(z.vx[0], 0.0);
        if (c.n >= 1) { // the first two arrows of the first pass are slot 0's, at the origin
            EXPECT_EQ(zaehler.liste[0], (std::array<double, 4>{0, 0, 0, 0}));
            EXPECT_EQ(zaehler.liste[1], (std::array<double, 4>{0, 0, 0, 0}));
        }
    }
}

TEST(Interaktion, FuenfzigVoegelZeichnen5000Pfeile) {
    Zufall r;
    Zustand z{};
    anlegen(z, r, Regler{}, true);
    Zaehler zaehler;
    interaktionberechnen(z, zaehler);
    EXPECT_EQ(zaehler.pfeile, 5000);
    EXPECT_GE(z.paar1, 0);
    EXPECT_LE(z.paar1, 50);
}

TEST(Interaktion, GleichstandZeichnetNichtsAuf) {
    // Pass 1 around bird 1 at the origin: bird 2 sets the maximum 9, bird 3 the
    // minimum 4; bird 4 ties the maximum and bird 5 the minimum, so neither is
    // recorded and both keep their own velocity through pass 1.
    Zustand z{};
    z.anzahl = 5;
    z.x[2] = 3;
    z.x[3] = 2;
    z.y[4] = 3;
    z.y[5] = 2;
    for (int i = 1; i <= 5; ++i) z.vx[i] = 0.01 * i;
    struct Probe : Pfeilausgabe {
        Zustand* z;
        int aufrufe = 0;
        std::vector<std::pair<int, int>> paare;
        double vx[6] = {};
        void vektor(std::uint32_t, double, double, double, double) override {
            if (++aufrufe % 2 == 0 && aufrufe <= 10) paare.push_back({z->paar1, z->paar2});
            if (aufrufe == 10)
                for (int i = 0; i <= 5; ++i) vx[i] = z->vx[i];
        }
    } probe;
    probe.z = &z;
    interaktionberechnen(z, probe);
    const std::vector<std::pair<int, int>> soll = {{0, 0}, {1, 2}, {1, 3}, {1, 3}, {1, 3}};
    EXPECT_EQ(probe.paare, soll);
    EXPECT_EQ(probe.vx[2], 0.01);
    EXPECT_EQ(probe.vx[3], 0.01);
    EXPECT_EQ(probe.vx[4], 0.04);
    EXPECT_EQ(probe.vx[5], 0.05);

    // First other bird exactly on bird i: recorded as the nearest; a further bird on
    // the same spot is not recorded.
    Zustand w{};
    w.anzahl = 3;
    w.vx[1] = 0.01;
    w.vx[2] = 0.02;
    w.vx[3] = 0.03; // birds 1, 2, 3 all at the origin
    struct Paare : Pfeilausgabe {
        Zustand* z;
        std::vector<std::pair<int, int>> paare;
        int n = 0;
        void vektor(std::uint32_t, double, double, double, double) override {
            if (++n % 2 == 0) paare.push_back({z->paar1, z->paar2});
        }
    } paare;
    paare.z = &w;
    interaktionberechnen(w, paare);
    ASSERT_EQ(paare.paare.size(), 9u);
    EXPECT_EQ(paare.paare[1], std::make_pair(1, 2)); // pass 1, j = 2: nearest at 0
    EXPECT_EQ(paare.paare[2], std::make_pair(1, 2)); // j = 3 on the same spot: nothing new
}

TEST(Bild, GoldenesBildEinesGanzenRedraws) {
    // The first swarm after 40 ticks, axes on, scaled up so that its arrows show.
    kwiek::test::GoldeneSzene szene;
    Leinwand& l = szene.l;
    const QImage bild = ganzes_bild(l.aufzeichnung());
    const QString pfad = QStringLiteral(KWIEK_GOLDEN_DIR "/redraw.png");
    const QString ist = QStringLiteral(KWIEK_BUILD_DIR "/redraw-actual.png");
    bild.save(ist);
    if (qEnvironmentVariableIsSet("KWIEK_GOLDEN_UPDATE")) bild.save(pfad);
    QImage soll(pfad);
    ASSERT_FALSE(soll.isNull()) << "no golden picture at " << pfad.toStdString();
    soll = soll.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(soll.size(), bild.size());
    int abweichend = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) abweichend += soll.pixel(x, y) != bild.pixel(x, y);
    EXPECT_EQ(abweichend, 0) << "compare " << ist.toStdString() << " with " << pfad.toStdString();
}

TEST(Bild, OhneQtGleichtDemGoldenenAusserhalbDerTexte) {
    // The golden scene made with texts of plain blocks, as the builds without
    // Qt make it: every pixel outside the text cells (those of Qt's glyphs and
    // those of the blocks) is the golden picture's.
    kwiek::test::GoldeneSzene szene;
    kwiek::test::Blockschrift bloecke;
    Textzellen zellen(bloecke);
    Bild ohne_qt;
    rastern(szene.l.aufzeichnung(), zellen, ohne_qt);
    QImage soll(QStringLiteral(KWIEK_GOLDEN_DIR "/redraw.png"));
    ASSERT_FALSE(soll.isNull());
    soll = soll.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(soll.size(), QSize(ohne_qt.breite, ohne_qt.hoehe));
    QtTextquelle qt;
    std::vector<std::uint8_t> text(615 * 585, 0);
    const Aufzeichnung& a = szene.l.aufzeichnung();
    for (const Aufzeichnung::Befehl& b : a.befehle)
        if (const auto* t = std::get_if<Aufzeichnung::Textausgabe>(&b))
            for (Textquelle* q : {static_cast<Textquelle*>(&qt), static_cast<Textquelle*>(&bloecke)}) {
                const Textmass m = q->messen(a.texte[t->text].text, a.schriften[a.texte[t->text].schrift]);
                for (Pixel y = std::max<Pixel>(0, t->y); y < std::min<Pixel>(585, t->y + m.hoehe); ++y)
                    for (Pixel x = std::max<Pixel>(0, t->x); x < std::min<Pixel>(615, t->x + m.breite); ++x)
                        text[static_cast<std::size_t>(y * 615 + x)] = 1;
            }
    int verglichen = 0, abweichend = 0;
    for (int y = 0; y < 585; ++y)
        for (int x = 0; x < 615; ++x)
            if (!text[static_cast<std::size_t>(y * 615 + x)]) {
                ++verglichen;
                abweichend += soll.pixel(x, y) != ohne_qt.pixel[static_cast<std::size_t>(y * 615 + x)];
            }
    EXPECT_EQ(abweichend, 0);
    EXPECT_GT(verglichen, 615 * 585 * 9 / 10);
}

namespace {

// Two plots over the same swarm: one draws the red arrows at once, as the
// interaction does, the other owes them as a tick does.
struct ZweiPlots {
    Zustand sofort_z{}, spaeter_z{};
    Leinwand sofort_l{615, 585, 0x00EFEFEF, Schrift{"System", 13}, schwarz};
    Leinwand spaeter_l{615, 585, 0x00EFEFEF, Schrift{"System", 13}, schwarz};
    Plot sofort{sofort_z, sofort_l}, spaeter{spaeter_z, spaeter_l};

    ZweiPlots() {
        Zufall r;
        anlegen(sofort_z, r, Regler{}, true);
        sofort_z.dt = 0.5;
        for (int t = 0; t < 30; ++t) zeitschritt(sofort_z, true);
        sofort_z.vmasstab = 40;
        spaeter_z = sofort_z;
    }
    template <class F>
    void beide(F&& f) {
        f(sofort_z, sofort, sofort_l, true);
        f(spaeter_z, spaeter, spaeter_l, false);
    }
    static void interaktion(Zustand& z, Plot& p, bool jetzt) {
        if (jetzt) interaktionberechnen(z, p);
        else interaktion_mit_pfeilen(z, p);
    }
    void gleich() {
        const auto a = sofort_l.protokoll(), b = spaeter_l.protokoll();
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i].art, b[i].art) << i;
            ASSERT_EQ(a[i].farbe, b[i].farbe) << i;
            ASSERT_EQ(std::make_tuple(a[i].x0, a[i].y0, a[i].x1, a[i].y1, a[i].text),
                      std::make_tuple(b[i].x0, b[i].y0, b[i].x1, b[i].y1, b[i].text))
                << i;
        }
        EXPECT_EQ(sofort_l.posx(), spaeter_l.posx());
        EXPECT_EQ(sofort_l.posy(), spaeter_l.posy());
        EXPECT_EQ(ganzes_bild(sofort_l.aufzeichnung()), ganzes_bild(spaeter_l.aufzeichnung()));
        for (int i = 0; i <= kapazitaet; ++i) ASSERT_EQ(sofort_z.vx[i], spaeter_z.vx[i]) << i;
        EXPECT_EQ(sofort_z.paar1, spaeter_z.paar1);
        EXPECT_EQ(sofort_z.paar2, spaeter_z.paar2);
    }
};

std::size_t rote_linien(Leinwand& l) {
    std::size_t n = 0;
    for (const auto& e : l.protokoll()) n += e.art == 'l' && e.farbe == 255;
    return n;
}

} // namespace

TEST(Interaktion, GeschuldetePfeileSindGenauDieGezeichneten) {
    // Over the last redraw, as in a tick whose picture is made before its clearing.
    ZweiPlots zp;
    zp.beide([](Zustand& z, Plot& p, Leinwand&, bool jetzt) {
        neuzeichnen(z, p, 40, 10, true);
        ZweiPlots::interaktion(z, p, jetzt);
    });
    EXPECT_GT(rote_linien(zp.sofort_l), 1000u);
    zp.gleich();
}

TEST(Interaktion, GeschuldetePfeileInDerReihenfolgeDesZeichnens) {
    // Drawn on after them, twice over, with the window reset in between: each
    // batch keeps its place and the window it was made in.
    ZweiPlots zp;
    zp.beide([](Zustand& z, Plot& p, Leinwand& l, bool jetzt) {
        ZweiPlots::interaktion(z, p, jetzt);
        p.strecke(grau, -5, -5, 5, 5);
        p.streckezu(0, 8);
        ZweiPlots::interaktion(z, p, jetzt);
        Zufall r;
        Regler g;
        g.s_scroll = 3;
        fensterzuruecksetzen(z, r, g, 0);
        z.vmasstab = 40;
        ZweiPlots::interaktion(z, p, jetzt);
        l.setzeStiftbreite(2);
        p.streckezu(1, 1);
    });
    zp.gleich();
}

TEST(Interaktion, GeschuldetePfeileVerschwindenMitDemLoeschen) {
    ZweiPlots zp;
    neuzeichnen(zp.spaeter_z, zp.spaeter, 40, 10, true);
    const auto vorher = zp.spaeter_l.fassung();
    interaktion_mit_pfeilen(zp.spaeter_z, zp.spaeter);
    EXPECT_NE(zp.spaeter_l.fassung(), vorher); // the picture is no longer the one shown
    EXPECT_TRUE(zp.spaeter_l.schuldet());
    neuzeichnen(zp.spaeter_z, zp.spaeter, 40, 10, true); // the next redraw clears them unseen
    EXPECT_FALSE(zp.spaeter_l.schuldet());
    EXPECT_EQ(rote_linien(zp.spaeter_l), 0u);
    // and a plot that goes away leaves nothing owed behind
    Leinwand l(100, 100, weiss, Schrift{"System", 13}, schwarz);
    {
        Plot p(zp.spaeter_z, l);
        interaktion_mit_pfeilen(zp.spaeter_z, p);
        EXPECT_TRUE(l.schuldet());
    }
    EXPECT_FALSE(l.schuldet());
    EXPECT_EQ(l.befehle(), 0u);
}

TEST(Netz, PunktrasterGleichtEinemPunktJeAufruf) {
    // The grid's dots, in their order, as a dot per punkt gives them: the
    // columns one after another, the rows within each; also where the bound on
    // the number of dots cuts the last column short.
    struct Fall {
        double xmin, xmax, schritt;
    };
    for (const Fall c : {Fall{-10, 10, 1}, Fall{-25, 25, 10}, Fall{24, 26, 10}, Fall{-90.37, 109.63, 1},
                         Fall{-10, 10, 0.0137}, Fall{1e17 - 10, 1e17 + 10, 1}}) {
        SCOPED_TRACE(c.xmin);
        PlotFixture f;
        f.z.xmin = f.z.ymin = c.xmin;
        f.z.xmax = f.z.ymax = c.xmax;
        f.z.xfaktor = 615 / (c.xmax - c.xmin);
        f.z.yfaktor = 585 / (c.xmax - c.xmin);
        std::vector<std::pair<Pixel, Pixel>> soll;
        const long grenze = netz_punkte_hoechstens;
        long punkte = 0;
        double u = f.z.xmin;
        bool weiter_u = u + c.schritt > u;
        u += c.schritt;
        while (true) {
            double v = f.z.ymin;
            bool weiter_v;
            do {
                soll.push_back({bildx(f.z, u), bildy(f.z, v)});
                weiter_v = v + c.schritt > v;
                v += c.schritt;
            } while (++punkte < grenze && weiter_v && !(v > f.z.ymax));
            if (!(weiter_u && u <= f.z.xmax && punkte < grenze)) break;
            weiter_u = u + c.schritt > u;
            u += c.schritt;
        }
        f.plot.netz(grau, c.schritt, c.schritt, false);
        const auto ist = f.eintraege('p');
        ASSERT_EQ(ist.size(), soll.size());
        EXPECT_EQ(f.l.befehle(), soll.size());
        for (std::size_t i = 0; i < soll.size(); ++i)
            ASSERT_EQ(std::make_pair(ist[i].x0, ist[i].y0), soll[i]) << i;
        EXPECT_EQ(std::make_pair(f.l.posx(), f.l.posy()), soll.back()); // where the last dot left the pen
        if (c.schritt < 0.1) {
            EXPECT_EQ(soll.size(), std::size_t(grenze));
        }
    }
}

TEST(Netz, ZurueckgelegtGleichtNeuGezeichnet) {
    // One plot draws the grid and the axes again and again and lays back what
    // it kept while nothing they are drawn from changed; beside it a canvas that
    // gets the same drawing, its grid each time from a plot that never drew one.
    // Between the grids, the things a tick does and those that must make it draw
    // anew: the swarm's arrows, owed red ones, another pen, another window.
    struct Schritt {
        const char* was;
        std::function<void(Zustand&, Plot&, Leinwand&)> davor;
        double schritt;
        bool achsen;
    };
    const auto pfeile = [](Zustand&, Plot& p, Leinwand&) { p.vektorenzeichnen(true); };
    const std::vector<Schritt> schritte = {
        {"first", nullptr, 1, true},
        {"after the arrows", pfeile, 1, true},
        {"after owed red arrows", [](Zustand& z, Plot& p, Leinwand&) { interaktion_mit_pfeilen(z, p); }, 1, true},
        {"another pen colour", [](Zustand&, Plot&, Leinwand& l) { l.setzeStiftfarbe(gelb); }, 1, true},
        {"another pen width", [](Zustand&, Plot&, Leinwand& l) { l.setzeStiftbreite(3); }, 1, true},
        {"the pen as before", [](Zustand&, Plot&, Leinwand& l) { l.setzeStiftfarbe(schwarz); l.setzeStiftbreite(1); }, 1, true},
        {"without axes", nullptr, 1, false},
        {"another step", nullptr, 10, false},
        {"with axes again", nullptr, 10, true},
        {"a moved window", [](Zustand& z, Plot&, Leinwand&) { z.xmin += 0.25; z.xmax += 0.25; }, 10, true},
        {"a changed scale", [](Zustand& z, Plot&, Leinwand&) { z.yfaktor *= 1.5; }, 10, true},
        {"the window as it was", [](Zustand& z, Plot&, Leinwand&) { z.xmin -= 0.25; z.xmax -= 0.25; z.yfaktor /= 1.5; }, 10, true},
        {"after a text in another font", [](Zustand&, Plot& p, Leinwand& l) { l.setzeSchrift("Arial", 20); p.textausgabe("q", 1, 1); }, 10, true},
    };
    PlotFixture gemerkt(25), frisch(25);
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        if (s.davor) {
            s.davor(gemerkt.z, gemerkt.plot, gemerkt.l);
            s.davor(frisch.z, frisch.plot, frisch.l);
        }
        const auto a0 = gemerkt.l.zaehler(), b0 = frisch.l.zaehler();
        gemerkt.plot.netz(grau, s.schritt, s.schritt, s.achsen);
        Plot(frisch.z, frisch.l).netz(grau, s.schritt, s.schritt, s.achsen);
        const Aufzeichnung &a = gemerkt.l.aufzeichnung(), &b = frisch.l.aufzeichnung();
        ASSERT_FALSE(a.befehle.empty());
        EXPECT_TRUE(a.befehle == b.befehle);
        EXPECT_TRUE(a.texte == b.texte);
        EXPECT_TRUE(a.rasterwerte == b.rasterwerte);
        EXPECT_TRUE(a.schriften == b.schriften);
        EXPECT_EQ(gemerkt.l.zaehler().fassung - a0.fassung, frisch.l.zaehler().fassung - b0.fassung);
        EXPECT_EQ(gemerkt.l.zaehler().lauf - a0.lauf, frisch.l.zaehler().lauf - b0.lauf);
        EXPECT_EQ(gemerkt.l.befehle(), frisch.l.befehle());
        EXPECT_EQ(std::make_pair(gemerkt.l.posx(), gemerkt.l.posy()), std::make_pair(frisch.l.posx(), frisch.l.posy()));
        EXPECT_EQ(gemerkt.l.stiftfarbe(), frisch.l.stiftfarbe());
        EXPECT_EQ(gemerkt.l.stiftbreite(), frisch.l.stiftbreite());
        EXPECT_TRUE(gemerkt.l.schrift() == frisch.l.schrift());
        EXPECT_FALSE(gemerkt.l.schuldet());
        // and what is drawn after it lands alike: a text in the font the axes left
        gemerkt.plot.textausgabe("7", 2, 2);
        frisch.plot.textausgabe("7", 2, 2);
        EXPECT_TRUE(gemerkt.l.aufzeichnung().texte == frisch.l.aufzeichnung().texte);
    }
}

class BildmacherSkala : public ::testing::TestWithParam<double> {};

TEST_P(BildmacherSkala, NachgefuehrtGleichtDemGanzenBild) {
    // A run of ticks with the controls changing in between: the picture brought
    // up to date tile by tile is at every step the whole raster, at 100 % and on
    // screens of other resolutions, and every pixel that changed lies in a
    // returned rectangle.
    const double skala = GetParam();
    Zufall r;
    Zustand z{};
    Regler g;
    anlegen(z, r, g, true);
    z.dt = 0.5;
    Leinwand l(615, 585, 0x00EFEFEF, Schrift{"System", 13}, schwarz);
    Plot plot(z, l);
    QtTextquelle quelle;
    Bildmacher macher(quelle);
    Textzellen zellen(quelle);
    Bild nachgefuehrt, ganz, vorher;
    std::mt19937 w(7);
    int teilweise = 0;
    const int schritte = skala == 1.0 ? 400 : 120;
    for (int schritt = 0; schritt < schritte; ++schritt) {
        SCOPED_TRACE(schritt);
        zeitschritt(z, true);
        const bool achsen = (schritt / 50) % 2 == 1;
        switch (w() % 23) {
        case 0: fenster_auf_schwarmmitte(z, Regler{}); neuzeichnen(z, plot, 10, 10, achsen); break;
        case 1: g.s_scroll = 1 + static_cast<int>(w() % 30); fensterzuruecksetzen(z, r, g, 0); break;
        case 2: schwarmerzeugen(z, r, g, w() % 2); break;
        case 3: l.setzeStiftbreite(1 + static_cast<int>(w() % 3)); plot.strecke(255, -3, -3, 4, 5); break;
        case 4: l.verwerfen(); break;
        default: break;
        }
        if (schritt % 3 == 0) interaktionberechnen(z, plot); // red arrows seen now and then
        else interaktion_mit_pfeilen(z, plot);
        if (w() % 9) neuzeichnen(z, plot, 10 + static_cast<int>(w() % 40), 10, achsen);
        vorher = nachgefuehrt;
        const auto rechtecke = macher.nachfuehren(l.aufzeichnung(), nachgefuehrt, skala);
        rastern(l.aufzeichnung(), zellen, ganz, skala);
        ASSERT_EQ(nachgefuehrt, ganz);
        if (skala == 1.0 && vorher.breite == ganz.breite && vorher.hoehe == ganz.hoehe) {
            std::vector<std::uint8_t> gedeckt(static_cast<std::size_t>(615 * 585), 0);
            for (const Rechteck& q : rechtecke)
                for (int y = q.y; y < q.y + q.hoehe; ++y)
                    for (int x = q.x; x < q.x + q.breite; ++x) gedeckt[static_cast<std::size_t>(y * 615 + x)] = 1;
            for (int y = 0; y < 585; ++y)
                for (int x = 0; x < 615; ++x)
                    if (vorher.pixel[static_cast<std::size_t>(y * 615 + x)] != ganz.pixel[static_cast<std::size_t>(y * 615 + x)]) {
                        ASSERT_TRUE(gedeckt[static_cast<std::size_t>(y * 615 + x)]) << x << "," << y;
                    }
            std::size_t flaeche = 0;
            for (const Rechteck& q : rechtecke) flaeche += static_cast<std::size_t>(q.breite) * q.hoehe;
            teilweise += flaeche * 2 < 615u * 585u;
        }
    }
    if (skala == 1.0) {
        EXPECT_GT(teilweise, 200); // most pictures were only partly drawn anew
    }
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, BildmacherSkala, ::testing::Values(1.0, 2.0, 1.5, 1.25));

TEST(Bildmacher, AufJederAufloesungJederPixelAnSeinemPlatz) {
    // The golden redraw at 200 %, 300 % and at fractional ratios: every designed
    // pixel outside the texts fills exactly the device pixels of its place, in
    // its colour; the texts are drawn finer, not enlarged.
    kwiek::test::GoldeneSzene szene;
    Leinwand& l = szene.l;
    const QImage eins = ganzes_bild(l.aufzeichnung(), 1.0);
    std::vector<std::uint8_t> text(615 * 585, 0); // generous cells around every label
    for (const auto& e : l.protokoll())
        if (e.art == 't')
            for (Pixel y = std::max<Pixel>(0, e.y0); y < std::min<Pixel>(585, e.y0 + 16); ++y)
                for (Pixel x = std::max<Pixel>(0, e.x0); x < std::min<Pixel>(615, e.x0 + 40); ++x)
                    text[static_cast<std::size_t>(y * 615 + x)] = 1;
    for (double skala : {2.0, 3.0, 1.5, 1.25}) {
        SCOPED_TRACE(skala);
        const QImage bild = ganzes_bild(l.aufzeichnung(), skala);
        const auto g = [skala](Pixel v) { return static_cast<int>(geraet(v, skala)); };
        ASSERT_EQ(bild.size(), QSize(g(615), g(585)));
        EXPECT_EQ(bild.devicePixelRatio(), skala);
        int falsch = 0, fein = 0;
        for (int y = 0; y < 585; ++y)
            for (int x = 0; x < 615; ++x) {
                const QRgb soll = eins.pixel(x, y);
                bool einheitlich = true;
                for (int Y = g(y); Y < g(y + 1); ++Y)
                    for (int X = g(x); X < g(x + 1); ++X) einheitlich &= bild.pixel(X, Y) == soll;
                if (text[static_cast<std::size_t>(y * 615 + x)]) fein += !einheitlich;
                else falsch += !einheitlich;
            }
        EXPECT_EQ(falsch, 0);
        EXPECT_GT(fein, 100); // the labels are more than their 100 % pixels grown
    }
}
