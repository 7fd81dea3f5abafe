#include "leinwand.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kwiek {

namespace {

Pixel begrenzt(Pixel v) { return std::clamp(v, -pixel_fern, pixel_fern); }

} // namespace

int pixel_aus_punkten(int punkte) { return static_cast<int>(std::lround(punkte * 96.0 / 72.0)); }

Leinwand::Leinwand(int breite, int hoehe, Farbe hintergrund, Schrift plotschrift, Farbe schriftfarbe)
    : plotschrift_(std::move(plotschrift)), plotschriftfarbe_(schriftfarbe), schrift_(plotschrift_),
      schriftfarbe_(schriftfarbe), pinsel_(hintergrund) {
    a_.breite = std::max(0, breite);
    a_.hoehe = std::max(0, hoehe);
    a_.hintergrund = hintergrund;
    a_.befehle.reserve(1 << 15);
}

void Leinwand::groesse(int breite, int hoehe) {
    a_.breite = std::max(0, breite);
    a_.hoehe = std::max(0, hoehe);
    ++fassung_;
}

void Leinwand::nachtragen(Nachtrag* n) {
    einloesen();
    nachtrag_ = n;
    ++fassung_;
}

void Leinwand::pixel(Pixel x, Pixel y, Farbe f) {
    einloesen();
    x = begrenzt(x);
    y = begrenzt(y);
    a_.befehle.push_back({Art::punkt, 1, f, x, y, 0, 0});
    ++anzahl_;
    ++fassung_;
    ++lauf_;
}

void Leinwand::pixelraster(const std::vector<Pixel>& spalten, const std::vector<Pixel>& zeilen, Farbe f) {
    einloesen();
    if (spalten.empty() || zeilen.empty()) return;
    const auto anfang = static_cast<Pixel>(a_.rasterwerte.size());
    for (Pixel v : spalten) a_.rasterwerte.push_back(begrenzt(v));
    for (Pixel v : zeilen) a_.rasterwerte.push_back(begrenzt(v));
    const auto ns = static_cast<Pixel>(spalten.size()), nz = static_cast<Pixel>(zeilen.size());
    a_.befehle.push_back({Art::raster, 1, f, anfang, ns, anfang + ns, nz});
    anzahl_ += spalten.size() * zeilen.size();
    ++fassung_;
    ++lauf_;
    posx_ = begrenzt(spalten.back());
    posy_ = begrenzt(zeilen.back());
}

void Leinwand::moveTo(Pixel x, Pixel y) {
    einloesen();
    posx_ = begrenzt(x);
    posy_ = begrenzt(y);
}

void Leinwand::lineTo(Pixel x, Pixel y) {
    einloesen();
    x = begrenzt(x);
    y = begrenzt(y);
    if (x != posx_ || y != posy_) {
        const auto breite = static_cast<std::uint8_t>(std::min(stiftbreite_, 255));
        if (a_.befehle.empty() || a_.befehle.back().art != Art::linie || a_.befehle.back().farbe != stiftfarbe_ ||
            a_.befehle.back().breite != breite)
            ++lauf_;
        a_.befehle.push_back({Art::linie, breite, stiftfarbe_, posx_, posy_, x, y});
        ++anzahl_;
        ++fassung_;
    }
    posx_ = x;
    posy_ = y;
}

void Leinwand::textOut(Pixel x, Pixel y, std::string_view text) {
    einloesen();
    x = begrenzt(x);
    y = begrenzt(y);
    if (schrift_nr_ < 0) {
        a_.schriften.push_back(schrift_);
        schrift_nr_ = static_cast<int>(a_.schriften.size() - 1);
    }
    a_.texte.push_back({std::string(text), static_cast<std::uint32_t>(schrift_nr_), schriftfarbe_, pinsel_});
    a_.befehle.push_back({Art::text, 0, 0, x, y, static_cast<Pixel>(a_.texte.size() - 1), 0});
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
    pinsel_ = a_.hintergrund;
}

void Leinwand::verwerfen() {
    nachtrag_ = nullptr; // wiped before anyone saw it
    a_.befehle.clear();
    a_.texte.clear();
    a_.rasterwerte.clear();
    anzahl_ = 0;
    a_.schriften.clear();
    schrift_nr_ = -1;
    ++fassung_;
    ++lauf_;
}

std::vector<Leinwand::Eintrag> Leinwand::protokoll() const {
    einloesen();
    std::vector<Eintrag> p;
    for (const Aufzeichnung::Befehl& b : a_.befehle) {
        switch (b.art) {
        case Art::punkt:
            p.push_back({'p', b.farbe, b.x0, b.y0, 0, 0, {}});
            break;
        case Art::raster:
            for (Pixel i = 0; i < b.y0; ++i)
                for (Pixel j = 0; j < b.y1; ++j)
                    p.push_back({'p', b.farbe, a_.rasterwerte[static_cast<std::size_t>(b.x0 + i)],
                                 a_.rasterwerte[static_cast<std::size_t>(b.x1 + j)], 0, 0, {}});
            break;
        case Art::linie:
            p.push_back({'l', b.farbe, b.x0, b.y0, b.x1, b.y1, {}});
            break;
        case Art::text:
            p.push_back({'t', a_.texte[static_cast<std::size_t>(b.x1)].vorne, b.x0, b.y0, 0, 0,
                         a_.texte[static_cast<std::size_t>(b.x1)].text});
            break;
        }
    }
    return p;
}

} // namespace kwiek
