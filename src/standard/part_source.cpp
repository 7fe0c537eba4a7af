#include "part_source.h"

#include "combination_search.h"

#include <algorithm>

PartSource::PartSource(ESeries series) : m_series(series) {}

PartSource::PartSource(std::vector<OwnedPart> owned)
{
    auto list = std::make_shared<OwnedList>();
    list->parts = std::move(owned);
    for (const OwnedPart& part : list->parts)
        list->values.push_back(part.ohms);
    m_owned = std::move(list);
}

const std::vector<double>& PartSource::Values() const
{
    return m_owned ? m_owned->values : SeriesParts(m_series);
}

const std::vector<OwnedPart>& PartSource::Owned() const
{
    static const std::vector<OwnedPart> none;
    return m_owned ? m_owned->parts : none;
}

double PartSource::Tolerance() const
{
    if (!IsOwned())
        return SeriesTolerance(m_series);
    double most = 0;
    for (const OwnedPart& part : m_owned->parts)
        most = std::max(most, part.tolerance);
    return most > 0 ? most : kDefaultPartTolerance;
}
