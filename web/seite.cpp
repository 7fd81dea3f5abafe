// The core for the page: one program instance, its events in as numbers, its
// picture out as device pixels in RGBA. The page's script (seite.js) decides
// nothing; it hands in what the person does and shows what comes back.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bildmacher.h"
#include "antwortbits.h"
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
    Antwort antwort;  // the last answer, until the next
    Beschreiber beschreiber; // the plot's description, told to the page only when it changes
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
        {"End", Taste::ende},         {"F10", Taste::f10},        {"F11", Taste::f11}, {"F2", Taste::f2},
        {"ContextMenu", Taste::menue}, {" ", Taste::leertaste},
    };
    if (key == "Enter") return code == "NumpadEnter" ? Taste::enter : Taste::eingabe;
    for (const auto& n : namen)
        if (key == n.key) return n.t;
    return Taste::sonstige;
}

Fensterlage fenster_aus(int f) { return f == 1 ? Fensterlage::simulation : Fensterlage::titel; }

// The answer as one number, laid out as antwortbits.h says; the rest of it
// (the values, which changed, the wake plan, the words it says) is kept until
// the next for the page to read (kw_werte, kw_geaendert, kw_weckplan,
// kw_ansage). geweckt: a wake-up's, which changed nothing but by time.
int packen(const Antwort& a, bool geweckt = false) {
    using namespace web;
    seite->antwort = a;
    const Kern& k = seite->kern;
    const bool beschreibung =
        seite->beschreiber.nachfuehren(k.zustand(), k.bedienung().wert(Ereignis::netz_box) != 0, k.laeuft(), k.jetzt_ns(), !geweckt);
    return packe(antwort_bild, a.bild) | packe(antwort_laeuft, a.laeuft) |
           packe(antwort_simulation, a.fenster == Fensterlage::simulation) | packe(antwort_anzeigen, a.anzeigen) |
           packe(antwort_schliessen, a.schliessen) | packe(antwort_ende, a.ende) |
           packe(antwort_fokus, a.fokus.has_value()) | packe(antwort_fokusziel, a.fokus.value_or(-1) + 1) |
           packe(antwort_ansage, static_cast<int>(a.ansage.meldung)) | packe(antwort_beschreibung, beschreibung) |
           packe(antwort_ticks, a.ticks);
}

} // namespace

namespace kwiek::web {

Kern& seitenkern() { return seite->kern; }
Textquelle& seitentext() { return seite->text; }
Sprache seitensprache() { return seite->sprache; }

int bild_aus(const Aufzeichnung& a, double skala) {
    Seitenbild& b = seite->bild;
    b.uebernehmen(seite->macher.nachfuehren(a, b.bild, skala));
    return static_cast<int>(b.rechtecke.size() / 4);
}

} // namespace kwiek::web

using kwiek::web::bild_aus;

extern "C" {

// The program's start at the page's time jetzt_ms, in the language the core
// chooses from those the browser asks for (sprachen: navigator.languages in
// its order, joined by commas, which no language tag holds).
EMSCRIPTEN_KEEPALIVE int kw_anfang(double jetzt_ms, const char* sprachen) {
    seite = std::make_unique<Seite>();
    std::vector<std::string> gefragt;
    for (std::string_view rest(sprachen);;) {
        const std::size_t komma = rest.find(',');
        gefragt.emplace_back(rest.substr(0, komma));
        if (komma == std::string_view::npos) break;
        rest.remove_prefix(komma + 1);
    }
    seite->sprache = sprache_aus(gefragt);
    return packen(seite->kern.erschaffen(Bedienung{}, Timerentwurf{}, ns(jetzt_ms)));
}
// The page's language as its tag: the document's lang.
EMSCRIPTEN_KEEPALIVE const char* kw_sprache() { return text_aus(sprachkennung(seite->sprache)); }
// A text of the program in the page's language, from the program's catalogue.
EMSCRIPTEN_KEEPALIVE const char* kw_wort(const char* kontext, const char* quelle, const char* kommentar) {
    return text_aus(wort(seite->sprache, kontext, quelle, kommentar));
}
// What names the core's sign for an error without words of its own, in the page's language.
EMSCRIPTEN_KEEPALIVE const char* kw_unbekannter_fehler() {
    return text_aus(wort(seite->sprache, unbekannter_fehler_kontext, unbekannter_fehler));
}

// The core's table of controls, which the page walks to bind its elements:
// how many, a control's layout name, and its numbers (was 0 its window, 0
// title or 1 simulation; 1 its kind, Art in order; 2 min, 3 max; 4 its place
// in the Tab order, -1 none; 5 whether it switches on and off; a scroll bar's
// steps: 6 an arrow's click, 7 a click into the track, 8 a notch of the wheel; 9 whether
// it is its window's default panel, which Return and Enter press). Then its
// caption, the character of it that shows the access letter (-1 none) and the
// keys that press it ("Alt+S Return Enter"), in the page's language.
EMSCRIPTEN_KEEPALIVE int kw_steuer_zahl() { return steuer_zahl; }
EMSCRIPTEN_KEEPALIVE const char* kw_steuer_name(int steuer) { return steuerelemente[static_cast<std::size_t>(steuer)].name; }
EMSCRIPTEN_KEEPALIVE int kw_steuer_angabe(int steuer, int was) {
    const Steuerelement& e = steuerelemente[static_cast<std::size_t>(steuer)];
    const int angaben[] = {e.fenster == Fensterlage::simulation ? 1 : 0, static_cast<int>(e.art), e.min, e.max, e.tab,
                           e.umschalter ? 1 : 0, e.schritt, e.seite, e.raste, e.standard ? 1 : 0};
    return was >= 0 && was < static_cast<int>(std::size(angaben)) ? angaben[was] : 0;
}
EMSCRIPTEN_KEEPALIVE const char* kw_beschriftung(int steuer) { return text_aus(beschriftung(steuer, seite->sprache)); }
EMSCRIPTEN_KEEPALIVE int kw_unterstrichen(int steuer) { return unterstrichen(steuer, seite->sprache); }
// The character of the caption that shows underlined now, while Alt is held (alt 1) or not; -1 none.
EMSCRIPTEN_KEEPALIVE int kw_unterstreichung(int steuer, int alt) { return unterstreichung(steuer, seite->sprache, alt != 0); }
EMSCRIPTEN_KEEPALIVE const char* kw_tasten(int steuer) {
    std::string t;
    for (const std::string& n : tastennamen(steuer, seite->sprache)) t += (t.empty() ? "" : " ") + n;
    return text_aus(t);
}

// What a key press means in window fenster, whose control fokus (-1 none) has
// the focus, while the page shows an error report (meldung 1) or none, packed
// as antwortbits.h says.
EMSCRIPTEN_KEEPALIVE int kw_taste(int fenster, int fokus, const char* code, const char* key, int alt, int strg,
                                  int umschalt, int meta, int meldung, int vollbild) {
    Tastendruck t;
    const std::string c = code;
    t.taste = taste_aus(c, key);
    t.buchstabe = t.taste == Taste::buchstabe ? c[3] : 0;
    t.alt = alt != 0;
    t.strg = strg != 0;
    t.umschalt = umschalt != 0;
    t.meta = meta != 0;
    const Bedeutung b =
        seite->kern.taste(fenster_aus(fenster), fokus, t, seite->sprache, meldung != 0, vollbild != 0, Gesicht::seite);
    return web::packe(web::taste_was, static_cast<int>(b.was)) | web::packe(web::taste_steuer, b.steuer + 1) |
           web::packe(web::taste_wert, b.wert);
}
// A key (0) or the mouse (1) was pressed in the page; whether the focus mark shows now.
EMSCRIPTEN_KEEPALIVE int kw_eingabe(int maus) {
    seite->kern.eingabe(maus ? Eingabe::maus : Eingabe::taste);
    return seite->kern.fokusmarke() ? 1 : 0;
}
// The focus mark's ring round a control's field: i 0 how far off its edge, 1 how wide;
// 2 how far inside a panel's edge its ring lies (a panel holds its mark within).
EMSCRIPTEN_KEEPALIVE int kw_fokusring(int i) { return i == 0 ? fokusabstand : i == 1 ? fokusbreite : knopf_fokuseinzug; }
// Where the focus goes after an error report closes over the active window
// aktiv with vorher having had it: a control's number, -1 none.
EMSCRIPTEN_KEEPALIVE int kw_fokus_nach_meldung(int aktiv, int vorher) {
    return fokus_nach_meldung(fenster_aus(aktiv), vorher);
}

// A control of the table set to wert (a check box, a scroll bar) or pressed
// (a panel; a check box flips): the event its row names.
EMSCRIPTEN_KEEPALIVE int kw_stellen(int steuer, int wert, double jetzt_ms) {
    return packen(seite->kern.stellen(steuer, wert, ns(jetzt_ms)));
}
EMSCRIPTEN_KEEPALIVE int kw_druecken(int steuer, double jetzt_ms) { return packen(seite->kern.druecken(steuer, ns(jetzt_ms))); }
// The simulation window shows and is active.
EMSCRIPTEN_KEEPALIVE int kw_zeigen(double jetzt_ms) { return packen(seite->kern.ereignis(Ereignis::zeigen, 0, ns(jetzt_ms))); }
// The close button of the simulation window's frame: the close command the
// core names for that window, as the desktop's frame gives it.
EMSCRIPTEN_KEEPALIVE int kw_schliessen(double jetzt_ms) {
    return packen(seite->kern.ereignis(schliessbefehl(Fensterlage::simulation), 0, ns(jetzt_ms)));
}
// Of the last answer: every control's value by the table's numbers, and which
// of them it changed (bit i for control i).
EMSCRIPTEN_KEEPALIVE const int* kw_werte() { return seite->antwort.werte.data(); }
EMSCRIPTEN_KEEPALIVE int kw_geaendert() { return static_cast<int>(seite->antwort.geaendert); }
EMSCRIPTEN_KEEPALIVE int kw_wecken(double jetzt_ms) { return packen(seite->kern.wecken(ns(jetzt_ms)), true); }
// What the last answer says it did; the plot's description as it stands;
// where the swarm is now: in the page's language.
EMSCRIPTEN_KEEPALIVE const char* kw_ansage() { return text_aus(ansagetext(seite->antwort.ansage, seite->sprache)); }
EMSCRIPTEN_KEEPALIVE const char* kw_beschreibung() { return text_aus(beschreibung(seite->beschreiber.lage(), seite->sprache)); }
EMSCRIPTEN_KEEPALIVE const char* kw_schwarmlage() { return text_aus(schwarmtext(schwarmlage(seite->kern.zustand()), seite->sprache)); }
// When the core wants to be woken next, as the last answer says: packed as
// antwortbits.h says (Weckplan::Art, and the ms).
EMSCRIPTEN_KEEPALIVE int kw_weckplan() {
    const Weckplan& w = seite->antwort.weckplan;
    return web::packe(web::weckplan_art, static_cast<int>(w.art)) | web::packe(web::weckplan_ms, w.ms);
}
// The plot area's size, as the window's layout gives it; 0, and nothing for
// the core, where it has not changed.
EMSCRIPTEN_KEEPALIVE int kw_groesse(int breite, int hoehe) {
    const Bedienung& b = seite->kern.bedienung();
    return b.breite == breite && b.hoehe == hoehe ? 0 : packen(seite->kern.groesse(breite, hoehe));
}

// A window's designed client area (0 title, 1 simulation): i 0 its width, 1 its height.
EMSCRIPTEN_KEEPALIVE int kw_entwurf(int fenster, int i) {
    if (i == 0) return entwurf_breite;
    return fenster == 1 ? simulation_hoehe : titel_hoehe;
}
// How a window whose frame is designed at (x, y, breite, hoehe) fits a screen
// of vb x vh, by the core's one policy (einpassen), the person having asked to
// fill it or not (gewaehlt), the screen the window's alone or not: into ziel
// the frame's x, y, width, height, whether it fills the area, and whether
// filling is the person's to choose.
EMSCRIPTEN_KEEPALIVE void kw_einpassen(int x, int y, int breite, int hoehe, int vb, int vh, int gewaehlt, int ganzer_schirm,
                                       std::int32_t* ziel) {
    const Einpassung e = einpassen({x, y, breite, hoehe}, {0, 0, vb, vh}, gewaehlt != 0, ganzer_schirm != 0);
    ziel[0] = e.rahmen.x;
    ziel[1] = e.rahmen.y;
    ziel[2] = e.rahmen.breite;
    ziel[3] = e.rahmen.hoehe;
    ziel[4] = e.fuellt ? 1 : 0;
    ziel[5] = e.fuellen_waehlbar ? 1 : 0;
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
