#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "textquelle.h"

// The plot's texts as Qt's font engine draws them, unsmoothed, in the fonts of
// this desktop (schriften.h).
class QtTextquelle final : public kwiek::Textquelle {
public:
    kwiek::Textmass messen(const std::string& text, const kwiek::Schrift& s) override;
    std::vector<std::uint8_t> deckung(const std::string& text, const kwiek::Schrift& s, double skala, int breite,
                                      int hoehe) override;
};
