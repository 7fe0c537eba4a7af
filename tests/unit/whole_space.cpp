#include "whole_space.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <set>

EveryLeg::EveryLeg(const std::vector<double>& parts, bool twoParts) : parts_(parts), twoParts_(twoParts)
{
    std::sort(parts_.begin(), parts_.end());
    parts_.erase(std::unique(parts_.begin(), parts_.end()), parts_.end());
    const std::uint32_t n = std::uint32_t(parts_.size());
    if (!twoParts) {
        for (std::uint32_t i = 0; i < n; ++i)
            legs_.push_back({parts_[i], i, i, false});
        return;
    }
    legs_.reserve(std::size_t(n) * (n + 1));
    for (std::uint32_t i = 0; i < n; ++i)
        for (std::uint32_t j = i; j < n; ++j) {
            legs_.push_back({parts_[i] + parts_[j], i, j, false});
            legs_.push_back({1 / (1 / parts_[i] + 1 / parts_[j]), i, j, true});
        }
    std::sort(legs_.begin(), legs_.end(), [](const Leg& x, const Leg& y) { return x.ohms < y.ohms; });
}

Network EveryLeg::At(std::size_t i) const
{
    const Leg& leg = legs_[i];
    if (!twoParts_)
        return Network{Network::Shape::Single, parts_[leg.a], 0, 0};
    return Network{leg.parallel ? Network::Shape::Parallel : Network::Shape::Series, parts_[leg.a], parts_[leg.b], 0};
}

const EveryLeg& EveryLegOf(ESeries series, bool twoParts)
{
    static std::array<std::unique_ptr<EveryLeg>, 2 * kAllSeries.size()> made;
    std::unique_ptr<EveryLeg>& legs = made[2 * std::size_t(series) + twoParts];
    if (!legs)
        legs = std::make_unique<EveryLeg>(SeriesParts(series), twoParts);
    return *legs;
}

std::vector<double> OwnedList(std::size_t size, std::uint64_t seed)
{
    std::mt19937_64 rng(seed);
    const auto logUniform = [&](double low, double high) {
        return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(rng));
    };
    // Members of E96 and E192 from 1 Ω to 10 MΩ: 7 decades.
    std::vector<double> members;
    for (const ESeries series : {ESeries::E96, ESeries::E192})
        for (const double ohms : SeriesParts(series))
            if (ohms >= 1 && ohms <= 10e6)
                members.push_back(ohms);
    std::sort(members.begin(), members.end());
    members.erase(std::unique(members.begin(), members.end()), members.end());
    std::shuffle(members.begin(), members.end(), rng);
    std::set<double> list;
    for (std::size_t i = 0; list.size() < size; ++i) {
        // Three in four from the series while they last.
        if (i < members.size() && i % 4 != 3) {
            list.insert(members[i]);
            continue;
        }
        const double v = logUniform(1, 10e6);
        const double scale = std::pow(10.0, 3 - std::floor(std::log10(v)));
        list.insert(std::round(v * scale) / scale);
    }
    return {list.begin(), list.end()};
}

PageGoals::Goal PageGoals::Next()
{
    const int kind = int(next_++ % 6);
    Goal g;
    const double tolerances[] = {0.1, 0.25, 0.5, 1, 2, 5, 10, 20};
    g.tolerance = tolerances[Int(0, 7)];
    g.count = std::size_t(Int(1, 8));
    const bool edge = kind >= 4;
    if (kind % 2 == 0) {
        const double input = edge ? (Int(0, 1) ? 1e5 : LogUniform(1e-5, 1e-3)) : LogUniform(1, 100);
        double ratio = LogUniform(1e-6, 0.999);
        if (edge)
            ratio = Int(0, 1) ? LogUniform(1e-9, 1e-4) : 1 - LogUniform(1e-9, 1e-4);
        g.goal = {DividerKind::Divider, input, input * ratio, Near(edge)};
    } else {
        const double refs[] = {1.25, 1.24, 0.8, 0.6, 2.5, 1e-3};
        const double ref = refs[Int(0, 5)];
        const double out = std::min(1e5, ref * (1 + (edge && Int(0, 1) ? LogUniform(1e-7, 1e-3) : LogUniform(1e-3, 100))));
        // I_ADJ from none to 1000 μA, half of them more than 2 % of R1's
        // current Ref / near.
        const double near = Near(edge);
        double adjust = 0;
        switch (Int(0, 3)) {
        case 0: break;
        case 1: adjust = std::min(1e-3, LogUniform(1e-5, 0.02) * ref / near); break;
        case 2: adjust = std::min(1e-3, LogUniform(0.02, 1e4) * ref / near); break;
        default: adjust = edge ? 1e-3 : LogUniform(1e-9, 1e-3); break;
        }
        g.goal = {DividerKind::Regulator, ref, out, near, adjust};
    }
    return g;
}

double PageGoals::Target()
{
    const int end = Int(0, 5);
    return end == 0 ? 0.1 : end == 1 ? 1e9 : LogUniform(0.1, 1e9);
}

int PageGoals::Int(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(rng_);
}

double PageGoals::LogUniform(double low, double high)
{
    return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(rng_));
}

double PageGoals::Near(bool edge)
{
    if (edge && Int(0, 1))
        return Int(0, 1) ? 0.1 : 1e9;
    return LogUniform(0.1, 1e9);
}
