#include "bildmacher.h"

#include "leinwand.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace kwiek {

namespace {

// Where the designed pixels lie on the device: pixel x covers the device columns
// from ab(x) up to ab(x + 1), ab(x) = floor(x * skala + 1/2). At a whole ratio
// that is a block of skala by skala; at 1 it is the pixel itself.
Pixel ab(Pixel x, double skala) { return static_cast<Pixel>(std::floor(static_cast<double>(x) * skala + 0.5)); }

} // namespace

struct Abbildung {
    double skala;
    Pixel breite, hoehe;
    std::vector<Pixel> spalte, zeile;         // device start of each designed column and row, and one past the last
    std::vector<Pixel> spalte_von, zeile_von; // the designed column and row of each device one

    Abbildung(Pixel b, Pixel h, double s) : skala(s), breite(b), hoehe(h) {
        for (Pixel x = 0; x <= breite; ++x) spalte.push_back(ab(x, s));
        for (Pixel y = 0; y <= hoehe; ++y) zeile.push_back(ab(y, s));
        for (Pixel x = 0; x < breite; ++x)
            for (Pixel X = spalte[static_cast<std::size_t>(x)]; X < spalte[static_cast<std::size_t>(x + 1)]; ++X) spalte_von.push_back(x);
        for (Pixel y = 0; y < hoehe; ++y)
            for (Pixel Y = zeile[static_cast<std::size_t>(y)]; Y < zeile[static_cast<std::size_t>(y + 1)]; ++Y) zeile_von.push_back(y);
    }
    Pixel geraet_breite() const { return spalte.back(); }
    Pixel geraet_hoehe() const { return zeile.back(); }
};

namespace {

__extension__ typedef __int128 I128;

// Floor and ceiling of a / b for b > 0.
I128 floor_div(I128 a, I128 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
I128 ceil_div(I128 a, I128 b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

struct Raster {
    std::uint32_t* bits;
    std::int64_t zeile; // device pixels per scan line
    Pixel breite, hoehe; // in designed pixels
    const Abbildung* abb = nullptr; // null: one device pixel per designed one
    const std::uint8_t* maske = nullptr; // where set, only the marked tiles take pixels
    Pixel kacheln_je_zeile = 0;

    bool offen(Pixel x, Pixel y) const {
        return !maske || maske[(y / Bildmacher::kachel) * kacheln_je_zeile + x / Bildmacher::kachel];
    }
    void setze(Pixel x, Pixel y, std::uint32_t argb) const {
        if (!(x >= 0 && y >= 0 && x < breite && y < hoehe && offen(x, y))) return;
        if (!abb) {
            bits[y * zeile + x] = argb;
            return;
        }
        const auto ux = static_cast<std::size_t>(x), uy = static_cast<std::size_t>(y);
        for (Pixel Y = abb->zeile[uy]; Y < abb->zeile[uy + 1]; ++Y)
            std::fill(bits + Y * zeile + abb->spalte[ux], bits + Y * zeile + abb->spalte[ux + 1], argb);
    }
    void fleck(Pixel x, Pixel y, int stift, std::uint32_t argb) const {
        if (stift == 1) return setze(x, y, argb);
        const Pixel o = (stift - 1) / 2;
        for (Pixel j = 0; j < stift; ++j)
            for (Pixel i = 0; i < stift; ++i) setze(x - o + i, y - o + j, argb);
    }
};

// A line from (x0, y0) up to but not including (x1, y1). Along the major axis
// step k puts the minor coordinate at the offset floor((2k*minor + major) /
// (2*major)); only the steps that fall into the raster are visited, so a line
// from a point far away costs no more than one across the plot.
void linie(const Raster& r, Pixel x0, Pixel y0, Pixel x1, Pixel y1, int stift, std::uint32_t argb) {
    const I128 dx = I128(x1) - x0, dy = I128(y1) - y0;
    if (dx == 0 && dy == 0) return;
    const bool x_haupt = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    // Work in (a, b) = (major, minor) coordinates.
    const I128 a0 = x_haupt ? x0 : y0, b0 = x_haupt ? y0 : x0;
    const I128 da = x_haupt ? dx : dy, db = x_haupt ? dy : dx;
    const I128 sa = da < 0 ? -1 : 1, sb = db < 0 ? -1 : 1;
    const I128 n = da < 0 ? -da : da, m = db < 0 ? -db : db; // n >= m, n > 0
    const I128 rand = stift / 2 + 1;                          // thick pens reach over the edge
    const I128 alim = (x_haupt ? r.breite : r.hoehe) - 1 + rand, blim = (x_haupt ? r.hoehe : r.breite) - 1 + rand;

    // Steps k in [0, n-1] whose major coordinate a0 + sa*k lies in [-rand, alim].
    I128 klo = 0, khi = n - 1;
    if (sa > 0) {
        klo = std::max(klo, -rand - a0);
        khi = std::min(khi, alim - a0);
    } else {
        klo = std::max(klo, a0 - alim);
        khi = std::min(khi, a0 + rand);
    }
    // The minor offset o(k) >= 0 grows with k; b0 + sb*o must lie in [-rand, blim].
    I128 olo = sb > 0 ? -rand - b0 : b0 - blim;
    I128 ohi = sb > 0 ? blim - b0 : b0 + rand;
    olo = std::max<I128>(olo, 0);
    if (ohi < olo) return;
    if (m == 0) {
        if (olo > 0) return;
    } else {
        klo = std::max(klo, ceil_div(2 * n * olo - n, 2 * m));
        khi = std::min(khi, ceil_div(2 * n * (ohi + 1) - n, 2 * m) - 1);
    }
    if (klo > khi) return;

    I128 zaehler = 2 * klo * m + n;
    std::int64_t o = static_cast<std::int64_t>(floor_div(zaehler, 2 * n));
    std::int64_t rest = static_cast<std::int64_t>(zaehler - I128(o) * 2 * n);
    const std::int64_t zwei_n = static_cast<std::int64_t>(2 * n), zwei_m = static_cast<std::int64_t>(2 * m);
    for (I128 k = klo; k <= khi; ++k) {
        const Pixel a = static_cast<Pixel>(a0 + sa * k);
        const Pixel b = static_cast<Pixel>(b0 + sb * o);
        if (x_haupt) r.fleck(a, b, stift, argb);
        else r.fleck(b, a, stift, argb);
        rest += zwei_m;
        if (rest >= zwei_n) {
            rest -= zwei_n;
            ++o;
        }
    }
}

QFont qt_schrift(const Schrift& s) {
    QFont f(QString::fromStdString(s.name));
    f.setPixelSize(std::max(1, s.pixel));
    f.setStyleStrategy(QFont::NoAntialias);
    if (s.name == "System") {
        // Where the bitmap "System" face is missing, a bold sans stands in for it.
        f.setStyleHint(QFont::SansSerif);
        if (QFontInfo(f).family() != QStringLiteral("System")) {
            f.setFamily(QStringLiteral("Liberation Sans"));
            f.setBold(true);
        }
    }
    return f;
}

// Text cells once drawn are kept: the labels are the same from one picture to the next.
class Textzellen {
public:
    static Textzellen& alle() {
        static Textzellen zellen; // one thread draws everything
        return zellen;
    }
    // The cell in designed pixels, and its picture at the device's resolution:
    // above a ratio of 1 the font engine draws the text finer, not larger.
    struct Zelle {
        QImage bild;
        int breite = 0, hoehe = 0;
    };
    const Zelle& zelle(const std::string& text, const Schrift& s, Farbe vorne, Farbe hinten, double skala) {
        auto schluessel = std::make_tuple(text, s.name, s.pixel, vorne, hinten, skala);
        auto it = zellen_.find(schluessel);
        if (it != zellen_.end()) return it->second;
        if (zellen_.size() > 4096) zellen_.clear();
        const QFont f = qt_schrift(s);
        const QFontMetrics fm(f);
        const QString q = QString::fromStdString(text);
        Zelle z;
        z.breite = fm.horizontalAdvance(q);
        z.hoehe = fm.height();
        if (z.breite > 0) { // an empty text has no cell
            z.bild = QImage(static_cast<int>(std::ceil(std::max(1, z.breite) * skala)),
                            static_cast<int>(std::ceil(std::max(1, z.hoehe) * skala)), QImage::Format_RGB32);
            z.bild.setDevicePixelRatio(skala);
            z.bild.fill(argb_aus(hinten));
            QPainter p(&z.bild);
            p.setFont(f);
            p.setPen(QColor::fromRgb(argb_aus(vorne)));
            p.drawText(0, fm.ascent(), q);
        }
        return zellen_.emplace(std::move(schluessel), std::move(z)).first->second;
    }

private:
    std::map<std::tuple<std::string, std::string, int, Farbe, Farbe, double>, Zelle> zellen_;
};

using Befehl = Aufzeichnung::Befehl;
using Art = Aufzeichnung::Art;

const Textzellen::Zelle& zelle_von(const Aufzeichnung& a, const Befehl& b, double skala) {
    const auto& t = a.texte[static_cast<std::size_t>(b.x1)];
    return Textzellen::alle().zelle(t.text, a.schriften[t.schrift], t.vorne, t.hinten, skala);
}

// Every command of a in order, onto r.
void zeichne(const Aufzeichnung& a, const Raster& r) {
    for (const Befehl& b : a.befehle) {
        switch (b.art) {
        case Art::punkt:
            r.setze(b.x0, b.y0, argb_aus(b.farbe));
            break;
        case Art::raster: {
            const std::uint32_t argb = argb_aus(b.farbe);
            const Pixel* spalten = a.rasterwerte.data() + b.x0;
            const Pixel* zeilen = a.rasterwerte.data() + b.x1;
            for (Pixel j = 0; j < b.y1; ++j) {
                const Pixel y = zeilen[j];
                if (y < 0 || y >= r.hoehe) continue;
                for (Pixel i = 0; i < b.y0; ++i) r.setze(spalten[i], y, argb);
            }
            break;
        }
        case Art::linie:
            linie(r, b.x0, b.y0, b.x1, b.y1, b.breite, argb_aus(b.farbe));
            break;
        case Art::text: {
            const double skala = r.abb ? r.abb->skala : 1.0;
            const Textzellen::Zelle& z = zelle_von(a, b, skala);
            if (z.bild.isNull() || b.x0 >= r.breite || b.y0 >= r.hoehe || b.x0 + z.breite <= 0 || b.y0 + z.hoehe <= 0)
                break;
            // The cell's designed pixels, on the device.
            const Pixel gb = r.abb ? r.abb->geraet_breite() : r.breite, gh = r.abb ? r.abb->geraet_hoehe() : r.hoehe;
            const Pixel X0 = ab(b.x0, skala), Y0 = ab(b.y0, skala);
            const Pixel xa = std::max<Pixel>(0, X0), xe = std::min({gb, ab(b.x0 + z.breite, skala), X0 + z.bild.width()});
            const Pixel ye = std::min({gh, ab(b.y0 + z.hoehe, skala), Y0 + z.bild.height()});
            for (Pixel Y = std::max<Pixel>(0, Y0); Y < ye; ++Y) {
                const auto* quelle = reinterpret_cast<const std::uint32_t*>(z.bild.constScanLine(static_cast<int>(Y - Y0)));
                if (!r.maske) {
                    std::copy(quelle + (xa - X0), quelle + (xe - X0), r.bits + Y * r.zeile + xa);
                    continue;
                }
                const Pixel y = r.abb ? r.abb->zeile_von[static_cast<std::size_t>(Y)] : Y;
                for (Pixel X = xa; X < xe; ++X) {
                    const Pixel x = r.abb ? r.abb->spalte_von[static_cast<std::size_t>(X)] : X;
                    if (r.offen(x, y)) r.bits[Y * r.zeile + X] = quelle[X - X0];
                }
            }
            break;
        }
        }
    }
}

// The pixels command i of a can touch, as x0, y0, x1, y1 inclusive; false when none.
bool umriss(const Aufzeichnung& a, std::size_t i, Pixel u[4]) {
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
        const Textzellen::Zelle& z = zelle_von(a, b, 1.0);
        if (z.bild.isNull()) return false;
        u[0] = b.x0;
        u[1] = b.y0;
        u[2] = b.x0 + z.breite - 1;
        u[3] = b.y0 + z.hoehe - 1;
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
QSize geraetegroesse(const Aufzeichnung& a, double skala) {
    return {std::max(1, static_cast<int>(ab(a.breite, skala))), std::max(1, static_cast<int>(ab(a.hoehe, skala)))};
}

bool passt(const Aufzeichnung& a, const QImage& bild, double skala) {
    return bild.size() == geraetegroesse(a, skala) && bild.format() == QImage::Format_RGB32 &&
           bild.devicePixelRatio() == skala;
}

// The whole picture, with the device places of a ratio other than 1.
void ganz_rastern(const Aufzeichnung& a, QImage& bild, double skala, const Abbildung* abb) {
    if (!passt(a, bild, skala)) {
        bild = QImage(geraetegroesse(a, skala), QImage::Format_RGB32);
        bild.setDevicePixelRatio(skala);
    }
    bild.fill(argb_aus(a.hintergrund));
    if (a.breite == 0 || a.hoehe == 0) return;
    zeichne(a, Raster{reinterpret_cast<std::uint32_t*>(bild.bits()), bild.bytesPerLine() / 4, a.breite, a.hoehe, abb});
}

} // namespace

void rastern(const Aufzeichnung& a, QImage& bild, double skala) {
    std::optional<Abbildung> abb;
    if (skala != 1.0 && a.breite > 0 && a.hoehe > 0) abb.emplace(a.breite, a.hoehe, skala);
    ganz_rastern(a, bild, skala, abb ? &*abb : nullptr);
}

const Abbildung* Bildmacher::abbildung(const Aufzeichnung& a, double skala) {
    if (skala == 1.0 || a.breite <= 0 || a.hoehe <= 0) return nullptr;
    if (!abb_ || abb_->skala != skala || abb_->breite != a.breite || abb_->hoehe != a.hoehe)
        abb_ = std::make_unique<Abbildung>(a.breite, a.hoehe, skala);
    return abb_.get();
}

void Leinwand::rastern(QImage& bild) const { kwiek::rastern(aufzeichnung(), bild); }

Pixel Bildmacher::geraet(Pixel x, double skala) { return ab(x, skala); }

Bildmacher::Bildmacher() = default;
Bildmacher::~Bildmacher() = default;

std::vector<Rechteck> Bildmacher::nachfuehren(const Aufzeichnung& a, QImage& bild, double skala) {
    const auto ganz = [&]() -> std::vector<Rechteck> {
        ganz_rastern(a, bild, skala, abbildung(a, skala));
        letzte_ = a;
        skala_ = skala;
        gueltig_ = true;
        return {{0, 0, std::max(1, a.breite), std::max(1, a.hoehe)}};
    };
    if (!gueltig_ || skala != skala_ || !passt(a, bild, skala) || a.breite != letzte_.breite ||
        a.hoehe != letzte_.hoehe || a.hintergrund != letzte_.hintergrund || a.breite == 0 || a.hoehe == 0)
        return ganz();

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
    if (zahl * 2 > schmutzig_.size()) return ganz(); // most of it: at once is cheaper

    // Clear the marked tiles, then draw everything there and nowhere else.
    const Abbildung* abb = abbildung(a, skala);
    const auto gx = [&](Pixel x) { return abb ? abb->spalte[static_cast<std::size_t>(x)] : x; };
    const auto gy = [&](Pixel y) { return abb ? abb->zeile[static_cast<std::size_t>(y)] : y; };
    std::vector<Rechteck> neu;
    const std::uint32_t grund = argb_aus(a.hintergrund);
    auto* bits = reinterpret_cast<std::uint32_t*>(bild.bits());
    const std::int64_t zeile = bild.bytesPerLine() / 4;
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
    Raster r{bits, zeile, a.breite, a.hoehe, abb, schmutzig_.data(), kx};
    zeichne(a, r);
    letzte_ = a;
    return neu;
}

} // namespace kwiek
