#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "textquelle.h"

namespace kwiek::web {

// The plot's texts as the browser's font engine draws them: the page measures
// and draws them on a canvas of its own (seite.js, kwiekText) in the fonts it
// carries, and hands the coverage back.
class Leinwandtext final : public Textquelle {
public:
    Textmass messen(const std::string& text, const Schrift& s) override;
    std::vector<std::uint8_t> deckung(const std::string& text, const Schrift& s, double skala, int breite,
                                      int hoehe) override;
};

} // namespace kwiek::web
