#pragma once

#include <cstdint>

namespace kwiek {

// The extended arithmetic of the program: a 64-bit significand, every result
// rounded to nearest with ties to even, as the x87 extended type does it. This
// is our own software form of it, for every machine; on x86-64 the program
// uses the x87 type itself (Erweitert, below), and the tests hold the two to
// the same bits.
//
// Values are finite (sign, exponent of the leading bit, significand with its
// leading bit set), zero, infinite or not a number. The exponent has room far
// beyond any product of doubles, so no result of the program is ever subnormal.
// Overflow and invalid operations give infinities and NaNs, as the x87 type
// does with its exceptions masked; the sign and payload of a NaN are not kept.
class Weich {
public:
    enum class Art : std::uint8_t { null, endlich, unendlich, nan };

    constexpr Weich() = default;
    Weich(double d); // exact
    Weich(int i);    // exact
    // sig * 2^(exponent - 63); sig must have its bit 63 set.
    static Weich aus_teilen(bool negativ, std::int32_t exponent, std::uint64_t sig);

    // To the nearest double, ties to even.
    explicit operator double() const;

    friend Weich operator+(const Weich& a, const Weich& b);
    friend Weich operator-(const Weich& a, const Weich& b);
    friend Weich operator*(const Weich& a, const Weich& b);
    friend Weich operator/(const Weich& a, const Weich& b);
    friend Weich operator-(const Weich& a);
    friend bool operator<(const Weich& a, const Weich& b);
    friend bool operator<=(const Weich& a, const Weich& b);
    friend bool operator>(const Weich& a, const Weich& b) { return b < a; }
    friend bool operator>=(const Weich& a, const Weich& b) { return b <= a; }
    friend bool operator==(const Weich& a, const Weich& b);

    Art art() const { return art_; }
    bool negativ() const { return negativ_; }
    std::int32_t exponent() const { return exponent_; }
    std::uint64_t sig() const { return sig_; }

private:
    friend struct WeichRechnung;
    constexpr Weich(Art art, bool negativ, std::int32_t exponent, std::uint64_t sig)
        : art_(art), negativ_(negativ), exponent_(exponent), sig_(sig) {}

    Art art_ = Art::null;
    bool negativ_ = false;
    std::int32_t exponent_ = 0;
    std::uint64_t sig_ = 0;
};

#if defined(__x86_64__) && __LDBL_MANT_DIG__ == 64 && !defined(KWIEK_WEICH)
using Erweitert = long double; // the x87 extended type: the same bits, in hardware
#else
using Erweitert = Weich;
#endif

// The decimal constants of the program as the extended values nearest to them.
template <class T>
T erweitert_aus(bool negativ, int exponent, std::uint64_t sig);
template <>
inline Weich erweitert_aus<Weich>(bool negativ, int exponent, std::uint64_t sig) {
    return Weich::aus_teilen(negativ, exponent, sig);
}
#if defined(__x86_64__) && __LDBL_MANT_DIG__ == 64
template <>
inline long double erweitert_aus<long double>(bool negativ, int exponent, std::uint64_t sig) {
    long double v = static_cast<long double>(sig); // exact: 64 bits fit
    for (int e = exponent - 63; e > 0; --e) v *= 2;
    for (int e = exponent - 63; e < 0; ++e) v /= 2;
    return negativ ? -v : v;
}
#endif

template <class T>
struct Konstanten {
    T k0_05 = erweitert_aus<T>(false, -5, 0xcccccccccccccccdull);
    T k0_01 = erweitert_aus<T>(false, -7, 0xa3d70a3d70a3d70aull);
    T k0_2 = erweitert_aus<T>(false, -3, 0xcccccccccccccccdull);
    T k0_3 = erweitert_aus<T>(false, -2, 0x999999999999999aull);
    T k0_02 = erweitert_aus<T>(false, -6, 0xa3d70a3d70a3d70aull);
    T k0_005 = erweitert_aus<T>(false, -8, 0xa3d70a3d70a3d70aull);
};
inline const Konstanten<Erweitert> konst{};

// The sine and cosine of the extended value nearest to pi/6, as the doubles
// that the extended computation gives: 0.5 and 0x1.bb67ae8584caap-1.
inline constexpr double sin30 = 0x1p-1;
inline constexpr double cos30 = 0x1.bb67ae8584caap-1;

} // namespace kwiek
