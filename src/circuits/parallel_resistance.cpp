#include "parallel_resistance.h"

#include "messages.h"

Outcome ParallelResistor(double other, double total)
{
    if (!(other > total))
        return Outcome::Refuse(kMsgTotalTooLarge);
    if (!(total > 0 && other > 0))
        return Outcome::Refuse(kMsgWrongResistance, true);
    return Outcome::Of((total * other) / (other - total));
}

Outcome ParallelTotal(double r1, double r2)
{
    if (!(r2 > 0 && r1 != 0))
        return Outcome::Refuse(kMsgWrongResistance, true);
    return Outcome::Of((r2 * r1) / (r2 + r1));
}

SolveDecision SolveParallel(ParallelField target, const FieldTexts& texts)
{
    const auto formula = [target](const FieldValues& v) {
        const double r1 = v[kParallelR1], r2 = v[kParallelR2], total = v[kParallelRTotal];
        switch (target) {
        case kParallelR1: return ParallelResistor(r2, total);
        case kParallelR2: return ParallelResistor(r1, total);
        default: return ParallelTotal(r1, r2);
        }
    };
    return DecideSolve(texts, target, formula, 3);
}
