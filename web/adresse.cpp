// The page's address for the page's script (skript/adresse.js): the fragment
// in as the page opens, the changes that set its values at the first "Start",
// the fragment to write as the values change, and the line that says what of
// it was not understood, in the page's language. All of it is the core's
// (kern/adresse.h); the script hands in and carries out.
#include <emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "adresse.h"
#include "seite.h"

namespace {

std::int64_t ns(double ms) { return static_cast<std::int64_t>(ms * 1e6); }

kwiek::Adressverlauf verlauf;
std::vector<kwiek::Adressschritt> schritte;
std::string geschrieben; // the last fragment handed out, until the next

} // namespace

extern "C" {

// The page opens with this fragment (location.hash, '#' and all).
EMSCRIPTEN_KEEPALIVE void kw_adresse_oeffnen(const char* fragment) {
    verlauf.oeffnen(fragment, kwiek::web::seitensprache());
}
// "Start" showed the simulation window: how many changes to make now (at the
// first "Start" only), each read with kw_adresse_schritt.
EMSCRIPTEN_KEEPALIVE int kw_adresse_start() {
    schritte = verlauf.beim_start(kwiek::web::seitenkern());
    return static_cast<int>(schritte.size());
}
// The fragment changed while the page is open: how many changes to make now
// (where the simulation window shows; else they wait for the next "Start").
EMSCRIPTEN_KEEPALIVE int kw_adresse_wechseln(const char* fragment) {
    schritte = verlauf.wechseln(fragment, kwiek::web::seitensprache(), kwiek::web::seitenkern());
    return static_cast<int>(schritte.size());
}
// Change i: was 0 the number in the table of the control it sets, 1 its value.
EMSCRIPTEN_KEEPALIVE int kw_adresse_schritt(int i, int was) {
    if (i < 0 || i >= static_cast<int>(schritte.size())) return -1;
    const kwiek::Adressschritt& s = schritte[static_cast<std::size_t>(i)];
    return was == 0 ? kwiek::steuer_nummer_fuer(s.ereignis) : s.wert;
}
// After an answer of the core, at the page's time: the fragment to write,
// without its '#', or null where the address is to stay as it is for now.
EMSCRIPTEN_KEEPALIVE const char* kw_adresse_schreiben(double jetzt_ms) {
    const std::optional<std::string> f = verlauf.schreiben(kwiek::web::seitenkern(), ns(jetzt_ms));
    if (!f) return nullptr;
    geschrieben = *f;
    return geschrieben.c_str();
}
// In how many ms a writing held back is due (0: now), -1 for none.
EMSCRIPTEN_KEEPALIVE int kw_adresse_faellig(double jetzt_ms) {
    const std::optional<std::int64_t> ab = verlauf.faellig(kwiek::web::seitenkern());
    if (!ab) return -1;
    const std::int64_t jetzt = ns(jetzt_ms);
    if (*ab <= jetzt) return 0;
    return static_cast<int>((*ab - jetzt + 999'999) / 1'000'000);
}
// The line about the address now, "" for none; and the person closing it.
EMSCRIPTEN_KEEPALIVE const char* kw_adresse_meldung() { return verlauf.meldung().c_str(); }
EMSCRIPTEN_KEEPALIVE void kw_adresse_meldung_schliessen() { verlauf.meldung_schliessen(); }

} // extern "C"
