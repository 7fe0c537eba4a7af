#include "capacitor_pairs.h"

#include "combination_search.h"
#include "e_series.h"
#include "powers_of_ten.h"

#include <cmath>

namespace {

ESeries ResistorTable(CapacitorSeries series)
{
    switch (series) {
    case CapacitorSeries::E3:
    case CapacitorSeries::E6: return ESeries::E6;
    case CapacitorSeries::E12: return ESeries::E12;
    case CapacitorSeries::E24: return ESeries::E24;
    }
    return ESeries::E6;
}

std::vector<double> MembersInRange(CapacitorSeries series)
{
    const std::vector<int>& members = SeriesMembers(ResistorTable(series));
    std::vector<double> values;
    // Significands 100 to 999: 1 pF is 100 × 10^-2.
    for (int exponent = -2;; ++exponent)
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (series == CapacitorSeries::E3 && i % 2 != 0)
                continue;
            const double pf = TimesPowerOfTen(members[i], exponent);
            if (pf > kMostPairPicofarads)
                return values;
            if (pf >= kLeastPairPicofarads)
                values.push_back(pf);
        }
}

CapacitorPair PairOf(const Network& network, double picofarads)
{
    return {network.a, network.b, picofarads};
}

} // namespace

const wchar_t* CapacitorSeriesName(CapacitorSeries series)
{
    switch (series) {
    case CapacitorSeries::E3: return L"E3";
    case CapacitorSeries::E6: return L"E6";
    case CapacitorSeries::E12: return L"E12";
    case CapacitorSeries::E24: return L"E24";
    }
    return L"E6";
}

const std::vector<double>& CapacitorSeriesValues(CapacitorSeries series)
{
    static const std::array<std::vector<double>, kCapacitorSeries.size()> values = {
        MembersInRange(CapacitorSeries::E3), MembersInRange(CapacitorSeries::E6),
        MembersInRange(CapacitorSeries::E12), MembersInRange(CapacitorSeries::E24),
    };
    return values[std::size_t(series)];
}

CapacitorPairs BestCapacitorPairs(double picofarads, CapacitorSeries series)
{
    CapacitorPairs pairs;
    const std::vector<double>& values = CapacitorSeriesValues(series);
    for (double v : values)
        if (std::fabs(v - picofarads) <= picofarads * 1e-9) {
            pairs.member = v;
            return pairs;
        }
    // Capacitors in parallel add as resistors in series do, and in series
    // as resistors in parallel: the resistor searches serve, exact over any
    // parts they are given.
    const Network parallel = BestSeriesPair(picofarads, values);
    const Network inSeries = BestParallelPair(picofarads, values);
    pairs.parallel = PairOf(parallel, parallel.Ohms());
    pairs.series = PairOf(inSeries, inSeries.Ohms());
    return pairs;
}
