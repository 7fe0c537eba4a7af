#include "eia96.h"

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

float Eia96Multiplier(wchar_t letter)
{
    switch (letter >= L'A' && letter <= L'Z' ? letter - L'A' + L'a' : letter) {
    case L'y': return 0.01f;
    case L'x': return 0.1f;
    case L'a': return 1.0f;
    case L'b': return 10.0f;
    case L'c': return 100.0f;
    case L'd': return 1000.0f;
    case L'e': return 10000.0f;
    case L'f': return 100000.0f;
    default: return 0.0f;
    }
}
