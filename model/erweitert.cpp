#include "erweitert.h"

#include <bit>
#include <cstring>
#include <utility>

namespace kwiek {

__extension__ typedef unsigned __int128 U128;

// The operations, with the finite values as a significand of 64 bits whose
// leading bit is set and the exponent of that bit.
struct WeichRechnung {
    static constexpr std::int32_t hoechster_exponent = 16383; // beyond, a result overflows
    static constexpr std::uint64_t halb = std::uint64_t(1) << 63;

    static Weich null(bool negativ) { return {Weich::Art::null, negativ, 0, 0}; }
    static Weich unendlich(bool negativ) { return {Weich::Art::unendlich, negativ, 0, 0}; }
    static Weich nan() { return {Weich::Art::nan, true, 0, 0}; }
    static Weich endlich(bool negativ, std::int32_t exponent, std::uint64_t sig) {
        return {Weich::Art::endlich, negativ, exponent, sig};
    }

    static int fuehrende_nullen(U128 v) {
        const auto oben = static_cast<std::uint64_t>(v >> 64);
        return oben ? std::countl_zero(oben) : 64 + std::countl_zero(static_cast<std::uint64_t>(v));
    }

    // m holds the exact result's leading bit at bit 127, exponent is that bit's;
    // weiter says the exact value lies strictly above m. The top 64 bits are
    // kept, to nearest, ties to even.
    static Weich runden(bool negativ, std::int32_t exponent, U128 m, bool weiter) {
        std::uint64_t sig = static_cast<std::uint64_t>(m >> 64);
        const auto rest = static_cast<std::uint64_t>(m);
        if (rest > halb || (rest == halb && (weiter || (sig & 1)))) {
            if (++sig == 0) {
                sig = halb;
                ++exponent;
            }
        }
        if (exponent > hoechster_exponent) return unendlich(negativ);
        if (exponent < -hoechster_exponent - 64) return null(negativ); // far below anything the program forms
        return endlich(negativ, exponent, sig);
    }

    // |a| against |b| for finite a and b.
    static bool betrag_kleiner(const Weich& a, const Weich& b) {
        return a.exponent_ != b.exponent_ ? a.exponent_ < b.exponent_ : a.sig_ < b.sig_;
    }

    static Weich summe(Weich a, Weich b) { // b's sign already as it is added
        using A = Weich::Art;
        if (a.art_ == A::nan || b.art_ == A::nan) return nan();
        if (a.art_ == A::unendlich || b.art_ == A::unendlich) {
            if (a.art_ == A::unendlich && b.art_ == A::unendlich && a.negativ_ != b.negativ_) return nan();
            return a.art_ == A::unendlich ? a : b;
        }
        if (a.art_ == A::null && b.art_ == A::null) return null(a.negativ_ && b.negativ_);
        if (a.art_ == A::null) return b;
        if (b.art_ == A::null) return a;
        if (betrag_kleiner(a, b)) std::swap(a, b);
        const std::int64_t d = std::int64_t(a.exponent_) - b.exponent_;
        const U128 ma = U128(a.sig_) << 64;
        U128 mb = 0;
        bool weiter = false; // bits of b below mb
        if (d < 128) {
            const U128 voll = U128(b.sig_) << 64;
            mb = voll >> d;
            weiter = d > 0 && (voll & ((U128(1) << d) - 1)) != 0;
        } else {
            weiter = true;
        }
        if (a.negativ_ == b.negativ_) {
            U128 s = ma + mb;
            std::int32_t e = a.exponent_;
            if (s < ma) { // carried out of bit 127
                weiter = weiter || (s & 1);
                s = (s >> 1) | (U128(1) << 127);
                ++e;
            }
            return runden(a.negativ_, e, s, weiter);
        }
        // The exact difference is ma - mb - f with 0 < f < 1 where bits of b were lost:
        // ma - mb - 1 with the rest above it.
        U128 s = ma - mb - (weiter ? 1 : 0);
        if (s == 0) return null(false);
        const int n = fuehrende_nullen(s);
        return runden(a.negativ_, a.exponent_ - n, s << n, weiter);
    }

    static Weich produkt(const Weich& a, const Weich& b) {
        using A = Weich::Art;
        const bool neg = a.negativ_ != b.negativ_;
        if (a.art_ == A::nan || b.art_ == A::nan) return nan();
        if (a.art_ == A::unendlich || b.art_ == A::unendlich) {
            if (a.art_ == A::null || b.art_ == A::null) return nan();
            return unendlich(neg);
        }
        if (a.art_ == A::null || b.art_ == A::null) return null(neg);
        U128 p = U128(a.sig_) * b.sig_; // leading bit at 126 or 127
        std::int32_t e = a.exponent_ + b.exponent_ + 1;
        if (!(p >> 127)) {
            p <<= 1;
            --e;
        }
        return runden(neg, e, p, false);
    }

    static Weich quotient(const Weich& a, const Weich& b) {
        using A = Weich::Art;
        const bool neg = a.negativ_ != b.negativ_;
        if (a.art_ == A::nan || b.art_ == A::nan) return nan();
        if (a.art_ == A::unendlich) return b.art_ == A::unendlich ? nan() : unendlich(neg);
        if (b.art_ == A::unendlich) return null(neg);
        if (b.art_ == A::null) return a.art_ == A::null ? nan() : unendlich(neg);
        if (a.art_ == A::null) return null(neg);
        // Two more bits than the quotient of the significands has, and what is left.
        const U128 zaehler = U128(a.sig_) << 64;
        const U128 q = zaehler / b.sig_, r = zaehler % b.sig_;
        const U128 r2 = r << 2;
        U128 qq = (q << 2) | (r2 / b.sig_);
        const bool weiter = r2 % b.sig_ != 0;
        const int n = fuehrende_nullen(qq);
        qq <<= n;
        return runden(neg, 61 - n + a.exponent_ - b.exponent_, qq, weiter);
    }

    static bool kleiner(const Weich& a, const Weich& b) {
        using A = Weich::Art;
        if (a.art_ == A::nan || b.art_ == A::nan) return false;
        const auto rang = [](const Weich& w) { return w.art_ == A::null ? 0 : (w.negativ_ ? -1 : 1); };
        if (rang(a) != rang(b)) return rang(a) < rang(b);
        if (a.art_ == A::null) return false;
        const bool neg = a.negativ_;
        // the same sign: compare magnitudes, infinity above every finite value
        const auto groesser_betrag = [](const Weich& x, const Weich& y) {
            if (x.art_ == A::unendlich) return y.art_ != A::unendlich;
            if (y.art_ == A::unendlich) return false;
            return betrag_kleiner(y, x);
        };
        return neg ? groesser_betrag(a, b) : groesser_betrag(b, a);
    }

    static bool gleich(const Weich& a, const Weich& b) {
        using A = Weich::Art;
        if (a.art_ == A::nan || b.art_ == A::nan) return false;
        if (a.art_ == A::null && b.art_ == A::null) return true;
        return a.art_ == b.art_ && a.negativ_ == b.negativ_ && a.exponent_ == b.exponent_ && a.sig_ == b.sig_;
    }
};

Weich::Weich(double d) {
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    negativ_ = bits >> 63;
    const int e = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t m = bits & ((std::uint64_t(1) << 52) - 1);
    if (e == 0x7ff) {
        art_ = m ? Art::nan : Art::unendlich;
        return;
    }
    if (e == 0 && m == 0) {
        art_ = Art::null;
        return;
    }
    art_ = Art::endlich;
    if (e == 0) { // subnormal: m * 2^-1074
        const int n = std::countl_zero(m);
        sig_ = m << n;
        exponent_ = -1074 + 63 - n;
    } else {
        sig_ = (m | (std::uint64_t(1) << 52)) << 11;
        exponent_ = e - 1023;
    }
}

Weich::Weich(int i) {
    if (i == 0) return;
    art_ = Art::endlich;
    negativ_ = i < 0;
    const std::uint64_t b = negativ_ ? std::uint64_t(0) - static_cast<std::uint64_t>(i) : static_cast<std::uint64_t>(i);
    const int n = std::countl_zero(b);
    sig_ = b << n;
    exponent_ = 63 - n;
}

Weich Weich::aus_teilen(bool negativ, std::int32_t exponent, std::uint64_t sig) {
    return sig == 0 ? WeichRechnung::null(negativ) : WeichRechnung::endlich(negativ, exponent, sig);
}

Weich::operator double() const {
    std::uint64_t bits = std::uint64_t(negativ_) << 63;
    switch (art_) {
    case Art::null: break;
    case Art::nan: bits = 0x7ff8000000000000ull | bits; break;
    case Art::unendlich: bits |= 0x7ff0000000000000ull; break;
    case Art::endlich: {
        // The bits below the double's last one: 11 for a normal double, more below 2^-1022.
        std::int32_t e = exponent_;
        const std::int64_t weg = 11 + (e < -1022 ? std::int64_t(-1022) - e : 0);
        if (weg > 66) break; // below half the least subnormal: zero
        const U128 v = U128(sig_) << 2; // two spare bits for weg up to 66
        const int schieben = static_cast<int>(weg + 2);
        U128 m = v >> schieben;
        const U128 rest = v & ((U128(1) << schieben) - 1), halb = U128(1) << (schieben - 1);
        if (rest > halb || (rest == halb && (m & 1))) ++m;
        if (e >= -1022) {
            if (m >> 53) { // rounded up to the next power of two
                m >>= 1;
                ++e;
            }
            if (e > 1023) {
                bits |= 0x7ff0000000000000ull;
                break;
            }
            bits |= (std::uint64_t(e + 1023) << 52) | (static_cast<std::uint64_t>(m) & ((std::uint64_t(1) << 52) - 1));
        } else {
            bits |= static_cast<std::uint64_t>(m); // a carry into bit 52 is the least normal double
        }
        break;
    }
    }
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

Weich operator+(const Weich& a, const Weich& b) { return WeichRechnung::summe(a, b); }
Weich operator-(const Weich& a, const Weich& b) { return WeichRechnung::summe(a, -b); }
Weich operator*(const Weich& a, const Weich& b) { return WeichRechnung::produkt(a, b); }
Weich operator/(const Weich& a, const Weich& b) { return WeichRechnung::quotient(a, b); }
Weich operator-(const Weich& a) {
    Weich w = a;
    w.negativ_ = !w.negativ_;
    return w;
}
bool operator<(const Weich& a, const Weich& b) { return WeichRechnung::kleiner(a, b); }
bool operator<=(const Weich& a, const Weich& b) { return WeichRechnung::kleiner(a, b) || WeichRechnung::gleich(a, b); }
bool operator==(const Weich& a, const Weich& b) { return WeichRechnung::gleich(a, b); }

} // namespace kwiek
