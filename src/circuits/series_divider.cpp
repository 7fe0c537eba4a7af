#include "series_divider.h"

Outcome SeriesU(double r1, double r2, double ua) { return Outcome::Of(((r2 + r1) * ua) / r2); }
Outcome SeriesR1(double u, double r2, double ua) { return Outcome::Of(((r2 * u) / ua) - r2); }
Outcome SeriesR2(double u, double r1, double ua) { return Outcome::Of((r1 * ua) / (u - ua)); }
Outcome SeriesUa(double u, double r1, double r2) { return Outcome::Of((r2 * u) / (r2 + r1)); }

SolveDecision SolveSeries(SeriesField target, const FieldTexts& texts)
{
    const auto formula = [target](const FieldValues& v) {
        const double u = v[kSeriesU], r1 = v[kSeriesR1], r2 = v[kSeriesR2], ua = v[kSeriesUa];
        switch (target) {
        case kSeriesU: return SeriesU(r1, r2, ua);
        case kSeriesR1: return SeriesR1(u, r2, ua);
        case kSeriesR2: return SeriesR2(u, r1, ua);
        default: return SeriesUa(u, r1, r2);
        }
    };
    return DecideSolve(texts, target, formula, 2);
}
