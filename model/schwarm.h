#pragma once

#include <cstdint>

#include "zufall.h"
#include "zustand.h"

namespace kwiek {

// What the model reads from the window: scroll positions and the plot size.
struct Regler {
    int v_scroll = 10;
    int s_scroll = 10;
    int dt_scroll = 10;
    int breite = 615; // PaintBox1 in pixels
    int hoehe = 585;
};

// The pixel factors for the present window and a plot of breite x hoehe pixels.
void faktoren(Zustand& z, int breite, int hoehe);

// dt from the "dt" scroll position: the double nearest to position / 20.
double dt_aus(int dt_scroll);

// The window reset of every activation: reseed, window on the origin, factors, dt.
void fensterzuruecksetzen(Zustand& z, Zufall& r, const Regler& regler, std::uint32_t uhrzeit_ms);

// "System Schwarmmitte": the window moved so that its centre lies on the mean
// position of all birds, with its size, the arrow scale and the factors as the
// reset takes them; dt, the pair and the random source stay. With no birds the
// window is centred on the origin.
void fenster_auf_schwarmmitte(Zustand& z, const Regler& regler);

// What every redraw takes from the scroll bars before it draws: the arrow
// scale from "v- Masstab" and dt from "dt".
void masse_setzen(Zustand& z, int v_scroll, int dt_scroll);

// A normally distributed real: twelve draws, spread = five standard deviations.
double gauss(Zufall& r, double mittel, double streuung);

// A new swarm, clustered (schwarm ticked) or scattered; resets the window but
// neither reseeds nor touches dt.
void schwarmerzeugen(Zustand& z, Zufall& r, const Regler& regler, bool schwarm);

// What creating the simulation window does: 50 birds and a first swarm.
void anlegen(Zustand& z, Zufall& r, const Regler& regler, bool schwarm);

// The tip of bird k's velocity arrow: position plus vmasstab times velocity,
// formed in extended precision and rounded once.
double spitzex(const Zustand& z, int k);
double spitzey(const Zustand& z, int k);
// The same for one coordinate: from position p with velocity v at scale vmasstab.
double spitze(double p, double v, double vmasstab);

// One Euler step; with reflexion, a bird outside the window turns straight back.
void zeitschritt(Zustand& z, bool reflexion);

} // namespace kwiek
