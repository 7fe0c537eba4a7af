// Unloaded two-resistor divider: Ua = U总 × R2 / (R1 + R2).
#pragma once

#include "solve.h"

// Field order on the page.
enum SeriesField : std::size_t { kSeriesU, kSeriesR1, kSeriesR2, kSeriesUa, kSeriesFieldCount };

Outcome SeriesU(double r1, double r2, double ua);
Outcome SeriesR1(double u, double r2, double ua);
Outcome SeriesR2(double u, double r1, double ua);
Outcome SeriesUa(double u, double r1, double r2);

// The whole press of one quantity button, results with two decimals.
SolveDecision SolveSeries(SeriesField target, const FieldTexts& texts);
