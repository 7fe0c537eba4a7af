// What the standard value page searches among: a whole series, or the
// parts the user owns.
#pragma once

#include "e_series.h"

#include <memory>
#include <vector>

// The tolerance, in per cent, of an owned part whose list does not give one.
inline constexpr double kDefaultPartTolerance = 5;

struct OwnedPart
{
    double ohms = 0;
    double tolerance = kDefaultPartTolerance; // per cent
};

// Cheap to copy: an owned list is shared, never copied.
class PartSource
{
public:
    // A series is where parts come from unless the user has a list.
    PartSource(ESeries series = ESeries::E24);
    // The parts ascending, each value once (as a parts list reads them).
    explicit PartSource(std::vector<OwnedPart> owned);

    bool IsOwned() const { return m_owned != nullptr; }
    // The series; meaningless for owned parts.
    ESeries Series() const { return m_series; }
    // The values the searches take, ascending.
    const std::vector<double>& Values() const;
    // The owned parts; empty for a series.
    const std::vector<OwnedPart>& Owned() const;

    // One tolerance for every part, in per cent: the series' own, or a
    // parts list's largest, so that a range holds whatever part of the list
    // is used.
    double Tolerance() const;

private:
    struct OwnedList
    {
        std::vector<OwnedPart> parts;
        std::vector<double> values;
    };
    ESeries m_series = ESeries::E24;
    std::shared_ptr<const OwnedList> m_owned;
};
