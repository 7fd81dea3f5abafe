#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "bits.h"
#include "erweitert.h"
#include "zweifach.h"

using namespace kwiek;

namespace {

std::uint64_t bits(double v) { return bits_als<std::uint64_t>(v); }

// A double of random significand and sign, with the exponent given.
double zufall(std::mt19937_64& g, int exponent) {
    const double m = std::ldexp(static_cast<double>(g() >> 11), -53) + 0.5;
    return std::ldexp(g() % 2 ? m : -m, exponent);
}

} // namespace

TEST(Zweifach, SummeUndProduktSindGenau) {
    // hoch + tief must be the exact value: checked in extended precision, where
    // sums of doubles this close and products of doubles are exact to the bit.
    std::mt19937_64 g(1612);
    for (int k = 0; k < 200000; ++k) {
        const int e = static_cast<int>(g() % 60) - 30;
        const double a = zufall(g, e), b = zufall(g, e - static_cast<int>(g() % 10));
        const Zweifach s = summe_genau(a, b);
        ASSERT_EQ(bits(s.hoch), bits(a + b));
        ASSERT_TRUE(Erweitert(s.hoch) + s.tief == Erweitert(a) + b) << a << " " << b;
        const double c = zufall(g, e), d = zufall(g, static_cast<int>(g() % 60) - 30);
        const Zweifach p = produkt_genau(c, d);
        ASSERT_EQ(bits(p.hoch), bits(c * d));
        // The error of a double product is itself a double, which a fused operation gives exactly.
        ASSERT_EQ(bits(p.tief), bits(std::fma(c, d, -p.hoch))) << c << " " << d;
    }
}

struct MalPlusFall {
    const char* name;
    int e_a, e_b, e_c; // exponents of a, b and c; spread
    int streuung;
};

class MalPlus : public ::testing::TestWithParam<MalPlusFall> {};

TEST_P(MalPlus, KurzerWegGleichtDerErweitertenRechnung) {
    // Wherever the short way answers, its answer is the extended formula's to the bit;
    // and it answers for nearly every value the program forms. Where the sum cancels
    // the product nearly, the extended rounding of the product decides: there it
    // must mostly leave the answer to the long way.
    const MalPlusFall& f = GetParam();
    std::mt19937_64 g(static_cast<std::uint64_t>(f.e_a * 7919 + f.e_b * 131 + f.e_c));
    long beantwortet = 0;
    const long n = 300000;
    for (long k = 0; k < n; ++k) {
        const auto s = [&] { return f.streuung ? static_cast<int>(g() % (2 * f.streuung + 1)) - f.streuung : 0; };
        const double a = zufall(g, f.e_a + s()), b = zufall(g, f.e_b + s());
        // now and then c nearly cancels the product: the hardest case for the bound
        const double c = k % 5 == 0 ? -(a * b) * (1 + zufall(g, -40 - static_cast<int>(g() % 20))) : zufall(g, f.e_c + s());
        double kurz = 0;
        if (!mal_plus_kurz(a, b, c, kurz)) continue;
        beantwortet += k % 5 != 0;
        const double lang = static_cast<double>(Erweitert(a) * b + c);
        ASSERT_EQ(bits(kurz), bits(lang)) << std::hexfloat << a << " * " << b << " + " << c;
    }
    EXPECT_GT(beantwortet, n * 4 / 5 * 98 / 100) << f.name; // where nothing cancels
}

INSTANTIATE_TEST_SUITE_P(Zweifach, MalPlus,
                         ::testing::Values(MalPlusFall{"zeitschritt: v * dt + x", -6, -3, 2, 4},
                                           MalPlusFall{"arrow tip: vmasstab * v + x", 5, -6, 3, 3},
                                           MalPlusFall{"product and sum alike", 0, 0, 0, 2},
                                           MalPlusFall{"product far above the sum", 30, 30, 0, 5},
                                           MalPlusFall{"large", 400, 450, 900, 20},
                                           MalPlusFall{"small", -440, -440, -800, 10}),
                         [](const auto& info) { return std::string("Fall") + std::to_string(info.index); });

TEST(Zweifach, RaenderGehenDenLangenWeg) {
    // Values the bound does not cover: the long way, whose result stands as before.
    struct Fall {
        double a, b, c;
    };
    const Fall faelle[] = {
        {0.0, 1.0, 2.0},           {1.0, 0.0, -0.0},         {-0.0, 3.0, -0.0},       {HUGE_VAL, 1.0, 1.0},
        {1.0, 1.0, std::nan("")},  {0x1p600, 0x1p600, 1.0},  {0x1p-500, 0x1p-500, 1}, {1e300, 1.0, 1e308},
        {0.5, 2.0, 0.0},           {3.0, 1.0, -2.0},         {0x1p-1074, 1.0, 0.0},   {1.0, -1.0, 1.0},
    };
    for (const Fall& f : faelle) {
        double kurz = 0;
        const bool ja = mal_plus_kurz(f.a, f.b, f.c, kurz);
        const double lang = static_cast<double>(Erweitert(f.a) * f.b + f.c);
        if (ja) {
            EXPECT_EQ(bits(kurz), bits(lang)) << f.a << " " << f.b << " " << f.c;
        }
        const double beides = mal_plus(f.a, f.b, f.c);
        EXPECT_EQ(bits(beides), bits(lang)) << f.a << " " << f.b << " " << f.c;
    }
    // Powers of two and results exactly on a double: their neighbours are not an ulp apart both ways.
    double r = 0;
    EXPECT_FALSE(mal_plus_kurz(0.5, 2.0, 0.0, r));
    EXPECT_FALSE(mal_plus_kurz(3.0, 1.0, -2.0, r));
}

TEST(Zweifach, PfeilformelnGleichenDerErweitertenRechnung) {
    // The arrow's formulas: the back vector, 0.3 of the arrow in extended precision,
    // and a head's corner, the tip plus a turned back vector. Arrows of every length
    // the program draws, and far beyond.
    std::mt19937_64 g(2026);
    const Erweitert k = konst.k0_3;
    const Zweifach k2 = zweifach_aus(Konstanten<Weich>{}.k0_3);
    long rueck = 0, kopf = 0;
    const long n = 300000;
    for (long i = 0; i < n; ++i) {
        const int e = static_cast<int>(g() % 40) - 20;
        const double x1 = zufall(g, e), x2 = x1 + zufall(g, e - static_cast<int>(g() % 30));
        double kurz = 0;
        if (mal_differenz_kurz(k2, x1, x2, kurz)) {
            ++rueck;
            ASSERT_EQ(bits(kurz), bits(static_cast<double>(k * (Erweitert(x1) - x2)))) << std::hexfloat << x1 << " " << x2;
        }
        const double dx = static_cast<double>(k * (Erweitert(x1) - x2)), dy = zufall(g, e - static_cast<int>(g() % 30));
        const double q = (i % 2 ? 0.5 : -0.5) * dy;
        if (plus_mal_plus_kurz(x2, dx, cos30, q, kurz)) {
            ++kopf;
            ASSERT_EQ(bits(kurz), bits(static_cast<double>(x2 + (Erweitert(dx) * cos30 + q))))
                << std::hexfloat << x2 << " " << dx << " " << q;
        }
    }
    EXPECT_GT(rueck, n * 97 / 100);
    EXPECT_GT(kopf, n * 97 / 100);
}

TEST(Zweifach, SummeGleichtDerErweitertenRechnung) {
    // A label's place: a tick's value plus or less a small offset, and sums of every
    // kind, whole numbers among them, whose sums lie exactly on a double.
    std::mt19937_64 g(75);
    long beantwortet = 0;
    const long n = 300000;
    for (long i = 0; i < n; ++i) {
        const int e = static_cast<int>(g() % 40) - 20;
        const double a = i % 3 ? zufall(g, e) : std::round(zufall(g, e + 10));
        const double b = zufall(g, e - static_cast<int>(g() % 70));
        double kurz = 0;
        if (!summe_kurz(a, b, kurz)) continue;
        ++beantwortet;
        ASSERT_EQ(bits(kurz), bits(static_cast<double>(Erweitert(a) + b))) << std::hexfloat << a << " + " << b;
    }
    EXPECT_GT(beantwortet, n * 9 / 10);
    double r = 0;
    EXPECT_FALSE(summe_kurz(1.5, 0x1p-53, r)); // a tie for double, settled by the extended sum
    EXPECT_EQ(bits(summe_erweitert(1.5, 0x1p-53)), bits(static_cast<double>(Erweitert(1.5) + 0x1p-53)));
    EXPECT_EQ(bits(summe_erweitert(-0.0, -0.0)), bits(static_cast<double>(Erweitert(-0.0) + -0.0)));
}
