#pragma once

#include "erweitert.h"
#include "zustand.h"

namespace kwiek {

// The squared distance of birds i and j as the interaction compares them: the
// differences, their squares and the sum in extended precision, then rounded
// to double. That of j to i is the same to the bit (the differences differ only
// in sign).
inline double abstand2(const Zustand& z, int i, int j) {
    const Erweitert ddx = Erweitert(z.x[i]) - z.x[j];
    const Erweitert ddy = Erweitert(z.y[i]) - z.y[j];
    return static_cast<double>(ddx * ddx + ddy * ddy);
}

// abstand2 from plain double arithmetic: the double sum of the double squares
// of the double differences. Wherever abstand2_sicher holds it, it lies within
// 2^-50 of the exact squared distance, relative (nothing of it overflowed or
// fell into the subnormals), and abstand2 within 2^-52 of that: abstand2 lies
// between a * (1 - abstand2_spiel) and a * (1 + abstand2_spiel), with room to
// spare. So every comparison of two distances that lie further apart than that
// is decided without the extended arithmetic, which only the near ties need.
inline double abstand2_ungefaehr(double xi, double yi, double xj, double yj) {
    const double dx = xi - xj, dy = yi - yj;
    return dx * dx + dy * dy;
}

inline constexpr double abstand2_spiel = 0x1p-48;

// The range where the bounds hold: no NaN, nothing infinite, nothing near an
// end of the range; also no 0, which birds on one spot give exactly, but a
// tiny distance whose squares vanish in double gives too.
inline constexpr double abstand2_klein = 0x1p-900, abstand2_gross = 0x1p900;
inline bool abstand2_sicher(double a) { return a >= abstand2_klein && a <= abstand2_gross; }

} // namespace kwiek
