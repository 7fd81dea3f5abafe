#include "erweitert.h"

#if defined(KWIEK_OHNE_INT128) && defined(__GNUC__)
#pragma GCC poison __int128 // this build stands for a compiler without it
#endif

namespace kwiek {

using A = Weich::Art;

Weich WeichRechnung::summe_allgemein(Weich a, Weich b) {
    if (a.art_ == A::nan || b.art_ == A::nan) return nan();
    if (a.art_ == A::unendlich || b.art_ == A::unendlich) {
        if (a.art_ == A::unendlich && b.art_ == A::unendlich && a.negativ_ != b.negativ_) return nan();
        return a.art_ == A::unendlich ? a : b;
    }
    if (a.art_ == A::null && b.art_ == A::null) return null(a.negativ_ && b.negativ_);
    if (a.art_ == A::null) return b;
    if (b.art_ == A::null) return a;
    return summe(a, b);
}

Weich WeichRechnung::summe_weit(Weich g, Weich k) {
    // k below g's last bit: its upper bits in tief, and whether any below are lost.
    const std::int64_t d = std::int64_t(g.exponent_) - k.exponent_;
    std::uint64_t tief = 0;
    bool weiter = true;
    if (d < 128) {
        const int unten = static_cast<int>(d - 64); // 0 to 63
        tief = k.sig_ >> unten;
        weiter = unten > 0 && (k.sig_ << (64 - unten)) != 0;
    }
    if (g.negativ_ == k.negativ_) return runden(g.negativ_, g.exponent_, g.sig_, tief, weiter);
    // A difference is g less a little: sig - 1 with the complement of k's upper
    // bits below it, less one more where bits of k are lost, and the rest above it.
    std::uint64_t hoch = g.sig_ - 1;
    tief = std::uint64_t(0) - tief - (weiter ? 1 : 0);
    std::int32_t e = g.exponent_;
    if (!(hoch >> 63)) { // g was a power of two
        hoch = (hoch << 1) | (tief >> 63);
        tief <<= 1;
        --e;
    }
    return runden(g.negativ_, e, hoch, tief, weiter);
}

Weich WeichRechnung::produkt_allgemein(Weich a, Weich b) {
    const bool neg = a.negativ_ != b.negativ_;
    if (a.art_ == A::nan || b.art_ == A::nan) return nan();
    if (a.art_ == A::unendlich || b.art_ == A::unendlich) {
        if (a.art_ == A::null || b.art_ == A::null) return nan();
        return unendlich(neg);
    }
    return null(neg);
}

Weich WeichRechnung::quotient(Weich a, Weich b) {
    const bool neg = a.negativ_ != b.negativ_;
    if (a.art_ == A::nan || b.art_ == A::nan) return nan();
    if (a.art_ == A::unendlich) return b.art_ == A::unendlich ? nan() : unendlich(neg);
    if (b.art_ == A::unendlich) return null(neg);
    if (b.art_ == A::null) return a.art_ == A::null ? nan() : unendlich(neg);
    if (a.art_ == A::null) return null(neg);
    // sig_a / sig_b lies in (1/2, 2). Long division by words: 64 bits of the
    // quotient from its leading one on, the next 64, and whether anything is left.
    std::uint64_t rest = 0;
    if (a.sig_ >= b.sig_) { // in [1, 2): the leading one, then 64 more bits
        const std::uint64_t q = teile_breit(a.sig_ - b.sig_, 0, b.sig_, rest);
        return runden(neg, a.exponent_ - b.exponent_, (q >> 1) | halb, q << 63, rest != 0);
    }
    const std::uint64_t q = teile_breit(a.sig_, 0, b.sig_, rest); // in (1/2, 1): bit 63 is set
    const std::uint64_t q2 = teile_breit(rest, 0, b.sig_, rest);
    return runden(neg, a.exponent_ - b.exponent_ - 1, q, q2, rest != 0);
}

Weich WeichRechnung::aus_double_allgemein(std::uint64_t bits) {
    const bool negativ = bits >> 63;
    const int e = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t m = bits & ((std::uint64_t(1) << 52) - 1);
    if (e == 0x7ff) return m ? nan() : unendlich(negativ);
    if (e == 0 && m == 0) return null(negativ);
    if (e == 0) { // subnormal: m * 2^-1074
        const int n = fuehrende_nullen(m);
        return endlich(negativ, -1074 + 63 - n, m << n);
    }
    return endlich(negativ, e - 1023, (m | (std::uint64_t(1) << 52)) << 11);
}

double WeichRechnung::zu_double_allgemein(Weich w) {
    std::uint64_t bits = std::uint64_t(w.negativ_) << 63;
    switch (w.art_) {
    case A::null: break;
    case A::nan: bits |= 0x7ff8000000000000ull; break;
    case A::unendlich: bits |= 0x7ff0000000000000ull; break;
    case A::endlich: {
        const std::int32_t e = w.exponent_;
        if (e > 1023) {
            bits |= 0x7ff0000000000000ull;
            break;
        }
        if (e >= -1022) return zu_double(w);
        // Below 2^-1022 the double is subnormal: more bits go, weg of them, to
        // nearest, ties to even. A carry into bit 52 is the least normal double.
        const std::int64_t weg = 11 + (std::int64_t(-1022) - e);
        std::uint64_t m = 0;
        bool auf = false;
        if (weg < 64) {
            m = w.sig_ >> weg;
            const std::uint64_t rest = w.sig_ & ((std::uint64_t(1) << weg) - 1), h = std::uint64_t(1) << (weg - 1);
            auf = rest > h || (rest == h && (m & 1));
        } else if (weg == 64) {
            auf = w.sig_ > halb; // a tie goes to the even zero
        } // further below, less than half the least subnormal: zero
        bits |= m + auf;
        break;
    }
    }
    return bits_als<double>(bits);
}

bool WeichRechnung::kleiner_allgemein(Weich a, Weich b) {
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

bool WeichRechnung::gleich_allgemein(Weich a, Weich b) {
    if (a.art_ == A::nan || b.art_ == A::nan) return false;
    if (a.art_ == A::null && b.art_ == A::null) return true;
    return a.art_ == b.art_ && a.negativ_ == b.negativ_ && a.exponent_ == b.exponent_ && a.sig_ == b.sig_;
}

Weich::Weich(int i) {
    if (i == 0) return;
    art_ = Art::endlich;
    negativ_ = i < 0;
    const std::uint64_t b = negativ_ ? std::uint64_t(0) - static_cast<std::uint64_t>(i) : static_cast<std::uint64_t>(i);
    const int n = fuehrende_nullen(b);
    sig_ = b << n;
    exponent_ = 63 - n;
}

Weich Weich::aus_teilen(bool negativ, std::int32_t exponent, std::uint64_t sig) {
    return sig == 0 ? WeichRechnung::null(negativ) : WeichRechnung::endlich(negativ, exponent, sig);
}

} // namespace kwiek
