// The core for the page: one program instance, its events in as numbers, its
// picture out as device pixels in RGBA. The page's script (seite.js) decides
// nothing; it hands in what the person does and shows what comes back.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bildmacher.h"
#include "goldene_szene.h"
#include "kern.h"
#include "leinwandtext.h"
#include "probelauf.h"

EM_JS(int, kwiek_meldung_frei, (), { return Module.kwiekMeldung.frei() ? 1 : 0; });
EM_JS(void, kwiek_meldung_zeigen, (const char* text), { Module.kwiekMeldung.zeigen(UTF8ToString(text)); });

namespace {

using namespace kwiek;

// The application's standard error message, as the page shows it.
class Seitengrenze final : public Fehlergrenze {
protected:
    bool frei() const override { return kwiek_meldung_frei() != 0; }
    void zeigen(const std::string& meldung) override {
        if (!ohne_text(meldung)) return kwiek_meldung_zeigen(meldung.c_str());
        kwiek_meldung_zeigen((vor_dem_zeichen(meldung) + "unbekannter Fehler").c_str()); // the page speaks German
    }
};

// The canvas's picture: the picture maker's device pixels, in the byte order
// of the browser's image data, and the device rectangles that changed.
struct Seitenbild {
    Bild bild;
    std::vector<std::int32_t> rechtecke; // device x, y, width, height of each changed one

    Seitenbild() { bild.form = Pixelform::rgba; }

    void uebernehmen(const std::vector<Rechteck>& neu) {
        rechtecke.clear();
        for (const Rechteck& r : neu) {
            const Rechteck g = auf_geraet(bild, r);
            if (g.breite > 0 && g.hoehe > 0) rechtecke.insert(rechtecke.end(), {g.x, g.y, g.breite, g.hoehe});
        }
    }
};

struct Seite {
    Seitengrenze grenze;
    Kern kern{grenze};
    web::Leinwandtext text;
    Bildmacher macher{text};
    Seitenbild bild;
};

std::unique_ptr<Seite> seite;

// The answer as one number: bits for the picture, the timer, the window, the
// showing and closing of the dialog and the end; the ticks run above them.
int packen(const Antwort& a) {
    return (a.bild ? 1 : 0) | (a.laeuft ? 2 : 0) | (a.fenster == Fensterlage::simulation ? 4 : 0) |
           (a.anzeigen ? 8 : 0) | (a.schliessen ? 16 : 0) | (a.ende ? 32 : 0) | (a.ticks << 6);
}

int bild_aus(const Aufzeichnung& a, double skala) {
    Seitenbild& b = seite->bild;
    b.uebernehmen(seite->macher.nachfuehren(a, b.bild, skala));
    return static_cast<int>(b.rechtecke.size() / 4);
}

// The desktop's golden scene: the first swarm after 40 ticks, axes on.
kwiek::test::GoldeneSzene& goldene_szene() {
    static kwiek::test::GoldeneSzene szene;
    return szene;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int kw_anfang() {
    seite = std::make_unique<Seite>();
    return packen(seite->kern.erschaffen(Bedienung{}));
}

// The number of an event by its name in ereignis.h, -1 for none: the page
// takes its numbers from here and so never from a copy of the order.
EMSCRIPTEN_KEEPALIVE int kw_ereignis_nummer(const char* name) {
    const std::string n = name;
    const struct {
        const char* name;
        Ereignis e;
    } namen[] = {
        {"zeigen", Ereignis::zeigen},
        {"netz_box", Ereignis::netz_box},
        {"schwarm_box", Ereignis::schwarm_box},
        {"interaktion_box", Ereignis::interaktion_box},
        {"reflexion_box", Ereignis::reflexion_box},
        {"v_scroll", Ereignis::v_scroll},
        {"s_scroll", Ereignis::s_scroll},
        {"dt_scroll", Ereignis::dt_scroll},
        {"mitte_panel", Ereignis::mitte_panel},
        {"generator_panel", Ereignis::generator_panel},
        {"zeichen_panel", Ereignis::zeichen_panel},
        {"stop_panel", Ereignis::stop_panel},
        {"zurueck_panel", Ereignis::zurueck_panel},
        {"start_panel", Ereignis::start_panel},
        {"ende_panel", Ereignis::ende_panel},
    };
    for (const auto& e : namen)
        if (n == e.name) return static_cast<int>(e.e);
    return -1;
}

EMSCRIPTEN_KEEPALIVE int kw_ereignis(int e, int wert) {
    if (e < 0 || e >= ereignis_zahl) return 0;
    return packen(seite->kern.ereignis(static_cast<Ereignis>(e), wert));
}
EMSCRIPTEN_KEEPALIVE int kw_wecken() { return packen(seite->kern.wecken()); }
EMSCRIPTEN_KEEPALIVE int kw_groesse(int breite, int hoehe) { return packen(seite->kern.groesse(breite, hoehe)); }

// The control's state as the core holds it: 0 to 6 the check boxes and scroll
// bars in the order of Bedienung, 7 and 8 the plot's size.
EMSCRIPTEN_KEEPALIVE int kw_bedienung(int i) {
    const Bedienung& b = seite->kern.bedienung();
    switch (i) {
    case 0: return b.netz;
    case 1: return b.schwarm;
    case 2: return b.interaktion;
    case 3: return b.reflexion;
    case 4: return b.v_scroll;
    case 5: return b.s_scroll;
    case 6: return b.dt_scroll;
    case 7: return b.breite;
    case 8: return b.hoehe;
    default: return 0;
    }
}
// The plot's designed size: 0 its width, 1 its height.
EMSCRIPTEN_KEEPALIVE int kw_entwurf(int i) { return i == 0 ? Bedienung{}.breite : Bedienung{}.hoehe; }
EMSCRIPTEN_KEEPALIVE double kw_ticks() { return static_cast<double>(seite->kern.ticks()); }
EMSCRIPTEN_KEEPALIVE double kw_verworfen() { return static_cast<double>(seite->kern.verworfen()); }
EMSCRIPTEN_KEEPALIVE int kw_fehler() { return seite->kern.grenze().fehler(); }

// The picture of the canvas brought up to date at skala device pixels per
// designed one; returns how many rectangles changed (kw_rechtecke).
EMSCRIPTEN_KEEPALIVE int kw_bild(double skala) { return bild_aus(seite->kern.leinwand().aufzeichnung(), skala); }
EMSCRIPTEN_KEEPALIVE const std::int32_t* kw_rechtecke() { return seite->bild.rechtecke.data(); }
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kw_pixel() {
    return reinterpret_cast<const std::uint8_t*>(seite->bild.bild.pixel.data());
}
EMSCRIPTEN_KEEPALIVE int kw_bild_breite() { return seite->bild.bild.breite; }
EMSCRIPTEN_KEEPALIVE int kw_bild_hoehe() { return seite->bild.bild.hoehe; }

// The text cells of the canvas's record (welche 0) or of the golden scene's
// (1), in designed pixels: x, y, width, height each, for the tests that hold
// the pixels outside them to the desktop's.
EMSCRIPTEN_KEEPALIVE int kw_textzellen(int welche, std::int32_t* ziel, int hoechstens) {
    Leinwand& l = welche == 1 ? goldene_szene().l : seite->kern.leinwand();
    const std::vector<Schrift> schriften = l.aufzeichnung().schriften;
    int n = 0;
    for (const auto& e : l.protokoll()) {
        if (e.art != 't' || n >= hoechstens) continue;
        // The largest cell of any font the record uses: the tests leave out too much rather than too little.
        Textmass gross;
        for (const Schrift& s : schriften) {
            const Textmass m = seite->text.messen(e.text, s);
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
// program's own record (tests only; the next redraw replaces it).
EMSCRIPTEN_KEEPALIVE int kw_goldene_szene(double skala) {
    seite->kern.schalten(false);
    return bild_aus(goldene_szene().l.aufzeichnung(), skala);
}

// The checksums of the program's own state now, as kw_probelauf gives them.
EMSCRIPTEN_KEEPALIVE const char* kw_pruefsummen() {
    static std::string text;
    text = web::als_text(web::pruefsummen(seite->kern));
    return text.c_str();
}

// The world window and what the redraw reads (tests): 0 xmin, 1 xmax, 2 ymin,
// 3 ymax, 4 dt, 5 vmasstab, 6 smasstab; 7 whether the timer runs.
EMSCRIPTEN_KEEPALIVE double kw_welt(int i) {
    const Zustand& z = seite->kern.zustand();
    switch (i) {
    case 0: return z.xmin;
    case 1: return z.xmax;
    case 2: return z.ymin;
    case 3: return z.ymax;
    case 4: return z.dt;
    case 5: return z.vmasstab;
    case 6: return z.smasstab;
    case 7: return seite->kern.laeuft() ? 1 : 0;
    default: return 0;
    }
}

// The fixed run's checksums, four 64-bit values as hex text (tests).
EMSCRIPTEN_KEEPALIVE const char* kw_probelauf() {
    static std::string text;
    text = web::als_text(web::probelauf());
    return text.c_str();
}

// Microseconds for one whole tick as the program runs it (time step, the
// interaction when ticked, the redraw into the record), averaged over n ticks
// of the program's own swarm, and the same for bringing the picture up to date.
EMSCRIPTEN_KEEPALIVE double kw_tickzeit(int n) {
    const double t0 = emscripten_get_now();
    for (int i = 0; i < n; ++i) seite->kern.ereignis(Ereignis::tick);
    return (emscripten_get_now() - t0) * 1000.0 / n;
}
EMSCRIPTEN_KEEPALIVE double kw_bildzeit(int n, double skala) {
    double summe = 0;
    for (int i = 0; i < n; ++i) {
        seite->kern.ereignis(Ereignis::tick);
        const double t0 = emscripten_get_now();
        kw_bild(skala);
        summe += emscripten_get_now() - t0;
    }
    return summe * 1000.0 / n;
}

} // extern "C"
