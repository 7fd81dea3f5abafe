#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ereignis.h"
#include "farbe.h"
#include "worte.h"

namespace kwiek {

// A rectangle in pixels of the designed size (CSS pixels on the page).
struct Feld {
    int x = 0, y = 0, breite = 0, hoehe = 0;
    constexpr int rechts() const { return x + breite; }
    constexpr int unten() const { return y + hoehe; }
    constexpr bool leer() const { return breite <= 0 || hoehe <= 0; }
    constexpr bool schneidet(const Feld& f) const {
        return !leer() && !f.leer() && x < f.rechts() && f.x < rechts() && y < f.unten() && f.y < unten();
    }
    constexpr bool enthaelt(const Feld& f) const {
        return f.x >= x && f.y >= y && f.rechts() <= rechts() && f.unten() <= unten();
    }
    constexpr Feld verschoben(int dx, int dy) const { return {x + dx, y + dy, breite, hoehe}; }
    friend constexpr bool operator==(const Feld&, const Feld&) = default;
};

enum class Art : std::uint8_t {
    kasten,       // a check box: 0 or 1
    schieber,     // a horizontal scroll bar
    knopf,        // a panel used as a push button; Tab reaches it, as it does a button
    beschriftung, // a scroll bar's label
    titel,        // the title and its shadow, over the title picture
};

// One control of either window, as its stored layout holds it. The layouts
// (Kwiek1.ui, Kwiek1t.ui, the page's HTML) are the ones loaded; a test holds
// each against this table, so that none drifts from it.
struct Steuerelement {
    const char* name; // the layout's object name, the page's id
    Fensterlage fenster;
    Art art;
    std::optional<Ereignis> ereignis; // what a change or a press of it is
    int min = 0, max = 0, wert = 0;   // the range and the layout's value
    int tab = -1;                     // place in its window's Tab order (see below); -1: takes no focus by Tab
    const char* text = "";            // caption, in German (the layouts' language); a scroll bar's name
    char kuerzel = 0;                 // access letter in German, 'A' to 'Z'; 0 none
    int kuerzelstelle = -1;           // which letter of the German caption it underlines, -1 the first fit
    bool standard = false;            // the window's default panel: Return and Enter press it
    bool umschalter = false;          // a panel that switches something on and off
    Farbe farbe = schwarz;            // of a title's letters
    Feld entwurf{};                   // in its panel (simulation window) or picture (title), as designed
    // A scroll bar's steps: an arrow's click (and an arrow key), a click into
    // the track (and Page Up/Down), and a notch of the mouse wheel.
    int schritt = 0, seite = 0, raste = 0;
    // The way out of a window that is a dialog (the page's simulation window):
    // Escape presses it there, as every modal dialog of the web closes by Escape.
    bool ausweg = false;
};

// The scroll bars' steps. A notch of the wheel asks for raste steps; the
// desktop's toolkit moves a scroll bar by at most a page step a notch, so
// there a notch moves it one step, while the page moves it all three.
inline constexpr int schieber_schritt = 1, schieber_seite = 1, schieber_raste = 3;

// The Tab order (the column after the layout's value) is the order in which a
// sighted person reads each window, from the top down: in the simulation
// window the check boxes and scroll bars of the panel as its layout orders them
// (0 to 6; a test build's check box below "Reflexion" takes 7), then its
// buttons from the top of the stack down, "System Schwarmmitte" to "Zurück"
// (8 to 12), so that the way out comes last, where a dialog's closing button
// stands; in the title window "Start", then "Ende", left to right. Tab goes
// round a window; the page's title window, which is the page, hands the Tab
// past its last control (and Shift+Tab before its first) on to the browser.
inline constexpr auto steuerelemente = std::to_array<Steuerelement>({
    {"CheckBox1", Fensterlage::simulation, Art::kasten, Ereignis::netz_box, 0, 1, 0, 0, "Netz zeichnen", 0, -1, false, false, schwarz, {16, 8, 121, 17}},
    {"schwarmbox", Fensterlage::simulation, Art::kasten, Ereignis::schwarm_box, 0, 1, 1, 1, "Schwarm", 0, -1, false, false, schwarz, {16, 32, 97, 17}},
    {"v_scroll", Fensterlage::simulation, Art::schieber, Ereignis::v_scroll, 0, 100, 10, 2, "v- Masstab", 0, -1, false, false, schwarz, {16, 72, 121, 17}, schieber_schritt, schieber_seite, schieber_raste},
    {"Label1", Fensterlage::simulation, Art::beschriftung, std::nullopt, 0, 0, 0, -1, "v- Masstab", 0, -1, false, false, schwarz, {48, 96, 61, 15}},
    {"s_scroll", Fensterlage::simulation, Art::schieber, Ereignis::s_scroll, 1, 100, 10, 3, "s- Masstab", 0, -1, false, false, schwarz, {16, 120, 121, 17}, schieber_schritt, schieber_seite, schieber_raste},
    {"Label2", Fensterlage::simulation, Art::beschriftung, std::nullopt, 0, 0, 0, -1, "s- Masstab", 0, -1, false, false, schwarz, {48, 144, 60, 15}},
    {"dt_scroll", Fensterlage::simulation, Art::schieber, Ereignis::dt_scroll, 1, 100, 10, 5, "dt", 0, -1, false, false, schwarz, {24, 200, 113, 17}, schieber_schritt, schieber_seite, schieber_raste},
    {"Label3", Fensterlage::simulation, Art::beschriftung, std::nullopt, 0, 0, 0, -1, "dt", 0, -1, false, false, schwarz, {152, 200, 11, 15}},
    {"interaktion", Fensterlage::simulation, Art::kasten, Ereignis::interaktion_box, 0, 1, 0, 4, "Interaktion", 0, -1, false, false, schwarz, {24, 240, 97, 17}},
    {"reflexionsbox", Fensterlage::simulation, Art::kasten, Ereignis::reflexion_box, 0, 1, 1, 6, "Reflexion", 0, -1, false, false, schwarz, {24, 272, 97, 17}},
    // The panel's buttons, from its bottom up: stacked there while the panel is beside the plot.
    {"Beenden", Fensterlage::simulation, Art::knopf, Ereignis::zurueck_panel, 0, 0, 0, 12, "Zurück", 'Z', -1, false, false, schwarz, {1, 543, 183, 41}, 0, 0, 0, true},
    {"Panel2", Fensterlage::simulation, Art::knopf, Ereignis::stop_panel, 0, 0, 0, 11, "Stop", 'S', -1, false, true, schwarz, {1, 502, 183, 41}},
    {"zeichenpanel", Fensterlage::simulation, Art::knopf, Ereignis::zeichen_panel, 0, 0, 0, 10, "Schwarm zeichnen", 'E', -1, false, false, schwarz, {1, 461, 183, 41}},
    {"generatorpanel", Fensterlage::simulation, Art::knopf, Ereignis::generator_panel, 0, 0, 0, 9, "Schwarm generieren", 'G', -1, false, false, schwarz, {1, 420, 183, 41}},
    {"mittepanel", Fensterlage::simulation, Art::knopf, Ereignis::mitte_panel, 0, 0, 0, 8, "System Schwarmmitte", 'M', 14, false, false, schwarz, {1, 379, 183, 41}},
    // The title window: the shadow first, the title painted over it.
    {"Label2", Fensterlage::titel, Art::titel, std::nullopt, 0, 0, 0, -1, "Dirizodivi Kwiekreigen", 0, -1, false, false, gelb, {40, 16, 646, 73}},
    {"Label1", Fensterlage::titel, Art::titel, std::nullopt, 0, 0, 0, -1, "Dirizodivi Kwiekreigen", 0, -1, false, false, blau, {44, 14, 646, 73}},
    {"Panel2", Fensterlage::titel, Art::knopf, Ereignis::start_panel, 0, 0, 0, 0, "Start", 'S', -1, true, false, schwarz, {40, 487, 193, 41}},
    {"Panel1", Fensterlage::titel, Art::knopf, Ereignis::ende_panel, 0, 0, 0, 1, "Ende", 'E', -1, false, false, schwarz, {504, 487, 193, 41}},
#ifdef KWIEK_PRUEFKASTEN
    // A test build's check box, in no stored layout: the faces build it from
    // this row alone. Its caption reads alike in every language.
    {"pruefkasten", Fensterlage::simulation, Art::kasten, Ereignis::pruef_box, 0, 1, 0, 7, "Test", 0, -1, false, false, schwarz, {24, 304, 97, 17}},
#endif
});
inline constexpr int steuer_zahl = static_cast<int>(steuerelemente.size());

// The number of a window's control in the table, -1 when it has none of that name.
constexpr int steuer_nummer(Fensterlage f, std::string_view name) {
    for (int i = 0; i < steuer_zahl; ++i)
        if (steuerelemente[i].fenster == f && name == steuerelemente[i].name) return i;
    return -1;
}
constexpr const Steuerelement& steuer(Fensterlage f, std::string_view name) { return steuerelemente[steuer_nummer(f, name)]; }
// The number of the control whose change or press is e, -1 for an event no control sends.
constexpr int steuer_nummer_fuer(Ereignis e) {
    for (int i = 0; i < steuer_zahl; ++i)
        if (steuerelemente[static_cast<std::size_t>(i)].ereignis == e) return i;
    return -1;
}
constexpr const Steuerelement* steuer_fuer(Ereignis e) {
    const int i = steuer_nummer_fuer(e);
    return i < 0 ? nullptr : &steuerelemente[static_cast<std::size_t>(i)];
}

// The value a control can take nearest to wert: its range holds it.
constexpr int in_bereich(const Steuerelement& s, int wert) { return wert < s.min ? s.min : wert > s.max ? s.max : wert; }

// The context of a window's words in the catalogue: its class.
constexpr const char* kontext(Fensterlage f) { return f == Fensterlage::simulation ? "TKwiekform" : "Tkwiektitelform"; }

// The caption (or a scroll bar's name) in a language.
std::string beschriftung(int steuer, Sprache s);
// The access letter in a language, 'A' to 'Z'; 0 for none.
char kuerzel(int steuer, Sprache s);
// Which character of the caption (counted in characters, not bytes) shows the
// access letter: the layout's place where the caption has that letter there
// (a translated caption has letters of its own), else the first that begins
// a word, else the first at all; -1 for none.
int unterstrichen(int steuer, Sprache s);
// The character of a caption that shows underlined now: the access letter's
// (unterstrichen()) while Alt is held, none (-1) while it is not.
int unterstreichung(int steuer, Sprache s, bool alt_gehalten);
// Every key that presses a panel, the access key first, as "Alt+S", "Return", "Enter".
std::vector<std::string> tastennamen(int steuer, Sprache s);

// ---- the keyboard

enum class Taste : std::uint8_t {
    sonstige,
    buchstabe, // 'A' to 'Z' in Tastendruck::buchstabe, by the key's place (as the page's KeyA, Qt's Key_A)
    eingabe,   // Return
    enter,     // Enter of the number block
    tab,
    escape,
    leertaste, // Space
    links,
    rechts,
    hoch,
    runter,
    bild_hoch,
    bild_runter,
    pos1,
    ende,
    f10,
    f11,
    menue, // the Menu key
    f2,
};

struct Tastendruck {
    Taste taste = Taste::sonstige;
    char buchstabe = 0;
    bool alt = false, strg = false, umschalt = false, meta = false;
};

// What a key press means in a window.
struct Bedeutung {
    enum class Was : std::uint8_t {
        nichts,     // not the program's: the toolkit may use it (a check box's Space, the browser's own keys)
        geschluckt, // the program's, and nothing happens (Escape in the desktop's simulation window; a window behind a modal one)
        druecken,   // press the panel steuer, as a click does (its keys, or Return or Space while it has the focus)
        stellen,    // set the scroll bar steuer to wert, as a drag does
        fokus,      // the focus to steuer
        vollbild,   // the simulation window to fullscreen (wert 1) or back from it (0)
        bild_kopieren,  // the plot's picture to the clipboard
        bild_speichern, // the plot's picture into a file the person chooses
        menue,          // the plot's context menu
        schwarm_ansagen, // say where the swarm is now (its centre, its spread, how many birds the window holds)
    };
    Was was = Was::nichts;
    int steuer = -1;
    int wert = 0;
    friend constexpr bool operator==(const Bedeutung&, const Bedeutung&) = default;
};

enum class Gesicht : std::uint8_t { desktop, seite };

// Where the press happens: the window that has it, the one that shows on top
// (the simulation window is modal over the title window), whether an error
// report is up (it takes every key itself), which control has the focus (-1
// none) and, for a scroll bar, its value.
struct Tastenlage {
    Fensterlage wo = Fensterlage::titel;
    Fensterlage aktiv = Fensterlage::titel;
    bool meldung = false;
    int fokus = -1;
    int wert = 0;
    Sprache sprache = Sprache::de;
    bool vollbild = false; // the simulation window fills the screen
    // Which face asks: the desktop's simulation window is a window of its own,
    // the page's a modal dialog over the page, and the page's title window is
    // the page itself.
    Gesicht gesicht = Gesicht::desktop;
};

Bedeutung bedeutung(const Tastenlage& lage, const Tastendruck& t);

// ---- the focus

// The first control of a window in Tab order, -1 for a window without one. A
// window that shows starts there, every time, and "Zurück" leaves the title
// window with it ("Start").
int erster_fokus(Fensterlage f);
// Tab and Shift+Tab: the next control in Tab order, round from the last to
// the first; from outside the window's controls the first (the last backwards).
int naechster_fokus(Fensterlage f, int jetzt, bool rueckwaerts);
// After an error report closes: back to the control that had the focus
// before, while it is one of the active window's, else that window's first.
int fokus_nach_meldung(Fensterlage aktiv, int vorher);

// Whether the focus mark shows: once the keyboard was used in any window of
// the program, until the next press of the mouse, so that the mouse alone sees
// the windows as designed.
enum class Eingabe : std::uint8_t { taste, maus };
constexpr bool fokusmarke_nach(Eingabe e) { return e == Eingabe::taste; }

// The mark's ring around a control: one pixel off its edge, two wide. The
// layouts keep this much face free around every control that takes focus.
inline constexpr int fokusabstand = 1;
inline constexpr int fokusbreite = 2;
constexpr Feld fokusring(const Feld& f) {
    constexpr int a = fokusabstand + fokusbreite;
    return {f.x - a, f.y - a, f.breite + 2 * a, f.hoehe + 2 * a};
}
// A panel's mark lies inside it, on its inner bevel, just within its border
// and outer bevel: the panels stand edge to edge, and along the panel's own
// edge, with no face between them for a ring outside; the caption, inside both
// bevels, stays clear of it. Its outer edge this far inside the panel's edge:
inline constexpr int knopf_fokuseinzug = 1 + 3;
// The ring's outer edge round a control of kind a at field f.
constexpr Feld fokusring(Art a, const Feld& f) {
    if (a != Art::knopf) return fokusring(f);
    constexpr int e = knopf_fokuseinzug;
    return {f.x + e, f.y + e, f.breite - 2 * e, f.hoehe - 2 * e};
}

} // namespace kwiek
