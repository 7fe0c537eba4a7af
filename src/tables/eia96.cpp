#include "eia96.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

const std::array<int, 96> eia96Values = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130,
    133, 137, 140, 143, 147, 150, 154, 158, 162, 165, 169, 174,
    178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232,
    237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549,
    562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,
    750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976,
};

namespace {

// The multiplier letters in the order of their powers, from kLowestPower.
constexpr int kLowestPower = -2;
constexpr std::array<wchar_t, 8> kLetters = {L'Y', L'X', L'A', L'B', L'C', L'D', L'E', L'F'};

} // namespace

std::optional<wchar_t> Eia96Letter(int power)
{
    const int index = power - kLowestPower;
    if (index < 0 || index >= int(kLetters.size()))
        return std::nullopt;
    return kLetters[std::size_t(index)];
}

std::optional<int> Eia96Power(int letter)
{
    const int upper = letter >= L'a' && letter <= L'z' ? letter - L'a' + L'A' : letter;
    const auto found = std::find(kLetters.begin(), kLetters.end(), upper);
    if (found == kLetters.end())
        return std::nullopt;
    return int(found - kLetters.begin()) + kLowestPower;
}

float Eia96Multiplier(wchar_t letter)
{
    const std::optional<int> power = Eia96Power(letter);
    if (!power)
        return 0.0f;
    // Powers of ten up to 10^5 are exact in a float, and one correctly
    // rounded division gives the float nearest 0.1 or 0.01: the multipliers
    // are bit for bit the literals 0.01f to 100000.0f.
    float scale = 1.0f;
    for (int k = 0; k < std::abs(*power); ++k)
        scale *= 10.0f;
    return *power < 0 ? 1.0f / scale : scale;
}
