// The test build's entry points into the page's program: the desktop's golden
// scene, the fixed run, the checksums and what the tests read of the core, and
// the timing of a tick. Linked only into the test page (kwiekreigen-pruef.html);
// the page a person opens carries none of them.
#include <emscripten.h>

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <string>
#include <vector>

#include "goldene_szene.h"
#include "probelauf.h"
#include "seite.h"
#include "steuerung.h"

namespace {

using namespace kwiek;

// The desktop's golden scene: the first swarm after 40 ticks, axes on.
test::GoldeneSzene& goldene_szene() {
    static test::GoldeneSzene szene;
    return szene;
}

// What a handler throws where the tests want an error that brings no text.
struct OhneText {};

} // namespace

extern "C" {

// The controls' state as the core holds it: 0 to 6 the check boxes and
// scroll bars in the order of Bedienung, 7 and 8 the plot's size.
EMSCRIPTEN_KEEPALIVE int kw_bedienung(int i) {
    const Bedienung& b = web::seitenkern().bedienung();
    const int werte[] = {b.wert(Ereignis::netz_box),        b.wert(Ereignis::schwarm_box), b.wert(Ereignis::interaktion_box),
                         b.wert(Ereignis::reflexion_box),   b.wert(Ereignis::v_scroll),    b.wert(Ereignis::s_scroll),
                         b.wert(Ereignis::dt_scroll),       b.breite,                      b.hoehe};
    return i >= 0 && i < static_cast<int>(std::size(werte)) ? werte[i] : 0;
}

EMSCRIPTEN_KEEPALIVE double kw_ticks() { return static_cast<double>(web::seitenkern().ticks()); }
// The ticks the clock dropped, where a wake-up came later than the ticks one may run.
EMSCRIPTEN_KEEPALIVE double kw_verworfen() { return static_cast<double>(web::seitenkern().verworfen()); }
// The time the core was told last, as the page told it (ms): a wake-up's own, not one read
// beside it, which a busy machine may take a few milliseconds later.
EMSCRIPTEN_KEEPALIVE double kw_jetzt_ms() { return static_cast<double>(web::seitenkern().jetzt_ns()) / 1e6; }

// A control's value as the core holds it now, by its number in the table ("Stop" 1 while
// pressed in): what the page shows is held against this, not against its own copy.
EMSCRIPTEN_KEEPALIVE int kw_kernwert(int steuer) { return web::seitenkern().wert(steuer); }

// The text cells of the canvas's record (welche 0) or of the golden scene's
// (1), in designed pixels: x, y, width, height each, for the tests that hold
// the pixels outside them to the desktop's.
EMSCRIPTEN_KEEPALIVE int kw_textzellen(int welche, std::int32_t* ziel, int hoechstens) {
    Leinwand& l = welche == 1 ? goldene_szene().l : web::seitenkern().leinwand();
    const std::vector<Schrift> schriften = l.aufzeichnung().schriften;
    int n = 0;
    for (const auto& e : l.protokoll()) {
        if (e.art != 't' || n >= hoechstens) continue;
        // The largest cell of any font the record uses: the tests leave out too much rather than too little.
        Textmass gross;
        for (const Schrift& s : schriften) {
            const Textmass m = web::seitentext().messen(e.text, s);
            gross = {std::max(gross.breite, m.breite), std::max(gross.hoehe, m.hoehe)};
        }
        ziel[4 * n] = static_cast<std::int32_t>(e.x0);
        ziel[4 * n + 1] = static_cast<std::int32_t>(e.y0);
        ziel[4 * n + 2] = gross.breite;
        ziel[4 * n + 3] = gross.hoehe;
        ++n;
    }
    return n;
}

// The scene of the desktop's golden picture onto the canvas, in place of the
// program's own record (the next redraw replaces it).
EMSCRIPTEN_KEEPALIVE int kw_goldene_szene(double skala) {
    web::seitenkern().schalten(false, web::seitenkern().jetzt_ns());
    return web::bild_aus(goldene_szene().l.aufzeichnung(), skala);
}

// The checksums of the program's own state now, as kw_probelauf gives them.
EMSCRIPTEN_KEEPALIVE const char* kw_pruefsummen() {
    static std::string text;
    text = web::als_text(web::pruefsummen(web::seitenkern()));
    return text.c_str();
}

// The world window and what the redraw reads: 0 xmin, 1 xmax, 2 ymin, 3 ymax,
// 4 dt, 5 vmasstab, 6 smasstab; 7 whether the timer runs.
EMSCRIPTEN_KEEPALIVE double kw_welt(int i) {
    const Zustand& z = web::seitenkern().zustand();
    switch (i) {
    case 0: return z.xmin;
    case 1: return z.xmax;
    case 2: return z.ymin;
    case 3: return z.ymax;
    case 4: return z.dt;
    case 5: return z.vmasstab;
    case 6: return z.smasstab;
    case 7: return web::seitenkern().laeuft() ? 1 : 0;
    default: return 0;
    }
}

// Bird i's position (was 0 x, 1 y), 1 to 200; 0 for any other.
EMSCRIPTEN_KEEPALIVE double kw_vogel(int i, int was) {
    const Zustand& z = web::seitenkern().zustand();
    if (i < 1 || i > kapazitaet) return 0;
    return was == 0 ? z.x[i] : was == 1 ? z.y[i] : 0;
}

// The fixed run's checksums, four 64-bit values as hex text.
EMSCRIPTEN_KEEPALIVE const char* kw_probelauf() {
    static std::string text;
    text = web::als_text(web::probelauf());
    return text.c_str();
}

// The next handler the core runs ends in an error without text of its own,
// once: the report the person then reads names it in the page's language.
EMSCRIPTEN_KEEPALIVE void kw_fehler_ohne_text() {
    static bool scharf = false;
    scharf = true;
    web::seitenkern().grenze().probe = [](const char*) {
        if (!scharf) return;
        scharf = false;
        throw OhneText{};
    };
}

// The core's table of controls, for the test that holds the page against it
// (how many: kw_steuer_zahl, the page's own): a control's name (was 0) or German caption (1),
// and its numbers (was 0 window, 1 kind, 2 min, 3 max, 4 value, 5 place in
// the Tab order, 6 access letter, 7 its place in the caption, 8 default
// panel, 9 to 12 its designed field).
EMSCRIPTEN_KEEPALIVE const char* kw_steuer_text(int i, int was) {
    const Steuerelement& e = steuerelemente[static_cast<std::size_t>(i)];
    return was == 0 ? e.name : e.text;
}
EMSCRIPTEN_KEEPALIVE int kw_steuer_wert(int i, int was) {
    const Steuerelement& e = steuerelemente[static_cast<std::size_t>(i)];
    const int werte[] = {e.fenster == Fensterlage::simulation ? 1 : 0, static_cast<int>(e.art), e.min, e.max, e.wert, e.tab,
                         e.kuerzel, e.kuerzelstelle, e.standard ? 1 : 0, e.entwurf.x, e.entwurf.y, e.entwurf.breite,
                         e.entwurf.hoehe};
    return was >= 0 && was < static_cast<int>(std::size(werte)) ? werte[was] : 0;
}

// Microseconds for one whole tick as the program runs it (time step, the
// interaction when ticked, the redraw into the record), averaged over n ticks
// of the program's own swarm, and the same for bringing the picture up to date
// after each tick: n ticks with their pictures timed whole, less n ticks alone.
// Each picture is too short to time by itself where the browser's clock is
// coarse (Firefox's counts whole milliseconds).
EMSCRIPTEN_KEEPALIVE double kw_tickzeit(int n) {
    const double t0 = emscripten_get_now();
    for (int i = 0; i < n; ++i) web::seitenkern().ereignis(Ereignis::tick);
    return (emscripten_get_now() - t0) * 1000.0 / n;
}
EMSCRIPTEN_KEEPALIVE double kw_bildzeit(int n, double skala) {
    Kern& k = web::seitenkern();
    double t0 = emscripten_get_now();
    for (int i = 0; i < n; ++i) {
        k.ereignis(Ereignis::tick);
        web::bild_aus(k.leinwand().aufzeichnung(), skala);
    }
    const double mit_bild = emscripten_get_now() - t0;
    t0 = emscripten_get_now();
    for (int i = 0; i < n; ++i) k.ereignis(Ereignis::tick);
    const double ohne_bild = emscripten_get_now() - t0;
    return std::max(0.0, mit_bild - ohne_bild) * 1000.0 / n;
}

} // extern "C"
