#pragma once

// The bit operations the program needs, for C++ libraries that lack some of
// C++20's <bit> (the libc++ of some toolchains has no std::bit_cast). The plain
// forms stand beside the library's, so that they are built and tested here too.

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <version>

#if defined(__cpp_lib_bit_cast) || defined(__cpp_lib_bitops)
#include <bit>
#endif

namespace kwiek {

namespace einfach {

template <class Nach, class Von>
inline Nach bits_als(const Von& v) noexcept {
    static_assert(sizeof(Nach) == sizeof(Von), "only between types of one size");
    static_assert(std::is_trivially_copyable_v<Nach> && std::is_trivially_copyable_v<Von>);
    Nach n;
    std::memcpy(&n, &v, sizeof n);
    return n;
}

inline int fuehrende_nullen(std::uint64_t v) noexcept {
    if (v == 0) return 64;
    int n = 0;
    for (int schritt = 32; schritt > 0; schritt /= 2) {
        if (!(v >> (64 - schritt))) {
            v <<= schritt;
            n += schritt;
        }
    }
    return n;
}

} // namespace einfach

// The bits of v read as a Nach.
template <class Nach, class Von>
inline Nach bits_als(const Von& v) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<Nach>(v);
#else
    return einfach::bits_als<Nach>(v);
#endif
}

// The zero bits above the highest one; 64 for zero.
inline int fuehrende_nullen(std::uint64_t v) noexcept {
#if defined(__cpp_lib_bitops)
    return std::countl_zero(v);
#else
    return einfach::fuehrende_nullen(v);
#endif
}

} // namespace kwiek
