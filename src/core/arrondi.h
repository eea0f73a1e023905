#pragma once
// Number rules shared by the whole program: "round" is to the nearest integer with halves going
// to the even neighbour, "truncate" drops the fraction toward zero.
#include <cmath>
#include <cstdint>

namespace plako {

inline std::int64_t Arrondi(double v)
{
    return static_cast<std::int64_t>(std::nearbyint(v));
}

inline int ArrondiInt(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// The same as Arrondi for |v| below 2^51, without a library call: for inner loops over pixels.
// Adding and taking away 1.5 x 2^52 leaves v rounded in the default rounding mode.
inline std::int64_t ArrondiBorne(double v)
{
    constexpr double decalage = 6755399441055744.0;
    return static_cast<std::int64_t>((v + decalage) - decalage);
}

inline std::int64_t Tronquer(double v)
{
    return static_cast<std::int64_t>(std::trunc(v));
}

} // namespace plako
