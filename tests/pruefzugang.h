#pragma once

#include <cstdint>

#include "kern.h"

namespace kwiek {

// What only a test reaches: the swarm state to place birds by hand, and the
// count of pictures a plot area has made. The program itself has no way to
// write the one or read the other; each class names this its friend.
struct Pruefzugang {
    static Zustand& zustand(Kern& k) { return k.z_; }
    template <class Flaeche>
    static std::uint64_t bilder(const Flaeche& f) {
        return f.bilder_;
    }
};

} // namespace kwiek
