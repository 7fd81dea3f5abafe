/*
 * Records drawing operations into a_ instead of drawing them, and keeps the pen, the font and the
 * position beside the record. Each drawing call first carries out any owed Nachtrag with
 * einloesen, so the owed drawing keeps its place in order. It then clamps places with begrenzt,
 * appends its command, and raises fassung_ and, unless a line only continues the run before it,
 * lauf_. A clearing drops the owed entry and the record. festhalten and zuruecklegen copy a
 * finished state out and back, together with how far it moved the counters.
 */
#include "leinwand.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>
#include <variant>

namespace kwiek {

// At 96 pixels per 72 points, rounded: 8 points give 10.67 and so 11, and 12 points give 16.
int pixel_aus_punkten(int punkte) { return static_cast<int>(std::lround(punkte * 96.0 / 72.0)); }

Leinwand::Leinwand(int breite, int hoehe, Farbe hintergrund, Schrift plotschrift, Farbe schriftfarbe)
    : plotschrift_(std::move(plotschrift)), plotschriftfarbe_(schriftfarbe), schrift_(plotschrift_),
      schriftfarbe_(schriftfarbe), pinsel_(hintergrund) {
    // A negative size is held at 0, which the picture makers treat as an empty area.
    a_.breite = std::max(0, breite);
    a_.hoehe = std::max(0, hoehe);
    a_.hintergrund = hintergrund;
    a_.befehle.reserve(1 << 15);
}

void Leinwand::groesse(int breite, int hoehe) {
    a_.breite = std::max(0, breite);
    a_.hoehe = std::max(0, hoehe);
    // The record itself is unchanged, but the picture's size is not, so this counts as a new
    // version.
    ++fassung_;
}

void Leinwand::nachtragen(Nachtrag* n) {
    // Any entry still owed is carried out before n replaces it, so two owed drawings keep their
    // order.
    einloesen();
    nachtrag_ = n;
    ++fassung_;
}

void Leinwand::pixel(Pixel x, Pixel y, Farbe f) {
    einloesen();
    x = begrenzt(x);
    y = begrenzt(y);
    a_.befehle.emplace_back(Aufzeichnung::Punkt{x, y, f});
    ++anzahl_;
    ++fassung_;
    ++lauf_;
}

void Leinwand::pixelraster(const std::vector<Pixel>& spalten, const std::vector<Pixel>& zeilen, Farbe f) {
    einloesen();
    // Empty lists record nothing and leave the position where it was.
    if (spalten.empty() || zeilen.empty()) return;
    // The columns and then the rows are appended to rasterwerte, and the command keeps their
    // offsets and counts. anzahl_ counts every dot, so 3 columns by 4 rows add 12.
    const std::size_t anfang = a_.rasterwerte.size();
    for (Pixel v : spalten) a_.rasterwerte.push_back(begrenzt(v));
    for (Pixel v : zeilen) a_.rasterwerte.push_back(begrenzt(v));
    a_.befehle.emplace_back(Aufzeichnung::Punktraster{f, anfang, spalten.size(), anfang + spalten.size(), zeilen.size()});
    anzahl_ += spalten.size() * zeilen.size();
    ++fassung_;
    ++lauf_;
    posx_ = begrenzt(spalten.back());
    posy_ = begrenzt(zeilen.back());
}

void Leinwand::lineTo(Pixel x, Pixel y) {
    einloesen();
    x = begrenzt(x);
    y = begrenzt(y);
    // A line to the current position records nothing and raises no counter.
    if (x != posx_ || y != posy_) {
        // The width is held at 255 to fit the command's byte.
        const auto breite = static_cast<std::uint8_t>(std::min(stiftbreite_, 255));
        const auto* davor = a_.befehle.empty() ? nullptr : std::get_if<Aufzeichnung::Linie>(&a_.befehle.back());
        // lauf_ grows only when this line cannot continue the one before: the previous command is
        // no line, or it has another colour or width.
        if (!davor || davor->farbe != stiftfarbe_ || davor->breite != breite) ++lauf_;
        a_.befehle.emplace_back(Aufzeichnung::Linie{posx_, posy_, x, y, stiftfarbe_, breite});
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
    // The font enters schriften only on its first use since it was set or since a clearing, so
    // texts in a row share one entry.
    if (schrift_nr_ < 0) {
        a_.schriften.push_back(schrift_);
        schrift_nr_ = static_cast<int>(a_.schriften.size() - 1);
    }
    // Each text keeps the text colour and the current brush, which fills its cell.
    a_.texte.push_back({std::string(text), static_cast<std::uint32_t>(schrift_nr_), schriftfarbe_, pinsel_});
    a_.befehle.emplace_back(Aufzeichnung::Textausgabe{x, y, a_.texte.size() - 1});
    ++anzahl_;
    ++fassung_;
    ++lauf_;
}

// Resetting the index makes the next text add this font as a new entry; no counter moves, because
// a font alone draws nothing.
void Leinwand::setzeSchrift(std::string_view name, int punkte) {
    einloesen();
    schrift_.name = std::string(name);
    schrift_.pixel = pixel_aus_punkten(punkte);
    schrift_nr_ = -1;
}

void Leinwand::refresh() {
    // verwerfen clears the record, and then the plot's font, text colour and brush come back; the
    // pen and the position stay as they were.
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
    // The fonts go as well, so the next text adds its font again.
    a_.schriften.clear();
    schrift_nr_ = -1;
    ++fassung_;
    ++lauf_;
}

// The counters are stored as differences from seit, so zuruecklegen can add them to whatever the
// counters hold then. For example, with seit.fassung 10 and fassung_ 25, 15 is stored.
void Leinwand::festhalten(Zaehler seit, Stand& s) const {
    assert(nachtrag_ == nullptr);
    s.befehle = a_.befehle;
    s.texte = a_.texte;
    s.rasterwerte = a_.rasterwerte;
    s.schriften = a_.schriften;
    s.posx = posx_;
    s.posy = posy_;
    s.stiftfarbe = stiftfarbe_;
    s.stiftbreite = stiftbreite_;
    s.schrift = schrift_;
    s.schrift_nr = schrift_nr_;
    s.schriftfarbe = schriftfarbe_;
    s.pinsel = pinsel_;
    s.anzahl = anzahl_;
    s.fassungen = fassung_ - seit.fassung;
    s.laeufe = lauf_ - seit.lauf;
}

void Leinwand::zuruecklegen(const Stand& s) {
    nachtrag_ = nullptr; // wiped by the clearing, as refresh wipes it
    a_.befehle = s.befehle;
    a_.texte = s.texte;
    a_.rasterwerte = s.rasterwerte;
    a_.schriften = s.schriften;
    posx_ = s.posx;
    posy_ = s.posy;
    stiftfarbe_ = s.stiftfarbe;
    stiftbreite_ = s.stiftbreite;
    schrift_ = s.schrift;
    schrift_nr_ = s.schrift_nr;
    schriftfarbe_ = s.schriftfarbe;
    pinsel_ = s.pinsel;
    anzahl_ = s.anzahl;
    // When seit was taken before the clearing, these differences already include that clearing's
    // increments, so no separate increment is needed.
    fassung_ += s.fassungen;
    lauf_ += s.laeufe;
}

// A raster becomes one entry per dot, with columns outside and rows inside, as pixelraster orders
// them. A text's entry carries its text colour.
std::vector<Leinwand::Eintrag> Leinwand::protokoll() {
    einloesen();
    std::vector<Eintrag> p;
    struct Eintraege {
        const Aufzeichnung& a;
        std::vector<Eintrag>& p;
        void operator()(const Aufzeichnung::Punkt& b) const { p.push_back({'p', b.farbe, b.x, b.y, 0, 0, {}}); }
        void operator()(const Aufzeichnung::Punktraster& b) const {
            for (std::size_t i = 0; i < b.spalten; ++i)
                for (std::size_t j = 0; j < b.zeilen; ++j)
                    p.push_back({'p', b.farbe, a.rasterwerte[b.spalten_ab + i], a.rasterwerte[b.zeilen_ab + j], 0, 0, {}});
        }
        void operator()(const Aufzeichnung::Linie& b) const { p.push_back({'l', b.farbe, b.x0, b.y0, b.x1, b.y1, {}}); }
        void operator()(const Aufzeichnung::Textausgabe& b) const {
            p.push_back({'t', a.texte[b.text].vorne, b.x, b.y, 0, 0, a.texte[b.text].text});
        }
    };
    for (const Aufzeichnung::Befehl& b : a_.befehle) std::visit(Eintraege{a_, p}, b);
    return p;
}

} // namespace kwiek
