#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "textquelle.h"

namespace kwiek::test {

// Texts without any font engine, the same on every machine: each character a
// cell half as wide as the font is high; its glyph fills the cell but for its
// first device column and its first device row, fully for letters and digits,
// half for any other character.
struct Blockschrift final : Textquelle {
    static int zeichenbreite(const Schrift& s) { return std::max(1, s.pixel / 2); }

    Textmass messen(const std::string& text, const Schrift& s) override {
        return {static_cast<int>(text.size()) * zeichenbreite(s), s.pixel};
    }
    std::vector<std::uint8_t> deckung(const std::string& text, const Schrift& s, double skala, int breite,
                                      int hoehe) override {
        std::vector<std::uint8_t> d(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe), 0);
        const double zelle = zeichenbreite(s) * skala;
        for (int Y = 1; Y < hoehe; ++Y)
            for (int X = 0; X < breite; ++X) {
                const auto k = static_cast<std::size_t>(X / zelle);
                if (k >= text.size() || X - static_cast<double>(k) * zelle < 1) continue;
                d[static_cast<std::size_t>(Y * breite + X)] =
                    std::isalnum(static_cast<unsigned char>(text[k])) ? 255 : 128;
            }
        return d;
    }
};

} // namespace kwiek::test
