#pragma once

#include "kwiek1.h"
#include "kwiek1t.h"
#include "schwarm.h"

// The program's windows and its one swarm state, created in the order that
// makes the title window the main window: title first, then the simulation
// window, hidden, whose creation makes the first swarm and starts its timer.
struct Programm {
    kwiek::Zustand zustand{};
    kwiek::Zufall zufall;
    Tkwiektitelform kwiektitelform;
    TKwiekform kwiekform;

    explicit Programm(TKwiekform::Uhr uhr = [] { return kwiek::tageszeit_ms(); })
        : kwiekform(zustand, zufall, std::move(uhr)) {
        kwiektitelform.setzeKwiekform(&kwiekform);
    }
};
