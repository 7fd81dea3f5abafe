#include "rasterer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <variant>

#include "breit.h"

namespace kwiek {

namespace {

// floor((a * b + c) / d) for d > 0, and its remainder. The product needs 128
// bits; this is the only place that forms one (in two words, breit.h). A
// quotient beyond 64 bits is held at the end of the range (its remainder is
// then 0): the callers only bound a range of steps with it.
struct Teilung {
    std::int64_t quotient, rest;
};
Teilung teile(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
    // The lines of the plot's own places: a * b + c fits one word, and one division gives it.
    constexpr std::int64_t klein = std::int64_t(1) << 31, mittel = std::int64_t(1) << 61;
    if (a > -klein && a < klein && b > -klein && b < klein && c > -mittel && c < mittel) {
        const std::int64_t z = a * b + c;
        const std::int64_t q = z / d, r = z % d; // towards zero: one lower where below zero and something is left
        return r < 0 ? Teilung{q - 1, r + d} : Teilung{q, r};
    }
    constexpr std::int64_t oben = std::numeric_limits<std::int64_t>::max(), unten = std::numeric_limits<std::int64_t>::min();
    const auto betrag = [](std::int64_t v) { return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v); };
    const auto negiert = [](Breit x) { return Breit{~x.hoch + (x.tief == 0), 0 - x.tief}; };
    // a * b + c in two's complement over two words
    Breit x = mal_breit(betrag(a), betrag(b));
    if ((a < 0) != (b < 0)) x = negiert(x);
    const std::uint64_t tief = x.tief + static_cast<std::uint64_t>(c);
    x.hoch += (c < 0 ? ~std::uint64_t(0) : 0) + (tief < x.tief);
    x.tief = tief;
    const std::uint64_t teiler = static_cast<std::uint64_t>(d);
    std::uint64_t r;
    if (!(x.hoch >> 63)) {
        if (x.hoch >= teiler) return {oben, 0};
        const std::uint64_t q = teile_breit(x.hoch, x.tief, teiler, r);
        if (q > static_cast<std::uint64_t>(oben)) return {oben, 0};
        return {static_cast<std::int64_t>(q), static_cast<std::int64_t>(r)};
    }
    // below zero: floor is minus the quotient of the magnitude, one lower where something is left
    const Breit m = negiert(x);
    if (m.hoch >= teiler) return {unten, 0};
    std::uint64_t q = teile_breit(m.hoch, m.tief, teiler, r);
    constexpr std::uint64_t grenze = std::uint64_t(1) << 63; // the magnitude of the lowest quotient
    if (q > grenze || (q == grenze && r != 0)) return {unten, 0};
    if (r != 0) {
        ++q;
        r = teiler - r;
    }
    return {static_cast<std::int64_t>(0 - q), static_cast<std::int64_t>(r)};
}

} // namespace

// The first pixels eight at a time in 64-bit stores (nothing vectorises a loop
// of 32-bit stores in WebAssembly, and clearing the marked tiles is much of a
// picture's cost), the rest of a long run by doubling copies.
void fuellen(std::uint32_t* p, std::size_t n, std::uint32_t argb) {
    const std::size_t anfang = std::min<std::size_t>(n, 256);
    const std::uint64_t zwei = (std::uint64_t(argb) << 32) | argb; // the same either way round
    std::size_t i = 0;
    for (; i + 8 <= anfang; i += 8) {
        std::memcpy(p + i, &zwei, 8);
        std::memcpy(p + i + 2, &zwei, 8);
        std::memcpy(p + i + 4, &zwei, 8);
        std::memcpy(p + i + 6, &zwei, 8);
    }
    for (; i < anfang; ++i) p[i] = argb;
    for (std::size_t fertig = anfang; fertig < n;) {
        const std::size_t stueck = std::min(fertig, n - fertig);
        std::memcpy(p + fertig, p, stueck * sizeof *p);
        fertig += stueck;
    }
}

namespace {

void fleck(const Raster& r, Pixel x, Pixel y, int stift, std::uint32_t argb) {
    if (stift == 1) return r.setze(x, y, argb);
    const Pixel o = (stift - 1) / 2;
    for (Pixel j = 0; j < stift; ++j)
        for (Pixel i = 0; i < stift; ++i) r.setze(x - o + i, y - o + j, argb);
}

// A line from (x0, y0) up to but not including (x1, y1), all within
// +-pixel_fern. Along the major axis step k puts the minor coordinate at the
// offset floor((2k*minor + major) / (2*major)); only the steps that fall into
// the raster are visited, so a line from a point far away costs no more than
// one across the plot.
void linie(const Raster& r, Pixel x0, Pixel y0, Pixel x1, Pixel y1, int stift, std::uint32_t argb) {
    const std::int64_t dx = x1 - x0, dy = y1 - y0;
    if (dx == 0 && dy == 0) return;
    const bool x_haupt = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    // Work in (a, b) = (major, minor) coordinates.
    const std::int64_t a0 = x_haupt ? x0 : y0, b0 = x_haupt ? y0 : x0;
    const std::int64_t da = x_haupt ? dx : dy, db = x_haupt ? dy : dx;
    const std::int64_t sa = da < 0 ? -1 : 1, sb = db < 0 ? -1 : 1;
    const std::int64_t n = da < 0 ? -da : da, m = db < 0 ? -db : db; // n >= m, n > 0
    const std::int64_t rand = stift / 2 + 1;                          // thick pens reach over the edge
    const std::int64_t alim = (x_haupt ? r.breite : r.hoehe) - 1 + rand;
    const std::int64_t blim = (x_haupt ? r.hoehe : r.breite) - 1 + rand;

    // Steps k in [0, n-1] whose major coordinate a0 + sa*k lies in [-rand, alim].
    std::int64_t klo = 0, khi = n - 1;
    if (sa > 0) {
        klo = std::max(klo, -rand - a0);
        khi = std::min(khi, alim - a0);
    } else {
        klo = std::max(klo, a0 - alim);
        khi = std::min(khi, a0 + rand);
    }
    // The minor offset o(k) >= 0 grows with k; b0 + sb*o must lie in [-rand, blim].
    std::int64_t olo = sb > 0 ? -rand - b0 : b0 - blim;
    const std::int64_t ohi = sb > 0 ? blim - b0 : b0 + rand;
    olo = std::max<std::int64_t>(olo, 0);
    if (ohi < olo) return;
    if (m == 0) {
        if (olo > 0) return;
    } else {
        // o(k) >= olo from k = ceil((2n*olo - n) / 2m) on, o(k) <= ohi up to one before ceil((2n*(ohi+1) - n) / 2m).
        klo = std::max(klo, teile(n, 2 * olo - 1, 2 * m - 1, 2 * m).quotient);
        khi = std::min(khi, teile(n, 2 * ohi + 1, 2 * m - 1, 2 * m).quotient - 1);
    }
    if (klo > khi) return;

    const Teilung start = teile(2 * klo, m, n, 2 * n);
    std::int64_t o = start.quotient, rest = start.rest;
    const std::int64_t zwei_n = 2 * n, zwei_m = 2 * m;
    // The pen and the axis chosen once for the whole line, not at every pixel.
    const auto schritte = [&](auto setzen) {
        for (std::int64_t k = klo; k <= khi; ++k) {
            setzen(a0 + sa * k, b0 + sb * o);
            rest += zwei_m;
            if (rest >= zwei_n) {
                rest -= zwei_n;
                ++o;
            }
        }
    };
    if (stift == 1 && x_haupt) schritte([&](Pixel a, Pixel b) { r.setze(a, b, argb); });
    else if (stift == 1) schritte([&](Pixel a, Pixel b) { r.setze(b, a, argb); });
    else if (x_haupt) schritte([&](Pixel a, Pixel b) { fleck(r, a, b, stift, argb); });
    else schritte([&](Pixel a, Pixel b) { fleck(r, b, a, stift, argb); });
}

// A text cell with its top-left corner at designed pixel (x, y).
void text(const Raster& r, Pixel x, Pixel y, const Textzellen::Zelle& z) {
    if (z.leer() || x >= r.breite || y >= r.hoehe || x + z.breite <= 0 || y + z.hoehe <= 0) return;
    const double skala = r.abb ? r.abb->skala : 1.0;
    // The cell's designed pixels, on the device.
    const Pixel gb = r.abb ? r.abb->geraet_breite() : r.breite, gh = r.abb ? r.abb->geraet_hoehe() : r.hoehe;
    const Pixel X0 = geraet(x, skala), Y0 = geraet(y, skala);
    const Pixel xa = std::max<Pixel>(0, X0), xe = std::min({gb, geraet(x + z.breite, skala), X0 + z.geraet_breite});
    const Pixel ye = std::min({gh, geraet(y + z.hoehe, skala), Y0 + z.geraet_hoehe});
    for (Pixel Y = std::max<Pixel>(0, Y0); Y < ye; ++Y) {
        const std::uint32_t* quelle = z.pixel.data() + (Y - Y0) * z.geraet_breite; // 0xAARRGGBB
        if (!r.maske && r.form == Pixelform::argb) {
            std::copy(quelle + (xa - X0), quelle + (xe - X0), r.bits + Y * r.zeile + xa);
            continue;
        }
        const Pixel zy = r.abb ? r.abb->zeile_von[static_cast<std::size_t>(Y)] : Y;
        for (Pixel X = xa; X < xe; ++X) {
            const Pixel zx = r.abb ? r.abb->spalte_von[static_cast<std::size_t>(X)] : X;
            if (r.offen(zx, zy)) r.bits[Y * r.zeile + X] = in_form(quelle[X - X0], r.form);
        }
    }
}

} // namespace

namespace {

// One command onto the raster.
struct Zeichner {
    const Aufzeichnung& a;
    const Raster& r;
    Textzellen& zellen;
    double skala;

    void operator()(const Aufzeichnung::Punkt& b) const { r.setze(b.x, b.y, r.wort(b.farbe)); }
    void operator()(const Aufzeichnung::Punktraster& b) const {
        const std::uint32_t argb = r.wort(b.farbe);
        const Pixel* spalten = a.rasterwerte.data() + b.spalten_ab;
        const Pixel* zeilen = a.rasterwerte.data() + b.zeilen_ab;
        for (std::size_t j = 0; j < b.zeilen; ++j) {
            const Pixel y = zeilen[j];
            if (!r.erreicht(0, y, r.breite - 1, y)) continue; // a row with no marked tile, or off the raster
            for (std::size_t i = 0; i < b.spalten; ++i) r.setze(spalten[i], y, argb);
        }
    }
    void operator()(const Aufzeichnung::Linie& b) const {
        const Pixel rand = b.breite; // a thick pen's square reaches no farther
        if (!r.erreicht(std::min(b.x0, b.x1) - rand, std::min(b.y0, b.y1) - rand, std::max(b.x0, b.x1) + rand,
                        std::max(b.y0, b.y1) + rand))
            return;
        linie(r, b.x0, b.y0, b.x1, b.y1, b.breite, r.wort(b.farbe));
    }
    void operator()(const Aufzeichnung::Textausgabe& b) const {
        // Measured first: a label wholly off the raster never has its glyphs drawn.
        const Textmass m = zellen.mass(a, a.texte[b.text]);
        if (m.breite <= 0 || !r.erreicht(b.x, b.y, b.x + m.breite - 1, b.y + m.hoehe - 1)) return;
        text(r, b.x, b.y, zellen.zelle(a, a.texte[b.text], skala));
    }
};

} // namespace

void zeichne(const Aufzeichnung& a, const Raster& r, Textzellen& zellen) {
    const Zeichner zeichner{a, r, zellen, r.abb ? r.abb->skala : 1.0};
    for (const Aufzeichnung::Befehl& b : a.befehle) std::visit(zeichner, b);
}

void rastern(const Aufzeichnung& a, Textzellen& zellen, Bild& bild, double skala, const Abbildung* abb) {
    std::optional<Abbildung> eigene;
    if (!abb && skala != 1.0 && a.breite > 0 && a.hoehe > 0) abb = &eigene.emplace(a.breite, a.hoehe, skala);
    bild.breite = std::max(1, static_cast<int>(geraet(a.breite, skala)));
    bild.hoehe = std::max(1, static_cast<int>(geraet(a.hoehe, skala)));
    bild.skala = skala;
    bild.pixel.resize(static_cast<std::size_t>(bild.breite) * static_cast<std::size_t>(bild.hoehe));
    fuellen(bild.pixel.data(), bild.pixel.size(), in_form(argb_aus(a.hintergrund), bild.form));
    if (a.breite == 0 || a.hoehe == 0) return;
    Raster r{bild.pixel.data(), bild.breite, a.breite, a.hoehe, skala != 1.0 ? abb : nullptr};
    r.form = bild.form;
    zeichne(a, r, zellen);
}

} // namespace kwiek
