#pragma once

// Unsigned arithmetic one word wider than the machine's: the 128-bit product of
// two 64-bit words, and a 128-bit number divided by a 64-bit one. g++ and
// clang++ have a 128-bit type for it; MSVC has none, so beside it stands the
// same in plain C++ on 32-bit halves (KWIEK_OHNE_INT128 forces that one, so
// that it is built and tested here too).

#include <cstdint>

#include "bits.h"

namespace kwiek {

// hoch * 2^64 + tief
struct Breit {
    std::uint64_t hoch;
    std::uint64_t tief;
};

namespace einfach {

inline Breit mal(std::uint64_t a, std::uint64_t b) noexcept {
    const std::uint64_t maske = 0xffffffffu;
    const std::uint64_t a0 = a & maske, a1 = a >> 32, b0 = b & maske, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // the three pieces of bits 32 to 63, with what they carry; none of them overflows
    const std::uint64_t mitte = (p00 >> 32) + (p01 & maske) + (p10 & maske);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (mitte >> 32), (mitte << 32) | (p00 & maske)};
}

// (hoch * 2^64 + tief) / d for hoch < d, so that the quotient fits one word;
// rest gets what is left. Two steps of long division by the divisor's upper
// half, each estimate corrected downwards (at most twice, as the divisor is
// shifted to have its top bit set).
inline std::uint64_t teile(std::uint64_t hoch, std::uint64_t tief, std::uint64_t d, std::uint64_t& rest) noexcept {
    const std::uint64_t basis = std::uint64_t(1) << 32, maske = basis - 1;
    const int s = fuehrende_nullen(d);
    d <<= s;
    const std::uint64_t u1 = s == 0 ? hoch : (hoch << s) | (tief >> (64 - s));
    const std::uint64_t u0 = tief << s;
    const std::uint64_t d1 = d >> 32, d0 = d & maske;
    const std::uint64_t u0h = u0 >> 32, u0l = u0 & maske;

    std::uint64_t q1 = u1 / d1, r = u1 - q1 * d1;
    while (q1 >= basis || q1 * d0 > ((r << 32) | u0h)) {
        --q1;
        r += d1;
        if (r >= basis) break;
    }
    const std::uint64_t u21 = (u1 << 32) + u0h - q1 * d; // the partial rest, below d: fits a word

    std::uint64_t q0 = u21 / d1;
    r = u21 - q0 * d1;
    while (q0 >= basis || q0 * d0 > ((r << 32) | u0l)) {
        --q0;
        r += d1;
        if (r >= basis) break;
    }
    rest = ((u21 << 32) + u0l - q0 * d) >> s;
    return (q1 << 32) | q0;
}

} // namespace einfach

#if defined(__SIZEOF_INT128__) && !defined(KWIEK_OHNE_INT128)

#define KWIEK_MIT_INT128 1
__extension__ typedef unsigned __int128 Eingebaut128;

inline Breit mal_breit(std::uint64_t a, std::uint64_t b) noexcept {
    const Eingebaut128 p = Eingebaut128(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}

inline std::uint64_t teile_breit(std::uint64_t hoch, std::uint64_t tief, std::uint64_t d, std::uint64_t& rest) noexcept {
    const Eingebaut128 z = (Eingebaut128(hoch) << 64) | tief;
    rest = static_cast<std::uint64_t>(z % d);
    return static_cast<std::uint64_t>(z / d);
}

#else

inline Breit mal_breit(std::uint64_t a, std::uint64_t b) noexcept { return einfach::mal(a, b); }
inline std::uint64_t teile_breit(std::uint64_t hoch, std::uint64_t tief, std::uint64_t d, std::uint64_t& rest) noexcept {
    return einfach::teile(hoch, tief, d, rest);
}

#endif

} // namespace kwiek
