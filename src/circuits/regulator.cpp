#include "regulator.h"

#include "messages.h"

Outcome RegulatorR1(double r2, double vout, double ref)
{
    if (!(vout > ref))
        return Outcome::Refuse(kMsgVoutBelowRef);
    return Outcome::Of((ref * r2) / (vout - ref));
}

Outcome RegulatorR2(double r1, double vout, double ref)
{
    if (!(vout > ref))
        return Outcome::Refuse(kMsgVoutBelowRef);
    return Outcome::Of(((vout - ref) * r1) / ref);
}

Outcome RegulatorVout(double r1, double r2, double ref) { return Outcome::Of(((ref * r2) / r1) + ref); }
Outcome RegulatorRef(double r1, double r2, double vout) { return Outcome::Of(vout / ((r2 / r1) + 1.0)); }

SolveDecision SolveRegulator(RegulatorField target, const FieldTexts& texts)
{
    const auto formula = [target](const FieldValues& v) {
        const double r1 = v[kRegulatorR1], r2 = v[kRegulatorR2];
        const double vout = v[kRegulatorVout], ref = v[kRegulatorRef];
        switch (target) {
        case kRegulatorR1: return RegulatorR1(r2, vout, ref);
        case kRegulatorR2: return RegulatorR2(r1, vout, ref);
        case kRegulatorVout: return RegulatorVout(r1, r2, ref);
        default: return RegulatorRef(r1, r2, vout);
        }
    };
    return DecideSolve(texts, target, formula, 3);
}
