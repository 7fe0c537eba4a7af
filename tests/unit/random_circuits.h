// Random circuits for the calculator pages, built with Ohm's and Kirchhoff's
// laws from a current and the resistors, and kept inside what each page's
// rules accept, with room to spare for the rounding of printed results.
#pragma once

#include "circuit_laws.h"

#include <random>

// Every field of one page's circuit, in page order.
FieldValues RandomCircuit(PageId page, std::mt19937_64& rng);

// The shortest text that reads back as exactly this value.
wxString ExactText(double value);
