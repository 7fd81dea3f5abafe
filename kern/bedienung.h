#pragma once

#include "aufzeichnung.h"
#include "farbe.h"
#include "lage.h"
#include "steuerung.h"

namespace kwiek {

// The state of every control of the simulation window, and what of the
// window's look the plot draws with. It starts as the layout stores it (the
// control table's values, the designed plot) and follows every change.
struct Bedienung {
    bool netz = steuer(Fensterlage::simulation, "CheckBox1").wert != 0;
    bool schwarm = steuer(Fensterlage::simulation, "schwarmbox").wert != 0;
    bool interaktion = steuer(Fensterlage::simulation, "interaktion").wert != 0;
    bool reflexion = steuer(Fensterlage::simulation, "reflexionsbox").wert != 0;
    int v_scroll = steuer(Fensterlage::simulation, "v_scroll").wert;
    int s_scroll = steuer(Fensterlage::simulation, "s_scroll").wert;
    int dt_scroll = steuer(Fensterlage::simulation, "dt_scroll").wert;
    int breite = entwurf_breite - tafel_breite; // PaintBox1, in pixels
    int hoehe = simulation_hoehe;
    Farbe grund = 0xefefef;   // the window's face, which the plot clears to
    Farbe schriftfarbe = 0;   // the window's text colour
    Schrift schrift{"System", 13}; // the window's font, the plot's first font
};

// Timer1 as the layout stores it: on, every 2 ms. Only the creation reads it;
// from then on the core's timer is the one state of it.
struct Timerentwurf {
    bool an = true;
    int intervall_ms = 2;
};

} // namespace kwiek
