#pragma once

#include <cstdint>
#include <string>

#include "kern.h"

namespace kwiek::web {

// Checksums of what a run leaves: the swarm state with its world window, the
// random source, and the canvas's record, each bit for bit.
struct Pruefsummen {
    std::uint64_t zustand = 0;
    std::uint64_t zufall = 0;
    std::uint64_t aufzeichnung = 0;
    std::uint64_t ticks = 0;
};

Pruefsummen pruefsummen(Kern& k);
// The four as one line: three in hex, the ticks in decimal.
std::string als_text(const Pruefsummen& p);

// A fixed run of the program on clocks that stand still but for the steps it
// takes: the title page ticking, "Start", every control once, ticks between
// them. Every machine and every build must end it with the same checksums.
Pruefsummen probelauf();

} // namespace kwiek::web
