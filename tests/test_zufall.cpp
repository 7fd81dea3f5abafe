/*
 * Checks the generator: each draw advances a 32-bit state by multiplying it by 134775813 and
 * adding 1 modulo 2^32, then returns the state divided by 2^32, so results lie in [0, 1). Seeding
 * sets the state directly, and tageszeit_ms maps a time point to milliseconds since midnight UTC.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "zufall.h"

using namespace kwiek;

TEST(Zufall, ErsteZuegeAusDemStartzustand) {
    Zufall r;
    EXPECT_EQ(r.ziehen(), 0x1p-32); // state 1
    EXPECT_NEAR(r.ziehen(), 0.031379940, 1e-9);
    EXPECT_NEAR(r.ziehen(), 0.861048467, 1e-9);
    EXPECT_NEAR(r.ziehen(), 0.202580965, 1e-9);
    EXPECT_EQ(r.zuege, 4u);
}

TEST(Zufall, ZugIstStandDurchZweiHoch32UndLaeuftUeber) {
    Zufall r;
    r.saeen(0xFFFFFFFFu);
    const double d = r.ziehen();
    // The state is -1 modulo 2^32, so the product wraps to 2^32 - 134775812 = 4160191484, and the
    // draw stays below 1.
    const std::uint32_t erwartet = 0xFFFFFFFFu * 134775813u + 1u; // wraps modulo 2^32
    EXPECT_EQ(r.stand, erwartet);
    EXPECT_EQ(d, erwartet / 4294967296.0);
    EXPECT_LT(d, 1.0);
}

TEST(Zufall, TageszeitInMillisekundenSeitMitternachtUtc) {
    using namespace std::chrono;
    struct Fall {
        sys_days tag;
        milliseconds zeit;
        std::uint32_t erwartet;
    };
    // 13:45:07.123 gives 46,800,000 + 2,700,000 + 7,123 = 49,507,123. A leap day and a date before
    // 1970 must not shift the time of day.
    const Fall faelle[] = {
        {sys_days{year{2026} / 12 / 16}, hours(13) + minutes(45) + seconds(7) + milliseconds(123), 49'507'123u},
        {sys_days{year{2026} / 12 / 16}, milliseconds(0), 0u},
        {sys_days{year{2000} / 2 / 29}, hours(23) + minutes(59) + seconds(59) + milliseconds(999), 86'399'999u},
        {sys_days{year{1969} / 7 / 20}, hours(20) + minutes(17), 73'020'000u},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(tageszeit_ms(system_clock::time_point(f.tag) + f.zeit), f.erwartet);
    }
}

TEST(Zufall, SaeenSetztDenStandUnmittelbar) {
    Zufall r;
    r.saeen(49'507'123u);
    EXPECT_EQ(r.stand, 49'507'123u);
    r.ziehen();
    EXPECT_EQ(r.stand, 49'507'123u * 134775813u + 1u);
}
