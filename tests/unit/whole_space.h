// Every leg a list of parts can make: each part alone, or each two parts
// a ≤ b in series and in parallel, sorted by value. The tests that hold
// the divider searches to every pair and every triple of a whole series or
// list look legs up here: a divider's output rises with R2 and falls with
// R1, so for one single part as the other leg the legs that can give an
// output within a band lie together in this table, found by bisection
// (within a margin for rounding), however they are made.
#pragma once

#include "combination_search.h"

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

class EveryLeg
{
public:
    // twoParts false: each part alone.
    EveryLeg(const std::vector<double>& parts, bool twoParts);

    std::size_t Size() const { return legs_.size(); }
    double Ohms(std::size_t i) const { return legs_[i].ohms; }
    Network At(std::size_t i) const;

    // The first index in [first, end) where holds(ohms) stops holding;
    // holds must hold for the lower values only.
    template <class Holds>
    std::size_t Split(std::size_t first, std::size_t end, Holds holds) const
    {
        while (first < end) {
            const std::size_t mid = first + (end - first) / 2;
            if (holds(legs_[mid].ohms))
                first = mid + 1;
            else
                end = mid;
        }
        return first;
    }

private:
    struct Leg
    {
        double ohms; // by the textbook formulas
        std::uint32_t a, b; // indices into parts_
        bool parallel;
    };
    std::vector<double> parts_;
    std::vector<Leg> legs_;
    bool twoParts_;
};

// The legs of a whole series from 0.1 Ω to 1 GΩ, made once.
const EveryLeg& EveryLegOf(ESeries series, bool twoParts);

// A user's list as many have them, the same for the same size and seed:
// members of E96 and E192 over the decades from 1 Ω to 10 MΩ and, once
// those run short, values of four digits (measured parts, odd values).
std::vector<double> OwnedList(std::size_t size, std::uint64_t seed);

// Goals over all the page takes: dividers of any ratio, from near 0 to near
// 1, and any total; regulators with R1 anywhere from 0.1 Ω to 1 GΩ and any
// I_ADJ up to 1000 μA, so that I_ADJ is anything from none to far more
// than R1's own current; voltages up to 100 kV; the page's tolerances. A
// third lie at the edges.
class PageGoals
{
public:
    explicit PageGoals(std::uint64_t seed) : rng_(seed) {}

    struct Goal
    {
        DividerGoal goal;
        double tolerance; // per cent, one the page offers
        std::size_t count;
    };
    Goal Next();

    // A target from 0.1 Ω to 1 GΩ, a third at the ends.
    double Target();

private:
    int Int(int low, int high);
    double LogUniform(double low, double high);
    double Near(bool edge);

    std::mt19937_64 rng_;
    std::uint64_t next_ = 0;
};
