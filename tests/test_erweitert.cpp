// Our software extended type against the x87 extended type, bit for bit, for
// every operation the program uses, over millions of operands: random ones,
// values the program really reaches, and the hard ones (exact ties, results one
// step from a tie, very large and very small magnitudes, cancellation). First
// the wide arithmetic and bit operations it is built on, in their plain C++
// form for compilers without a 128-bit type, on every machine.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "bits.h"
#include "breit.h"
#include "erweitert.h"

using namespace kwiek;

namespace {

bool gleich(Breit a, Breit b) { return a.hoch == b.hoch && a.tief == b.tief; }

// a + b of 128 bits, what is carried out of them dropped.
Breit plus(Breit a, std::uint64_t b) { return {a.hoch + (a.tief + b < a.tief), a.tief + b}; }

// Operands with runs of ones and zeros, carries across the halves, and the edges.
std::uint64_t wort(std::mt19937_64& g) {
    switch (g() % 5) {
    case 0: return g();
    case 1: return g() >> (g() % 64);
    case 2: return ~std::uint64_t(0) << (g() % 64);
    case 3: return (std::uint64_t(1) << (g() % 64)) + (g() % 3) - 1;
    default: return std::uint64_t(0xffffffffu) << (g() % 33);
    }
}

} // namespace

TEST(Breit, ProdukteBekannt) {
    const std::uint64_t m = ~std::uint64_t(0);
    struct Fall {
        std::uint64_t a, b;
        Breit p;
    };
    for (const Fall f : {Fall{0, m, {0, 0}}, Fall{1, m, {0, m}}, Fall{m, m, {m - 1, 1}}, Fall{1ull << 32, 1ull << 32, {1, 0}},
                         Fall{0xffffffffull, 0xffffffffull, {0, 0xfffffffe00000001ull}}, Fall{m, 2, {1, m - 1}},
                         Fall{0x123456789abcdef0ull, 0x0fedcba987654321ull, {0x0121fa00ad77d742ull, 0x2236d88fe5618cf0ull}}}) {
        EXPECT_TRUE(gleich(einfach::mal(f.a, f.b), f.p)) << f.a << " * " << f.b;
        EXPECT_TRUE(gleich(mal_breit(f.a, f.b), f.p)) << f.a << " * " << f.b;
    }
}

TEST(Breit, TeilenGehtAufUndLaesstRestUnterDemTeiler) {
    std::mt19937_64 g(5);
    for (int i = 0; i < 1'000'000; ++i) {
        std::uint64_t d = wort(g);
        if (d == 0) d = 1 + g() % 7;
        const std::uint64_t hoch = wort(g) % d, tief = wort(g);
        std::uint64_t r1 = 0, r2 = 0;
        const std::uint64_t q1 = einfach::teile(hoch, tief, d, r1), q2 = teile_breit(hoch, tief, d, r2);
        ASSERT_LT(r1, d);
        ASSERT_TRUE(gleich(plus(einfach::mal(q1, d), r1), Breit{hoch, tief})) << hoch << ":" << tief << " / " << d;
        ASSERT_EQ(q1, q2);
        ASSERT_EQ(r1, r2);
        // and the product, taken apart again
        const std::uint64_t a = wort(g);
        const Breit p = einfach::mal(a, d);
        ASSERT_TRUE(gleich(p, mal_breit(a, d)));
        ASSERT_EQ(einfach::teile(p.hoch, p.tief, d, r1), a);
        ASSERT_EQ(r1, 0u);
    }
}

#if defined(KWIEK_MIT_INT128)
TEST(Breit, WieDerEingebauteTyp) {
    std::mt19937_64 g(6);
    for (int i = 0; i < 1'000'000; ++i) {
        const std::uint64_t a = wort(g), b = wort(g);
        const Eingebaut128 p = Eingebaut128(a) * b;
        ASSERT_TRUE(gleich(einfach::mal(a, b), Breit{static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)}));
    }
}
#endif

TEST(Bits, FuehrendeNullenUndUmdeuten) {
    EXPECT_EQ(einfach::fuehrende_nullen(0), 64);
    EXPECT_EQ(fuehrende_nullen(0), 64);
    std::mt19937_64 g(7);
    for (int k = 0; k < 64; ++k) {
        const std::uint64_t bit = std::uint64_t(1) << k;
        EXPECT_EQ(einfach::fuehrende_nullen(bit), 63 - k);
        EXPECT_EQ(einfach::fuehrende_nullen(bit | (g() & (bit - 1))), 63 - k);
        EXPECT_EQ(fuehrende_nullen(bit | (g() & (bit - 1))), 63 - k);
    }
    EXPECT_EQ(einfach::bits_als<std::uint64_t>(1.0), 0x3ff0000000000000ull);
    EXPECT_EQ(bits_als<std::uint64_t>(-0.0), 0x8000000000000000ull);
    EXPECT_EQ(einfach::bits_als<double>(0x400921fb54442d18ull), 3.141592653589793);
    EXPECT_EQ(bits_als<double>(0xc00921fb54442d18ull), -3.141592653589793);
}

#if defined(__x86_64__) && __LDBL_MANT_DIG__ == 64

namespace {

// Operands per kind and operation; KWIEK_ERWEITERT_ZAHL=<n> for more.
long zahl() {
    const char* z = std::getenv("KWIEK_ERWEITERT_ZAHL");
    return z ? std::atol(z) : 1'000'000;
}

struct Teile {
    int art; // 0 zero, 1 finite, 2 infinite, 3 NaN
    bool neg;
    std::int32_t exp;
    std::uint64_t sig;
    bool operator==(const Teile& o) const {
        if (art != o.art) return false;
        if (art == 3) return true; // a NaN's sign and payload are not kept
        if (art == 0) return neg == o.neg;
        return neg == o.neg && (art == 2 || (exp == o.exp && sig == o.sig));
    }
};

Teile teile(long double v) {
    unsigned char b[16] = {};
    std::memcpy(b, &v, 10);
    std::uint64_t sig;
    std::uint16_t se;
    std::memcpy(&sig, b, 8);
    std::memcpy(&se, b + 8, 2);
    const int e = se & 0x7fff;
    const bool neg = se >> 15;
    if (e == 0x7fff) return {(sig << 1) ? 3 : 2, neg, 0, 0};
    if (e == 0 && sig == 0) return {0, neg, 0, 0};
    EXPECT_NE(e, 0) << "an x87 subnormal, outside what the program forms";
    return {1, neg, e - 16383, sig};
}

Teile teile(const Weich& w) {
    switch (w.art()) {
    case Weich::Art::null: return {0, w.negativ(), 0, 0};
    case Weich::Art::unendlich: return {2, w.negativ(), 0, 0};
    case Weich::Art::nan: return {3, w.negativ(), 0, 0};
    default: return {1, w.negativ(), w.exponent(), w.sig()};
    }
}

Weich weich(long double v) {
    const Teile t = teile(v);
    switch (t.art) {
    case 0: return t.neg ? -Weich(0) : Weich(0);
    case 2: return Weich(t.neg ? -HUGE_VAL : HUGE_VAL);
    case 3: return Weich(std::nan(""));
    default: return Weich::aus_teilen(t.neg, t.exp, t.sig);
    }
}

long double lang(bool neg, int exp, std::uint64_t sig) { return erweitert_aus<long double>(neg, exp, sig); }

std::string zeige(long double v) {
    const Teile t = teile(v);
    char s[96];
    std::snprintf(s, sizeof s, "%d %c 2^%d 0x%016llx", t.art, t.neg ? '-' : '+', t.exp, static_cast<unsigned long long>(t.sig));
    return s;
}

// Where operands come from.
class Quelle {
public:
    explicit Quelle(std::uint64_t saat) : g_(saat) {}
    std::uint64_t bits() { return g_(); }
    // Any double but NaN, from its bits: every magnitude, subnormals, infinities.
    double beliebig() {
        for (;;) {
            std::uint64_t b = g_();
            double d;
            std::memcpy(&d, &b, 8);
            if (!std::isnan(d)) return d;
        }
    }
    // What the program holds: positions, velocities, scales, plot sizes, steps.
    double programm() {
        switch (g_() % 6) {
        case 0: return std::ldexp(static_cast<double>(g_() >> 11), -53) * 400 - 200;
        case 1: return std::ldexp(static_cast<double>(g_() >> 11), -53) * 0.1 - 0.05;
        case 2: return static_cast<double>(g_() % 101);              // scroll positions
        case 3: return static_cast<double>(g_() % 4000);             // plot sizes
        case 4: return static_cast<double>(static_cast<long double>(g_() % 101) * 0.05L); // dt
        default: return 615.0 / (2.0 * static_cast<double>(1 + g_() % 100)); // factors
        }
    }
    // An extended value with a short significand: their sums, products and
    // quotients fall exactly on ties, and one step beside them, again and again.
    long double kurz(int bits_hoechstens, int exp_weite) {
        const int n = 1 + static_cast<int>(g_() % static_cast<std::uint64_t>(bits_hoechstens));
        std::uint64_t sig = (g_() | 1) & (n == 64 ? ~0ull : ((1ull << n) - 1));
        sig |= 1ull << (n - 1);
        sig <<= 64 - n;
        const int e = static_cast<int>(g_() % static_cast<std::uint64_t>(2 * exp_weite + 1)) - exp_weite;
        return lang(g_() & 1, e, sig);
    }
    // A full extended value of any magnitude the program could form.
    long double voll(int exp_weite) {
        const int e = static_cast<int>(g_() % static_cast<std::uint64_t>(2 * exp_weite + 1)) - exp_weite;
        return lang(g_() & 1, e, g_() | (1ull << 63));
    }
    // Close to a: for cancellation.
    long double nahe(long double a) {
        const Teile t = teile(a);
        if (t.art != 1) return a;
        std::uint64_t sig = t.sig ^ (g_() & ((1ull << (g_() % 64)) - 1));
        sig |= 1ull << 63;
        return lang(!t.neg, t.exp - static_cast<int>(g_() % 3), sig);
    }
    // Half a unit in the last place of a, give or take one step below it.
    long double halbe_stelle(long double a) {
        const Teile t = teile(a);
        if (t.art != 1) return a;
        const std::uint64_t sig = (1ull << 63) + static_cast<std::uint64_t>(static_cast<int>(g_() % 3) - 1) * 1;
        return lang(g_() & 1, t.exp - 64 - static_cast<int>(g_() % 2), sig == 0 ? 1ull << 63 : (sig | 1ull << 63));
    }

private:
    std::mt19937_64 g_;
};

enum class Op { plus, minus, mal, durch };

template <class F>
long vergleiche(const char* was, long n, F&& paar) {
    long geprueft = 0, abweichend = 0;
    for (long i = 0; i < n; ++i) {
        const auto [a, b] = paar();
        for (Op op : {Op::plus, Op::minus, Op::mal, Op::durch}) {
            long double x;
            Weich w;
            switch (op) {
            case Op::plus: x = a + b, w = weich(a) + weich(b); break;
            case Op::minus: x = a - b, w = weich(a) - weich(b); break;
            case Op::mal: x = a * b, w = weich(a) * weich(b); break;
            default: x = a / b, w = weich(a) / weich(b); break;
            }
            ++geprueft;
            if (!(teile(x) == teile(w)) && ++abweichend <= 5)
                ADD_FAILURE() << was << " op " << int(op) << ": " << zeige(a) << " , " << zeige(b) << " -> x87 " << zeige(x);
            // and on to double, as every stored result goes
            const double dx = static_cast<double>(x), dw = static_cast<double>(w);
            if (std::memcmp(&dx, &dw, 8) != 0 && !(std::isnan(dx) && std::isnan(dw)) && ++abweichend <= 5)
                ADD_FAILURE() << was << " to double: " << zeige(x) << " -> " << dx << " against " << dw;
            if (((a < b) != (weich(a) < weich(b)) || (a <= b) != (weich(a) <= weich(b))) && ++abweichend <= 5)
                ADD_FAILURE() << was << " comparison of " << zeige(a) << " , " << zeige(b);
        }
    }
    EXPECT_EQ(abweichend, 0) << was;
    return geprueft;
}

} // namespace

TEST(Erweitert, DoublesJederArtUndGroesse) {
    Quelle q(1);
    vergleiche("random doubles", zahl(), [&] {
        return std::pair<long double, long double>(q.beliebig(), q.beliebig());
    });
    // a double and the extended value formed from others, as in x + v * dt
    vergleiche("double and extended", zahl(), [&] {
        const long double p = static_cast<long double>(q.beliebig()) * q.beliebig();
        return std::pair<long double, long double>(p, q.beliebig());
    });
}

TEST(Erweitert, WerteDesProgramms) {
    Quelle q(2);
    vergleiche("program values", zahl(), [&] {
        return std::pair<long double, long double>(q.programm(), q.programm());
    });
    vergleiche("program products", zahl(), [&] {
        return std::pair<long double, long double>(static_cast<long double>(q.programm()) * q.programm(), q.programm());
    });
}

TEST(Erweitert, GleichstaendeUndDaneben) {
    Quelle q(3);
    vergleiche("short significands", zahl(), [&] {
        return std::pair<long double, long double>(q.kurz(40, 80), q.kurz(30, 80));
    });
    vergleiche("half an ulp", zahl(), [&] {
        const long double a = q.voll(100);
        return std::pair<long double, long double>(a, q.halbe_stelle(a));
    });
}

TEST(Erweitert, AusloeschungUndExtremeGroessen) {
    Quelle q(4);
    vergleiche("cancellation", zahl(), [&] {
        const long double a = q.voll(60);
        return std::pair<long double, long double>(a, q.nahe(a));
    });
    // the x87 type is slow where its conversions overflow: fewer of these
    vergleiche("large and small", zahl() / 10, [&] {
        return std::pair<long double, long double>(q.voll(4000), q.voll(4000));
    });
}

TEST(Erweitert, GanzeZahlenUndKonstanten) {
    for (int i : {0, 1, -1, 2, 6, 20, 75, 100, 615, 4000, -2147483647 - 1, 2147483647}) {
        EXPECT_TRUE(teile(static_cast<long double>(i)) == teile(Weich(i))) << i;
    }
    const Konstanten<long double> l;
    const Konstanten<Weich> w;
    EXPECT_TRUE(teile(l.k0_05) == teile(w.k0_05));
    EXPECT_EQ(l.k0_05, 0.05L);
    EXPECT_EQ(l.k0_01, 0.01L);
    EXPECT_EQ(l.k0_2, 0.2L);
    EXPECT_EQ(l.k0_3, 0.3L);
    EXPECT_EQ(l.k0_02, 0.02L);
    EXPECT_EQ(l.k0_005, 0.005L);
    EXPECT_EQ(sin30, static_cast<double>(std::sin(0.523598775598298873077107230546583814L)));
    EXPECT_EQ(cos30, static_cast<double>(std::cos(0.523598775598298873077107230546583814L)));
    for (int p = 0; p <= 100; ++p) { // dt from every position of its scroll bar
        const double x = static_cast<double>(p * 0.05L), s = static_cast<double>(Weich(p) * w.k0_05);
        EXPECT_EQ(std::memcmp(&x, &s, 8), 0) << p;
    }
}

#endif
