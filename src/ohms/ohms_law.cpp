#include "ohms_law.h"

#include <cmath>

OhmResult SolveOhmsLaw(OhmQuantity first, double firstValue, OhmQuantity second, double secondValue,
                       ESeries series)
{
    OhmResult result;
    bool given[kOhmQuantityCount] = {};
    given[first] = given[second] = true;
    double u = 0, i = 0, r = 0, p = 0;
    (first == kOhmVolts ? u : first == kOhmAmperes ? i : first == kOhmOhms ? r : p) = firstValue;
    (second == kOhmVolts ? u : second == kOhmAmperes ? i : second == kOhmOhms ? r : p) = secondValue;
    if (given[kOhmVolts] && given[kOhmAmperes]) {
        r = u / i;
        p = u * i;
    } else if (given[kOhmVolts] && given[kOhmOhms]) {
        i = u / r;
        p = u * u / r;
    } else if (given[kOhmVolts] && given[kOhmWatts]) {
        i = p / u;
        r = u * u / p;
    } else if (given[kOhmAmperes] && given[kOhmOhms]) {
        u = i * r;
        p = i * i * r;
    } else if (given[kOhmAmperes] && given[kOhmWatts]) {
        u = p / i;
        r = p / (i * i);
    } else {
        u = std::sqrt(p * r);
        i = std::sqrt(p / r);
    }
    // A power no package carries is said first: no resistance would help.
    if (!(p <= kMostOhmWatts)) {
        result.status = OhmStatus::PowerTooLarge;
        return result;
    }
    if (!(r >= kMinStandardOhms && r <= kMaxStandardOhms)) {
        result.status = OhmStatus::ResistanceOutOfRange;
        return result;
    }
    result.values = {u, i, r, p};
    result.standard = FindNearestValues(series, r).nearest;
    const double ohms = result.standard.Ohms();
    if (given[kOhmVolts] || !given[kOhmAmperes]) {
        result.standardVolts = u;
        result.standardAmperes = u / ohms;
    } else {
        result.standardAmperes = i;
        result.standardVolts = i * ohms;
    }
    result.standardWatts = result.standardVolts * result.standardAmperes;
    return result;
}
