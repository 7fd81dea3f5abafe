// The controls as the core describes them for both front ends, without any
// window: the table, the keys, the focus, the geometry at many sizes, the
// pacing and the words, each as a table of cases.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "kern.h"
#include "lage.h"
#include "steuerung.h"
#include "worte.h"

using namespace kwiek;

namespace {

constexpr auto S = Fensterlage::simulation;
constexpr auto T = Fensterlage::titel;
using W = Bedeutung::Was;

int nr(Fensterlage f, const char* name) {
    const int i = steuer_nummer(f, name);
    EXPECT_GE(i, 0) << name;
    return i;
}

Tastendruck taste(Taste t, bool alt = false, bool umschalt = false, bool strg = false) {
    Tastendruck d;
    d.taste = t;
    d.alt = alt;
    d.umschalt = umschalt;
    d.strg = strg;
    return d;
}
Tastendruck alt(char b) {
    Tastendruck d = taste(Taste::buchstabe, true);
    d.buchstabe = b;
    return d;
}

} // namespace

TEST(Steuerung, JedesSteuerelementEinmalUndImBereich) {
    std::set<std::pair<int, std::string>> namen;
    for (const Steuerelement& s : steuerelemente) {
        EXPECT_TRUE(namen.insert({int(s.fenster), s.name}).second) << s.name;
        EXPECT_LE(s.min, s.wert) << s.name;
        EXPECT_LE(s.wert, s.max) << s.name;
        EXPECT_EQ(s.ereignis.has_value(), s.art != Art::beschriftung && s.art != Art::titel) << s.name;
        // Tab reaches every control that does something, the panels too; labels and titles none
        EXPECT_EQ(s.tab >= 0, s.art == Art::kasten || s.art == Art::schieber || s.art == Art::knopf) << s.name;
        if (s.ereignis) {
            EXPECT_EQ(steuer_fuer(*s.ereignis), &s) << s.name;
        }
    }
    // one default panel, in the title window
    int standard = 0;
    for (const Steuerelement& s : steuerelemente) standard += s.standard;
    EXPECT_EQ(standard, 1);
    EXPECT_TRUE(steuer(T, "Panel2").standard);
    // one way out, "Zurück", in the simulation window
    int ausweg = 0;
    for (const Steuerelement& s : steuerelemente) ausweg += s.ausweg;
    EXPECT_EQ(ausweg, 1);
    EXPECT_TRUE(steuer(S, "Beenden").ausweg);
    // no two controls of a window share a place in its Tab order
    std::set<std::pair<int, int>> plaetze;
    for (const Steuerelement& s : steuerelemente)
        if (s.tab >= 0) {
            EXPECT_TRUE(plaetze.insert({int(s.fenster), s.tab}).second) << s.name << " at " << s.tab;
        }
    // the layout's values as the core starts with them
    const Bedienung b;
    EXPECT_EQ(b.wert(Ereignis::netz_box), 0);
    EXPECT_EQ(b.wert(Ereignis::schwarm_box), 1);
    EXPECT_EQ(b.wert(Ereignis::interaktion_box), 0);
    EXPECT_EQ(b.wert(Ereignis::reflexion_box), 1);
    EXPECT_EQ(b.wert(Ereignis::v_scroll), 10);
    EXPECT_EQ(b.wert(Ereignis::s_scroll), 10);
    EXPECT_EQ(b.wert(Ereignis::dt_scroll), 10);
    for (int i = 0; i < steuer_zahl; ++i) EXPECT_EQ(b.werte[static_cast<std::size_t>(i)], steuerelemente[static_cast<std::size_t>(i)].wert);
    EXPECT_EQ(b.breite, 615);
    EXPECT_EQ(b.hoehe, 585);
}

// The scroll bars' steps are the table's: an arrow key one click step, Page
// Up/Down one page step; the button frame is the one measure of the geometry.
TEST(Steuerung, SchritteUndRahmenAusDerTabelle) {
    for (int i = 0; i < steuer_zahl; ++i) {
        const Steuerelement& s = steuerelemente[static_cast<std::size_t>(i)];
        if (s.art != Art::schieber) {
            EXPECT_EQ(s.schritt + s.seite + s.raste, 0) << s.name;
            continue;
        }
        EXPECT_EQ(s.schritt, 1) << s.name;
        EXPECT_EQ(s.seite, 1) << s.name;
        EXPECT_EQ(s.raste, 3) << s.name;
        Tastenlage l;
        l.wo = l.aktiv = S;
        l.fokus = i;
        l.wert = 50;
        EXPECT_EQ(bedeutung(l, taste(Taste::rechts)).wert, 50 + s.schritt) << s.name;
        EXPECT_EQ(bedeutung(l, taste(Taste::links)).wert, 50 - s.schritt) << s.name;
        EXPECT_EQ(bedeutung(l, taste(Taste::bild_runter)).wert, 50 + s.seite) << s.name;
        EXPECT_EQ(bedeutung(l, taste(Taste::bild_hoch)).wert, 50 - s.seite) << s.name;
    }
    EXPECT_EQ(knopfrahmen, 14);
    Schriftmasse m;
    m.zeile = 20;
    EXPECT_EQ(knopf_mindesthoehe(m), 20 + knopfrahmen);
    m.knopftext = 50;
    EXPECT_EQ(mindestgroesse(T, m).breite, 2 * (50 + knopfrahmen) + 3 * kwiek::rand);
}

// The one generic path: a control of the table set or pressed by its number
// runs the event its row names, and the answer carries every value, which of
// them changed, where the focus goes and when to wake the core.
TEST(Steuerung, StellenUndDrueckenNachDerTabelle) {
    Fehlergrenze grenze;
    Kern k(grenze, {[] { return 7u; }});
    k.erschaffen(Bedienung{});
    const int netz = nr(S, "CheckBox1"), schwarm = nr(S, "schwarmbox"), s = nr(S, "s_scroll"), stop = nr(S, "Panel2");
    // a check box set, then clicked: its other state
    Antwort a = k.stellen(netz, 1);
    EXPECT_EQ(a.werte[static_cast<std::size_t>(netz)], 1);
    EXPECT_EQ(a.geaendert, 1u << netz);
    EXPECT_TRUE(a.bild); // its handler drew the picture
    a = k.druecken(netz);
    EXPECT_EQ(k.wert(netz), 0);
    EXPECT_TRUE(a.hat_geaendert(netz));
    // a scroll bar's value into its range, and its handler's work
    a = k.stellen(s, 500);
    EXPECT_EQ(a.werte[static_cast<std::size_t>(s)], 100);
    EXPECT_EQ(k.zustand().xmax, 100.0);
    EXPECT_EQ(a.geaendert, 1u << s);
    // the same value again, or one its range brings to it: no event, its handler does not run
    std::vector<std::string> gelaufen;
    grenze.probe = [&](const char* ort) { gelaufen.emplace_back(ort); };
    for (int gleich : {100, 101, 1000}) {
        a = k.stellen(s, gleich);
        EXPECT_EQ(a.geaendert, 0u);
    }
    EXPECT_TRUE(gelaufen.empty());
    a = k.stellen(s, 99);
    EXPECT_EQ(gelaufen, std::vector<std::string>{"FormActivate"});
    grenze.probe = nullptr;
    a = k.stellen(s, 100);
    // "Schwarm" unticked: a new swarm, scattered
    const double x1 = k.zustand().x[1];
    k.druecken(schwarm);
    EXPECT_EQ(k.wert(schwarm), 0);
    EXPECT_NE(k.zustand().x[1], x1);
    // a panel: its event; "Stop" pressed in while the swarm stands
    a = k.druecken(stop);
    EXPECT_FALSE(a.laeuft);
    EXPECT_EQ(a.werte[static_cast<std::size_t>(stop)], 1);
    EXPECT_EQ(a.geaendert, 1u << stop);
    EXPECT_EQ(a.weckplan, Weckplan{});
    a = k.druecken(stop);
    EXPECT_EQ(a.werte[static_cast<std::size_t>(stop)], 0);
    EXPECT_EQ(a.weckplan, k.weckplan());
    EXPECT_EQ(a.weckplan.art, Weckplan::Art::nach_ms);
    // "Start": the window shows, the focus on its first control; "Zurück": back, the title's first
    a = k.druecken(nr(T, "Panel2"));
    EXPECT_TRUE(a.anzeigen);
    EXPECT_EQ(a.fokus, std::optional<int>(erster_fokus(S)));
    EXPECT_EQ(a.weckplan.art, Weckplan::Art::frame);
    a = k.stellen(s, 20);
    EXPECT_EQ(a.fokus, std::nullopt); // a change of a value leaves the focus where it is
    a = k.druecken(nr(S, "Beenden"));
    EXPECT_TRUE(a.schliessen);
    EXPECT_EQ(a.fokus, std::optional<int>(nr(T, "Panel2"))); // on "Start"
    EXPECT_EQ(k.wecken(1'000'000'000).fokus, std::nullopt);
    // a label sends nothing; a number outside the table neither
    const std::uint64_t fassung = k.leinwand().fassung();
    for (int nichts : {nr(S, "Label1"), -1, steuer_zahl}) {
        a = k.druecken(nichts);
        EXPECT_EQ(a.geaendert, 0u);
        EXPECT_FALSE(a.bild);
        a = k.stellen(nichts, 1);
        EXPECT_EQ(a.geaendert, 0u);
    }
    EXPECT_EQ(k.leinwand().fassung(), fassung);
    EXPECT_EQ(grenze.fehler(), 0);
}

// The core brings every value into its control's range, the layout's as well.
TEST(Steuerung, WertAusserhalbDesBereichs) {
    struct Fall {
        Ereignis e;
        int wert, soll;
    };
    const Fall faelle[] = {
        {Ereignis::v_scroll, 500, 100}, {Ereignis::v_scroll, -5, 0},   {Ereignis::v_scroll, 0, 0},
        {Ereignis::s_scroll, 0, 1},     {Ereignis::s_scroll, 101, 100}, {Ereignis::dt_scroll, -1000, 1},
        {Ereignis::dt_scroll, 37, 37},  {Ereignis::netz_box, 7, 1},     {Ereignis::reflexion_box, -3, 0},
    };
    for (const Fall& f : faelle) {
        Fehlergrenze grenze;
        Kern k(grenze, {[] { return 0u; }});
        k.erschaffen(Bedienung{});
        k.ereignis(f.e, f.wert);
        EXPECT_EQ(k.wert(steuer_nummer(S, steuer_fuer(f.e)->name)), f.soll) << steuer_fuer(f.e)->name << " " << f.wert;
        EXPECT_EQ(grenze.fehler(), 0);
    }
    // s_scroll at 0 would make the world window empty and its factors infinite: never
    Fehlergrenze grenze;
    Kern k(grenze, {[] { return 0u; }});
    Bedienung layout;
    layout.setzen(Ereignis::s_scroll, 0);
    layout.setzen(Ereignis::dt_scroll, 1000);
    k.erschaffen(layout);
    EXPECT_EQ(k.bedienung().wert(Ereignis::s_scroll), 1);
    EXPECT_EQ(k.bedienung().wert(Ereignis::dt_scroll), 100);
    k.ereignis(Ereignis::s_scroll, 0);
    EXPECT_EQ(k.zustand().xmax, 1.0);
    EXPECT_EQ(grenze.fehler(), 0);
}

// What each key means, in the window that has it.
TEST(Steuerung, Tasten) {
    struct Fall {
        const char* was;
        Fensterlage wo, aktiv;
        bool meldung;
        const char* fokus; // in wo
        int wert;
        Sprache sprache;
        Tastendruck t;
        Bedeutung soll;
    };
    const int v = nr(S, "v_scroll"), dt = nr(S, "dt_scroll"), box = nr(S, "CheckBox1");
    const Fall faelle[] = {
        {"Alt+S in the title", T, T, false, nullptr, 0, Sprache::de, alt('S'), {W::druecken, nr(T, "Panel2")}},
        {"Alt+E in the title", T, T, false, nullptr, 0, Sprache::de, alt('E'), {W::druecken, nr(T, "Panel1")}},
        {"Return in the title", T, T, false, nullptr, 0, Sprache::de, taste(Taste::eingabe), {W::druecken, nr(T, "Panel2")}},
        {"Enter in the title", T, T, false, nullptr, 0, Sprache::de, taste(Taste::enter), {W::druecken, nr(T, "Panel2")}},
        {"Shift+Return in the title", T, T, false, nullptr, 0, Sprache::de, taste(Taste::eingabe, false, true), {}},
        {"Ctrl+Return in the title", T, T, false, nullptr, 0, Sprache::de, taste(Taste::eingabe, false, false, true), {}},
        {"Return in the simulation", S, S, false, "CheckBox1", 0, Sprache::de, taste(Taste::eingabe), {}},
        {"Alt+M", S, S, false, "CheckBox1", 0, Sprache::de, alt('M'), {W::druecken, nr(S, "mittepanel")}},
        {"Alt+G", S, S, false, "CheckBox1", 0, Sprache::de, alt('G'), {W::druecken, nr(S, "generatorpanel")}},
        {"Alt+E", S, S, false, "v_scroll", 10, Sprache::de, alt('E'), {W::druecken, nr(S, "zeichenpanel")}},
        {"Alt+S", S, S, false, nullptr, 0, Sprache::de, alt('S'), {W::druecken, nr(S, "Panel2")}},
        {"Alt+Z", S, S, false, nullptr, 0, Sprache::de, alt('Z'), {W::druecken, nr(S, "Beenden")}},
        {"Alt+Q: nobody's", S, S, false, nullptr, 0, Sprache::de, alt('Q'), {}},
        {"Alt+B in German", S, S, false, nullptr, 0, Sprache::de, alt('B'), {}},
        {"Alt+B in English", S, S, false, nullptr, 0, Sprache::en, alt('B'), {W::druecken, nr(S, "Beenden")}},
        {"Alt+Z in English", S, S, false, nullptr, 0, Sprache::en, alt('Z'), {}},
        {"Alt+C in English", S, S, false, nullptr, 0, Sprache::en, alt('C'), {W::druecken, nr(S, "mittepanel")}},
        {"Alt+D in English", S, S, false, nullptr, 0, Sprache::en, alt('D'), {W::druecken, nr(S, "zeichenpanel")}},
        {"Alt+E in the English title", T, T, false, nullptr, 0, Sprache::en, alt('E'), {W::druecken, nr(T, "Panel1")}},
        // only the active window takes a press
        {"Alt+E behind the modal window", T, S, false, nullptr, 0, Sprache::de, alt('E'), {W::geschluckt}},
        {"Return behind the modal window", T, S, false, nullptr, 0, Sprache::de, taste(Taste::eingabe), {W::geschluckt}},
        {"Alt+S under an error report", S, S, true, nullptr, 0, Sprache::de, alt('S'), {W::geschluckt}},
        {"Escape in the simulation", S, S, false, "CheckBox1", 0, Sprache::de, taste(Taste::escape), {W::geschluckt}},
        {"Escape in the title", T, T, false, nullptr, 0, Sprache::de, taste(Taste::escape), {}},
        {"Escape on a panel", S, S, false, "Panel2", 0, Sprache::de, taste(Taste::escape), {W::geschluckt}},
        // a panel that has the focus: Return, Enter and Space press it, as a button
        {"Return on Stop", S, S, false, "Panel2", 0, Sprache::de, taste(Taste::eingabe), {W::druecken, nr(S, "Panel2")}},
        {"Enter on Zurück", S, S, false, "Beenden", 0, Sprache::de, taste(Taste::enter), {W::druecken, nr(S, "Beenden")}},
        {"Space on Schwarmmitte", S, S, false, "mittepanel", 0, Sprache::de, taste(Taste::leertaste), {W::druecken, nr(S, "mittepanel")}},
        {"Return on Ende, not Start", T, T, false, "Panel1", 0, Sprache::de, taste(Taste::eingabe), {W::druecken, nr(T, "Panel1")}},
        {"Space on Ende", T, T, false, "Panel1", 0, Sprache::de, taste(Taste::leertaste), {W::druecken, nr(T, "Panel1")}},
        {"Space on Start", T, T, false, "Panel2", 0, Sprache::de, taste(Taste::leertaste), {W::druecken, nr(T, "Panel2")}},
        {"Space with nothing focused in the title", T, T, false, nullptr, 0, Sprache::de, taste(Taste::leertaste), {}},
        {"Space on a check box: the toolkit's", S, S, false, "CheckBox1", 0, Sprache::de, taste(Taste::leertaste), {}},
        {"Space on a scroll bar", S, S, false, "v_scroll", 10, Sprache::de, taste(Taste::leertaste), {}},
        {"Shift+Space on Stop", S, S, false, "Panel2", 0, Sprache::de, taste(Taste::leertaste, false, true), {}},
        {"Ctrl+Return on Stop", S, S, false, "Panel2", 0, Sprache::de, taste(Taste::eingabe, false, false, true), {}},
        {"Alt+Return on Stop", S, S, false, "Panel2", 0, Sprache::de, taste(Taste::eingabe, true), {}},
        {"Space on Stop behind an error report", S, S, true, "Panel2", 0, Sprache::de, taste(Taste::leertaste), {W::geschluckt}},
        {"Return on Start behind the modal window", T, S, false, "Panel2", 0, Sprache::de, taste(Taste::eingabe), {W::geschluckt}},
        // the scroll bars' keys follow the thumb
        {"Left", S, S, false, "v_scroll", 10, Sprache::de, taste(Taste::links), {W::stellen, v, 9}},
        {"Up", S, S, false, "v_scroll", 10, Sprache::de, taste(Taste::hoch), {W::stellen, v, 9}},
        {"Page Up", S, S, false, "v_scroll", 10, Sprache::de, taste(Taste::bild_hoch), {W::stellen, v, 9}},
        {"Right", S, S, false, "v_scroll", 10, Sprache::de, taste(Taste::rechts), {W::stellen, v, 11}},
        {"Down", S, S, false, "v_scroll", 10, Sprache::de, taste(Taste::runter), {W::stellen, v, 11}},
        {"Page Down", S, S, false, "v_scroll", 10, Sprache::de, taste(Taste::bild_runter), {W::stellen, v, 11}},
        {"Home", S, S, false, "v_scroll", 10, Sprache::de, taste(Taste::pos1), {W::stellen, v, 0}},
        {"Home dt", S, S, false, "dt_scroll", 10, Sprache::de, taste(Taste::pos1), {W::stellen, dt, 1}},
        {"End", S, S, false, "dt_scroll", 10, Sprache::de, taste(Taste::ende), {W::stellen, dt, 100}},
        {"Left at the end", S, S, false, "dt_scroll", 1, Sprache::de, taste(Taste::links), {W::stellen, dt, 1}},
        {"Right at the end", S, S, false, "v_scroll", 100, Sprache::de, taste(Taste::rechts), {W::stellen, v, 100}},
        {"Shift+Left: the toolkit's", S, S, false, "v_scroll", 10, Sprache::de, taste(Taste::links, false, true), {}},
        {"Ctrl+Left: the toolkit's", S, S, false, "v_scroll", 10, Sprache::de, taste(Taste::links, false, false, true), {}},
        {"Left on a check box", S, S, false, "CheckBox1", 0, Sprache::de, taste(Taste::links), {}},
        // Tab goes round the window's controls, the panels too
        {"Tab", S, S, false, "CheckBox1", 0, Sprache::de, taste(Taste::tab), {W::fokus, nr(S, "schwarmbox")}},
        {"Tab from s_scroll", S, S, false, "s_scroll", 10, Sprache::de, taste(Taste::tab), {W::fokus, nr(S, "interaktion")}},
        {"Tab from the last box", S, S, false, "reflexionsbox", 1, Sprache::de, taste(Taste::tab), {W::fokus, nr(S, "mittepanel")}},
        {"Tab from Stop", S, S, false, "Panel2", 0, Sprache::de, taste(Taste::tab), {W::fokus, nr(S, "Beenden")}},
        {"Tab from the last", S, S, false, "Beenden", 0, Sprache::de, taste(Taste::tab), {W::fokus, box}},
        {"Shift+Tab from the first", S, S, false, "CheckBox1", 0, Sprache::de, taste(Taste::tab, false, true),
         {W::fokus, nr(S, "Beenden")}},
        {"Shift+Tab from the first panel", S, S, false, "mittepanel", 0, Sprache::de, taste(Taste::tab, false, true),
         {W::fokus, nr(S, "reflexionsbox")}},
        {"Tab from nothing", S, S, false, nullptr, 0, Sprache::de, taste(Taste::tab), {W::fokus, box}},
        {"Tab in the title", T, T, false, nullptr, 0, Sprache::de, taste(Taste::tab), {W::fokus, nr(T, "Panel2")}},
        {"Tab from Start", T, T, false, "Panel2", 0, Sprache::de, taste(Taste::tab), {W::fokus, nr(T, "Panel1")}},
        {"Tab from Ende, round", T, T, false, "Panel1", 0, Sprache::de, taste(Taste::tab), {W::fokus, nr(T, "Panel2")}},
        {"Shift+Tab in the title", T, T, false, nullptr, 0, Sprache::de, taste(Taste::tab, false, true), {W::fokus, nr(T, "Panel1")}},
        {"Alt+Tab", S, S, false, "CheckBox1", 0, Sprache::de, taste(Taste::tab, true), {}},
    };
    for (const Fall& f : faelle) {
        Tastenlage l;
        l.wo = f.wo;
        l.aktiv = f.aktiv;
        l.meldung = f.meldung;
        l.fokus = f.fokus ? nr(f.wo, f.fokus) : -1;
        l.wert = f.wert;
        l.sprache = f.sprache;
        const Bedeutung b = bedeutung(l, f.t);
        EXPECT_EQ(int(b.was), int(f.soll.was)) << f.was;
        EXPECT_EQ(b, f.soll) << f.was << ": steuer " << b.steuer << " wert " << b.wert;
    }
}

// The core's own answer takes the window that shows and the values from its
// state; whether a report is up the face tells it.
TEST(Steuerung, TasteAusDemZustandDesKerns) {
    Fehlergrenze grenze;
    Kern k(grenze, {[] { return 0u; }});
    k.erschaffen(Bedienung{});
    const int v = nr(S, "v_scroll");
    EXPECT_EQ(k.taste(T, -1, alt('S'), Sprache::de, false), (Bedeutung{W::druecken, nr(T, "Panel2")}));
    EXPECT_EQ(k.taste(S, -1, alt('S'), Sprache::de, false), (Bedeutung{W::druecken, nr(S, "Panel2")})); // hidden, it gets no keys anyway
    k.ereignis(Ereignis::start_panel);
    EXPECT_EQ(k.taste(T, -1, alt('E'), Sprache::de, false).was, W::geschluckt);
    k.ereignis(Ereignis::v_scroll, 42);
    EXPECT_EQ(k.taste(S, v, taste(Taste::rechts), Sprache::de, false), (Bedeutung{W::stellen, v, 43}));
    EXPECT_EQ(k.taste(S, v, taste(Taste::rechts), Sprache::de, true).was, W::geschluckt);
    EXPECT_EQ(k.taste(S, -1, alt('S'), Sprache::de, true).was, W::geschluckt);
}

TEST(Steuerung, Fokus) {
    EXPECT_EQ(erster_fokus(S), nr(S, "CheckBox1"));
    EXPECT_EQ(erster_fokus(T), nr(T, "Panel2")); // "Start"
    EXPECT_EQ(Kern::fokus_beim_zeigen(S), nr(S, "CheckBox1"));
    EXPECT_EQ(Kern::fokus_beim_zeigen(T), nr(T, "Panel2"));
    // each window's Tab order, round: as the window reads, from the top down, the panels last
    const std::vector<std::pair<Fensterlage, std::vector<const char*>>> reihen = {
        {S, {"CheckBox1", "schwarmbox", "v_scroll", "s_scroll", "interaktion", "dt_scroll", "reflexionsbox", "mittepanel",
             "generatorpanel", "zeichenpanel", "Panel2", "Beenden"}},
        {T, {"Panel2", "Panel1"}},
    };
    for (const auto& [f, reihe] : reihen)
        for (std::size_t i = 0; i < reihe.size(); ++i) {
            const int jetzt = nr(f, reihe[i]);
            EXPECT_EQ(naechster_fokus(f, jetzt, false), nr(f, reihe[(i + 1) % reihe.size()])) << reihe[i];
            EXPECT_EQ(naechster_fokus(f, jetzt, true), nr(f, reihe[(i + reihe.size() - 1) % reihe.size()])) << reihe[i];
        }
    // after an error report: where it was, while that is the active window's
    EXPECT_EQ(fokus_nach_meldung(S, nr(S, "dt_scroll")), nr(S, "dt_scroll"));
    EXPECT_EQ(fokus_nach_meldung(S, -1), nr(S, "CheckBox1"));
    EXPECT_EQ(fokus_nach_meldung(S, nr(S, "Panel2")), nr(S, "Panel2")); // a panel holds it as well
    EXPECT_EQ(fokus_nach_meldung(S, nr(T, "Panel1")), nr(S, "CheckBox1")); // the other window's
    EXPECT_EQ(fokus_nach_meldung(T, nr(S, "dt_scroll")), nr(T, "Panel2")); // "Zurück" came meanwhile
}

// The page asks as the page: its simulation window is a dialog, which Escape
// closes as its way out does (in fullscreen, Escape first leaves that), and
// its title window is the page, whose Tab hands on to the browser past its ends.
TEST(Steuerung, TastenDerSeite) {
    struct Fall {
        const char* was;
        Fensterlage wo, aktiv;
        const char* fokus;
        bool vollbild;
        Gesicht gesicht;
        Tastendruck t;
        Bedeutung soll;
    };
    const Gesicht D = Gesicht::desktop, P = Gesicht::seite;
    const int zurueck = nr(S, "Beenden");
    const Fall faelle[] = {
        {"Escape in the page's dialog", S, S, "CheckBox1", false, P, taste(Taste::escape), {W::druecken, zurueck}},
        {"Escape with nothing focused", S, S, nullptr, false, P, taste(Taste::escape), {W::druecken, zurueck}},
        {"Escape on Stop", S, S, "Panel2", false, P, taste(Taste::escape), {W::druecken, zurueck}},
        {"Escape in the page's fullscreen", S, S, "CheckBox1", true, P, taste(Taste::escape), {W::vollbild, -1, 0}},
        {"Shift+Escape in the page's dialog", S, S, "CheckBox1", false, P, taste(Taste::escape, false, true), {W::geschluckt}},
        {"Alt+Escape in the page's dialog", S, S, "CheckBox1", false, P, taste(Taste::escape, true), {W::geschluckt}},
        {"Escape on the title page", T, T, "Panel2", false, P, taste(Taste::escape), {}},
        {"Escape in the desktop's window", S, S, "CheckBox1", false, D, taste(Taste::escape), {W::geschluckt}},
        {"Escape in the desktop's fullscreen", S, S, "CheckBox1", true, D, taste(Taste::escape), {W::vollbild, -1, 0}},
        // the title page: Tab from the document to "Start", past "Ende" to the browser
        {"Tab into the title page", T, T, nullptr, false, P, taste(Taste::tab), {W::fokus, nr(T, "Panel2")}},
        {"Tab from Start", T, T, "Panel2", false, P, taste(Taste::tab), {W::fokus, nr(T, "Panel1")}},
        {"Tab from Ende: the browser's", T, T, "Panel1", false, P, taste(Taste::tab), {}},
        {"Shift+Tab from Start: the browser's", T, T, "Panel2", false, P, taste(Taste::tab, false, true), {}},
        {"Shift+Tab from Ende", T, T, "Panel1", false, P, taste(Taste::tab, false, true), {W::fokus, nr(T, "Panel2")}},
        {"Shift+Tab into the title page", T, T, nullptr, false, P, taste(Taste::tab, false, true), {W::fokus, nr(T, "Panel1")}},
        {"Tab from Ende on the desktop, round", T, T, "Panel1", false, D, taste(Taste::tab), {W::fokus, nr(T, "Panel2")}},
        // the page's dialog is modal: Tab goes round it
        {"Tab from Zurück in the page's dialog", S, S, "Beenden", false, P, taste(Taste::tab), {W::fokus, nr(S, "CheckBox1")}},
        {"Shift+Tab from the first in the page's dialog", S, S, "CheckBox1", false, P, taste(Taste::tab, false, true),
         {W::fokus, zurueck}},
        {"Space on Stop in the page", S, S, "Panel2", false, P, taste(Taste::leertaste), {W::druecken, nr(S, "Panel2")}},
    };
    // a focus the face names in the other window presses nothing here
    {
        Tastenlage l;
        l.wo = l.aktiv = S;
        l.fokus = nr(T, "Panel1");
        EXPECT_EQ(bedeutung(l, taste(Taste::leertaste)), Bedeutung{});
    }
    for (const Fall& f : faelle) {
        Tastenlage l;
        l.wo = f.wo;
        l.aktiv = f.aktiv;
        l.fokus = f.fokus ? nr(f.wo, f.fokus) : -1;
        l.vollbild = f.vollbild;
        l.gesicht = f.gesicht;
        EXPECT_EQ(bedeutung(l, f.t), f.soll) << f.was << ": was " << int(bedeutung(l, f.t).was) << " steuer " << bedeutung(l, f.t).steuer;
    }
    // the core's own answer passes the face on
    Fehlergrenze grenze;
    Kern k(grenze, {[] { return 0u; }});
    k.erschaffen(Bedienung{});
    k.ereignis(Ereignis::start_panel);
    EXPECT_EQ(k.taste(S, -1, taste(Taste::escape), Sprache::de, false, false, P), (Bedeutung{W::druecken, zurueck}));
    EXPECT_EQ(k.taste(S, -1, taste(Taste::escape), Sprache::de, false), Bedeutung{W::geschluckt});
    // and "Zurück" sends the focus to "Start"
    const Antwort a = k.druecken(zurueck);
    EXPECT_TRUE(a.schliessen);
    EXPECT_EQ(a.fokus, std::optional<int>(nr(T, "Panel2")));
    const Antwort b = k.ereignis(Ereignis::start_panel);
    EXPECT_EQ(b.fokus, std::optional<int>(nr(S, "CheckBox1")));
}

TEST(Steuerung, FokusmarkeNachDerLetztenEingabe) {
    Fehlergrenze grenze;
    Kern k(grenze, {[] { return 0u; }});
    EXPECT_FALSE(k.fokusmarke()); // the mouse alone sees the windows as designed
    k.eingabe(Eingabe::taste);
    EXPECT_TRUE(k.fokusmarke());
    k.eingabe(Eingabe::taste);
    EXPECT_TRUE(k.fokusmarke());
    k.eingabe(Eingabe::maus);
    EXPECT_FALSE(k.fokusmarke());
}

// The words of every control from the one catalogue, in both languages.
TEST(Steuerung, BeschriftungenUndKuerzel) {
    struct Fall {
        Fensterlage f;
        const char* name;
        Sprache s;
        const char* text;
        char kuerzel;
        int stelle;
    };
    const Fall faelle[] = {
        {T, "Panel2", Sprache::de, "Start", 'S', 0},
        {T, "Panel1", Sprache::de, "Ende", 'E', 0},
        {T, "Panel1", Sprache::en, "End", 'E', 0},
        {S, "mittepanel", Sprache::de, "System Schwarmmitte", 'M', 14},
        {S, "mittepanel", Sprache::en, "Centre on swarm", 'C', 0},
        {S, "generatorpanel", Sprache::de, "Schwarm generieren", 'G', 8},
        {S, "zeichenpanel", Sprache::de, "Schwarm zeichnen", 'E', 9},
        {S, "zeichenpanel", Sprache::en, "Draw swarm", 'D', 0},
        {S, "Panel2", Sprache::en, "Stop", 'S', 0},
        {S, "Beenden", Sprache::de, "Zurück", 'Z', 0},
        {S, "Beenden", Sprache::en, "Back", 'B', 0},
        {S, "CheckBox1", Sprache::en, "Draw net", 0, -1},
        {S, "v_scroll", Sprache::en, "v- scale", 0, -1},
        {S, "Label1", Sprache::de, "v- Masstab", 0, -1},
    };
    for (const Fall& f : faelle) {
        const int i = nr(f.f, f.name);
        EXPECT_EQ(beschriftung(i, f.s), f.text) << f.name;
        EXPECT_EQ(kuerzel(i, f.s), f.kuerzel) << f.name;
        EXPECT_EQ(unterstrichen(i, f.s), f.stelle) << f.name;
    }
    // The letter shows underlined while Alt is held alone, by the same rule in both faces.
    for (const Fall& f : faelle) {
        const int i = nr(f.f, f.name);
        EXPECT_EQ(unterstreichung(i, f.s, true), f.stelle) << f.name;
        EXPECT_EQ(unterstreichung(i, f.s, false), -1) << f.name;
    }
    EXPECT_EQ(tastennamen(nr(T, "Panel2"), Sprache::de), (std::vector<std::string>{"Alt+S", "Return", "Enter"}));
    EXPECT_EQ(tastennamen(nr(S, "Beenden"), Sprache::en), (std::vector<std::string>{"Alt+B"}));
    // In each language every panel has a letter of its caption, and no two of a window alike.
    for (Sprache s : {Sprache::de, Sprache::en})
        for (Fensterlage f : {S, T}) {
            std::set<char> gesehen;
            for (int i = 0; i < steuer_zahl; ++i) {
                if (steuerelemente[i].fenster != f || steuerelemente[i].art != Art::knopf) continue;
                const char k = kuerzel(i, s);
                EXPECT_TRUE(k >= 'A' && k <= 'Z') << steuerelemente[i].name;
                EXPECT_TRUE(gesehen.insert(k).second) << steuerelemente[i].name << " " << k;
                EXPECT_GE(unterstrichen(i, s), 0) << steuerelemente[i].name;
            }
        }
    // The sign of an error without text, in words.
    EXPECT_EQ(wort(Sprache::de, unbekannter_fehler_kontext, unbekannter_fehler), "unbekannter Fehler");
    EXPECT_EQ(wort(Sprache::en, unbekannter_fehler_kontext, unbekannter_fehler), "unknown error");
    EXPECT_EQ(wort(Sprache::en, "nirgends", "gibt es nicht"), "gibt es nicht");
}

namespace {

struct Groesse {
    int breite, hoehe;
};
const Groesse groessen[] = {{150, 100}, {390, 844}, {844, 390}, {510, 166}, {433, 584}, {640, 480}, {800, 600},
                            {800, 585}, {800, 584}, {1024, 600}, {1024, 1280}, {1920, 1080}, {3840, 2160}, {285, 451}};

// What may never happen at any size: controls over one another, a control
// outside its window's content or its panel, content larger than the area
// where the area holds everything.
void pruefe(Fensterlage f, const Lage& l, Groesse g, const Schriftmasse& m) {
    const std::string wo = std::string(f == S ? "simulation " : "titel ") + std::to_string(g.breite) + "x" + std::to_string(g.hoehe);
    const Feld inhalt{0, 0, l.breite, l.hoehe};
    EXPECT_GE(l.breite, g.breite) << wo;
    EXPECT_GE(l.hoehe, g.hoehe) << wo;
    const Feld mindest = mindestgroesse(f, m);
    if (g.breite >= mindest.breite) {
        EXPECT_EQ(l.breite, g.breite) << wo;
    }
    if (g.breite >= mindest.breite && g.hoehe >= mindest.hoehe && !l.untereinander) {
        EXPECT_EQ(l.hoehe, g.hoehe) << wo;
    }
    std::vector<int> da;
    for (int i = 0; i < steuer_zahl; ++i) {
        const Feld& feld = l.felder[static_cast<std::size_t>(i)];
        if (steuerelemente[i].fenster != f) {
            EXPECT_TRUE(feld.leer()) << wo << " " << steuerelemente[i].name;
            continue;
        }
        const bool titel = steuerelemente[i].art == Art::titel;
        if (!titel) {
            EXPECT_TRUE(inhalt.enthaelt(feld)) << wo << " " << steuerelemente[i].name;
            EXPECT_GE(feld.hoehe, std::min(knopf_mindesthoehe(m), steuerelemente[i].entwurf.hoehe)) << wo;
        }
        if (f == S) {
            EXPECT_TRUE(l.tafel.enthaelt(feld)) << wo << " " << steuerelemente[i].name;
        }
        if (steuerelemente[i].art == Art::knopf) {
            EXPECT_GE(feld.breite, m.knopftext + 14) << wo << " " << steuerelemente[i].name;
        }
        da.push_back(i);
    }
    for (int a : da)
        for (int b : da) {
            if (a >= b) continue;
            const Steuerelement &sa = steuerelemente[a], &sb = steuerelemente[b];
            if (sa.art == Art::titel && sb.art == Art::titel) continue; // the shadow is meant to lie under the title
            // A control that takes focus keeps its mark's ring free as well (a panel's lies inside it).
            const Feld fa = sa.tab >= 0 ? fokusring(sa.art, l.felder[a]) : l.felder[a];
            EXPECT_FALSE(fa.schneidet(l.felder[b])) << wo << ": " << sa.name << " over " << sb.name;
            EXPECT_FALSE(l.felder[a].schneidet(l.felder[b])) << wo << ": " << sa.name << " over " << sb.name;
        }
    if (f == S) {
        EXPECT_FALSE(l.plot.schneidet(l.tafel)) << wo;
        EXPECT_TRUE(inhalt.enthaelt(l.plot)) << wo;
        EXPECT_TRUE(inhalt.enthaelt(l.tafel)) << wo;
        EXPECT_GE(l.plot.breite, plot_mindestens) << wo;
        EXPECT_GE(l.plot.hoehe, plot_mindestens) << wo;
    }
}

} // namespace

TEST(Lage, KeinSteuerelementUeberEinemAnderenBeiKeinerGroesse) {
    for (const Schriftmasse m : {Schriftmasse{}, Schriftmasse{19, 640, 40}, Schriftmasse{12, 500, 30}})
        for (const Groesse g : groessen)
            for (Fensterlage f : {S, T}) pruefe(f, lage(f, g.breite, g.hoehe, m), g, m);
    // and every size in a sweep
    for (int b = 100; b <= 1300; b += 7)
        for (int h = 90; h <= 1000; h += 11)
            for (Fensterlage f : {S, T}) pruefe(f, lage(f, b, h), {b, h}, {});
}

TEST(Lage, EntworfeneGroesseGibtDasEntworfene) {
    const Lage s = simulationslage(800, 585);
    EXPECT_FALSE(s.untereinander);
    EXPECT_EQ(s.plot, (Feld{0, 0, 615, 585}));
    EXPECT_EQ(s.tafel, (Feld{615, 0, 185, 585}));
    const Lage t = titellage(800, 584);
    for (int i = 0; i < steuer_zahl; ++i) {
        const Steuerelement& e = steuerelemente[i];
        const Feld ist = e.fenster == S ? s.felder[i].verschoben(-s.tafel.x, -s.tafel.y) : t.felder[i];
        EXPECT_EQ(ist, e.entwurf) << e.name;
    }
    EXPECT_EQ(s.breite, 800);
    EXPECT_EQ(s.hoehe, 585);
    EXPECT_EQ(t.breite, 800);
    EXPECT_EQ(t.hoehe, 584);
}

TEST(Lage, KleineUndGrosseFenster) {
    const int start = nr(T, "Panel2"), ende = nr(T, "Panel1"), zurueck = nr(S, "Beenden"), mitte = nr(S, "mittepanel");
    // The title window below 434 pixels: "Ende" moved in, "Start" clear of it.
    const Lage t433 = titellage(433, 584);
    EXPECT_EQ(t433.felder[ende], (Feld{232, 487, 193, 41}));
    EXPECT_EQ(t433.felder[start], (Feld{31, 487, 193, 41}));
    const Lage t510 = titellage(510, 166);
    EXPECT_EQ(t510.felder[ende].y, 166 - 8 - 41);
    EXPECT_FALSE(t510.felder[ende].schneidet(t510.felder[start]));
    const Lage t150 = titellage(150, 100);
    EXPECT_EQ(t150.felder[start].breite, 63); // two narrower panels side by side
    EXPECT_EQ(t150.felder[ende].x, 150 - 8 - 63);
    EXPECT_EQ(t150.felder[ende].y, 89 + 8); // under the title, and the window scrolls
    EXPECT_EQ(t150.hoehe, 89 + 8 + 41 + 8);
    const Lage t90 = titellage(90, 200);
    EXPECT_EQ(t90.felder[start].x, t90.felder[ende].x); // stacked
    EXPECT_LT(t90.felder[start].y, t90.felder[ende].y);
    // The 640 x 480 screen's window (632 x 453 inside the designed frame): the panel beside,
    // its buttons lower.
    const Lage s640 = simulationslage(632, 453);
    EXPECT_FALSE(s640.untereinander);
    EXPECT_EQ(s640.plot.breite, 632 - 185);
    EXPECT_EQ(s640.felder[zurueck], (Feld{632 - 185 + 1, 452 - 30, 183, 30}));
    // A phone held upright: the panel under the plot, the buttons beside its other controls.
    const Lage s390 = simulationslage(390, 844);
    EXPECT_TRUE(s390.untereinander);
    EXPECT_EQ(s390.plot, (Feld{0, 0, 390, 844 - 301}));
    EXPECT_EQ(s390.felder[mitte], (Feld{185, 844 - 301 + 8, 197, 41}));
    EXPECT_EQ(s390.felder[zurueck].y, 844 - 301 + 8 + 4 * 41);
    // Too narrow for the buttons beside: under them, and the window scrolls.
    const Lage s150 = simulationslage(150, 100);
    EXPECT_TRUE(s150.untereinander);
    EXPECT_EQ(s150.breite, 166 + 8); // the panel down to its controls (Label3 and its ring) and a margin
    EXPECT_EQ(s150.hoehe, 100 + 506);
    // 4K: the panel beside, as designed, the plot takes the rest.
    const Lage s4k = simulationslage(3840, 2160);
    EXPECT_EQ(s4k.plot, (Feld{0, 0, 3655, 2160}));
    EXPECT_EQ(s4k.felder[zurueck], (Feld{3656, 2159 - 41, 183, 41}));
    // The least the desktop window keeps: every button at its least height.
    EXPECT_EQ(mindestgroesse(S), (Feld{0, 0, 285, 289 + 3 + 8 + 1 + 5 * (15 + 14)}));
}

// Under the plot in a window narrower than the designed panel (a page's room beside
// its scroll bar): the panel and its buttons as wide as the window, so that each
// button shows whole; below what the check boxes and scroll bars need, the window scrolls.
TEST(Lage, SchmalerAlsDieTafel) {
    const int zurueck = nr(S, "Beenden"), mitte = nr(S, "mittepanel"), dt = nr(S, "Label3");
    struct Fall {
        int breite, inhalt;
    };
    for (const Fall f : {Fall{185, 185}, Fall{184, 184}, Fall{182, 182}, Fall{177, 177}, Fall{174, 174}, Fall{173, 174}, Fall{60, 174}}) {
        const Lage l = simulationslage(f.breite, 306);
        const std::string wo = std::to_string(f.breite);
        EXPECT_TRUE(l.untereinander) << wo;
        EXPECT_EQ(l.breite, f.inhalt) << wo;
        EXPECT_EQ(l.tafel, (Feld{0, l.plot.hoehe, f.inhalt, l.tafel.hoehe})) << wo;
        for (int k : {zurueck, mitte}) {
            EXPECT_EQ(l.felder[k].x, 1) << wo;
            EXPECT_EQ(l.felder[k].rechts(), f.inhalt - 1) << wo;
        }
        EXPECT_LE(fokusring(l.felder[dt]).rechts() + 8, f.inhalt) << wo;
    }
}

TEST(Lage, Platzieren) {
    struct Fall {
        Feld rahmen, verfuegbar, ziel;
    };
    const Feld simulation{66, 37, 808, 612}, titel{9, 35, 808, 611};
    const Fall faelle[] = {
        {simulation, {0, 0, 1024, 768}, simulation},
        {simulation, {0, 0, 873, 649}, {65, 37, 808, 612}},
        {simulation, {0, 0, 640, 480}, {0, 0, 640, 480}},
        {titel, {0, 0, 1024, 600}, {9, 0, 808, 600}},
        {simulation, {1024, 0, 800, 600}, {1024, 0, 800, 600}},
        {titel, {0, 0, 0, 0}, titel},
    };
    for (const Fall& f : faelle) EXPECT_EQ(platzieren(f.rahmen, f.verfuegbar), f.ziel);
}

// How a window fits a screen: at its designed size where it can keep it, else
// filling the area; filling is the person's choice only at the designed size
// and not on the screen alone.
TEST(Lage, Einpassen) {
    struct Fall {
        const char* wie;
        Feld rahmen, verfuegbar;
        bool gewaehlt, ganzer_schirm;
        Einpassung soll;
    };
    const Feld mitte{108, 78, 808, 612}; // the designed frame in the middle of 1024 x 768
    const Fall faelle[] = {
        {"fits", mitte, {0, 0, 1024, 768}, false, false, {mitte, true, false, true}},
        {"fits exactly", {0, 0, 808, 612}, {0, 0, 808, 612}, false, false, {{0, 0, 808, 612}, true, false, true}},
        {"fits, asked to fill", mitte, {0, 0, 1024, 768}, true, false, {mitte, true, true, true}},
        {"fits, the screen its alone", mitte, {0, 0, 1024, 768}, false, true, {mitte, true, true, false}},
        {"moved only: the size kept", {300, 78, 808, 612}, {0, 0, 1024, 768}, false, false, {{216, 78, 808, 612}, true, false, true}},
        {"a pixel too narrow", {-1, 0, 808, 612}, {0, 0, 807, 700}, false, false, {{0, 0, 807, 612}, false, true, false}},
        {"a pixel too low", {0, 0, 808, 612}, {0, 0, 900, 611}, false, false, {{0, 0, 808, 611}, false, true, false}},
        {"too small both ways", {-84, -66, 808, 612}, {0, 0, 640, 480}, false, false, {{0, 0, 640, 480}, false, true, false}},
        {"too small, asked to fill and on the screen", {-84, -66, 808, 612}, {0, 0, 640, 480}, true, true,
         {{0, 0, 640, 480}, false, true, false}},
        {"no area known: as designed", mitte, {0, 0, 0, 0}, false, false, {mitte, true, false, true}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(einpassen(f.rahmen, f.verfuegbar, f.gewaehlt, f.ganzer_schirm), f.soll) << f.wie;
        EXPECT_EQ(einpassen(f.rahmen, f.verfuegbar, f.gewaehlt, f.ganzer_schirm).rahmen, platzieren(f.rahmen, f.verfuegbar)) << f.wie;
    }
}

// When the core wants to be woken: every frame while its window shows, every 50 ms while
// hidden, not at all while stopped or ended.
TEST(Takt, NaechstesWecken) {
    using A = Weckplan::Art;
    Fehlergrenze grenze;
    Kern k(grenze, {[] { return 0u; }});
    EXPECT_EQ(k.weckplan(), Weckplan{}); // before the window exists
    k.erschaffen(Bedienung{}, {true, 2}, 0);
    EXPECT_EQ(k.weckplan(), (Weckplan{A::nach_ms, 50}));
    k.ereignis(Ereignis::start_panel);
    EXPECT_EQ(k.weckplan(), (Weckplan{A::frame, 2}));
    k.ereignis(Ereignis::stop_panel);
    EXPECT_EQ(k.weckplan(), Weckplan{});
    k.ereignis(Ereignis::zurueck_panel);
    EXPECT_EQ(k.weckplan(), Weckplan{}); // stopped stays stopped, hidden or not
    k.ereignis(Ereignis::stop_panel);
    EXPECT_EQ(k.weckplan(), (Weckplan{A::nach_ms, 50}));
    k.intervall(120, 0);
    EXPECT_EQ(k.weckplan(), (Weckplan{A::nach_ms, 120}));
    k.ereignis(Ereignis::start_panel);
    EXPECT_EQ(k.weckplan(), (Weckplan{A::frame, 120}));
    k.ereignis(Ereignis::ende_panel);
    EXPECT_EQ(k.weckplan(), Weckplan{});
    // a layout that stores the timer off
    Kern aus(grenze, {[] { return 0u; }});
    aus.erschaffen(Bedienung{}, {false, 2}, 0);
    EXPECT_EQ(aus.weckplan(), Weckplan{});
    EXPECT_FALSE(aus.laeuft());
}

// The time comes in with each call; "Stop" pressed twice counts afresh from the time it was told.
TEST(Takt, ZeitKommtHerein) {
    Fehlergrenze grenze;
    Kern k(grenze, {[] { return 0u; }});
    constexpr std::int64_t ms = 1'000'000;
    k.erschaffen(Bedienung{}, {}, 1000 * ms);
    EXPECT_EQ(k.wecken(1000 * ms).ticks, 0);
    EXPECT_EQ(k.wecken(1010 * ms).ticks, 5);
    k.ereignis(Ereignis::stop_panel, 0, 1011 * ms);
    EXPECT_EQ(k.wecken(1100 * ms).ticks, 0);
    k.ereignis(Ereignis::stop_panel, 0, 1200 * ms);
    EXPECT_EQ(k.wecken(1204 * ms).ticks, 2); // nothing owed from the pause
    k.ereignis(Ereignis::stop_panel);        // without a time: the last one told, 1204 ms
    k.ereignis(Ereignis::stop_panel);
    EXPECT_EQ(k.jetzt_ns(), 1204 * ms);
    EXPECT_EQ(k.wecken(1210 * ms).ticks, 3);
}
