#include "ohms_law.h"

#include <cmath>

OhmResult SolveOhmsLaw(OhmQuantity first, double firstValue, OhmQuantity second, double secondValue,
                       ESeries series)
{
    OhmResult result;
    bool given[kOhmQuantityCount] = {};
    given[first] = given[second] = true;
    OhmValues& v = result.values;
    v[first] = firstValue;
    v[second] = secondValue;
    double &u = v[kOhmVolts], &i = v[kOhmAmperes], &r = v[kOhmOhms], &p = v[kOhmWatts];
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
    const auto refused = [](OhmStatus status) {
        OhmResult none;
        none.status = status;
        return none;
    };
    if (!(p <= kMostOhmWatts))
        return refused(OhmStatus::PowerTooLarge);
    if (!(r >= kMinStandardOhms && r <= kMaxStandardOhms))
        return refused(OhmStatus::ResistanceOutOfRange);
    result.standard = FindNearestValues(series, r).nearest;
    const double ohms = result.standard.Ohms();
    result.atGivenCurrent = given[kOhmAmperes] && !given[kOhmVolts];
    if (!result.atGivenCurrent) {
        result.standardVolts = u;
        result.standardAmperes = u / ohms;
    } else {
        result.standardAmperes = i;
        result.standardVolts = i * ohms;
    }
    result.standardWatts = result.standardVolts * result.standardAmperes;
    return result;
}
