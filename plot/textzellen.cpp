/*
 * Measures texts and renders them as cells through the Textquelle, keeping both in maps keyed by
 * text, font and, for cells, colours and ratio. zelle takes its size from mass, asks the source
 * for coverage at device resolution and blends front over back colour pixel by pixel.
 */
#include "textzellen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kwiek {

namespace {

// Front over back by a coverage, each channel rounded to the nearest.
std::uint32_t mische(std::uint32_t vorne, std::uint32_t hinten, std::uint32_t deckung) {
    if (deckung == 255) return vorne;
    if (deckung == 0) return hinten;
    // Alpha is always opaque; the loop blends only the three colour channels.
    std::uint32_t ergebnis = 0xFF000000u;
    for (int verschiebung : {0, 8, 16}) {
        const std::uint32_t v = (vorne >> verschiebung) & 0xFFu, h = (hinten >> verschiebung) & 0xFFu;
        // Example: v = 255, h = 0, deckung = 128 gives (32640 + 127) / 255 = 128.
        ergebnis |= ((v * deckung + h * (255 - deckung) + 127) / 255) << verschiebung;
    }
    return ergebnis;
}

} // namespace

Textmass Textzellen::mass(const std::string& text, const Schrift& s) {
    auto schluessel = std::make_tuple(text, s.name, s.pixel);
    auto it = masse_.find(schluessel);
    if (it != masse_.end()) return it->second;
    // Past hoechstens entries the whole map is emptied, not one entry.
    if (masse_.size() > hoechstens) masse_.clear();
    return masse_.emplace(std::move(schluessel), quelle_.messen(text, s)).first->second;
}

const Textzellen::Zelle& Textzellen::zelle(const std::string& text, const Schrift& s, Farbe vorne, Farbe hinten,
                                           double skala) {
    auto schluessel = std::make_tuple(text, s.name, s.pixel, vorne, hinten, skala);
    auto it = zellen_.find(schluessel);
    if (it != zellen_.end()) return it->second;
    // Clearing drops every cell, so a reference returned earlier holds only until a call that
    // clears.
    if (zellen_.size() > hoechstens) zellen_.clear();
    const Textmass m = mass(text, s);
    Zelle z;
    z.breite = m.breite;
    z.hoehe = m.hoehe;
    if (z.breite > 0) {
        // Example: breite 10 at skala 1.5 gives 15 device pixels; ceil covers fractional sizes.
        z.geraet_breite = static_cast<int>(std::ceil(std::max(1, z.breite) * skala));
        z.geraet_hoehe = static_cast<int>(std::ceil(std::max(1, z.hoehe) * skala));
        const std::vector<std::uint8_t> deckung = quelle_.deckung(text, s, skala, z.geraet_breite, z.geraet_hoehe);
        const std::uint32_t v = argb_aus(vorne), h = argb_aus(hinten);
        z.pixel.resize(static_cast<std::size_t>(z.geraet_breite) * static_cast<std::size_t>(z.geraet_hoehe));
        // Pixels beyond a short coverage vector take the back colour.
        for (std::size_t i = 0; i < z.pixel.size(); ++i) z.pixel[i] = mische(v, h, i < deckung.size() ? deckung[i] : 0);
    }
    return zellen_.emplace(std::move(schluessel), std::move(z)).first->second;
}

} // namespace kwiek
