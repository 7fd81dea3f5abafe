#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "bits.h"
#include "erweitert.h"

namespace kwiek {

// The short ways of the extended formulas. Where the software extended type is
// in use, a formula's result is worked out from exact sums and products of
// doubles (a value as hoch + tief) with a bound on how far the extended result
// can lie from it; where no double's rounding boundary lies within that bound,
// the result is the nearest double, and the extended arithmetic is not needed.
// Elsewhere, and near a boundary, the formula runs in extended precision.
struct Zweifach {
    double hoch, tief;
};

// a + b exactly, for finite a and b whose sum does not overflow.
KWIEK_INLINE Zweifach summe_genau(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a * b exactly, from halves of 26 bits (no fused operation is used), for
// |a|, |b| below 2^500 whose product lies above 2^-900.
KWIEK_INLINE Zweifach produkt_genau(double a, double b) {
    constexpr double teiler = 134217729.0; // 2^27 + 1
    const double ca = teiler * a, cb = teiler * b;
    const double ah = ca - (ca - a), al = a - ah;
    const double bh = cb - (cb - b), bl = b - bh;
    const double p = a * b;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

// Where every value within fehler of hoch + tief has the nearest double hoch;
// hoch must be the double nearest to hoch + tief. Demands a normal hoch well
// above the subnormals and with a significand other than a power of two's, so
// that both its neighbours lie an ulp away.
KWIEK_INLINE bool eindeutig(Zweifach v, double fehler) {
    const std::uint64_t bits = bits_als<std::uint64_t>(v.hoch);
    const std::uint64_t feld = bits & 0x7ff0000000000000ull;
    if (feld < (std::uint64_t(64) << 52) || feld == 0x7ff0000000000000ull) return false;
    if ((bits & 0x000fffffffffffffull) == 0) return false;
    const double halbe_ulp = bits_als<double>(feld - (std::uint64_t(53) << 52));
    return std::fabs(v.tief) + fehler < halbe_ulp;
}

KWIEK_INLINE bool im_bereich(double a, double grenze) { return std::fabs(a) <= grenze; } // false for NaN

// Only where doubles are computed as doubles: an x87 unit's wider registers would spoil the exact sums.
inline constexpr bool weich_im_einsatz = std::is_same_v<Erweitert, Weich> && FLT_EVAL_METHOD == 0;

// double(X(a) * b + c), by the short way where it can be had. Each extended
// rounding moves a value by at most 2^-64 of it, and hoch + tief lies within
// 2^-52 of its small parts of the exact value.
KWIEK_INLINE bool mal_plus_kurz(double a, double b, double c, double& ergebnis) {
    if (!(im_bereich(a, 0x1p500) && im_bereich(b, 0x1p500) && im_bereich(c, 0x1p1000))) return false;
    const Zweifach p = produkt_genau(a, b);
    if (!(std::fabs(p.hoch) >= 0x1p-900)) return false;
    const Zweifach s = summe_genau(p.hoch, c);
    const double t = s.tief + p.tief;
    const Zweifach v = summe_genau(s.hoch, t);
    const double fehler = 0x1p-62 * (std::fabs(p.hoch) + std::fabs(v.hoch)) + 0x1p-51 * (std::fabs(s.tief) + std::fabs(p.tief));
    if (!eindeutig(v, fehler)) return false;
    ergebnis = v.hoch;
    return true;
}

// The extended value w (finite, not 0) as hoch + tief: its upper 53 bits and the rest.
inline Zweifach zweifach_aus(const Weich& w) {
    const int e = static_cast<int>(w.exponent()) - 63;
    const double hoch = std::ldexp(static_cast<double>(w.sig() & ~std::uint64_t(0x7ff)), e);
    const double tief = std::ldexp(static_cast<double>(w.sig() & 0x7ff), e);
    return w.negativ() ? Zweifach{-hoch, -tief} : Zweifach{hoch, tief};
}

// double(k * (X(x1) - x2)) for the extended constant k = k.hoch + k.tief, by the
// short way where it can be had.
KWIEK_INLINE bool mal_differenz_kurz(Zweifach k, double x1, double x2, double& ergebnis) {
    if (!(im_bereich(x1, 0x1p900) && im_bereich(x2, 0x1p900))) return false;
    const Zweifach d = summe_genau(x1, -x2);
    if (!(std::fabs(d.hoch) >= 0x1p-800 && std::fabs(d.hoch) <= 0x1p500)) return false;
    const Zweifach p = produkt_genau(k.hoch, d.hoch);
    const double r1 = k.tief * d.hoch, r2 = k.hoch * d.tief; // and k.tief * d.tief, below 2^-100 of p
    const double t = p.tief + (r1 + r2);
    const Zweifach v = summe_genau(p.hoch, t);
    const double fehler = 0x1p-61 * std::fabs(v.hoch) + 0x1p-50 * (std::fabs(p.tief) + std::fabs(r1) + std::fabs(r2)) +
                          0x1p-98 * std::fabs(p.hoch);
    if (!eindeutig(v, fehler)) return false;
    ergebnis = v.hoch;
    return true;
}

// double(X(basis) + (X(a) * b + q)) for the exact product p = a * b (as
// produkt_genau gives it), by the short way where it can be had.
KWIEK_INLINE bool plus_produkt_plus_kurz(double basis, Zweifach p, double q, double& ergebnis) {
    if (!(im_bereich(basis, 0x1p1000) && im_bereich(q, 0x1p1000))) return false;
    const Zweifach innen = summe_genau(p.hoch, q);
    const Zweifach aussen = summe_genau(basis, innen.hoch);
    const double t = (aussen.tief + innen.tief) + p.tief;
    const Zweifach v = summe_genau(aussen.hoch, t);
    const double fehler = 0x1p-62 * (std::fabs(p.hoch) + std::fabs(innen.hoch) + std::fabs(v.hoch)) +
                          0x1p-50 * (std::fabs(aussen.tief) + std::fabs(innen.tief) + std::fabs(p.tief));
    if (!eindeutig(v, fehler)) return false;
    ergebnis = v.hoch;
    return true;
}

// Where produkt_genau(a, b) is exact.
KWIEK_INLINE bool produkt_im_bereich(double a, double b, Zweifach& p) {
    if (!(im_bereich(a, 0x1p500) && im_bereich(b, 0x1p500))) return false;
    p = produkt_genau(a, b);
    return std::fabs(p.hoch) >= 0x1p-900;
}

// double(X(basis) + (X(a) * b + q)), by the short way where it can be had.
KWIEK_INLINE bool plus_mal_plus_kurz(double basis, double a, double b, double q, double& ergebnis) {
    Zweifach p;
    return produkt_im_bereich(a, b, p) && plus_produkt_plus_kurz(basis, p, q, ergebnis);
}

// double(X(a) + b), by the short way where it can be had: the sum is exact as
// hoch + tief, and its extended rounding moves it by at most 2^-64 of it.
KWIEK_INLINE bool summe_kurz(double a, double b, double& ergebnis) {
    if (!(im_bereich(a, 0x1p1000) && im_bereich(b, 0x1p1000))) return false;
    const Zweifach v = summe_genau(a, b);
    if (!eindeutig(v, 0x1p-62 * std::fabs(v.hoch))) return false;
    ergebnis = v.hoch;
    return true;
}

KWIEK_INLINE double summe_erweitert(double a, double b) {
    if constexpr (weich_im_einsatz) {
        double r;
        if (summe_kurz(a, b, r)) return r;
    }
    return static_cast<double>(Erweitert(a) + b);
}

KWIEK_INLINE double mal_plus(double a, double b, double c) {
    if constexpr (weich_im_einsatz) {
        double r;
        if (mal_plus_kurz(a, b, c, r)) return r;
    }
    return static_cast<double>(Erweitert(a) * b + c);
}

} // namespace kwiek
