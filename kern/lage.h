#pragma once

#include <array>

#include "steuerung.h"

namespace kwiek {

// What a front end measures of its fonts, which the core cannot: the height
// of a line of the windows' font, the width of the title's letters and of the
// widest caption of the title's two panels. The values here are those of the
// desktop's fonts, for tests.
struct Schriftmasse {
    int zeile = 15;
    int titel = 590;
    int knopftext = 35;
};

// The designed client areas.
inline constexpr int entwurf_breite = 800;
inline constexpr int simulation_hoehe = 585;
inline constexpr int titel_hoehe = 584;
inline constexpr int tafel_breite = 185;   // Panel1, beside the plot
inline constexpr int rand = 8;             // kept free along a window's edges and between stacked parts
inline constexpr int knopf_entwurfshoehe = 41;
inline constexpr int plot_mindestens = 100; // the least the plot keeps of each side

// What a panel button's frame takes of its size, across and down: on either
// side its single-line border and its outer and inner bevel of 3 pixels each.
inline constexpr int knopfrahmen = 2 * (1 + 3 + 3);
// A window's default panel (the one Return presses) is told from the others,
// in every colour scheme, by a border of this many lines where theirs has one;
// its outer bevel gives up the room, so that its size and its caption's place stay.
inline constexpr int standardrand = 2;

// The least height a panel button keeps: its caption inside its frame, never
// more than designed.
constexpr int knopf_mindesthoehe(const Schriftmasse& m) {
    const int h = m.zeile + knopfrahmen;
    return h < knopf_entwurfshoehe ? h : knopf_entwurfshoehe;
}

// Where everything of a window goes in a client area of breite x hoehe. The
// content is that area, or, where the area cannot hold every control
// uncovered (a tiny window), the least that can: the front end then lets it
// scroll. Every control's field is in the window's content, by the table's
// numbers; the other windows' stay empty.
struct Lage {
    int breite = 0, hoehe = 0; // the content
    Feld plot, tafel;          // the simulation window's plot area and panel; empty in the title window
    bool untereinander = false; // the panel under the plot (a window held upright)
    std::array<Feld, steuer_zahl> felder{};
};

// The simulation window: the panel of 185 pixels beside the plot on its right,
// its check boxes and scroll bars where designed and its five buttons stacked
// up from its bottom edge; where the panel is shorter than designed, the
// buttons are lower, each by as much as the room is short, down to their least
// height. A window taller than wide that has the room puts the panel under the
// plot, across its width: the check boxes and scroll bars on the left, the
// buttons beside them where there is room, else under them, as wide as the
// panel; in a window narrower than the designed panel, the panel as narrow as
// the window, down to its check boxes and scroll bars and a margin.
Lage simulationslage(int breite, int hoehe, const Schriftmasse& m = {});
// The title window: the picture over the whole area, the title and its shadow
// moved to the left together by as little as brings the letters inside (never
// beyond the left edge), and "Start" and "Ende" each where designed while it
// fits, else moved in by as little as keeps it inside with a margin, made
// narrower where the two would meet, and stacked where even that leaves no
// room for their captions: never one over the other, nor over the title.
Lage titellage(int breite, int hoehe, const Schriftmasse& m = {});
Lage lage(Fensterlage f, int breite, int hoehe, const Schriftmasse& m = {});

// The least client area that holds the window's controls uncovered, side by side.
Feld mindestgroesse(Fensterlage f, const Schriftmasse& m = {});

// Where a window's frame goes on a screen whose free area is verfuegbar:
// exactly at its designed place when all of it fits there; otherwise moved by
// as little as needed, and where it is larger than the area, made as small as
// the area, so that all of it is on the screen.
Feld platzieren(const Feld& rahmen, const Feld& verfuegbar);

// How a window fits a screen whose free area is verfuegbar, its frame designed
// at rahmen: the frame placed as platzieren() places it, whether it keeps its
// designed size there, and whether the window fills the area instead, as a
// maximised one does. It fills where it cannot keep its designed size (all of
// it stays in view, laid out for the room there is), where the person has
// asked for it (gewaehlt), and where the screen is the window's alone
// (ganzer_schirm); filling is offered as a choice only where it is one: at the
// designed size, not on the screen alone. A window whose frame the window
// system draws and the person sizes takes rahmen (the desktop's); one that
// draws its frame itself and cannot be sized fills where told (the page's).
struct Einpassung {
    Feld rahmen;
    bool entworfen = false;       // rahmen keeps the designed size
    bool fuellt = false;          // the window fills the area
    bool fuellen_waehlbar = false; // filling the area is the person's to choose
    friend constexpr bool operator==(const Einpassung&, const Einpassung&) = default;
};
Einpassung einpassen(const Feld& rahmen, const Feld& verfuegbar, bool gewaehlt = false, bool ganzer_schirm = false);

} // namespace kwiek
