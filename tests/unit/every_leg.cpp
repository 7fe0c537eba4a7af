#include "every_leg.h"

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
