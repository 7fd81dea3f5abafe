#pragma once

#include <array>

#include "aufzeichnung.h"
#include "farbe.h"
#include "lage.h"
#include "steuerung.h"

namespace kwiek {

// Every control's value as the layout stores it, by its number in the table.
constexpr std::array<int, steuer_zahl> entwurfswerte() {
    std::array<int, steuer_zahl> w{};
    for (int i = 0; i < steuer_zahl; ++i) w[static_cast<std::size_t>(i)] = steuerelemente[static_cast<std::size_t>(i)].wert;
    return w;
}

// The state of every control of the simulation window, and what of the
// window's look the plot draws with. It starts as the layout stores it (the
// control table's values, the designed plot) and follows every change.
struct Bedienung {
    std::array<int, steuer_zahl> werte = entwurfswerte(); // by the table's numbers
    int breite = entwurf_breite - tafel_breite; // PaintBox1, in pixels
    int hoehe = simulation_hoehe;
    Farbe grund = 0xefefef;   // the window's face, which the plot clears to
    Farbe schriftfarbe = 0;   // the window's text colour
    Schrift schrift{"System", 13}; // the window's font, the plot's first font

    // The value of the control whose change is e (its layout's value for an
    // event no control of the table sends).
    constexpr int wert(Ereignis e) const {
        const int i = steuer_nummer_fuer(e);
        return i < 0 ? 0 : werte[static_cast<std::size_t>(i)];
    }
    // The same set, as a layout of a test or a benchmark would store it.
    constexpr void setzen(Ereignis e, int w) {
        if (const int i = steuer_nummer_fuer(e); i >= 0) werte[static_cast<std::size_t>(i)] = w;
    }
};

// Timer1 as the layout stores it: on, every 2 ms. Only the creation reads it;
// from then on the core's timer is the one state of it.
struct Timerentwurf {
    bool an = true;
    int intervall_ms = 2;
};

} // namespace kwiek
