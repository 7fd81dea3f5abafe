#include "bildmacher.h"

#include <algorithm>

namespace kwiek {

namespace {

using Befehl = Aufzeichnung::Befehl;
using Art = Aufzeichnung::Art;

bool gleich(const Aufzeichnung& a, std::size_t i, const Aufzeichnung& b, std::size_t j) {
    const Befehl &x = a.befehle[i], &y = b.befehle[j];
    if (x.art != y.art) return false;
    switch (x.art) {
    case Art::punkt:
    case Art::linie:
        return x == y;
    case Art::text: {
        if (x.x0 != y.x0 || x.y0 != y.y0) return false;
        const auto &s = a.texte[static_cast<std::size_t>(x.x1)], &t = b.texte[static_cast<std::size_t>(y.x1)];
        return s.text == t.text && s.vorne == t.vorne && s.hinten == t.hinten && a.schriften[s.schrift] == b.schriften[t.schrift];
    }
    case Art::raster:
        return x.farbe == y.farbe && x.y0 == y.y0 && x.y1 == y.y1 &&
               std::equal(a.rasterwerte.begin() + x.x0, a.rasterwerte.begin() + x.x0 + x.y0 + x.y1,
                          b.rasterwerte.begin() + y.x0);
    }
    return false;
}

// The picture's size on the device.
bool passt(const Aufzeichnung& a, const Bild& bild, double skala) {
    return bild.breite == std::max(1, static_cast<int>(geraet(a.breite, skala))) &&
           bild.hoehe == std::max(1, static_cast<int>(geraet(a.hoehe, skala))) && bild.skala == skala &&
           bild.pixel.size() == static_cast<std::size_t>(bild.breite) * static_cast<std::size_t>(bild.hoehe);
}

} // namespace

Bildmacher::Bildmacher(Textquelle& quelle) : zellen_(quelle) {}

// The pixels command i of a can touch, as x0, y0, x1, y1 inclusive; false when none.
bool Bildmacher::umriss(const Aufzeichnung& a, std::size_t i, Pixel u[4]) {
    const Befehl& b = a.befehle[i];
    switch (b.art) {
    case Art::punkt:
        u[0] = u[2] = b.x0;
        u[1] = u[3] = b.y0;
        return true;
    case Art::linie: {
        const Pixel rand = b.breite; // a thick pen's square reaches this far
        u[0] = std::min(b.x0, b.x1) - rand;
        u[1] = std::min(b.y0, b.y1) - rand;
        u[2] = std::max(b.x0, b.x1) + rand;
        u[3] = std::max(b.y0, b.y1) + rand;
        return true;
    }
    case Art::text: {
        const Textmass m = zellen_.mass(a, a.texte[static_cast<std::size_t>(b.x1)]);
        if (m.breite <= 0) return false;
        u[0] = b.x0;
        u[1] = b.y0;
        u[2] = b.x0 + m.breite - 1;
        u[3] = b.y0 + m.hoehe - 1;
        return true;
    }
    case Art::raster: {
        const auto s = a.rasterwerte.begin() + b.x0, z = a.rasterwerte.begin() + b.x1;
        const auto [sx0, sx1] = std::minmax_element(s, s + b.y0);
        const auto [zy0, zy1] = std::minmax_element(z, z + b.y1);
        u[0] = *sx0;
        u[1] = *zy0;
        u[2] = *sx1;
        u[3] = *zy1;
        return true;
    }
    }
    return false;
}

const Abbildung* Bildmacher::abbildung(const Aufzeichnung& a, double skala) {
    if (skala == 1.0 || a.breite <= 0 || a.hoehe <= 0) return nullptr;
    if (!abb_ || abb_->skala != skala || abb_->breite != a.breite || abb_->hoehe != a.hoehe)
        abb_ = std::make_unique<Abbildung>(a.breite, a.hoehe, skala);
    return abb_.get();
}

std::vector<Rechteck> Bildmacher::ganz(const Aufzeichnung& a, Bild& bild, double skala) {
    rastern(a, zellen_, bild, skala, abbildung(a, skala));
    letzte_ = a;
    skala_ = skala;
    gueltig_ = true;
    return {{0, 0, std::max(1, a.breite), std::max(1, a.hoehe)}};
}

std::vector<Rechteck> Bildmacher::nachfuehren(const Aufzeichnung& a, Bild& bild, double skala) {
    if (!gueltig_ || skala != skala_ || !passt(a, bild, skala) || a.breite != letzte_.breite ||
        a.hoehe != letzte_.hoehe || a.hintergrund != letzte_.hintergrund || a.breite == 0 || a.hoehe == 0)
        return ganz(a, bild, skala);

    // The tiles that a command touches which is not the same in both pictures.
    const Pixel kx = (a.breite + kachel - 1) / kachel, ky = (a.hoehe + kachel - 1) / kachel;
    schmutzig_.assign(static_cast<std::size_t>(kx * ky), 0);
    std::size_t zahl = 0;
    const auto markiere = [&](const Aufzeichnung& w, std::size_t i) {
        Pixel u[4];
        if (!umriss(w, i, u)) return;
        if (u[2] < 0 || u[3] < 0 || u[0] >= a.breite || u[1] >= a.hoehe) return;
        const Pixel tx0 = std::max<Pixel>(0, u[0]) / kachel, tx1 = std::min<Pixel>(a.breite - 1, u[2]) / kachel;
        const Pixel ty0 = std::max<Pixel>(0, u[1]) / kachel, ty1 = std::min<Pixel>(a.hoehe - 1, u[3]) / kachel;
        for (Pixel ty = ty0; ty <= ty1; ++ty)
            for (Pixel tx = tx0; tx <= tx1; ++tx) {
                auto& m = schmutzig_[static_cast<std::size_t>(ty * kx + tx)];
                zahl += !m;
                m = 1;
            }
    };
    const std::size_t n = std::min(a.befehle.size(), letzte_.befehle.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!gleich(letzte_, i, a, i)) {
            markiere(letzte_, i);
            markiere(a, i);
        }
    for (std::size_t i = n; i < letzte_.befehle.size(); ++i) markiere(letzte_, i);
    for (std::size_t i = n; i < a.befehle.size(); ++i) markiere(a, i);
    if (zahl == 0) {
        letzte_ = a;
        return {};
    }
    if (zahl * 2 > schmutzig_.size()) return ganz(a, bild, skala); // most of it: at once is cheaper

    // Clear the marked tiles, then draw everything there and nowhere else.
    const Abbildung* abb = abbildung(a, skala);
    const auto gx = [&](Pixel x) { return abb ? abb->spalte[static_cast<std::size_t>(x)] : x; };
    const auto gy = [&](Pixel y) { return abb ? abb->zeile[static_cast<std::size_t>(y)] : y; };
    std::vector<Rechteck> neu;
    const std::uint32_t grund = argb_aus(a.hintergrund);
    std::uint32_t* bits = bild.pixel.data();
    const std::int64_t zeile = bild.breite;
    for (Pixel ty = 0; ty < ky; ++ty) {
        for (Pixel tx = 0; tx < kx;) {
            if (!schmutzig_[static_cast<std::size_t>(ty * kx + tx)]) {
                ++tx;
                continue;
            }
            Pixel ende = tx;
            while (ende < kx && schmutzig_[static_cast<std::size_t>(ty * kx + ende)]) ++ende;
            const Pixel x0 = tx * kachel, y0 = ty * kachel;
            const Pixel x1 = std::min<Pixel>(a.breite, ende * kachel), y1 = std::min<Pixel>(a.hoehe, y0 + kachel);
            for (Pixel Y = gy(y0); Y < gy(y1); ++Y) std::fill(bits + Y * zeile + gx(x0), bits + Y * zeile + gx(x1), grund);
            neu.push_back({static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)});
            tx = ende;
        }
    }
    zeichne(a, Raster{bits, zeile, a.breite, a.hoehe, abb, schmutzig_.data(), kx}, zellen_);
    letzte_ = a;
    return neu;
}

} // namespace kwiek
