/*
 * Hands the text and font name to the page's kwiekText functions through EM_JS, which give back
 * the width, with the height written through a pointer. Coverage comes back as one byte per pixel,
 * filled in place.
 */
#include "leinwandtext.h"

#include <emscripten.h>

// The page's side of it lives in seite.js; these only hand the strings over.
EM_JS(int, kwiek_text_messen, (const char* text, const char* schrift, int pixel, int* hoehe), {
    const m = Module.kwiekText.messen(UTF8ToString(text), UTF8ToString(schrift), pixel);
    HEAP32[hoehe >> 2] = m.hoehe;
    return m.breite;
});
// HEAPU8.set copies the page's coverage array straight into the buffer at ziel.
EM_JS(void, kwiek_text_deckung,
      (const char* text, const char* schrift, int pixel, double skala, int breite, int hoehe, std::uint8_t* ziel), {
    const d = Module.kwiekText.deckung(UTF8ToString(text), UTF8ToString(schrift), pixel, skala, breite, hoehe);
    HEAPU8.set(d, ziel);
});

namespace kwiek::web {

Textmass Leinwandtext::messen(const std::string& text, const Schrift& s) {
    int hoehe = 0;
    const int breite = kwiek_text_messen(text.c_str(), s.name.c_str(), s.pixel, &hoehe);
    return {breite, hoehe};
}

std::vector<std::uint8_t> Leinwandtext::deckung(const std::string& text, const Schrift& s, double skala, int breite,
                                                int hoehe) {
    // Negative sizes are clamped to zero, so the buffer holds width times height bytes, or none.
    std::vector<std::uint8_t> d(static_cast<std::size_t>(breite > 0 ? breite : 0) *
                                static_cast<std::size_t>(hoehe > 0 ? hoehe : 0));
    // With an empty buffer the page is never called.
    if (!d.empty()) kwiek_text_deckung(text.c_str(), s.name.c_str(), s.pixel, skala, breite, hoehe, d.data());
    return d;
}

} // namespace kwiek::web
