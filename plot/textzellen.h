#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "aufzeichnung.h"
#include "farbe.h"
#include "textquelle.h"

namespace kwiek {

// The pictures of the texts of a record, each a cell filled with its back
// colour and the glyphs in its front colour, made through a Textquelle and
// kept: the labels are the same from one picture to the next.
class Textzellen {
public:
    explicit Textzellen(Textquelle& quelle) : quelle_(quelle) {}

    // A cell in designed pixels and its picture at the device's resolution:
    // above a ratio of 1 the glyphs are drawn finer, not larger. An empty text
    // has no cell and no pixels.
    struct Zelle {
        int breite = 0, hoehe = 0;               // designed pixels
        int geraet_breite = 0, geraet_hoehe = 0; // of pixel
        std::vector<std::uint32_t> pixel;        // 0xAARRGGBB, row by row
        bool leer() const { return pixel.empty(); }
    };

    const Zelle& zelle(const std::string& text, const Schrift& s, Farbe vorne, Farbe hinten, double skala);
    // The cell's size alone, without its pixels.
    Textmass mass(const std::string& text, const Schrift& s);

    // The same for text t of record a.
    const Zelle& zelle(const Aufzeichnung& a, const Aufzeichnung::Text& t, double skala) {
        return zelle(t.text, a.schriften[t.schrift], t.vorne, t.hinten, skala);
    }
    Textmass mass(const Aufzeichnung& a, const Aufzeichnung::Text& t) { return mass(t.text, a.schriften[t.schrift]); }

private:
    static constexpr std::size_t hoechstens = 4096; // cells kept before the store starts afresh

    Textquelle& quelle_;
    std::map<std::tuple<std::string, std::string, int>, Textmass> masse_;
    std::map<std::tuple<std::string, std::string, int, Farbe, Farbe, double>, Zelle> zellen_;
};

} // namespace kwiek
