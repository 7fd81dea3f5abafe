#pragma once

#include <cstdint>

#include "bits.h"
#include "breit.h"

// The everyday operations of Weich are inlined where they are used, so that
// the parts of a value stay in registers from one operation to the next.
// What they rarely meet (zeros, infinities, NaNs, operands far apart) is out
// of line, and out of the way of the code around the call.
#if defined(__GNUC__)
#define KWIEK_INLINE inline __attribute__((always_inline))
#define KWIEK_SELTEN __attribute__((cold))
#elif defined(_MSC_VER)
#define KWIEK_INLINE __forceinline
#define KWIEK_SELTEN
#else
#define KWIEK_INLINE inline
#define KWIEK_SELTEN
#endif

namespace kwiek {

// The extended arithmetic of the program: a 64-bit significand, every result
// rounded to nearest with ties to even, as the x87 extended type does it. This
// is our own software form of it, for every machine; on x86-64 the program
// uses the x87 type itself (Erweitert, below), and the tests hold the two to
// the same bits.
//
// Values are finite (sign, exponent of the leading bit, significand with its
// leading bit set), zero, infinite or not a number. The exponent has room far
// beyond any product of doubles, so no result of the program is ever subnormal.
// Overflow and invalid operations give infinities and NaNs, as the x87 type
// does with its exceptions masked; the sign and payload of a NaN are not kept.
class Weich {
public:
    enum class Art : std::uint8_t { null, endlich, unendlich, nan };

    constexpr Weich() = default;
    Weich(double d); // exact
    Weich(int i);    // exact
    // sig * 2^(exponent - 63); sig must have its bit 63 set.
    static Weich aus_teilen(bool negativ, std::int32_t exponent, std::uint64_t sig);

    // To the nearest double, ties to even.
    explicit operator double() const;

    friend Weich operator+(const Weich& a, const Weich& b);
    friend Weich operator-(const Weich& a, const Weich& b);
    friend Weich operator*(const Weich& a, const Weich& b);
    friend Weich operator/(const Weich& a, const Weich& b);
    friend Weich operator-(const Weich& a);
    friend bool operator<(const Weich& a, const Weich& b);
    friend bool operator<=(const Weich& a, const Weich& b);
    friend bool operator>(const Weich& a, const Weich& b) { return b < a; }
    friend bool operator>=(const Weich& a, const Weich& b) { return b <= a; }
    friend bool operator==(const Weich& a, const Weich& b);

    Art art() const { return art_; }
    bool negativ() const { return negativ_; }
    std::int32_t exponent() const { return exponent_; }
    std::uint64_t sig() const { return sig_; }

private:
    friend struct WeichRechnung;
    constexpr Weich(Art art, bool negativ, std::int32_t exponent, std::uint64_t sig)
        : art_(art), negativ_(negativ), exponent_(exponent), sig_(sig) {}

    Art art_ = Art::null;
    bool negativ_ = false;
    std::int32_t exponent_ = 0;
    std::uint64_t sig_ = 0;
};

// The operations. What the program does all the time (finite values, from and
// to normal doubles, sums of operands whose exponents lie within 64 of each
// other) is here, to be inlined where it is used; zeros, infinities, NaNs,
// operands far apart, division and the rest are in erweitert.cpp.
struct WeichRechnung {
    static constexpr std::int32_t hoechster_exponent = 16383; // beyond, a result overflows
    static constexpr std::uint64_t halb = std::uint64_t(1) << 63;

    static constexpr Weich null(bool negativ) { return {Weich::Art::null, negativ, 0, 0}; }
    static constexpr Weich unendlich(bool negativ) { return {Weich::Art::unendlich, negativ, 0, 0}; }
    static constexpr Weich nan() { return {Weich::Art::nan, true, 0, 0}; }
    static constexpr Weich endlich(bool negativ, std::int32_t exponent, std::uint64_t sig) {
        return {Weich::Art::endlich, negativ, exponent, sig};
    }
    KWIEK_INLINE static bool beide_endlich(const Weich& a, const Weich& b) {
        return a.art_ == Weich::Art::endlich && b.art_ == Weich::Art::endlich;
    }

    // An exact result: sig with its leading bit set, and that bit's exponent.
    KWIEK_INLINE static Weich genau(bool negativ, std::int32_t exponent, std::uint64_t sig) {
        if (static_cast<std::uint32_t>(exponent + hoechster_exponent + 64) > 2 * hoechster_exponent + 64) [[unlikely]]
            return exponent > 0 ? unendlich(negativ) : null(negativ); // the least: far below anything the program forms
        return endlich(negativ, exponent, sig);
    }

    // hoch:tief holds the exact result's leading bit at bit 63 of hoch, exponent
    // is that bit's; weiter says the exact value lies strictly above hoch:tief.
    // hoch is kept, to nearest, ties to even: rounded up where tief, and a half
    // less one more where hoch is odd or the value lies above, carries out.
    KWIEK_INLINE static Weich runden(bool negativ, std::int32_t exponent, std::uint64_t hoch, std::uint64_t tief, bool weiter) {
        const std::uint64_t schwelle = (halb - 1) + ((hoch & 1) | weiter);
        hoch += tief + schwelle < tief;
        const bool oben = hoch == 0; // carried out of the top: the next power of two
        return genau(negativ, exponent + oben, hoch | (std::uint64_t(oben) << 63));
    }

    // |a| against |b| for finite a and b.
    KWIEK_INLINE static bool betrag_kleiner(const Weich& a, const Weich& b) {
        return a.exponent_ != b.exponent_ ? a.exponent_ < b.exponent_ : a.sig_ < b.sig_;
    }

    // b's sign already as it is added.
    KWIEK_INLINE static Weich summe(const Weich& a, const Weich& b) {
        if (!beide_endlich(a, b)) [[unlikely]] return summe_allgemein(a, b);
        // g the one with the larger exponent, k the other; chosen by masks, not
        // by a jump, as which of two positions is the larger is no pattern to
        // predict. With equal exponents a difference may come out negative: it
        // is turned round below.
        const std::int32_t de = a.exponent_ - b.exponent_;
        const std::int32_t te = de >> 31; // all ones where b has the larger exponent
        const bool tausch = te != 0;
        const std::uint64_t t = static_cast<std::uint64_t>(static_cast<std::int64_t>(te));
        const std::uint64_t x = (a.sig_ ^ b.sig_) & t;
        const std::uint64_t sg = a.sig_ ^ x, sk = b.sig_ ^ x;
        const std::int32_t eg = a.exponent_ - (de & te);
        const std::uint32_t d = static_cast<std::uint32_t>((de ^ te) - te);
        const bool gegen = a.negativ_ != b.negativ_;
        bool negativ = a.negativ_ ^ (gegen & tausch);
        if (d > 63) [[unlikely]] return tausch ? summe_weit(b, a) : summe_weit(a, b);
        if (((a.sig_ | b.sig_) & 0x7ff) == 0 && d <= 10) {
            // Nothing is lost with g's leading bit at bit 62 and k d below it, for
            // operands with the short significands of doubles, close in
            // magnitude: sum or difference in one word, exact; the difference as
            // the sum with the complement, and turned round where it is negative,
            // without a jump, as the signs of the program's differences are no
            // pattern either.
            const std::uint64_t maske = std::uint64_t(0) - gegen;
            std::uint64_t m = (sg >> 1) + (((sk >> (d + 1)) ^ maske) - maske);
            const std::uint64_t kmaske = maske & static_cast<std::uint64_t>(static_cast<std::int64_t>(m) >> 63);
            m = (m ^ kmaske) - kmaske;
            negativ ^= kmaske & 1;
            if (m == 0) [[unlikely]] return null(false); // x - x is +0
            const int n = fuehrende_nullen(m);
            return genau(negativ, eg + 1 - n, m << n);
        }
        // k shifted to g's exponent, exactly: hk:tk
        const std::uint64_t hk = sk >> d, tk = (sk << (63 - d)) << 1;
        if (!gegen) {
            const std::uint64_t s = sg + hk;
            const bool c = s < sg; // carried out of bit 63: one place down, losing none of tk's (its lowest is 0)
            return runden(negativ, eg + c, c ? (s >> 1) | halb : s, c ? (s << 63) | (tk >> 1) : tk, false);
        }
        if (d == 0 && sg < sk) { // k the larger after all: exact, in one word
            const int n = fuehrende_nullen(sk - sg);
            return genau(!negativ, eg - n, (sk - sg) << n);
        }
        std::uint64_t hoch = sg - hk - (tk != 0), tief = std::uint64_t(0) - tk;
        if (hoch == 0) [[unlikely]] { // cancelled down to the lower word
            if (tief == 0) return null(false);
            const int n = fuehrende_nullen(tief);
            return genau(negativ, eg - 64 - n, tief << n);
        }
        const int n = fuehrende_nullen(hoch);
        return runden(negativ, eg - n, (hoch << n) | ((tief >> 1) >> (63 - n)), tief << n, false);
    }

    KWIEK_INLINE static Weich produkt(const Weich& a, const Weich& b) {
        if (!beide_endlich(a, b)) [[unlikely]] return produkt_allgemein(a, b);
        const Breit p = mal_breit(a.sig_, b.sig_); // leading bit at 126 or 127
        const int n = static_cast<int>(p.hoch >> 63) ^ 1;
        return runden(a.negativ_ != b.negativ_, a.exponent_ + b.exponent_ + 1 - n, (p.hoch << n) | ((p.tief >> 1) >> (63 - n)),
                      p.tief << n, false);
    }

    KWIEK_INLINE static Weich aus_double(double d) {
        const std::uint64_t bits = bits_als<std::uint64_t>(d);
        const std::uint32_t e = static_cast<std::uint32_t>(bits >> 52) & 0x7ff;
        if (e - 1 >= 0x7fe) [[unlikely]] return aus_double_allgemein(bits); // zero, subnormal, infinite, NaN
        return endlich(bits >> 63, static_cast<std::int32_t>(e) - 1023, (bits << 11) | halb);
    }

    KWIEK_INLINE static double zu_double(const Weich& w) {
        const std::int32_t e = w.exponent_;
        if (w.art_ != Weich::Art::endlich || e < -1022 || e > 1023) [[unlikely]] return zu_double_allgemein(w);
        // The 11 bits below the double's last one, to nearest, ties to even; a
        // carry out of the significand moves into the exponent field, and from
        // the largest exponent on to infinity, as it should.
        const std::uint64_t m = w.sig_ >> 11, rest = w.sig_ & 0x7ff;
        const std::uint64_t auf = (rest + 0x3ff + (m & 1)) >> 11; // above half, or half and m odd
        const std::uint64_t bits =
            (std::uint64_t(w.negativ_) << 63) + (static_cast<std::uint64_t>(e + 1022) << 52) + m + auf;
        return bits_als<double>(bits);
    }

    KWIEK_INLINE static bool kleiner(const Weich& a, const Weich& b) {
        if (!beide_endlich(a, b)) [[unlikely]] return kleiner_allgemein(a, b);
        if (a.negativ_ != b.negativ_) return a.negativ_;
        return a.negativ_ ? betrag_kleiner(b, a) : betrag_kleiner(a, b);
    }

    KWIEK_INLINE static bool gleich(const Weich& a, const Weich& b) {
        if (!beide_endlich(a, b)) [[unlikely]] return gleich_allgemein(a, b);
        return a.negativ_ == b.negativ_ && a.exponent_ == b.exponent_ && a.sig_ == b.sig_;
    }

    // By value, not by reference: the caller's values then need no place in memory.
    KWIEK_SELTEN static Weich summe_allgemein(Weich a, Weich b);
    KWIEK_SELTEN static Weich summe_weit(Weich g, Weich k); // |g| >= |k|, exponents 64 and more apart
    KWIEK_SELTEN static Weich produkt_allgemein(Weich a, Weich b);
    static Weich quotient(Weich a, Weich b);
    KWIEK_SELTEN static Weich aus_double_allgemein(std::uint64_t bits);
    KWIEK_SELTEN static double zu_double_allgemein(Weich w);
    KWIEK_SELTEN static bool kleiner_allgemein(Weich a, Weich b);
    KWIEK_SELTEN static bool gleich_allgemein(Weich a, Weich b);
};

KWIEK_INLINE Weich::Weich(double d) : Weich(WeichRechnung::aus_double(d)) {}
KWIEK_INLINE Weich::operator double() const { return WeichRechnung::zu_double(*this); }
KWIEK_INLINE Weich operator+(const Weich& a, const Weich& b) { return WeichRechnung::summe(a, b); }
KWIEK_INLINE Weich operator-(const Weich& a, const Weich& b) { return WeichRechnung::summe(a, -b); }
KWIEK_INLINE Weich operator*(const Weich& a, const Weich& b) { return WeichRechnung::produkt(a, b); }
inline Weich operator/(const Weich& a, const Weich& b) { return WeichRechnung::quotient(a, b); }
KWIEK_INLINE Weich operator-(const Weich& a) {
    Weich w = a;
    w.negativ_ = !w.negativ_;
    return w;
}
KWIEK_INLINE bool operator<(const Weich& a, const Weich& b) { return WeichRechnung::kleiner(a, b); }
KWIEK_INLINE bool operator<=(const Weich& a, const Weich& b) { return WeichRechnung::kleiner(a, b) || WeichRechnung::gleich(a, b); }
KWIEK_INLINE bool operator==(const Weich& a, const Weich& b) { return WeichRechnung::gleich(a, b); }

#if defined(__x86_64__) && __LDBL_MANT_DIG__ == 64 && !defined(KWIEK_WEICH)
using Erweitert = long double; // the x87 extended type: the same bits, in hardware
#else
using Erweitert = Weich;
#endif

// The decimal constants of the program as the extended values nearest to them.
template <class T>
T erweitert_aus(bool negativ, int exponent, std::uint64_t sig);
template <>
inline Weich erweitert_aus<Weich>(bool negativ, int exponent, std::uint64_t sig) {
    return Weich::aus_teilen(negativ, exponent, sig);
}
#if defined(__x86_64__) && __LDBL_MANT_DIG__ == 64
template <>
inline long double erweitert_aus<long double>(bool negativ, int exponent, std::uint64_t sig) {
    long double v = static_cast<long double>(sig); // exact: 64 bits fit
    for (int e = exponent - 63; e > 0; --e) v *= 2;
    for (int e = exponent - 63; e < 0; ++e) v /= 2;
    return negativ ? -v : v;
}
#endif

template <class T>
struct Konstanten {
    T k0_05 = erweitert_aus<T>(false, -5, 0xcccccccccccccccdull);
    T k0_01 = erweitert_aus<T>(false, -7, 0xa3d70a3d70a3d70aull);
    T k0_2 = erweitert_aus<T>(false, -3, 0xcccccccccccccccdull);
    T k0_3 = erweitert_aus<T>(false, -2, 0x999999999999999aull);
    T k0_02 = erweitert_aus<T>(false, -6, 0xa3d70a3d70a3d70aull);
    T k0_005 = erweitert_aus<T>(false, -8, 0xa3d70a3d70a3d70aull);
};
inline const Konstanten<Erweitert> konst{};

// The sine and cosine of the extended value nearest to pi/6, as the doubles
// that the extended computation gives: 0.5 and 0x1.bb67ae8584caap-1.
inline constexpr double sin30 = 0x1p-1;
inline constexpr double cos30 = 0x1.bb67ae8584caap-1;

} // namespace kwiek
