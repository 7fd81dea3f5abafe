// The simulation window's own keys, as the core answers them for both faces:
// fullscreen (F11, and Escape while it is on), the plot's picture (copy, save)
// and the plot's context menu, and where none of them applies.
#include <gtest/gtest.h>

#include "kern.h"
#include "steuerung.h"

using namespace kwiek;

namespace {

using W = Bedeutung::Was;
// S and T are the two window states the cases use. A case's wo is the window the key lands in, and
// aktiv is the active window, so wo T with aktiv S is the title behind the simulation window.
constexpr auto S = Fensterlage::simulation;
constexpr auto T = Fensterlage::titel;

// Modifier set for druck; with designated initializers a case names only the keys held, such as
// {.alt = true}, and the rest stay false.
struct Mit {
    bool alt = false, strg = false, umschalt = false, meta = false;
};

// Builds a key press from the key, its modifiers and, for letter keys only, the character; keys
// that carry none keep buchstabe at 0.
Tastendruck druck(Taste t, Mit m = {}, char buchstabe = 0) {
    Tastendruck d;
    d.taste = t;
    d.buchstabe = buchstabe;
    d.alt = m.alt;
    d.strg = m.strg;
    d.umschalt = m.umschalt;
    d.meta = m.meta;
    return d;
}
// Letter shortcuts go through Taste::buchstabe with the character in the press, so buchstabe('C',
// strg) is the Ctrl+C case.
Tastendruck buchstabe(char c, Mit m) { return druck(Taste::buchstabe, m, c); }

TEST(Fenstertasten, Bedeutung) {
    // One row of the table: a description printed on failure, the key's window and the active one,
    // whether an error report is up, whether fullscreen is on, the focused control's name or
    // nullptr for none, the press, and the expected meaning.
    struct Fall {
        const char* was;
        Fensterlage wo, aktiv;
        bool meldung, vollbild;
        const char* fokus;
        Tastendruck t;
        Bedeutung soll;
    };
    // Control numbers in the simulation window: box is where Tab wraps to from "Beenden", and v is
    // the scroll bar that Right is expected to set.
    const int box = steuer_nummer(S, "CheckBox1"), v = steuer_nummer(S, "v_scroll");
    const Mit strg{.strg = true}, meta{.meta = true}, umschalt{.umschalt = true};
    // In a vollbild meaning the third field is 1 to switch fullscreen on and 0 to switch it off,
    // following the current state. An empty {} means the key is not the program's and is left to
    // the system, while geschluckt means it is consumed with no effect.
    const Fall faelle[] = {
        {"F11 in the window", S, S, false, false, "CheckBox1", druck(Taste::f11), {W::vollbild, -1, 1}},
        {"F11 in fullscreen", S, S, false, true, "CheckBox1", druck(Taste::f11), {W::vollbild, -1, 0}},
        {"F11 on a scroll bar", S, S, false, false, "v_scroll", druck(Taste::f11), {W::vollbild, -1, 1}},
        {"Escape in fullscreen", S, S, false, true, "v_scroll", druck(Taste::escape), {W::vollbild, -1, 0}},
        {"Escape in the window stays swallowed", S, S, false, false, "CheckBox1", druck(Taste::escape), {W::geschluckt}},
        {"Shift+F11: not the program's", S, S, false, false, nullptr, druck(Taste::f11, umschalt), {}},
        {"Alt+F11: not the program's", S, S, false, true, nullptr, druck(Taste::f11, {.alt = true}), {}},
        {"F11 in the title", T, T, false, false, nullptr, druck(Taste::f11), {}},
        {"F11 behind the modal window", T, S, false, false, nullptr, druck(Taste::f11), {W::geschluckt}},
        {"F11 under an error report", S, S, true, false, nullptr, druck(Taste::f11), {W::geschluckt}},
        {"Escape under an error report", S, S, true, true, nullptr, druck(Taste::escape), {W::geschluckt}},
        {"Ctrl+C", S, S, false, false, "CheckBox1", buchstabe('C', strg), {W::bild_kopieren}},
        {"Command+C", S, S, false, false, nullptr, buchstabe('C', meta), {W::bild_kopieren}},
        {"Ctrl+S", S, S, false, true, "v_scroll", buchstabe('S', strg), {W::bild_speichern}},
        {"Command+S", S, S, false, false, nullptr, buchstabe('S', meta), {W::bild_speichern}},
        {"Ctrl+Shift+S: not the program's", S, S, false, false, nullptr, buchstabe('S', {.strg = true, .umschalt = true}), {}},
        {"Ctrl+Alt+C: not the program's", S, S, false, false, nullptr, buchstabe('C', {.alt = true, .strg = true}), {}},
        {"Ctrl+Command+C: not the program's", S, S, false, false, nullptr, buchstabe('C', {.strg = true, .meta = true}), {}},
        {"Ctrl+X: not the program's", S, S, false, false, nullptr, buchstabe('X', strg), {}},
        {"Alt+S is still Stop", S, S, false, false, nullptr, buchstabe('S', {.alt = true}), {W::druecken, steuer_nummer(S, "Panel2")}},
        {"Ctrl+S in the title", T, T, false, false, nullptr, buchstabe('S', strg), {}},
        {"Ctrl+C under an error report", S, S, true, false, nullptr, buchstabe('C', strg), {W::geschluckt}},
        {"the Menu key", S, S, false, false, "CheckBox1", druck(Taste::menue), {W::menue}},
        {"Shift+F10", S, S, false, true, "v_scroll", druck(Taste::f10, umschalt), {W::menue}},
        {"F10 alone: not the program's", S, S, false, false, nullptr, druck(Taste::f10), {}},
        {"Ctrl+Shift+F10: not the program's", S, S, false, false, nullptr, druck(Taste::f10, {.strg = true, .umschalt = true}), {}},
        {"the Menu key in the title", T, T, false, false, nullptr, druck(Taste::menue), {}},
        {"Right on a scroll bar in fullscreen", S, S, false, true, "v_scroll", druck(Taste::rechts), {W::stellen, v, 11}},
        {"Tab in fullscreen", S, S, false, true, "reflexionsbox", druck(Taste::tab), {W::fokus, steuer_nummer(S, "mittepanel")}},
        {"Tab in fullscreen round", S, S, false, true, "Beenden", druck(Taste::tab), {W::fokus, box}},
    };
    for (const Fall& f : faelle) {
        Tastenlage l;
        l.wo = f.wo;
        l.aktiv = f.aktiv;
        l.meldung = f.meldung;
        l.vollbild = f.vollbild;
        // A null focus name becomes -1, no focused control; the name is looked up in wo, the
        // window the key lands in.
        l.fokus = f.fokus ? steuer_nummer(f.wo, f.fokus) : -1;
        // Every case starts with the focused control's value at 10, so Right on v_scroll expects
        // stellen to 11.
        l.wert = 10;
        // bedeutung is called again only to print which Was came out when the check fails.
        EXPECT_EQ(bedeutung(l, f.t), f.soll) << f.was << ": was " << int(bedeutung(l, f.t).was);
    }
}

// The core's own answer hands on whether the window is in fullscreen.
TEST(Fenstertasten, KernReichtVollbildWeiter) {
    Fehlergrenze grenze;
    // The clock always answers 0; only the key answers matter here, not timing.
    Kern k(grenze, {[] { return 0u; }});
    k.erschaffen(Bedienung{});
    // start_panel brings up the simulation window before any key is sent.
    k.ereignis(Ereignis::start_panel);
    // Without the last argument the core answers as in a window not in fullscreen, so Escape stays
    // swallowed.
    EXPECT_EQ(k.taste(S, -1, druck(Taste::escape), Sprache::de, false), Bedeutung{W::geschluckt});
    // With the last argument true, the same Escape now switches fullscreen off, so the flag
    // reaches bedeutung.
    EXPECT_EQ(k.taste(S, -1, druck(Taste::escape), Sprache::de, false, true), (Bedeutung{W::vollbild, -1, 0}));
    // F11 toggles by the passed flag: false asks for fullscreen on (1), and true in the next line
    // asks for off (0).
    EXPECT_EQ(k.taste(S, -1, druck(Taste::f11), Sprache::de, false, false), (Bedeutung{W::vollbild, -1, 1}));
    EXPECT_EQ(k.taste(S, -1, druck(Taste::f11), Sprache::de, false, true), (Bedeutung{W::vollbild, -1, 0}));
}

} // namespace
