// A value written as an integer and a power of ten, as a double rounded once.
#pragma once

#include <cmath>
#include <iterator>

// Powers of ten that a double holds exactly.
inline constexpr double kPowersOfTen[] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

// integer × 10^exponent. For |exponent| up to 22 one multiplication or
// division rounds once, so 470 × 10^-2 is the double nearest 4.7; beyond
// that, through pow. integer must be exact in a double (below 2^53).
inline double TimesPowerOfTen(double integer, int exponent)
{
    constexpr int exact = int(std::size(kPowersOfTen));
    if (exponent >= 0 && exponent < exact)
        return integer * kPowersOfTen[exponent];
    if (exponent < 0 && -exponent < exact)
        return integer / kPowersOfTen[-exponent];
    return integer * std::pow(10.0, exponent);
}
