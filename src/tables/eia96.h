// EIA-96 marking of precision SMD resistors: two digits pick an E96
// significand, a letter its multiplier.
#pragma once

#include <array>

// Code 01 is entry 0.
extern const std::array<int, 96> eia96Values;

// Multiplier of a code letter (either case); 0 when the letter has none.
float Eia96Multiplier(wchar_t letter);
