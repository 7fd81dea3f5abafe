#pragma once

#include <chrono>
#include <cstdint>

namespace kwiek {

// The program's one pseudo-random source: a 32-bit linear congruential generator.
struct Zufall {
    std::uint32_t stand = 0;
    std::uint64_t zuege = 0; // draws taken so far, for checking the draw order

    // A real in [0, 1) with a resolution of 2^-32.
    double ziehen() {
        stand = stand * 134775813u + 1u;
        ++zuege;
        return static_cast<double>(stand) / 4294967296.0;
    }

    void saeen(std::uint32_t millisekunden) { stand = millisekunden; }
};

// Time of day in UTC as milliseconds since midnight.
std::uint32_t tageszeit_ms(std::chrono::system_clock::time_point t);
std::uint32_t tageszeit_ms();

} // namespace kwiek
