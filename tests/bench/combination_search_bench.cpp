// Combination search benchmark (scripts/bench-standard-values.sh): for each
// series from E6 to E192, the whole query the standard value page makes on
// random goals, timed against trying every combination; then each search on
// its own, on the whole series and on lists of a user's parts.
//
//   voltaro_bench_combination_search [GOALS [BRUTE_SECONDS]]
//
// A query is what the page does: the nearest members of a target, the
// divider's or regulator's best pairs and (unless a pair is exact) triples,
// and the target's best series pair, parallel pair and triple, all over the
// whole series from 0.1 Ω to 1 GΩ. The goals are random and a third of them
// lie at the edges the page accepts: ratios near 0 and 1, Ref 1 mV, Vout up
// to 100 kV, targets of 0.1 Ω and 1 GΩ.
//
// Trying everything: every pair of the whole series for every series; every
// triple of the whole series up to E24; above that, every triple of a window
// (near / 100 to near × 10, target / 100 to target × 100), which the whole
// series can only beat. It runs on as many goals as BRUTE_SECONDS (default
// 20) allows per series, at least 3; the table says how many. A best error
// or ratio that differs (or, for a window, is worse than trying the window)
// is printed and makes the exit status 1.
//
// Then a user's own list of 300 values of four digits from 1 Ω to 10 MΩ
// (no series), against every pair and every triple of it.
//
// Then one search per row (see SearchRows below): the ranking by worst case
// (five pairs and five three-part solutions, as the page lists them) on
// each series and on lists of 300 to 10,000 values, the walk from E6 to
// E192 for an accuracy asked, and on the lists the pairs, the three-part
// solutions and the target's networks; each against every pair and every
// triple of the whole series or list, within the nearness rule.
//
// Last the op-amp gain page («运放增益», see GainRows below), in rows of the
// same kind, its engine called as the page calls it: the list on paper (the
// best pairs, then the three-part solutions that do better) of the
// non-inverting and the inverting stage on E24, E192 and lists of 1,000
// and 10,000 values; the same ranked by worst case on E192 and on the list
// of 10,000; and the walk from E6 to E192 for an accuracy asked. Gains over
// the page's whole range, a third at its edges; each against every pair and
// every triple of the whole series or list, by the stage's own law.
#include "amplifier_gain.h"
#include "combination_search.h"
#include "part_source.h"
#include "standard_values.h"
#include "standard_words.h"
#include "worst_case.h"
// The unit tests' lists of a user's parts and goals of the page, compiled
// in here, so that both use the same.
#include "../unit/whole_space.cpp"

#include <wx/string.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kSeed = 20261216;
constexpr std::size_t kCount = 5; // solutions a list shows
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Goal
{
    DividerGoal divider;
    double target;
};

// The best errors and ratios a query finds; what both ways must agree on.
struct Bests
{
    double pairError = 0, tripleError = 0;      // |per cent|, infinity when none
    double series = 0, parallel = 0, triple = 0; // |ln(R / target)|
    bool triplesSearched = true;                 // the page skips them after an exact pair
    bool tripleWindow = false;                   // tried on a window only: a bound
};

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double LogDistance(double ohms, double target)
{
    return std::fabs(std::log(ohms / target));
}

double BestError(const std::vector<DividerSolution>& list)
{
    return list.empty() ? std::numeric_limits<double>::infinity() : std::fabs(list.front().errorPercent);
}

// What the searches take: a whole series, or a user's own list.
struct Source
{
    wxString name;
    std::optional<ESeries> series;
    std::vector<double> parts; // ascending
};

// The nearest part's ohms: a series' own reckoning, or a binary search.
double Nearest(const Source& source, double target)
{
    if (source.series)
        return FindNearestValues(*source.series, target).nearest.Ohms();
    const auto above = std::lower_bound(source.parts.begin(), source.parts.end(), target);
    return above == source.parts.end() ? source.parts.back() : *above;
}

// What the page asks for one goal, through the program's searches.
Bests FastQuery(const Source& source, const Goal& g, double& sink)
{
    const double nearest = Nearest(source, g.target);
    const std::vector<double>& parts = source.parts;
    Bests b;
    const auto pairs = BestDividerPairs(g.divider, parts, kCount);
    b.pairError = BestError(pairs);
    b.triplesSearched = b.pairError > 0;
    b.tripleError = b.triplesSearched ? BestError(BestDividerTriples(g.divider, parts, kCount)) : kInfinity;
    const Network series2 = BestSeriesPair(g.target, parts);
    const Network parallel2 = BestParallelPair(g.target, parts);
    const Network triple = BestTriple(g.target, parts);
    sink += nearest + double(pairs.size());
    b.series = LogDistance(series2.Ohms(), g.target);
    b.parallel = LogDistance(parallel2.Ohms(), g.target);
    b.triple = LogDistance(triple.Ohms(), g.target);
    return b;
}

std::vector<double> Window(ESeries series, double low, double high)
{
    std::vector<double> ohms;
    for (const StandardValue& v : StandardValuesBetween(series, low, high))
        ohms.push_back(v.Ohms());
    return ohms;
}

// Every combination tried, by the textbook formulas.
Bests BruteQuery(const Source& source, const Goal& g, double& sink)
{
    sink += Nearest(source, g.target);
    const std::vector<double>& all = source.parts;
    const bool windowed = source.series && *source.series > ESeries::E24;
    const ESeries series = source.series.value_or(ESeries::E24);
    const DividerGoal& d = g.divider;
    const bool divider = d.kind == DividerKind::Divider;
    const double least = d.nearOhms / 2, most = d.nearOhms * 2;
    const auto error = [&](double r1, double r2) {
        const double measured = divider ? r1 + r2 : r1;
        if (measured < least || measured > most)
            return kInfinity;
        const double out = divider ? d.input * r2 / (r1 + r2) : d.input * (r1 + r2) / r1;
        return std::fabs((out / d.output - 1) * 100);
    };
    Bests b;
    b.tripleWindow = windowed;
    b.pairError = b.tripleError = kInfinity;
    for (double r1 : all)
        for (double r2 : all)
            b.pairError = std::min(b.pairError, error(r1, r2));
    std::vector<double> p = all;
    if (windowed) {
        double high = d.nearOhms * 10;
        if (!divider)
            high *= std::max(1.0, d.output / d.input - 1);
        p = Window(series, d.nearOhms / 100, high);
    }
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = i; j < p.size(); ++j) {
            const double legs[] = {p[i] + p[j], 1 / (1 / p[i] + 1 / p[j])};
            for (double leg : legs)
                for (double single : p)
                    b.tripleError = std::min({b.tripleError, error(leg, single), error(single, leg)});
        }

    const double target = g.target;
    const auto ratio = [&](double r) { return r >= target ? r / target : target / r; };
    double series2 = kInfinity, parallel2 = kInfinity, triple = kInfinity;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i; j < all.size(); ++j) {
            series2 = std::min(series2, ratio(all[i] + all[j]));
            parallel2 = std::min(parallel2, ratio(1 / (1 / all[i] + 1 / all[j])));
        }
    const std::vector<double> t = windowed ? Window(series, target / 100, target * 100) : all;
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = i; j < t.size(); ++j) {
            const double s = t[i] + t[j], q = 1 / (1 / t[i] + 1 / t[j]);
            for (double c : t)
                triple = std::min({triple, ratio(s + c), ratio(q + c), ratio(1 / (1 / s + 1 / c)),
                                   ratio(1 / (1 / q + 1 / c))});
        }
    b.series = std::log(series2);
    b.parallel = std::log(parallel2);
    b.triple = std::log(triple);
    return b;
}

bool Agree(double fast, double brute)
{
    if (std::isinf(fast) || std::isinf(brute))
        return fast == brute;
    return std::fabs(fast - brute) <= 1e-9 + std::fabs(brute) * 1e-12;
}

// On a window, trying everything gives a bound the whole series meets.
bool AtLeastAsGood(double fast, double brute)
{
    return fast <= brute + 1e-9;
}

bool Agree(const Bests& f, const Bests& b)
{
    const auto triple = [&](double fast, double brute) {
        return b.tripleWindow ? AtLeastAsGood(fast, brute) : Agree(fast, brute);
    };
    return Agree(f.pairError, b.pairError) && (!f.triplesSearched || triple(f.tripleError, b.tripleError)) &&
           Agree(f.series, b.series) && Agree(f.parallel, b.parallel) && triple(f.triple, b.triple);
}

struct Times
{
    std::vector<double> ms;

    double Median()
    {
        std::sort(ms.begin(), ms.end());
        const std::size_t n = ms.size();
        return n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    }
    double Worst() const { return *std::max_element(ms.begin(), ms.end()); }
};

// ---------------------------------------------------------------------------
// One search per row
//
// Each row times one search on GOALS random goals of the page's whole range
// (PageGoals: a third at its edges, half the regulators with I_ADJ more than
// 2 % of R1's current, up to 1000 μA), against trying every pair and every
// triple of the whole series or list within the nearness rule. Trying
// everything on a list of thousands takes hours: its outer loop (the single
// part, or R1) takes its parts in a random order until its share of
// BRUTE_SECONDS / 2 per row is spent, at least one part and three goals,
// and its time is reckoned from the share it took (the table marks such
// rows «~»). A best answer that differs, or that a part of trying
// everything beats, is printed and makes the exit status 1.

// Trying everything within a time: see above.
class Brute
{
public:
    explicit Brute(double sliceMs) : sliceMs_(sliceMs) {}

    template <class Each>
    void Outer(std::size_t n, Each each)
    {
        std::vector<std::size_t> order(n);
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::shuffle(order.begin(), order.end(), std::mt19937_64(kSeed + n));
        const auto start = Clock::now();
        std::size_t done = 0;
        while (done < n && (done == 0 || Milliseconds(Clock::now() - start) < sliceMs_))
            each(order[done++]);
        const double ms = Milliseconds(Clock::now() - start);
        estimatedMs_ += done == 0 ? ms : ms * double(n) / double(done);
        complete_ = complete_ && done == n;
    }

    double EstimatedMs() const { return estimatedMs_; }
    bool Complete() const { return complete_; }

private:
    double sliceMs_;
    double estimatedMs_ = 0;
    bool complete_ = true;
};

// A goal's solutions judged by the textbook formulas: the nearness rule,
// the error on paper and the worst case over the tolerance's ends.
class Judge
{
public:
    Judge(const DividerGoal& goal, double tolerancePercent)
        : g_(goal), divider_(goal.kind == DividerKind::Divider), least_(goal.nearOhms / 2), most_(goal.nearOhms * 2),
          t_(tolerancePercent / 100)
    {
    }

    bool Divider() const { return divider_; }
    double Least() const { return least_; }
    double Most() const { return most_; }
    bool Within(double r1, double r2) const
    {
        const double measured = divider_ ? r1 + r2 : r1;
        return measured >= least_ && measured <= most_;
    }
    double Error(double r1, double r2) const { return std::fabs((Output(r1, r2, g_.adjustCurrent) / g_.output - 1) * 100); }
    double Worst(double r1, double r2) const
    {
        const double low = Output(r1 * (1 + t_), r2 * (1 - t_), 0);
        const double high = Output(r1 * (1 - t_), r2 * (1 + t_), 2 * g_.adjustCurrent);
        return std::max(g_.output - low, high - g_.output) / g_.output * 100;
    }

private:
    double Output(double r1, double r2, double adjust) const
    {
        return divider_ ? g_.input * r2 / (r1 + r2) : g_.input * (r1 + r2) / r1 + adjust * r2;
    }

    DividerGoal g_;
    bool divider_;
    double least_, most_, t_;
};

// An op-amp stage's solutions judged by its own law: G = 1 + Rf / Rg, or
// |G| = Rf / Rin; Rg (Rin) within half to twice the near value, both ends
// included, Rf any leg. Taken as (R1, R2) = (Rg, Rf). The gain rises with
// Rf and falls with Rg, and a leg's ohms rise with each of its parts and
// scale with them all: with every part anywhere within its tolerance, the
// gain's extremes are Rf's parts all at one end and Rg's at the other.
class GainJudge
{
public:
    GainJudge(const GainGoal& goal, double tolerancePercent)
        : g_(goal), least_(goal.nearOhms / 2), most_(goal.nearOhms * 2), t_(tolerancePercent / 100)
    {
    }

    bool Divider() const { return false; }
    double Most() const { return most_; }
    bool Within(double rg, double) const { return rg >= least_ && rg <= most_; }
    double Error(double rg, double rf) const { return std::fabs((Gain(rf, rg) / g_.gain - 1) * 100); }
    double Worst(double rg, double rf) const
    {
        const double low = Gain(rf * (1 - t_), rg * (1 + t_));
        const double high = Gain(rf * (1 + t_), rg * (1 - t_));
        return std::max(g_.gain - low, high - g_.gain) / g_.gain * 100;
    }

private:
    double Gain(double rf, double rg) const
    {
        return g_.circuit == AmplifierCircuit::NonInverting ? 1 + rf / rg : rf / rg;
    }

    GainGoal g_;
    double least_, most_, t_;
};

// The least of score(r1, r2) over every pair of the parts within the
// judge's rule (a Judge, or a GainJudge with Rg as R1 and Rf as R2).
template <class Rule, class Score>
double EveryPair(const Rule& judge, const std::vector<double>& p, Brute& brute, Score score)
{
    double best = kInfinity;
    brute.Outer(p.size(), [&](std::size_t i) {
        for (const double r2 : p)
            if (judge.Within(p[i], r2))
                best = std::min(best, score(p[i], r2));
    });
    return best;
}

// The same over every solution of one single part and one leg of two parts
// a ≤ b, in series or in parallel, the leg as R1 or as R2.
template <class Rule, class Score>
double EveryTriple(const Rule& judge, const std::vector<double>& p, Brute& brute, Score score)
{
    double best = kInfinity;
    const auto offer = [&](double r1, double r2) {
        if (judge.Within(r1, r2))
            best = std::min(best, score(r1, r2));
    };
    const std::size_t n = p.size();
    brute.Outer(n, [&](std::size_t k) {
        const double s = p[k];
        for (std::size_t i = 0; i < n; ++i) {
            // Both legs are at least a / 2: beyond that no total is allowed.
            if (judge.Divider() && p[i] / 2 + s > judge.Most())
                break;
            for (std::size_t j = i; j < n; ++j) {
                for (const double leg : {p[i] + p[j], 1 / (1 / p[i] + 1 / p[j])}) {
                    offer(leg, s);
                    offer(s, leg);
                }
            }
        }
    });
    return best;
}

struct NetworkBests
{
    double series = kInfinity, parallel = kInfinity, triple = kInfinity; // ratios
};

// Every pair and every three-part network of the parts, by ratio to target.
NetworkBests EveryNetwork(double target, const std::vector<double>& p, Brute& brute)
{
    NetworkBests b;
    const auto ratio = [&](double r) { return r >= target ? r / target : target / r; };
    const std::size_t n = p.size();
    brute.Outer(n, [&](std::size_t i) {
        for (std::size_t j = i; j < n; ++j) {
            b.series = std::min(b.series, ratio(p[i] + p[j]));
            b.parallel = std::min(b.parallel, ratio(1 / (1 / p[i] + 1 / p[j])));
        }
    });
    brute.Outer(n, [&](std::size_t k) {
        const double c = p[k];
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i; j < n; ++j) {
                const double s = p[i] + p[j], q = 1 / (1 / p[i] + 1 / p[j]);
                b.triple = std::min({b.triple, ratio(s + c), ratio(q + c), ratio(1 / (1 / s + 1 / c)),
                                     ratio(1 / (1 / q + 1 / c))});
            }
    });
    return b;
}

// What a row compares: a few best values (errors, worst cases, ratios), and
// for the walk its series and whether it met the accuracy.
struct Answer
{
    std::vector<double> values;
    int series = -1;
    bool met = false;
};

bool Same(double fast, double brute, bool complete)
{
    if (!complete) // a part of trying everything can only do worse
        return fast <= brute * (1 + 1e-9) + 1e-9;
    if (std::isinf(fast) || std::isinf(brute))
        return fast == brute;
    return std::fabs(fast - brute) <= 1e-9 + std::fabs(brute) * 1e-9;
}

bool Same(const Answer& fast, const Answer& brute, bool complete)
{
    const auto values = [&] {
        for (std::size_t i = 0; i < fast.values.size(); ++i)
            if (!Same(fast.values[i], brute.values[i], complete))
                return false;
        return true;
    };
    if (brute.series < 0)
        return values();
    // The walk. Complete: the same series, met or not, and worst case. A
    // part of trying everything: a series it finds good enough is one the
    // walk reaches, or comes after a coarser one that is; where it finds
    // none, the walk finds one or comes at least as near.
    if (complete)
        return fast.met == brute.met && fast.series == brute.series && values();
    if (brute.met)
        return fast.met && fast.series <= brute.series && (fast.series < brute.series || values());
    return fast.met || values();
}

double BestWorst(const std::vector<GuaranteedSolution>& list)
{
    return list.empty() ? kInfinity : list.front().worstPercent;
}

// A row's search, for goals of one page: PageGoals::Goal for the standard
// value page, GainPageGoal for the op-amp gain page.
template <class PageGoal>
struct SearchOf
{
    const char* name;
    int loops; // how many outer loops trying everything makes
    // The search the program makes; trying everything, given a budget.
    std::function<Answer(const PageGoal&, const std::vector<double>&)> fast;
    std::function<Answer(const PageGoal&, const std::vector<double>&, Brute&)> brute;
};
using Search = SearchOf<PageGoals::Goal>;

Answer FastWorstCase(const PageGoals::Goal& g, const std::vector<double>& parts)
{
    return {{BestWorst(GuaranteedPairs(g.goal, parts, g.tolerance, kCount)),
             BestWorst(GuaranteedTriples(g.goal, parts, g.tolerance, kCount))}};
}

Answer BruteWorstCase(const PageGoals::Goal& g, const std::vector<double>& parts, Brute& brute)
{
    const Judge judge(g.goal, g.tolerance);
    const auto worst = [&](double r1, double r2) { return judge.Worst(r1, r2); };
    return {{EveryPair(judge, parts, brute, worst), EveryTriple(judge, parts, brute, worst)}};
}

// The accuracy asked: from 0.5 % to 3.5 %, and a third from 0.01 % to 50 %,
// the page's range.
double Required(const PageGoals::Goal& g)
{
    std::mt19937_64 rng(std::uint64_t(g.goal.output * 1e6) ^ kSeed);
    return g.count % 3 == 0 ? std::exp(std::uniform_real_distribution<double>(std::log(0.01), std::log(50))(rng))
                            : std::uniform_real_distribution<double>(0.5, 3.5)(rng);
}

Answer FastWalk(const PageGoals::Goal& g, const std::vector<double>&)
{
    const std::optional<SeriesGuarantee> found = CoarsestSeriesGuaranteeing(g.goal, Required(g));
    if (!found)
        return {{kInfinity}, int(kAllSeries.size()), false};
    return {{found->best.worstPercent}, int(found->series), found->met};
}

// Each series in turn, every pair and then every triple, as the walk goes:
// judgeOf(series) judges at the series' own tolerance.
template <class JudgeOf>
Answer EverySeriesInTurn(double required, JudgeOf judgeOf, Brute& brute)
{
    Answer nearest{{kInfinity}, int(kAllSeries.size()), false};
    for (const ESeries series : kAllSeries) {
        const auto judge = judgeOf(series);
        const auto worst = [&](double r1, double r2) { return judge.Worst(r1, r2); };
        for (const bool threeParts : {false, true}) {
            const std::vector<double>& parts = SeriesParts(series);
            const double best = threeParts ? EveryTriple(judge, parts, brute, worst) : EveryPair(judge, parts, brute, worst);
            if (best <= required)
                return {{best}, int(series), true};
            if (best < nearest.values[0])
                nearest = {{best}, int(series), false};
        }
    }
    return nearest;
}

Answer BruteWalk(const PageGoals::Goal& g, const std::vector<double>&, Brute& brute)
{
    return EverySeriesInTurn(
        Required(g), [&](ESeries series) { return Judge(g.goal, SeriesTolerance(series)); }, brute);
}

Answer FastPairs(const PageGoals::Goal& g, const std::vector<double>& parts)
{
    return {{BestError(BestDividerPairs(g.goal, parts, kCount))}};
}

Answer BrutePairs(const PageGoals::Goal& g, const std::vector<double>& parts, Brute& brute)
{
    const Judge judge(g.goal, g.tolerance);
    return {{EveryPair(judge, parts, brute, [&](double r1, double r2) { return judge.Error(r1, r2); })}};
}

Answer FastTriples(const PageGoals::Goal& g, const std::vector<double>& parts)
{
    return {{BestError(BestDividerTriples(g.goal, parts, kCount))}};
}

Answer BruteTriples(const PageGoals::Goal& g, const std::vector<double>& parts, Brute& brute)
{
    const Judge judge(g.goal, g.tolerance);
    return {{EveryTriple(judge, parts, brute, [&](double r1, double r2) { return judge.Error(r1, r2); })}};
}

// The target's networks: its near value stands for the target.
Answer FastNetworks(const PageGoals::Goal& g, const std::vector<double>& parts)
{
    const double t = g.goal.nearOhms;
    return {{LogDistance(BestSeriesPair(t, parts).Ohms(), t), LogDistance(BestParallelPair(t, parts).Ohms(), t),
             LogDistance(BestTriple(t, parts).Ohms(), t)}};
}

Answer BruteNetworks(const PageGoals::Goal& g, const std::vector<double>& parts, Brute& brute)
{
    const NetworkBests b = EveryNetwork(g.goal.nearOhms, parts, brute);
    return {{std::log(b.series), std::log(b.parallel), std::log(b.triple)}};
}

template <class PageGoal>
struct SourceOf
{
    std::string name;
    std::vector<double> parts;
    std::vector<PageGoal> goals;
};
using Source2 = SourceOf<PageGoals::Goal>;

// The columns of the rows below.
void PrintRowsHeader()
{
    std::printf("%-10s %-6s %6s | %6s %9s %9s | %7s %9s %9s | %9s\n", "search", "", "parts", "goals", "fast", "fast",
                "goals", "brute", "brute", "brute /");
    std::printf("%-10s %-6s %6s | %6s %9s %9s | %7s %9s %9s | %9s\n", "", "", "", "", "median", "worst", "", "median",
                "worst", "fast");
}

// A row: the fast search on every goal, trying everything on as many as the
// budget allows.
template <class PageGoal>
int Row(const SearchOf<PageGoal>& search, const SourceOf<PageGoal>& source, double bruteSeconds)
{
    Times fast, brute;
    std::vector<Answer> answers;
    for (const PageGoal& g : source.goals) {
        const auto start = Clock::now();
        answers.push_back(search.fast(g, source.parts));
        fast.ms.push_back(Milliseconds(Clock::now() - start));
    }
    const double budget = bruteSeconds * 1000 / 2;
    double spent = 0;
    bool sampled = false;
    int mismatches = 0;
    for (std::size_t i = 0; i < source.goals.size() && (i < 3 || spent < budget); ++i) {
        const auto start = Clock::now();
        Brute b(budget / 3 / search.loops); // a share for each of its loops
        const Answer want = search.brute(source.goals[i], source.parts, b);
        spent += Milliseconds(Clock::now() - start);
        brute.ms.push_back(b.EstimatedMs());
        sampled = sampled || !b.Complete();
        if (!Same(answers[i], want, b.Complete())) {
            ++mismatches;
            std::string values;
            for (std::size_t k = 0; k < want.values.size(); ++k)
                values += " " + std::to_string(answers[i].values[k]) + "/" + std::to_string(want.values[k]);
            std::printf("MISMATCH %s %s goal %zu (fast/brute):%s series %d/%d met %d/%d%s\n", search.name,
                        source.name.c_str(), i, values.c_str(), answers[i].series, want.series, answers[i].met,
                        want.met, b.Complete() ? "" : " (part of trying everything)");
        }
    }
    const double fastMedian = fast.Median(), bruteMedian = brute.Median();
    // The walk searches every series: its row names no one count of parts.
    const std::string parts = source.parts.empty() ? "-" : std::to_string(source.parts.size());
    std::printf("%-10s %-6s %6s | %6zu %9.3f %9.3f | %6zu%s %9.1f %9.1f | %9.0f\n", search.name, source.name.c_str(),
                parts.c_str(), fast.ms.size(), fastMedian, fast.Worst(), brute.ms.size(), sampled ? "~" : " ",
                bruteMedian, brute.Worst(), bruteMedian / fastMedian);
    std::fflush(stdout);
    return mismatches;
}

int SearchRows(int goals, double bruteSeconds)
{
    const Search worstCase{"worst-case", 2, FastWorstCase, BruteWorstCase};
    const Search walk{"walk", 2 * int(kAllSeries.size()), FastWalk, BruteWalk};
    const Search pairs{"pairs", 1, FastPairs, BrutePairs};
    const Search triples{"three-part", 1, FastTriples, BruteTriples};
    const Search networks{"networks", 2, FastNetworks, BruteNetworks};

    const auto goalsFor = [&](const std::vector<double>& parts, bool owned) {
        PageGoals page(kSeed);
        std::mt19937_64 rng(kSeed);
        std::vector<PageGoals::Goal> list;
        for (int i = 0; i < goals; ++i) {
            PageGoals::Goal g = page.Next();
            g.count = kCount;
            // Most goals near the parts a list holds.
            if (owned && i % 4 != 0)
                g.goal.nearOhms = parts[std::uniform_int_distribution<std::size_t>(0, parts.size() - 1)(rng)] * (1 + i % 2);
            list.push_back(g);
        }
        return list;
    };
    std::vector<Source2> series, owned;
    for (const ESeries s : kAllSeries)
        series.push_back({wxString(SeriesName(s)).ToStdString(), SeriesParts(s), goalsFor(SeriesParts(s), false)});
    for (const std::size_t size : {300, 1000, 3000, 10000}) {
        const std::vector<double> parts = OwnedList(size, kSeed + size);
        owned.push_back({"list", parts, goalsFor(parts, true)});
    }

    std::printf("\nOne search per row, on random goals of the page's range (a third at its edges, I_ADJ up to 1000 uA)\n"
                "against every pair and triple of the whole series or list (~: a part of it, the time reckoned).\n"
                "worst-case: 5 pairs and 5 three-part solutions by worst case; walk: E6 to E192 for an accuracy;\n"
                "lists: E96/E192 members and four-digit values from 1 Ohm to 10 MOhm. Times in ms.\n\n");
    PrintRowsHeader();
    int mismatches = 0;
    for (const Source2& source : series)
        mismatches += Row(worstCase, source, bruteSeconds);
    for (const Source2& source : owned)
        mismatches += Row(worstCase, source, bruteSeconds);
    mismatches += Row(walk, {"E6-192", {}, series.front().goals}, bruteSeconds);
    for (const Search* search : {&pairs, &triples, &networks})
        for (const Source2& source : owned)
            mismatches += Row(*search, source, bruteSeconds);
    return mismatches;
}

// ---------------------------------------------------------------------------
// The op-amp gain page
//
// The same rows for «运放增益», its engine called as the page calls it:
// FigureGain on the parts in force, at the tolerance chosen («元件精度», or
// the parts' own for «默认»), ranked on paper or by the worst case, with the
// accuracy asked («要求精度») on the walk's rows. Trying everything judges
// every pair and triple of the whole series or list within the nearness
// rule by the stage's own law (GainJudge), as above.

// A goal as the page takes it.
struct GainPageGoal
{
    GainGoal goal;
    double tolerance; // per cent: the one chosen, or the parts' own
    double required;  // the accuracy asked, per cent (the walk's rows)
};

// GOALS goals of one circuit among the parts in force: gains log-uniform
// over the page's range (non-inverting 1.0001 to 10⁶, inverting 10⁻³ to
// 10⁶), Rg or Rin near a value log-uniform from 0.1 Ω to 1 GΩ (on a list,
// three in four at one of its parts or twice one). A third lie at the
// edges: the least and the most gain, also with the near value at 0.1 Ω or
// 1 GΩ; a ratio of two parts met exactly, Rg at the value, or at half or
// twice it (the rule's ends); a ratio of any two legs met exactly. Half
// keep «默认», half choose a tolerance; the accuracy asked is 0.5 % to
// 3.5 %, a third of it anywhere from 0.01 % to 50 %, and at the edges
// 0.01 % or 50 %.
std::vector<GainPageGoal> GainGoals(AmplifierCircuit circuit, const PartSource& source, int count)
{
    const std::vector<double>& parts = source.Values();
    const bool nonInverting = circuit == AmplifierCircuit::NonInverting;
    std::mt19937_64 rng(kSeed + parts.size() + (nonInverting ? 0 : 1));
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng); };
    const auto logUniform = [&](double low, double high) { return std::exp(uniform(std::log(low), std::log(high))); };
    const auto anyPart = [&] { return parts[std::uniform_int_distribution<std::size_t>(0, parts.size() - 1)(rng)]; };
    const auto anyLeg = [&] {
        switch (std::uniform_int_distribution<int>(0, 2)(rng)) {
        case 0: return anyPart();
        case 1: return anyPart() + anyPart();
        default: return 1 / (1 / anyPart() + 1 / anyPart());
        }
    };
    const double least = nonInverting ? 1.0001 : kLeastInvertingGain;
    const auto law = [&](double rf, double rg) { return nonInverting ? 1 + rf / rg : rf / rg; };
    const auto taken = [&](const GainGoal& g) {
        return g.gain >= least && g.gain <= kMostGain && g.nearOhms >= kMinStandardOhms && g.nearOhms <= kMaxStandardOhms;
    };
    std::vector<GainPageGoal> goals;
    for (int i = 0; int(goals.size()) < count; ++i) {
        GainGoal g{circuit, logUniform(least, kMostGain), logUniform(kMinStandardOhms, kMaxStandardOhms)};
        if (source.IsOwned() && i % 4 != 0)
            g.nearOhms = anyPart() * (1 + i % 2);
        const bool edge = i % 3 == 2;
        const double end = i / 18 % 2 ? kMaxStandardOhms : kMinStandardOhms;
        if (edge) {
            switch (i / 3 % 6) {
            case 0: g.gain = least; break;
            case 1: g.gain = kMostGain; break;
            case 2: g = {circuit, least, end}; break;
            case 3: g = {circuit, kMostGain, end}; break;
            case 4:
                do {
                    const double rf = anyPart(), rg = anyPart();
                    const double nears[] = {rg, rg / 2, rg * 2};
                    g = {circuit, law(rf, rg), nears[i / 18 % 3]};
                } while (!taken(g));
                break;
            default:
                do {
                    const double rf = anyLeg(), rg = anyLeg();
                    g = {circuit, law(rf, rg), rg * logUniform(0.6, 1.6)};
                } while (!taken(g));
                break;
            }
        }
        if (!taken(g))
            continue;
        const double tolerance =
            i % 2 ? kPartTolerances[std::uniform_int_distribution<std::size_t>(0, kPartTolerances.size() - 1)(rng)]
                  : source.Tolerance();
        const double required = edge           ? (i / 6 % 2 ? kMostRequiredPercent : 0.01)
                              : i % 3 == 0 ? logUniform(0.01, kMostRequiredPercent)
                                           : uniform(0.5, 3.5);
        goals.push_back({g, tolerance, required});
    }
    return goals;
}

// The page's list, as its engine gives it: the best pair's figure and the
// best of the whole list (the pairs, then the three-part solutions that do
// better), on paper (|error|) or by the worst case.
Answer ListBests(const GainFigures& figures, bool byWorstCase)
{
    double pair = kInfinity, list = kInfinity;
    for (const GainSolution& s : figures.shown) {
        const double value = byWorstCase ? s.worstPercent : std::fabs(s.errorPercent);
        if (s.rf.Parts() + s.rg.Parts() == 2)
            pair = std::min(pair, value);
        list = std::min(list, value);
    }
    return {{pair, list}};
}

// The same from every pair and every triple; an exact pair is the best.
template <class Score>
Answer EveryGainSolution(const GainJudge& judge, const std::vector<double>& parts, Brute& brute, Score score)
{
    const double pair = EveryPair(judge, parts, brute, score);
    return {{pair, pair > 0 ? std::min(pair, EveryTriple(judge, parts, brute, score)) : pair}};
}

Answer FastGainOnPaper(const GainPageGoal& g, const std::vector<double>& parts)
{
    return ListBests(FigureGain(g.goal, parts, g.tolerance, false, std::nullopt), false);
}

Answer BruteGainOnPaper(const GainPageGoal& g, const std::vector<double>& parts, Brute& brute)
{
    const GainJudge judge(g.goal, g.tolerance);
    return EveryGainSolution(judge, parts, brute, [&](double rg, double rf) { return judge.Error(rg, rf); });
}

Answer FastGainWorstCase(const GainPageGoal& g, const std::vector<double>& parts)
{
    return ListBests(FigureGain(g.goal, parts, g.tolerance, true, std::nullopt), true);
}

Answer BruteGainWorstCase(const GainPageGoal& g, const std::vector<double>& parts, Brute& brute)
{
    const GainJudge judge(g.goal, g.tolerance);
    return EveryGainSolution(judge, parts, brute, [&](double rg, double rf) { return judge.Worst(rg, rf); });
}

// The whole query with an accuracy asked, among the page's first parts
// (E24): its list and the walk from E6 to E192; the walk's answer compared.
Answer FastGainWalk(const GainPageGoal& g, const std::vector<double>&)
{
    const GainFigures figures = FigureGain(g.goal, SeriesParts(ESeries::E24), g.tolerance, false, g.required);
    if (!figures.guarantee)
        return {{kInfinity}, int(kAllSeries.size()), false};
    const GainGuarantee& found = *figures.guarantee;
    return {{found.best.worstPercent}, int(found.series), found.met};
}

Answer BruteGainWalk(const GainPageGoal& g, const std::vector<double>&, Brute& brute)
{
    return EverySeriesInTurn(
        g.required, [&](ESeries series) { return GainJudge(g.goal, SeriesTolerance(series)); }, brute);
}

int GainRows(int goals, double bruteSeconds)
{
    using GainSearch = SearchOf<GainPageGoal>;
    using GainSource = SourceOf<GainPageGoal>;
    const AmplifierCircuit circuits[] = {AmplifierCircuit::NonInverting, AmplifierCircuit::Inverting};
    const auto sign = [](AmplifierCircuit c) { return c == AmplifierCircuit::NonInverting ? "G+" : "G-"; };
    const auto sourceOf = [&](const std::string& name, const PartSource& parts, AmplifierCircuit circuit) {
        return GainSource{name, parts.Values(), GainGoals(circuit, parts, goals)};
    };
    const auto owned = [](std::size_t size) {
        std::vector<OwnedPart> parts;
        for (const double ohms : OwnedList(size, kSeed + size))
            parts.push_back({ohms});
        return PartSource(parts);
    };
    const PartSource lists[] = {owned(1000), owned(10000)};

    std::printf("\nThe op-amp gain page (G+: non-inverting 1 + Rf/Rg, gains 1.0001 to 1e6; G-: inverting Rf/Rin,\n"
                "0.001 to 1e6), one search per row as the page asks it, on random goals of its range (Rg or Rin\n"
                "near 0.1 Ohm to 1 GOhm, a third at the edges) against every pair and triple of the whole series\n"
                "or list by the stage's law (~: a part of it, the time reckoned). paper: 5 pairs and the better\n"
                "three-part solutions; worst: the same by worst case; walk: E6 to E192 for an accuracy, with\n"
                "the list of E24; lists: E96/E192 members and four-digit values. Times in ms.\n\n");
    PrintRowsHeader();
    int mismatches = 0;
    for (const AmplifierCircuit circuit : circuits) {
        const std::string paper = std::string(sign(circuit)) + " paper";
        const GainSearch search{paper.c_str(), 2, FastGainOnPaper, BruteGainOnPaper};
        for (const ESeries series : {ESeries::E24, ESeries::E192})
            mismatches += Row(search, sourceOf(wxString(SeriesName(series)).ToStdString(), series, circuit), bruteSeconds);
        for (const PartSource& list : lists)
            mismatches += Row(search, sourceOf("list", list, circuit), bruteSeconds);
    }
    for (const AmplifierCircuit circuit : circuits) {
        const std::string worst = std::string(sign(circuit)) + " worst";
        const GainSearch search{worst.c_str(), 2, FastGainWorstCase, BruteGainWorstCase};
        mismatches += Row(search, sourceOf("E192", ESeries::E192, circuit), bruteSeconds);
        mismatches += Row(search, sourceOf("list", lists[1], circuit), bruteSeconds);
    }
    for (const AmplifierCircuit circuit : circuits) {
        const std::string walk = std::string(sign(circuit)) + " walk";
        const GainSearch search{walk.c_str(), 2 * int(kAllSeries.size()), FastGainWalk, BruteGainWalk};
        mismatches += Row(search, GainSource{"E6-192", {}, GainGoals(circuit, ESeries::E24, goals)}, bruteSeconds);
    }
    return mismatches;
}

} // namespace

int main(int argc, char** argv)
{
    const int goals = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const double bruteSeconds = argc > 2 ? std::atof(argv[2]) : 20;

    std::mt19937_64 rng(kSeed);
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng); };
    const auto logUniform = [&](double low, double high) { return std::exp(uniform(std::log(low), std::log(high))); };
    std::vector<Goal> all;
    for (int i = 0; i < goals; ++i) {
        Goal g;
        const int kind = i % 6;
        const double input = uniform(3, 48);
        if (kind == 0) { // a divider as most are asked for
            g.divider = {DividerKind::Divider, input, input * logUniform(0.01, 0.99), logUniform(1e3, 1e5)};
        } else if (kind == 1) { // a ratio near 0 or near 1
            const double r = logUniform(1e-4, 1e-2);
            g.divider = {DividerKind::Divider, input, input * (i % 12 == 1 ? r : 1 - r), logUniform(1, 1e8)};
        } else if (kind == 2) { // an adjustable regulator
            g.divider = {DividerKind::Regulator, 1.25, 1.25 * (1 + logUniform(1e-3, 30)), logUniform(100, 1e4)};
        } else if (kind == 3) { // Ref of 1 mV, up to 100 kV out
            const double ref = i % 12 == 3 ? 1e-3 : uniform(0.5, 2.5);
            g.divider = {DividerKind::Regulator, ref, std::min(1e5, ref * (1 + logUniform(1e-4, 1e5))),
                         logUniform(1, 1e8)};
        } else { // the page's whole range of voltages and totals
            const double in = logUniform(1e-5, 1e5);
            g.divider = {DividerKind::Divider, in, in * logUniform(std::max(1e-6, 2e-6 / in), 0.999),
                         logUniform(0.2, 1e9)};
        }
        g.target = i % 9 == 0 ? 0.1 : i % 9 == 1 ? 1e9 : logUniform(0.1, 1e9);
        all.push_back(g);
    }

    std::printf("Whole page query over the whole series (0.1 Ohm to 1 GOhm): nearest members, divider or\n"
                "regulator pairs and triples (%zu best), series pair, parallel pair and triple of a target;\n"
                "random goals, a third at the edges. Times in ms.\n\n",
                kCount);
    std::printf("%-5s %6s | %6s %9s %9s | %6s %9s %9s | %9s\n", "", "parts", "goals", "fast", "fast", "goals",
                "brute", "brute", "brute /");
    std::printf("%-5s %6s | %6s %9s %9s | %6s %9s %9s | %9s\n", "", "", "", "median", "worst", "", "median", "worst",
                "fast");
    int mismatches = 0;
    double sink = 0;
    std::vector<Source> sources;
    for (ESeries series : kAllSeries)
        sources.push_back({SeriesName(series), series, SeriesParts(series)});
    Source owned{"owned", std::nullopt, {}};
    while (owned.parts.size() < 300) {
        const double v = logUniform(1, 1e7);
        const double scale = std::pow(10.0, 3 - std::floor(std::log10(v)));
        owned.parts.push_back(std::round(v * scale) / scale);
        std::sort(owned.parts.begin(), owned.parts.end());
        owned.parts.erase(std::unique(owned.parts.begin(), owned.parts.end()), owned.parts.end());
    }
    sources.push_back(owned);
    for (const Source& source : sources) {
        Times fast, brute;
        std::vector<Bests> fastBests;
        for (const Goal& g : all) {
            const auto start = Clock::now();
            fastBests.push_back(FastQuery(source, g, sink));
            fast.ms.push_back(Milliseconds(Clock::now() - start));
        }
        double spent = 0;
        for (std::size_t i = 0; i < all.size() && (i < 3 || spent < bruteSeconds * 1000); ++i) {
            const auto start = Clock::now();
            const Bests b = BruteQuery(source, all[i], sink);
            brute.ms.push_back(Milliseconds(Clock::now() - start));
            spent += brute.ms.back();
            if (!Agree(fastBests[i], b)) {
                ++mismatches;
                std::printf("MISMATCH %s goal %zu: fast %.12g %.12g %.12g %.12g %.12g, brute %.12g %.12g %.12g "
                            "%.12g %.12g\n",
                            source.name.utf8_str().data(), i, fastBests[i].pairError,
                            fastBests[i].tripleError, fastBests[i].series, fastBests[i].parallel, fastBests[i].triple,
                            b.pairError, b.tripleError, b.series, b.parallel, b.triple);
            }
        }
        const std::size_t bruteGoals = brute.ms.size();
        const double fastMedian = fast.Median(), bruteMedian = brute.Median();
        std::printf("%-5s %6zu | %6zu %9.3f %9.3f | %6zu %9.1f %9.1f | %9.0f\n",
                    source.name.utf8_str().data(), source.parts.size(), fast.ms.size(),
                    fastMedian, fast.Worst(), bruteGoals, bruteMedian, brute.Worst(), bruteMedian / fastMedian);
        std::fflush(stdout);
    }
    std::printf("\n%s (triples above E24 tried on windows: the whole series at least as good; checksum %.6g)\n",
                mismatches ? "best errors DIFFER" : "best errors agree on every goal tried",
                sink);
    const int searchMismatches = SearchRows(goals, bruteSeconds) + GainRows(goals, bruteSeconds);
    std::printf("\n%s\n", searchMismatches ? "best answers DIFFER" : "best answers agree on every goal tried");
    return mismatches || searchMismatches ? 1 : 0;
}
