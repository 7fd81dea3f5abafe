#pragma once

#include <cstdint>

#include "bits.h"

namespace kwiek::test {

// FNV-1a over words, eight bytes at a time, the lowest first: the same checksum
// on every machine, for the pinned runs and the browser's fixed run.
struct Fnv {
    std::uint64_t h = 1469598103934665603ull;
    void mische(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    }
    void mische(double d) { mische(bits_als<std::uint64_t>(d)); }
    void mische(int i) { mische(static_cast<std::uint64_t>(static_cast<std::int64_t>(i))); }
};

} // namespace kwiek::test
