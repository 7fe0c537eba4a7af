#include "node_voltage.h"

#include "messages.h"

namespace {

Outcome Implausible() { return Outcome::Refuse(kMsgCannotCompute); }

} // namespace

Outcome NodeU1(const NodeValues& v)
{
    const double x = ((v.u3 * v.r1) / v.r3 - ((v.u2 - v.u3) * v.r1) / v.r2) + v.u3;
    if (x < 0 || v.u3 > x || v.u3 > v.u2)
        return Implausible();
    return Outcome::Of(x);
}

Outcome NodeU2(const NodeValues& v)
{
    const double x = ((v.u3 * v.r2) / v.r3 - ((v.u1 - v.u3) * v.r2) / v.r1) + v.u3;
    if (x <= 0 || v.u3 > x || v.u3 > v.u1)
        return Implausible();
    return Outcome::Of(x);
}

Outcome NodeR1(const NodeValues& v)
{
    const double x = ((v.r3 * v.r2) * (v.u1 - v.u3)) / (v.u3 * v.r2 - (v.u2 - v.u3) * v.r3);
    if (x < 0 || v.r3 >= v.r2 || v.r3 >= x)
        return Implausible();
    return Outcome::Of(x);
}

Outcome NodeR2(const NodeValues& v)
{
    const double x = ((v.u2 - v.u3) * (v.r3 * v.r1)) / (v.u3 * v.r1 - (v.u1 - v.u3) * v.r3);
    if (x < 0 || v.r3 >= x || v.r3 >= v.r1)
        return Implausible();
    return Outcome::Of(x);
}

Outcome NodeR3(const NodeValues& v)
{
    const double x = ((v.u3 * v.r1) * v.r2) / ((v.u1 - v.u3) * v.r2 + (v.u2 - v.u3) * v.r1);
    if (x < 0 || x >= v.r2 || x >= v.r1)
        return Implausible();
    return Outcome::Of(x);
}

Outcome NodeU3(const NodeValues& v)
{
    const double x = ((v.r1 * v.u2) * v.r3 + (v.r2 * v.u1) * v.r3)
                   / ((v.r3 * v.r1 + v.r2 * v.r1) + v.r3 * v.r2);
    if (x < 0 || x > v.u1 || x > v.u2)
        return Implausible();
    return Outcome::Of(x);
}

SolveDecision SolveNode(NodeField target, const FieldTexts& texts)
{
    static Outcome (*const solvers[kNodeFieldCount])(const NodeValues&) = {
        NodeU1, NodeU2, NodeR1, NodeR2, NodeR3, NodeU3};
    const auto formula = [target](const FieldValues& v) {
        const NodeValues values{v[kNodeU1], v[kNodeU2], v[kNodeR1], v[kNodeR2], v[kNodeR3], v[kNodeU3]};
        return solvers[target](values);
    };
    return DecideSolve(texts, target, formula, 3);
}
