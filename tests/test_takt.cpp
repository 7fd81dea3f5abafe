// The fixed-step count of the window's timer, with a clock the test sets.
#include <gtest/gtest.h>

#include <cstdint>

#include "takt.h"

using kwiek::Takt;

namespace {

constexpr std::int64_t ms = 1'000'000;

} // namespace

TEST(Takt, JedeVergangeneZweiMillisekundenEinTick) {
    struct Fall {
        std::int64_t nach_ns;
        int ticks;
    };
    for (const Fall c : {Fall{0, 0}, Fall{ms, 0}, Fall{2 * ms - 1, 0}, Fall{2 * ms, 1}, Fall{17 * ms, 8},
                         Fall{100 * ms, 50}, Fall{101 * ms, 50}}) {
        SCOPED_TRACE(c.nach_ns);
        Takt t(2 * ms);
        t.starte(5 * ms);
        EXPECT_EQ(t.faellig(5 * ms + c.nach_ns), c.ticks);
        EXPECT_EQ(t.faellig(5 * ms + c.nach_ns), 0); // what was due has run
    }
}

TEST(Takt, VieleWeckrufeVerlierenKeinenTick) {
    // Wake-ups at uneven times: the ticks add up to the elapsed time, none lost or doubled.
    Takt t(2 * ms);
    t.starte(0);
    std::int64_t jetzt = 0, summe = 0;
    for (int k = 0; k < 10000; ++k) {
        jetzt += (k % 7 + 13) * ms + (k % 3) * 333'333;
        const int n = t.faellig(jetzt);
        EXPECT_GE(n, 6);
        EXPECT_LE(n, 10);
        summe += n;
    }
    EXPECT_EQ(summe, jetzt / (2 * ms));
    EXPECT_EQ(t.verworfen(), 0);
}

TEST(Takt, NachEinemStillstandHoechstensFuenfzigDannDerNormaleTakt) {
    Takt t(2 * ms);
    t.starte(0);
    EXPECT_EQ(t.faellig(16 * ms), 8);
    EXPECT_EQ(t.faellig(16 * ms + 10'000 * ms), Takt::hoechstens); // a stall of 10 s
    EXPECT_EQ(t.verworfen(), 5000 - 50);
    EXPECT_EQ(t.faellig(32 * ms + 10'000 * ms), 8); // then the normal rate, no backlog
    EXPECT_EQ(t.faellig(33 * ms + 10'000 * ms), 0);
}

TEST(Takt, NeuGestartetOhneRueckstandUndUhrRueckwaerts) {
    Takt t(2 * ms);
    t.starte(0);
    EXPECT_EQ(t.faellig(10 * ms), 5);
    t.starte(500 * ms); // switched on again: the pause owes nothing
    EXPECT_EQ(t.faellig(500 * ms), 0);
    EXPECT_EQ(t.faellig(504 * ms), 2);
    EXPECT_EQ(t.faellig(400 * ms), 0); // a clock before the start owes nothing
    EXPECT_EQ(t.faellig(506 * ms), 1);
    t.setzeIntervall(10 * ms, 506 * ms); // a new interval counts afresh
    EXPECT_EQ(t.faellig(535 * ms), 2);
}
