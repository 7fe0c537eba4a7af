// EIA-96 marking of precision SMD resistors: two digits pick an E96
// significand, a letter its multiplier.
#pragma once

#include <array>
#include <optional>

// Code 01 is entry 0.
extern const std::array<int, 96> eia96Values;

// Letter of the multiplier 10^power, upper case: Y for 10^-2 up to F for
// 10^5; none outside that range.
std::optional<wchar_t> Eia96Letter(int power);

// Power of ten that a code letter (either case) stands for; none when the
// letter is no multiplier. An int, so that a key code can be asked too.
std::optional<int> Eia96Power(int letter);

// Multiplier of a code letter (either case); 0 when the letter has none.
float Eia96Multiplier(wchar_t letter);
