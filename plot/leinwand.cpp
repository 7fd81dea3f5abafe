#include "leinwand.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace kwiek {

namespace {

__extension__ typedef __int128 I128;

// Floor and ceiling of a / b for b > 0.
I128 floor_div(I128 a, I128 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
I128 ceil_div(I128 a, I128 b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

struct Raster {
    std::uint32_t* bits;
    std::int64_t zeile; // pixels per scan line
    Pixel breite, hoehe;

    void setze(Pixel x, Pixel y, std::uint32_t argb) const {
        if (x >= 0 && y >= 0 && x < breite && y < hoehe) bits[y * zeile + x] = argb;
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

} // namespace

// Text cells once drawn are kept: the labels are the same from one picture to the next.
class Textzellen {
public:
    const QImage& zelle(const std::string& text, const Schrift& s, Farbe vorne, Farbe hinten) {
        auto schluessel = std::make_tuple(text, s.name, s.pixel, vorne, hinten);
        auto it = zellen_.find(schluessel);
        if (it != zellen_.end()) return it->second;
        if (zellen_.size() > 4096) zellen_.clear();
        const QFont f = qt_schrift(s);
        const QFontMetrics fm(f);
        const QString q = QString::fromStdString(text);
        QImage bild(std::max(1, fm.horizontalAdvance(q)), std::max(1, fm.height()), QImage::Format_RGB32);
        bild.fill(argb_aus(hinten));
        {
            QPainter p(&bild);
            p.setFont(f);
            p.setPen(QColor::fromRgb(argb_aus(vorne)));
            p.drawText(0, fm.ascent(), q);
        }
        if (fm.horizontalAdvance(q) == 0) bild = QImage(); // an empty text has no cell
        return zellen_.emplace(std::move(schluessel), std::move(bild)).first->second;
    }

private:
    std::map<std::tuple<std::string, std::string, int, Farbe, Farbe>, QImage> zellen_;
};

int pixel_aus_punkten(int punkte) { return static_cast<int>(std::lround(punkte * 96.0 / 72.0)); }

Leinwand::Leinwand(int breite, int hoehe, Farbe hintergrund, Schrift plotschrift, Farbe schriftfarbe)
    : breite_(std::max(0, breite)), hoehe_(std::max(0, hoehe)), hintergrund_(hintergrund),
      plotschrift_(std::move(plotschrift)), plotschriftfarbe_(schriftfarbe), schrift_(plotschrift_),
      schriftfarbe_(schriftfarbe), pinsel_(hintergrund) {
    befehle_.reserve(1 << 15);
}

void Leinwand::groesse(int breite, int hoehe) {
    breite_ = std::max(0, breite);
    hoehe_ = std::max(0, hoehe);
    ++fassung_;
}

void Leinwand::nachtragen(Nachtrag* n) {
    einloesen();
    nachtrag_ = n;
    ++fassung_;
}

void Leinwand::pixel(Pixel x, Pixel y, Farbe f) {
    einloesen();
    befehle_.push_back({Art::punkt, 1, f, x, y, 0, 0});
    ++anzahl_;
    ++fassung_;
    ++lauf_;
}

void Leinwand::pixelraster(const std::vector<Pixel>& spalten, const std::vector<Pixel>& zeilen, Farbe f) {
    einloesen();
    if (spalten.empty() || zeilen.empty()) return;
    const auto anfang = static_cast<Pixel>(rasterwerte_.size());
    rasterwerte_.insert(rasterwerte_.end(), spalten.begin(), spalten.end());
    rasterwerte_.insert(rasterwerte_.end(), zeilen.begin(), zeilen.end());
    const auto ns = static_cast<Pixel>(spalten.size()), nz = static_cast<Pixel>(zeilen.size());
    befehle_.push_back({Art::raster, 1, f, anfang, ns, anfang + ns, nz});
    anzahl_ += spalten.size() * zeilen.size();
    ++fassung_;
    ++lauf_;
    posx_ = spalten.back();
    posy_ = zeilen.back();
}

void Leinwand::moveTo(Pixel x, Pixel y) {
    einloesen();
    posx_ = x;
    posy_ = y;
}

void Leinwand::lineTo(Pixel x, Pixel y) {
    einloesen();
    if (x != posx_ || y != posy_) {
        const auto breite = static_cast<std::uint8_t>(std::min(stiftbreite_, 255));
        if (befehle_.empty() || befehle_.back().art != Art::linie || befehle_.back().farbe != stiftfarbe_ ||
            befehle_.back().breite != breite)
            ++lauf_;
        befehle_.push_back({Art::linie, breite, stiftfarbe_, posx_, posy_, x, y});
        ++anzahl_;
        ++fassung_;
    }
    posx_ = x;
    posy_ = y;
}

void Leinwand::textOut(Pixel x, Pixel y, std::string_view text) {
    einloesen();
    if (schrift_nr_ < 0) {
        schriften_.push_back(schrift_);
        schrift_nr_ = static_cast<int>(schriften_.size() - 1);
    }
    texte_.push_back({std::string(text), static_cast<std::uint32_t>(schrift_nr_), schriftfarbe_, pinsel_});
    befehle_.push_back({Art::text, 0, 0, x, y, static_cast<Pixel>(texte_.size() - 1), 0});
    ++anzahl_;
    ++fassung_;
    ++lauf_;
}

void Leinwand::setzeSchrift(std::string_view name, int punkte) {
    einloesen();
    schrift_.name = std::string(name);
    schrift_.pixel = pixel_aus_punkten(punkte);
    schrift_nr_ = -1;
}

void Leinwand::refresh() {
    verwerfen();
    schrift_ = plotschrift_;
    schrift_nr_ = -1;
    schriftfarbe_ = plotschriftfarbe_;
    pinsel_ = hintergrund_;
}

void Leinwand::verwerfen() {
    nachtrag_ = nullptr; // wiped before anyone saw it
    befehle_.clear();
    texte_.clear();
    rasterwerte_.clear();
    anzahl_ = 0;
    schriften_.clear();
    schrift_nr_ = -1;
    ++fassung_;
    ++lauf_;
}

std::vector<Leinwand::Eintrag> Leinwand::protokoll() const {
    einloesen();
    std::vector<Eintrag> p;
    for (const Befehl& b : befehle_) {
        switch (b.art) {
        case Art::punkt:
            p.push_back({'p', b.farbe, b.x0, b.y0, 0, 0, {}});
            break;
        case Art::raster:
            for (Pixel i = 0; i < b.y0; ++i)
                for (Pixel j = 0; j < b.y1; ++j)
                    p.push_back({'p', b.farbe, rasterwerte_[static_cast<std::size_t>(b.x0 + i)],
                                 rasterwerte_[static_cast<std::size_t>(b.x1 + j)], 0, 0, {}});
            break;
        case Art::linie:
            p.push_back({'l', b.farbe, b.x0, b.y0, b.x1, b.y1, {}});
            break;
        case Art::text:
            p.push_back({'t', texte_[static_cast<std::size_t>(b.x1)].vorne, b.x0, b.y0, 0, 0,
                         texte_[static_cast<std::size_t>(b.x1)].text});
            break;
        }
    }
    return p;
}

void Leinwand::rastern(QImage& bild) const {
    einloesen();
    if (bild.width() != breite_ || bild.height() != hoehe_ || bild.format() != QImage::Format_RGB32)
        bild = QImage(std::max(1, breite_), std::max(1, hoehe_), QImage::Format_RGB32);
    bild.fill(argb_aus(hintergrund_));
    if (breite_ == 0 || hoehe_ == 0) return;
    static Textzellen zellen; // one thread draws everything
    const Raster r{reinterpret_cast<std::uint32_t*>(bild.bits()), bild.bytesPerLine() / 4, breite_, hoehe_};
    for (const Befehl& b : befehle_) {
        switch (b.art) {
        case Art::punkt:
            r.setze(b.x0, b.y0, argb_aus(b.farbe));
            break;
        case Art::raster: {
            const std::uint32_t argb = argb_aus(b.farbe);
            const Pixel* spalten = rasterwerte_.data() + b.x0;
            const Pixel* zeilen = rasterwerte_.data() + b.x1;
            for (Pixel j = 0; j < b.y1; ++j) {
                const Pixel y = zeilen[j];
                if (y < 0 || y >= hoehe_) continue;
                for (Pixel i = 0; i < b.y0; ++i) r.setze(spalten[i], y, argb);
            }
            break;
        }
        case Art::linie:
            linie(r, b.x0, b.y0, b.x1, b.y1, b.breite, argb_aus(b.farbe));
            break;
        case Art::text: {
            const Text& t = texte_[static_cast<std::size_t>(b.x1)];
            const QImage& z = zellen.zelle(t.text, schriften_[t.schrift], t.vorne, t.hinten);
            if (z.isNull() || b.x0 >= breite_ || b.y0 >= hoehe_ || b.x0 + z.width() <= 0 || b.y0 + z.height() <= 0)
                break;
            const Pixel x0 = std::max<Pixel>(0, b.x0), x1 = std::min<Pixel>(breite_, b.x0 + z.width());
            const Pixel y1 = std::min<Pixel>(hoehe_, b.y0 + z.height());
            for (Pixel y = std::max<Pixel>(0, b.y0); y < y1; ++y) {
                const auto* quelle = reinterpret_cast<const std::uint32_t*>(z.constScanLine(static_cast<int>(y - b.y0)));
                std::copy(quelle + (x0 - b.x0), quelle + (x1 - b.x0), r.bits + y * r.zeile + x0);
            }
            break;
        }
        }
    }
}

} // namespace kwiek
