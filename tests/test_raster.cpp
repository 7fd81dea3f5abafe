// The pixels of the plot without Qt: the rasteriser, the text cells and the
// tiles, with texts made of blocks, so that every compiler and processor the
// program is built for is held to the same pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bild.h"
#include "bildmacher.h"
#include "blockschrift.h"
#include "goldene_szene.h"
#include "interaktion.h"
#include "leinwand.h"
#include "rasterer.h"
#include "schwarm.h"
#include "textzellen.h"
#include "zeichnen.h"

using namespace kwiek;
using kwiek::test::Blockschrift;

namespace {

constexpr Farbe weiss = 0x00FFFFFF;

// One character per pixel: '.' white, 'r' red, '#' black, 'm' black over white at half cover.
std::vector<std::string> als_text(const Bild& b) {
    std::vector<std::string> zeilen;
    for (int y = 0; y < b.hoehe; ++y) {
        std::string z;
        for (int x = 0; x < b.breite; ++x) {
            const std::uint32_t p = b.pixel[static_cast<std::size_t>(y * b.breite + x)];
            z += p == argb_aus(weiss) ? '.' : p == argb_aus(255) ? 'r' : p == argb_aus(schwarz) ? '#' : p == 0xFF7F7F7Fu ? 'm' : '?';
        }
        zeilen.push_back(z);
    }
    return zeilen;
}

// FNV-1a over the size and the pixels, a pixel at a time.
std::uint64_t pruefsumme(const Bild& b, std::uint64_t h = 1469598103934665603ull) {
    const auto mische = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mische(static_cast<std::uint64_t>(b.breite));
    mische(static_cast<std::uint64_t>(b.hoehe));
    for (std::uint32_t p : b.pixel) mische(p);
    return h;
}

// Whether rgba holds the pixels of argb (0xAARRGGBB each) as the bytes R, G, B, A.
bool in_bytefolge_des_browsers(const Bild& rgba, const Bild& argb) {
    if (rgba.form != Pixelform::rgba || argb.form != Pixelform::argb || rgba.breite != argb.breite ||
        rgba.hoehe != argb.hoehe || rgba.pixel.size() != argb.pixel.size())
        return false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(rgba.pixel.data());
    for (std::size_t i = 0; i < argb.pixel.size(); ++i) {
        const std::uint32_t p = argb.pixel[i];
        const std::uint8_t* b = bytes + 4 * i;
        if (b[0] != ((p >> 16) & 0xFF) || b[1] != ((p >> 8) & 0xFF) || b[2] != (p & 0xFF) || b[3] != (p >> 24))
            return false;
    }
    return true;
}

} // namespace

TEST(Raster, TextzelleDecktUndMischt) {
    // A red line, then a text cell over it: the cell hides the line with the
    // brush, the glyphs lie on it in the font colour, mixed where half covered;
    // a cell reaching over the top-left corner shows only its visible part.
    struct Fall {
        Pixel x, y;
        std::vector<std::string> soll;
    };
    const Fall faelle[] = {
        {1, 1, {"........", "........", "..#.m...", "r.#.mrrr", "..#.m...", "........"}},
        {-1, -2, {"#.m.....", "#.m.....", "........", "rrrrrrrr", "........", "........"}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.x);
        Leinwand l(8, 6, weiss, Schrift{"System", 4}, schwarz);
        l.setzeStiftfarbe(255);
        l.moveTo(0, 3);
        l.lineTo(8, 3);
        l.textOut(c.x, c.y, "a-");
        Blockschrift quelle;
        Textzellen zellen(quelle);
        Bild b;
        rastern(l.aufzeichnung(), zellen, b);
        EXPECT_EQ(als_text(b), c.soll);
    }
}

TEST(Raster, TextzelleAufDemGeraet) {
    // At 200 % the cell takes twice the device pixels and its glyphs are drawn
    // there at the device's resolution: each block one device pixel inside its
    // character, not a designed one.
    Leinwand l(4, 3, weiss, Schrift{"System", 4}, schwarz);
    l.textOut(0, 0, "ab");
    Blockschrift quelle;
    Textzellen zellen(quelle);
    Bild b;
    rastern(l.aufzeichnung(), zellen, b, 2.0);
    EXPECT_EQ(b.skala, 2.0);
    const std::vector<std::string> soll = {"........", ".###.###", ".###.###", ".###.###",
                                           ".###.###", ".###.###", ".###.###", ".###.###"};
    std::vector<std::string> ist = als_text(b);
    ASSERT_EQ(ist.size(), 6u); // the plot's 3 rows, the cell cut at its lower edge
    EXPECT_EQ(ist, std::vector<std::string>(soll.begin(), soll.begin() + 6));
}

TEST(Raster, GanzesBildUndKachelnAufJedemBildschirm) {
    // The golden scene and then a run of ticks with the controls changing, at
    // 100 % and at other ratios: the picture kept up by tiles is at every step
    // the whole raster, and the pixels are pinned. The same kept up in the
    // browser's byte order is at every step those pixels as R, G, B, A.
    struct Fall {
        double skala;
        std::uint64_t golden, lauf;
    };
    for (const Fall c : {Fall{1.0, 0x0f9fee76df8dddf0ull, 0xfcda9a6c77b7f9bbull},
                         Fall{1.25, 0xecc5be2d66cd093full, 0xe5b4fa4b63579cdeull},
                         Fall{1.5, 0xba111a424d1b3551ull, 0xc8bf5d3832aca478ull},
                         Fall{2.0, 0x2d7b732d63c34c53ull, 0x861d7261a997eeedull},
                         Fall{3.0, 0x79d5b6775f922f24ull, 0x9fcdf099943e93f9ull}}) {
        SCOPED_TRACE(c.skala);
        kwiek::test::GoldeneSzene szene;
        Blockschrift quelle;
        Textzellen zellen(quelle);
        Bildmacher macher(quelle), rgba_macher(quelle);
        Bild ganz, nachgefuehrt, rgba;
        rgba.form = Pixelform::rgba;
        rastern(szene.l.aufzeichnung(), zellen, ganz, c.skala);
        EXPECT_EQ(pruefsumme(ganz), c.golden) << std::hex << pruefsumme(ganz);
        {
            Bild rgba_ganz;
            rgba_ganz.form = Pixelform::rgba;
            rastern(szene.l.aufzeichnung(), zellen, rgba_ganz, c.skala);
            ASSERT_TRUE(in_bytefolge_des_browsers(rgba_ganz, ganz));
        }

        Zustand& z = szene.z;
        Regler g;
        std::mt19937 w(3);
        std::uint64_t h = 0;
        for (int schritt = 0; schritt < 24; ++schritt) {
            zeitschritt(z, true);
            const bool achsen = schritt % 12 < 6;
            switch (w() % 7) {
            case 0: fenster_auf_schwarmmitte(z, g); break;
            case 1: g.s_scroll = 1 + static_cast<int>(w() % 30); fensterzuruecksetzen(z, szene.r, g, 0); break;
            case 2: szene.l.setzeStiftbreite(1 + static_cast<int>(w() % 3)); szene.plot.strecke(255, -3, -3, 4, 5); break;
            default: break;
            }
            if (schritt % 6 == 1) interaktionberechnen(z, szene.plot); // now and then the red arrows seen
            else interaktion_mit_pfeilen(z, szene.plot);
            if (w() % 5) neuzeichnen(z, szene.plot, 10 + static_cast<int>(w() % 40), 10, achsen);
            macher.nachfuehren(szene.l.aufzeichnung(), nachgefuehrt, c.skala);
            rgba_macher.nachfuehren(szene.l.aufzeichnung(), rgba, c.skala);
            rastern(szene.l.aufzeichnung(), zellen, ganz, c.skala);
            ASSERT_EQ(nachgefuehrt, ganz) << schritt;
            ASSERT_TRUE(in_bytefolge_des_browsers(rgba, ganz)) << schritt;
            h = pruefsumme(ganz, h);
        }
        EXPECT_EQ(h, c.lauf) << std::hex << h;
    }
}
