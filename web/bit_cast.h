#pragma once
// The C++ library of this emscripten lacks std::bit_cast; the compiler has the
// builtin it rests on. Forced into every file of the browser build only.
#include <bit>
#include <type_traits>
#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class Nach, class Von>
constexpr Nach bit_cast(const Von& v) noexcept {
    static_assert(sizeof(Nach) == sizeof(Von) && is_trivially_copyable_v<Nach> && is_trivially_copyable_v<Von>);
    return __builtin_bit_cast(Nach, v);
}
} // namespace std
#endif
