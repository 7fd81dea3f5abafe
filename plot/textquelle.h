#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "aufzeichnung.h"

namespace kwiek {

struct Textmass {
    int breite = 0, hoehe = 0; // in designed pixels
};

// The fonts of whatever shows the plot (Qt on the desktop, the canvas in a
// browser): the plot only names a font and asks how its texts look.
class Textquelle {
public:
    virtual ~Textquelle() = default;

    // The cell of text in font s: its advance and the font's line height.
    virtual Textmass messen(const std::string& text, const Schrift& s) = 0;
    // The glyphs of text in font s at skala device pixels per designed pixel,
    // the cell's top-left corner at (0, 0) and the baseline at the font's
    // ascent: one coverage per device pixel of a breite x hoehe area, row by
    // row, 0 where no glyph is and 255 where one covers the pixel fully.
    virtual std::vector<std::uint8_t> deckung(const std::string& text, const Schrift& s, double skala, int breite,
                                              int hoehe) = 0;
};

} // namespace kwiek
