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
    Sprache sprache = Sprache::de;
    std::string wort; // the last text asked for, until the next
};

std::unique_ptr<Seite> seite;

// The page's monotonic clock (performance.now(), milliseconds) in the core's nanoseconds.
std::int64_t ns(double ms) { return static_cast<std::int64_t>(ms * 1e6); }

const char* text_aus(std::string t) {
    seite->wort = std::move(t);
    return seite->wort.c_str();
}

// A key as the browser names it (KeyboardEvent.code and .key) as the core's.
Taste taste_aus(const std::string& code, const std::string& key) {
    if (code.size() == 4 && code.compare(0, 3, "Key") == 0 && code[3] >= 'A' && code[3] <= 'Z') return Taste::buchstabe;
    const struct {
        const char* key;
        Taste t;
    } namen[] = {
        {"Tab", Taste::tab},          {"Escape", Taste::escape},  {"ArrowLeft", Taste::links},
        {"ArrowRight", Taste::rechts}, {"ArrowUp", Taste::hoch},   {"ArrowDown", Taste::runter},
        {"PageUp", Taste::bild_hoch}, {"PageDown", Taste::bild_runter}, {"Home", Taste::pos1},
        {"End", Taste::ende},         {"F10", Taste::f10},        {"F11", Taste::f11},
        {"ContextMenu", Taste::menue},
    };
    if (key == "Enter") return code == "NumpadEnter" ? Taste::enter : Taste::eingabe;
    for (const auto& n : namen)
        if (key == n.key) return n.t;
    return Taste::sonstige;
}

Fensterlage fenster_aus(int f) { return f == 1 ? Fensterlage::simulation : Fensterlage::titel; }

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

// The program's start at the page's time jetzt_ms, in the language the
// browser asks for first (sprache: navigator.languages[0]).
EMSCRIPTEN_KEEPALIVE int kw_anfang(double jetzt_ms, const char* sprache) {
    seite = std::make_unique<Seite>();
    seite->sprache = sprache_aus(sprache);
    return packen(seite->kern.erschaffen(Bedienung{}, Timerentwurf{}, ns(jetzt_ms)));
}
// The page's language: 1 English, 0 German.
EMSCRIPTEN_KEEPALIVE int kw_englisch() { return seite->sprache == Sprache::en ? 1 : 0; }
// A text of the program in the page's language, from the program's catalogue.
EMSCRIPTEN_KEEPALIVE const char* kw_wort(const char* kontext, const char* quelle, const char* kommentar) {
    return text_aus(wort(seite->sprache, kontext, quelle, kommentar));
}
// What names the core's sign for an error without words of its own, in the page's language.
EMSCRIPTEN_KEEPALIVE const char* kw_unbekannter_fehler() {
    return text_aus(wort(seite->sprache, unbekannter_fehler_kontext, unbekannter_fehler));
}

// The controls of the core's table: a control's number by its window (0
// title, 1 simulation) and its layout's name, -1 for none; its caption, the
// character of it that shows the access letter (-1 none) and the keys that
// press it ("Alt+S Return Enter"), in the page's language.
EMSCRIPTEN_KEEPALIVE int kw_steuer(int fenster, const char* name) { return steuer_nummer(fenster_aus(fenster), name); }
EMSCRIPTEN_KEEPALIVE const char* kw_beschriftung(int steuer) { return text_aus(beschriftung(steuer, seite->sprache)); }
EMSCRIPTEN_KEEPALIVE int kw_unterstrichen(int steuer) { return unterstrichen(steuer, seite->sprache); }
EMSCRIPTEN_KEEPALIVE const char* kw_tasten(int steuer) {
    std::string t;
    for (const std::string& n : tastennamen(steuer, seite->sprache)) t += (t.empty() ? "" : " ") + n;
    return text_aus(t);
}

// What a key press means in window fenster, whose control fokus (-1 none) has
// the focus: what (Bedeutung::Was) in the lowest four bits, the control + 1
// above them, the value from bit 12.
EMSCRIPTEN_KEEPALIVE int kw_taste(int fenster, int fokus, const char* code, const char* key, int alt, int strg,
                                  int umschalt, int meta, int vollbild) {
    Tastendruck t;
    const std::string c = code;
    t.taste = taste_aus(c, key);
    t.buchstabe = t.taste == Taste::buchstabe ? c[3] : 0;
    t.alt = alt != 0;
    t.strg = strg != 0;
    t.umschalt = umschalt != 0;
    t.meta = meta != 0;
    const Bedeutung b =
        seite->kern.taste(fenster_aus(fenster), fokus, t, seite->sprache, seite->kern.grenze().meldung_offen(), vollbild != 0);
    return static_cast<int>(b.was) | ((b.steuer + 1) << 4) | (b.wert << 12);
}
// A key (0) or the mouse (1) was pressed in the page; whether the focus mark shows now.
EMSCRIPTEN_KEEPALIVE int kw_eingabe(int maus) {
    seite->kern.eingabe(maus ? Eingabe::maus : Eingabe::taste);
    return seite->kern.fokusmarke() ? 1 : 0;
}
// Where the focus goes when window fenster shows, and after an error report
// closes over the active window aktiv with vorher having had it: a control's
// number, -1 none.
EMSCRIPTEN_KEEPALIVE int kw_fokus_beim_zeigen(int fenster) { return Kern::fokus_beim_zeigen(fenster_aus(fenster)); }
EMSCRIPTEN_KEEPALIVE int kw_fokus_nach_meldung(int aktiv, int vorher) {
    return fokus_nach_meldung(fenster_aus(aktiv), vorher);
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

EMSCRIPTEN_KEEPALIVE int kw_ereignis(int e, int wert, double jetzt_ms) {
    if (e < 0 || e >= ereignis_zahl) return 0;
    return packen(seite->kern.ereignis(static_cast<Ereignis>(e), wert, ns(jetzt_ms)));
}
EMSCRIPTEN_KEEPALIVE int kw_wecken(double jetzt_ms) { return packen(seite->kern.wecken(ns(jetzt_ms))); }
// When the core wants to be woken next: -1 not until an event, 0 at the next
// frame, else in that many milliseconds.
EMSCRIPTEN_KEEPALIVE int kw_weckplan() {
    const Weckplan w = seite->kern.weckplan();
    switch (w.art) {
    case Weckplan::Art::frame: return 0;
    case Weckplan::Art::nach_ms: return w.ms > 0 ? w.ms : 1;
    case Weckplan::Art::keins: break;
    }
    return -1;
}
EMSCRIPTEN_KEEPALIVE int kw_groesse(int breite, int hoehe) { return packen(seite->kern.groesse(breite, hoehe)); }

// The control's state as the core holds it: 0 to 6 the check boxes and scroll
// bars in the order of Bedienung, 7 and 8 the plot's size.
EMSCRIPTEN_KEEPALIVE int kw_bedienung(int i) {
    const Bedienung& b = seite->kern.bedienung();
    switch (i) {
    case 0: return b.wert(Ereignis::netz_box);
    case 1: return b.wert(Ereignis::schwarm_box);
    case 2: return b.wert(Ereignis::interaktion_box);
    case 3: return b.wert(Ereignis::reflexion_box);
    case 4: return b.wert(Ereignis::v_scroll);
    case 5: return b.wert(Ereignis::s_scroll);
    case 6: return b.wert(Ereignis::dt_scroll);
    case 7: return b.breite;
    case 8: return b.hoehe;
    default: return 0;
    }
}
// A control's value as the core holds it, by its number in the table (a check
// box 0 or 1, "Stop" 1 while pressed in).
EMSCRIPTEN_KEEPALIVE int kw_wert(int steuer) { return seite->kern.wert(steuer); }
// A window's designed client area (0 title, 1 simulation): i 0 its width, 1 its height.
EMSCRIPTEN_KEEPALIVE int kw_entwurf(int fenster, int i) {
    if (i == 0) return entwurf_breite;
    return fenster == 1 ? simulation_hoehe : titel_hoehe;
}
// Where everything of a window goes in a client area of breite x hoehe, by
// the core's one policy, for the page's fonts as it measures them (the line
// of the windows' font, the title's letters, the widest caption of the title's
// panels). Into ziel: the content's width and height, whether the panel is
// under the plot, the plot's and the panel's fields, then each control's
// field by its number in the table (x, y, width, height each); returns how
// many numbers, -1 where they would be more than hoechstens.
EMSCRIPTEN_KEEPALIVE int kw_lage(int fenster, int breite, int hoehe, int zeile, int titel, int knopftext,
                                 std::int32_t* ziel, int hoechstens) {
    const Lage l = lage(fenster_aus(fenster), breite, hoehe, Schriftmasse{zeile, titel, knopftext});
    if (3 + 4 * (2 + static_cast<int>(l.felder.size())) > hoechstens) return -1;
    int n = 0;
    const auto feld = [&](const Feld& f) {
        for (int v : {f.x, f.y, f.breite, f.hoehe}) ziel[n++] = v;
    };
    ziel[n++] = l.breite;
    ziel[n++] = l.hoehe;
    ziel[n++] = l.untereinander ? 1 : 0;
    feld(l.plot);
    feld(l.tafel);
    for (const Feld& f : l.felder) feld(f);
    return n;
}

// The picture of the canvas brought up to date at skala device pixels per
// designed one; returns how many rectangles changed (kw_rechtecke).
EMSCRIPTEN_KEEPALIVE int kw_bild(double skala) { return bild_aus(seite->kern.leinwand().aufzeichnung(), skala); }
EMSCRIPTEN_KEEPALIVE const std::int32_t* kw_rechtecke() { return seite->bild.rechtecke.data(); }
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kw_pixel() {
    return reinterpret_cast<const std::uint8_t*>(seite->bild.bild.pixel.data());
}
EMSCRIPTEN_KEEPALIVE int kw_bild_breite() { return seite->bild.bild.breite; }
EMSCRIPTEN_KEEPALIVE int kw_bild_hoehe() { return seite->bild.bild.hoehe; }

} // extern "C"
