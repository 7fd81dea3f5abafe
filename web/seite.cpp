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
#include "kern.h"
#include "leinwandtext.h"
#include "seite.h"

EM_JS(int, kwiek_meldung_frei, (), { return Module.kwiekMeldung.frei() ? 1 : 0; });
// A report of an error without text of its own comes as the handler's part
// alone ("Timer1Timer: "): the page says the rest in its language.
EM_JS(void, kwiek_meldung_zeigen, (const char* text, int ohne_text),
      { Module.kwiekMeldung.zeigen(UTF8ToString(text), ohne_text !== 0); });

namespace {

using namespace kwiek;

// The application's standard error message, as the page shows it.
class Seitengrenze final : public Fehlergrenze {
protected:
    bool frei() const override { return kwiek_meldung_frei() != 0; }
    void zeigen(const std::string& meldung) override {
        if (!ohne_text(meldung)) return kwiek_meldung_zeigen(meldung.c_str(), 0);
        kwiek_meldung_zeigen(vor_dem_zeichen(meldung).c_str(), 1);
    }
};

// The canvas's picture: the picture maker's device pixels, and the same in
// the byte order of the browser's image data for what changed.
struct Seitenbild {
    Bild bild;
    std::vector<std::uint8_t> rgba;
    std::vector<std::int32_t> rechtecke; // device x, y, width, height of each changed one

    void uebernehmen(const std::vector<Rechteck>& neu) {
        const auto n = static_cast<std::size_t>(bild.breite) * static_cast<std::size_t>(bild.hoehe) * 4;
        const bool ganz = rgba.size() != n;
        rgba.resize(n);
        rechtecke.clear();
        const auto um = [&](int x, int y, int b, int h) {
            rechtecke.insert(rechtecke.end(), {x, y, b, h});
            for (int Y = y; Y < y + h; ++Y) {
                const std::uint32_t* von = bild.pixel.data() + static_cast<std::size_t>(Y) * bild.breite + x;
                std::uint8_t* nach = rgba.data() + (static_cast<std::size_t>(Y) * bild.breite + x) * 4;
                for (int X = 0; X < b; ++X, ++von, nach += 4) {
                    const std::uint32_t p = *von; // 0xAARRGGBB
                    nach[0] = static_cast<std::uint8_t>(p >> 16);
                    nach[1] = static_cast<std::uint8_t>(p >> 8);
                    nach[2] = static_cast<std::uint8_t>(p);
                    nach[3] = 255;
                }
            }
        };
        if (ganz) {
            um(0, 0, bild.breite, bild.hoehe);
            return;
        }
        for (const Rechteck& r : neu) {
            const int x0 = static_cast<int>(geraet(r.x, bild.skala)), y0 = static_cast<int>(geraet(r.y, bild.skala));
            const int x1 = std::min<int>(bild.breite, static_cast<int>(geraet(r.x + r.breite, bild.skala)));
            const int y1 = std::min<int>(bild.hoehe, static_cast<int>(geraet(r.y + r.hoehe, bild.skala)));
            if (x1 > x0 && y1 > y0) um(x0, y0, x1 - x0, y1 - y0);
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

} // namespace

namespace kwiek::web {

Kern& seitenkern() { return seite->kern; }
Textquelle& seitentext() { return seite->text; }

int bild_aus(const Aufzeichnung& a, double skala) {
    Seitenbild& b = seite->bild;
    b.uebernehmen(seite->macher.nachfuehren(a, b.bild, skala));
    return static_cast<int>(b.rechtecke.size() / 4);
}

} // namespace kwiek::web

using kwiek::web::bild_aus;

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

// The picture of the canvas brought up to date at skala device pixels per
// designed one; returns how many rectangles changed (kw_rechtecke).
EMSCRIPTEN_KEEPALIVE int kw_bild(double skala) { return bild_aus(seite->kern.leinwand().aufzeichnung(), skala); }
EMSCRIPTEN_KEEPALIVE const std::int32_t* kw_rechtecke() { return seite->bild.rechtecke.data(); }
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kw_pixel() { return seite->bild.rgba.data(); }
EMSCRIPTEN_KEEPALIVE int kw_bild_breite() { return seite->bild.bild.breite; }
EMSCRIPTEN_KEEPALIVE int kw_bild_hoehe() { return seite->bild.bild.hoehe; }

} // extern "C"
