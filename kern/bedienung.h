#pragma once

#include "aufzeichnung.h"
#include "farbe.h"

namespace kwiek {

// The state of every control of the simulation window, and what of the
// window's look the plot draws with. A front end fills it from its layout;
// the values here are those of the designed layout.
struct Bedienung {
    bool netz = false;        // CheckBox1, "Netz zeichnen"
    bool schwarm = true;      // schwarmbox, "Schwarm"
    bool interaktion = false; // interaktion, "Interaktion"
    bool reflexion = true;    // reflexionsbox, "Reflexion"
    int v_scroll = 10;        // "v- Masstab"
    int s_scroll = 10;        // "s- Masstab"
    int dt_scroll = 10;       // "dt"
    int breite = 615;         // PaintBox1, in pixels
    int hoehe = 585;
    bool timer_an = true;     // Timer1 as the layout stores it
    int intervall_ms = 2;
    Farbe grund = 0xefefef;   // the window's face, which the plot clears to
    Farbe schriftfarbe = 0;   // the window's text colour
    Schrift schrift{"System", 13}; // the window's font, the plot's first font
};

} // namespace kwiek
