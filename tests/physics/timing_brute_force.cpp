#include "timing_brute_force.h"

#include <algorithm>
#include <queue>
#include <tuple>

namespace {

std::vector<double> Between(const std::vector<double>& values, double least, double most)
{
    std::vector<double> within;
    for (double v : values)
        if (v >= least && v <= most)
            within.push_back(v);
    return within;
}

// The count best of everything pushed; Less orders best first.
template <class Ranked>
class KeepBest
{
public:
    explicit KeepBest(std::size_t count) : m_count(count) {}

    void Push(const Ranked& r)
    {
        if (m_count == 0)
            return;
        if (m_heap.size() < m_count) {
            m_heap.push(r);
        } else if (r < m_heap.top()) {
            m_heap.pop();
            m_heap.push(r);
        }
    }

    std::vector<Ranked> BestFirst()
    {
        std::vector<Ranked> list;
        for (; !m_heap.empty(); m_heap.pop())
            list.push_back(m_heap.top());
        std::reverse(list.begin(), list.end());
        return list;
    }

private:
    std::size_t m_count;
    std::priority_queue<Ranked> m_heap; // the worst kept on top
};

// One goal: the error's key, then the smaller capacitor, then the smaller
// resistor.
struct RankedRc
{
    double key, picofarads, ohms;
    bool operator<(const RankedRc& o) const
    {
        return std::tie(key, picofarads, ohms) < std::tie(o.key, o.picofarads, o.ohms);
    }
};

// The astable: the larger error's key, f's key, the smaller capacitor, the
// smaller R1 + R2, the smaller R1 (then R2).
struct RankedAstable
{
    double key, hertzKey, picofarads, sum, r1, r2;
    bool operator<(const RankedAstable& o) const
    {
        return std::tie(key, hertzKey, picofarads, sum, r1, r2) <
               std::tie(o.key, o.hertzKey, o.picofarads, o.sum, o.r1, o.r2);
    }
};

} // namespace

std::vector<RcPick> TryEveryRc(RcCircuit circuit, double goal, const ResistorChoice& resistors,
                               const CapacitorChoice& capacitors, std::size_t count)
{
    const double least =
        circuit == RcCircuit::Monostable ? std::max(resistors.leastOhms, kLeast555Ohms) : resistors.leastOhms;
    KeepBest<RankedRc> best(count);
    for (double pf : Between(CapacitorSeriesValues(capacitors.series), capacitors.leastPicofarads,
                             capacitors.mostPicofarads))
        for (double r : Between(resistors.parts.Values(), least, resistors.mostOhms))
            best.Push({ErrorKey(RelativeError(RcValue(circuit, r, pf), goal)), pf, r});
    std::vector<RcPick> picks;
    for (const RankedRc& r : best.BestFirst())
        picks.push_back({r.ohms, r.picofarads});
    return picks;
}

std::vector<AstablePick> TryEveryAstable(const AstableGoal& goal, const ResistorChoice& resistors,
                                         const CapacitorChoice& capacitors, std::size_t count)
{
    const std::vector<double> r1s =
        Between(resistors.parts.Values(), std::max(resistors.leastOhms, kLeast555Ohms), resistors.mostOhms);
    const std::vector<double> r2s = Between(resistors.parts.Values(), resistors.leastOhms, resistors.mostOhms);
    const double duty = goal.dutyPercent / 100;
    KeepBest<RankedAstable> best(count);
    for (double pf : Between(CapacitorSeriesValues(capacitors.series), capacitors.leastPicofarads,
                             capacitors.mostPicofarads))
        for (double r1 : r1s)
            for (double r2 : r2s) {
                const double hertzKey = ErrorKey(RelativeError(AstableHertz(r1, r2, pf, goal.diode), goal.hertz));
                const double dutyKey = ErrorKey(RelativeError(AstableDuty(r1, r2, goal.diode), duty));
                best.Push({std::max(hertzKey, dutyKey), hertzKey, pf, r1 + r2, r1, r2});
            }
    std::vector<AstablePick> picks;
    for (const RankedAstable& r : best.BestFirst())
        picks.push_back({r.r1, r.r2, r.picofarads});
    return picks;
}

std::vector<RcPick> PicksOf(const RcResult& result)
{
    std::vector<RcPick> picks;
    for (const RcSolution& s : result.solutions)
        picks.push_back({s.ohms, s.picofarads});
    return picks;
}

std::vector<AstablePick> PicksOf(const AstableResult& result)
{
    std::vector<AstablePick> picks;
    for (const AstableSolution& s : result.solutions)
        picks.push_back({s.r1, s.r2, s.picofarads});
    return picks;
}
