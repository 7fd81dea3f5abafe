#pragma once

#include "bedienung.h"

namespace kwiek::web {

// The simulation window's controls as its stored layout has them (the desktop's
// ui/Kwiek1.ui): the page takes every control's first state from here.
inline Bedienung layout() {
    Bedienung b;
    b.netz = false;
    b.schwarm = true;
    b.interaktion = false;
    b.reflexion = true;
    b.v_scroll = 10;
    b.s_scroll = 10;
    b.dt_scroll = 10;
    b.breite = 615;
    b.hoehe = 585;
    b.timer_an = true;
    b.intervall_ms = 2;
    b.grund = 0xefefef;
    b.schriftfarbe = 0;
    b.schrift = Schrift{"System", 13};
    return b;
}

} // namespace kwiek::web
