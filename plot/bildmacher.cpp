/*
 * Keeps one device picture in step with a record that changes from frame to frame, by comparing
 * the record with the last one drawn. nachfuehren pairs commands by index with gleich and marks
 * the tiles that each differing command's box from umriss touches, taking the box from both
 * records. It then clears those tiles to the background and draws the whole record again through a
 * raster that lets pixels through only in marked tiles. A change of size, scale, background or
 * pixel form, or more than half the tiles marked, falls back to ganz, which rasters everything and
 * records letzte_, skala_ and form_ as the base for the next call. abb_ caches the scaled mapping
 * that both paths use.
 */
#include "bildmacher.h"

#include <algorithm>
#include <cstddef>
#include <variant>

namespace kwiek {

namespace {

using Befehl = Aufzeichnung::Befehl;

// Whether command i of a and command j of b give the same pixels: texts by
// what they show, rasters by their places.
bool gleich(const Aufzeichnung& a, std::size_t i, const Aufzeichnung& b, std::size_t j) {
    const Befehl &x = a.befehle[i], &y = b.befehle[j];
    // Commands of different kinds never match, and std::get below relies on this check having
    // ruled that out.
    if (x.index() != y.index()) return false;
    // Texts are compared by what they show, not by their indices into texte and schriften. Those
    // indices depend on what came earlier in each record.
    if (const auto* s = std::get_if<Aufzeichnung::Textausgabe>(&x)) {
        const auto& t = std::get<Aufzeichnung::Textausgabe>(y);
        if (s->x != t.x || s->y != t.y) return false;
        const auto &u = a.texte[s->text], &v = b.texte[t.text];
        return u.text == v.text && u.vorne == v.vorne && u.hinten == v.hinten && a.schriften[u.schrift] == b.schriften[v.schrift];
    }
    if (const auto* s = std::get_if<Aufzeichnung::Punktraster>(&x)) {
        const auto& t = std::get<Aufzeichnung::Punktraster>(y);
        // werte gives the iterator at offset ab into w's own rasterwerte.
        const auto werte = [](const Aufzeichnung& w, std::size_t ab) { return w.rasterwerte.begin() + static_cast<std::ptrdiff_t>(ab); };
        // The counts are compared before std::equal, so the range in b has as many values as the
        // range in a. The offsets themselves differ freely between records.
        return s->farbe == t.farbe && s->spalten == t.spalten && s->zeilen == t.zeilen &&
               std::equal(werte(a, s->spalten_ab), werte(a, s->spalten_ab + s->spalten), werte(b, t.spalten_ab)) &&
               std::equal(werte(a, s->zeilen_ab), werte(a, s->zeilen_ab + s->zeilen), werte(b, t.zeilen_ab));
    }
    // Points and lines carry only places, colour and width, so they are compared whole.
    return x == y;
}

// The picture's size on the device.
bool passt(const Aufzeichnung& a, const Bild& bild, double skala) {
    // Only a picture of exactly the size that rastern would make can be patched in place: at least
    // 1 by 1, with storage for every pixel. For example, 301 designed pixels at 1.5 give
    // floor(451.5 + 0.5) = 452 device pixels.
    return bild.breite == std::max(1, static_cast<int>(geraet(a.breite, skala))) &&
           bild.hoehe == std::max(1, static_cast<int>(geraet(a.hoehe, skala))) && bild.skala == skala &&
           bild.pixel.size() == static_cast<std::size_t>(bild.breite) * static_cast<std::size_t>(bild.hoehe);
}

} // namespace

// Only the far corner is cut to the picture, so a rectangle that starts beyond it comes back empty
// at its mapped origin. For example, at skala 1.5, {1, 1, 2, 2} maps to columns 2 up to geraet(3)
// = 5, giving {2, 2, 3, 3}.
Rechteck auf_geraet(const Bild& bild, const Rechteck& r) {
    const int x0 = static_cast<int>(geraet(r.x, bild.skala)), y0 = static_cast<int>(geraet(r.y, bild.skala));
    const int x1 = std::min<int>(bild.breite, static_cast<int>(geraet(r.x + r.breite, bild.skala)));
    const int y1 = std::min<int>(bild.hoehe, static_cast<int>(geraet(r.y + r.hoehe, bild.skala)));
    if (!(x1 > x0 && y1 > y0)) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

// The same zellen_ measures texts for umriss and makes their glyph cells when drawing.
Bildmacher::Bildmacher(Textquelle& quelle) : zellen_(quelle) {}

// The pixels command i of a can touch, as x0, y0, x1, y1 inclusive; false when none.
bool Bildmacher::umriss(const Aufzeichnung& a, std::size_t i, Pixel u[4]) {
    const Befehl& b = a.befehle[i];
    if (const auto* p = std::get_if<Aufzeichnung::Punkt>(&b)) {
        u[0] = u[2] = p->x;
        u[1] = u[3] = p->y;
        return true;
    }
    if (const auto* l = std::get_if<Aufzeichnung::Linie>(&b)) {
        // The box grows by the full pen width on every side, which is no less than the square that
        // fleck draws around each step.
        const Pixel rand = l->breite; // a thick pen's square reaches this far
        u[0] = std::min(l->x0, l->x1) - rand;
        u[1] = std::min(l->y0, l->y1) - rand;
        u[2] = std::max(l->x0, l->x1) + rand;
        u[3] = std::max(l->y0, l->y1) + rand;
        return true;
    }
    if (const auto* t = std::get_if<Aufzeichnung::Textausgabe>(&b)) {
        // The text is only measured here, so no glyphs are made. A width of 0 or less means the
        // text draws nothing and marks no tile.
        const Textmass m = zellen_.mass(a, a.texte[t->text]);
        if (m.breite <= 0) return false;
        u[0] = t->x;
        u[1] = t->y;
        // The box is inclusive: a text at x 10 that is 30 wide covers 10 to 39.
        u[2] = t->x + m.breite - 1;
        u[3] = t->y + m.hoehe - 1;
        return true;
    }
    // Any other command is a raster, and its box spans its smallest and largest column and row
    // values. pixelraster records none with an empty list, so both minmax_element results point at
    // a value.
    const auto& r = std::get<Aufzeichnung::Punktraster>(b);
    const auto werte = [&](std::size_t ab) { return a.rasterwerte.begin() + static_cast<std::ptrdiff_t>(ab); };
    const auto [sx0, sx1] = std::minmax_element(werte(r.spalten_ab), werte(r.spalten_ab + r.spalten));
    const auto [zy0, zy1] = std::minmax_element(werte(r.zeilen_ab), werte(r.zeilen_ab + r.zeilen));
    u[0] = *sx0;
    u[1] = *zy0;
    u[2] = *sx1;
    u[3] = *zy1;
    return true;
}

// At scale 1 or on an empty area no mapping is used, and designed pixels are device pixels.
// Otherwise the cached tables are rebuilt only when the scale or the designed size changed.
const Abbildung* Bildmacher::abbildung(const Aufzeichnung& a, double skala) {
    if (skala == 1.0 || a.breite <= 0 || a.hoehe <= 0) return nullptr;
    if (!abb_ || abb_->skala != skala || abb_->breite != a.breite || abb_->hoehe != a.hoehe)
        abb_ = std::make_unique<Abbildung>(a.breite, a.hoehe, skala);
    return abb_.get();
}

// After rastering, the record, scale and form are remembered as the base of the next comparison.
// The returned area is at least 1 by 1, as the picture is.
std::vector<Rechteck> Bildmacher::ganz(const Aufzeichnung& a, Bild& bild, double skala) {
    rastern(a, zellen_, bild, skala, abbildung(a, skala));
    letzte_ = a;
    skala_ = skala;
    form_ = bild.form;
    gueltig_ = true;
    return {{0, 0, std::max(1, a.breite), std::max(1, a.hoehe)}};
}

std::vector<Rechteck> Bildmacher::nachfuehren(const Aufzeichnung& a, Bild& bild, double skala) {
    // Any of these conditions means the picture cannot be patched. Either nothing was drawn yet,
    // the device size, scale or form differs, the background that fills cleared tiles changed, or
    // the area is empty and has no tiles.
    if (!gueltig_ || skala != skala_ || !passt(a, bild, skala) || a.breite != letzte_.breite ||
        a.hoehe != letzte_.hoehe || a.hintergrund != letzte_.hintergrund || bild.form != form_ || a.breite == 0 ||
        a.hoehe == 0)
        return ganz(a, bild, skala);

    // The tiles that a command touches which is not the same in both pictures.
    const Pixel kx = (a.breite + kachel - 1) / kachel, ky = (a.hoehe + kachel - 1) / kachel;
    // There is one flag per tile, and zahl counts the distinct tiles that are marked. A width of 2
    // * kachel + 1 gives 3 tile columns.
    schmutzig_.assign(static_cast<std::size_t>(kx * ky), 0);
    std::size_t zahl = 0;
    // The box is dropped when it lies wholly outside the area and otherwise cut to it. a's size
    // serves both records because it was checked equal above.
    const auto markiere = [&](const Aufzeichnung& w, std::size_t i) {
        Pixel u[4];
        if (!umriss(w, i, u)) return;
        if (u[2] < 0 || u[3] < 0 || u[0] >= a.breite || u[1] >= a.hoehe) return;
        const Pixel tx0 = std::max<Pixel>(0, u[0]) / kachel, tx1 = std::min<Pixel>(a.breite - 1, u[2]) / kachel;
        const Pixel ty0 = std::max<Pixel>(0, u[1]) / kachel, ty1 = std::min<Pixel>(a.hoehe - 1, u[3]) / kachel;
        for (Pixel ty = ty0; ty <= ty1; ++ty)
            for (Pixel tx = tx0; tx <= tx1; ++tx) {
                auto& m = schmutzig_[static_cast<std::size_t>(ty * kx + tx)];
                // zahl grows only when a tile is marked for the first time, so overlapping boxes
                // count it once.
                zahl += !m;
                m = 1;
            }
    };
    // A command that differs at the same index marks its old box, whose pixels must go, and its
    // new box, whose pixels must appear. Commands past the end of the shorter record mark only
    // their own box.
    const std::size_t n = std::min(a.befehle.size(), letzte_.befehle.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!gleich(letzte_, i, a, i)) {
            markiere(letzte_, i);
            markiere(a, i);
        }
    for (std::size_t i = n; i < letzte_.befehle.size(); ++i) markiere(letzte_, i);
    for (std::size_t i = n; i < a.befehle.size(); ++i) markiere(a, i);
    // Nothing differs. letzte_ still takes a, and no rectangle is returned.
    if (zahl == 0) {
        letzte_ = a;
        return {};
    }
    if (zahl * 2 > schmutzig_.size()) return ganz(a, bild, skala); // most of it: at once is cheaper

    // Clear the marked tiles, then draw everything there and nowhere else.
    const Abbildung* abb = abbildung(a, skala);
    // These map designed places to device places and are the identity without a mapping. An index
    // equal to breite or hoehe is valid because the tables hold one entry past the last.
    const auto gx = [&](Pixel x) { return abb ? abb->spalte[static_cast<std::size_t>(x)] : x; };
    const auto gy = [&](Pixel y) { return abb ? abb->zeile[static_cast<std::size_t>(y)] : y; };
    std::vector<Rechteck> neu;
    // This is the same background word that ganz clears to.
    const std::uint32_t grund = in_form(argb_aus(a.hintergrund), bild.form);
    std::uint32_t* bits = bild.pixel.data();
    const std::int64_t zeile = bild.breite;
    // Each tile row is scanned for runs of adjacent marked tiles, and each run is cleared and
    // returned as one rectangle. For example, marks 0,1,1,0,1 give the runs [1,3) and [4,5).
    for (Pixel ty = 0; ty < ky; ++ty) {
        for (Pixel tx = 0; tx < kx;) {
            if (!schmutzig_[static_cast<std::size_t>(ty * kx + tx)]) {
                ++tx;
                continue;
            }
            Pixel ende = tx;
            while (ende < kx && schmutzig_[static_cast<std::size_t>(ty * kx + ende)]) ++ende;
            const Pixel x0 = tx * kachel, y0 = ty * kachel;
            // The last tile in a row or a column may be cut by the edge of the area.
            const Pixel x1 = std::min<Pixel>(a.breite, ende * kachel), y1 = std::min<Pixel>(a.hoehe, y0 + kachel);
            // Clearing happens on the device, row by row, from the device column of x0 up to that
            // of x1.
            for (Pixel Y = gy(y0); Y < gy(y1); ++Y) fuellen(bits + Y * zeile + gx(x0), static_cast<std::size_t>(gx(x1) - gx(x0)), grund);
            neu.push_back({static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)});
            tx = ende;
        }
    }
    // Every command is drawn again in order, not only the changed ones. An unchanged command that
    // overlaps a cleared tile must come back beneath and above its neighbours as before, and the
    // tile flags in the raster keep all writes inside the marked tiles.
    zeichne(a, Raster{bits, zeile, a.breite, a.hoehe, abb, schmutzig_.data(), kx, bild.form}, zellen_);
    letzte_ = a;
    // The rectangles are in designed pixels; auf_geraet gives their device pixels.
    return neu;
}

} // namespace kwiek
