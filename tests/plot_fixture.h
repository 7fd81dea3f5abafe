#pragma once

#include <QImage>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "leinwand.h"
#include "qtbild.h"
#include "schwarm.h"
#include "zeichnen.h"

namespace kwiek::test {

inline constexpr Farbe weiss = 0x00FFFFFF;

// A 615 x 585 plot on the window [-s, s]^2, as after a reset, on white.
struct PlotFixture {
    Zustand z{};
    Leinwand l;
    Plot plot;
    QImage bild;

    explicit PlotFixture(int s = 10, int breite = 615, int hoehe = 585)
        : l(breite, hoehe, weiss, Schrift{"System", 13}, schwarz), plot(z, l) {
        fenster(s, breite, hoehe);
    }
    void fenster(int s, int breite = 615, int hoehe = 585) {
        Zufall r;
        Regler g;
        g.s_scroll = s;
        g.breite = breite;
        g.hoehe = hoehe;
        fensterzuruecksetzen(z, r, g, 0);
    }
    const QImage& raster() {
        bild = ganzes_bild(l.aufzeichnung());
        return bild;
    }
    Farbe an(int x, int y) { return farbe_aus_argb(bild.pixel(x, y)); }

    std::vector<Leinwand::Eintrag> eintraege(char art) const {
        std::vector<Leinwand::Eintrag> e;
        for (auto& x : l.protokoll())
            if (x.art == art) e.push_back(x);
        return e;
    }
    // The pixel columns and rows that the recorded dots lie in.
    std::pair<std::set<Pixel>, std::set<Pixel>> punktspalten_und_zeilen() const {
        std::pair<std::set<Pixel>, std::set<Pixel>> g;
        for (auto& e : eintraege('p')) {
            g.first.insert(e.x0);
            g.second.insert(e.y0);
        }
        return g;
    }
    // Pixels of the given colour in the last raster.
    std::set<std::pair<int, int>> pixel_in(Farbe f) const {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (farbe_aus_argb(bild.pixel(x, y)) == f) s.insert({x, y});
        return s;
    }
};

} // namespace kwiek::test
