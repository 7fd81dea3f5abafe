#pragma once

#include <cstdint>

#include "zustand.h"

namespace kwiek {

// Where the interaction sends its arrows; the model itself never draws.
class Pfeilausgabe {
public:
    virtual void vektor(std::uint32_t farbe, double x1, double y1, double x2, double y2) = 0;

protected:
    ~Pfeilausgabe() = default;
};

inline constexpr std::uint32_t rot = 255;

// Each bird in turn hands its velocity to every partner that sets a new
// farthest or nearest squared distance; two red arrows per inner step.
void interaktionberechnen(Zustand& z, Pfeilausgabe& ausgabe);

// The same copies and the same last pair, without the arrows: what a tick
// needs when its clearing wipes the red arrows before anyone could see them.
void interaktionberechnen(Zustand& z);

} // namespace kwiek
