#include "hand_over.h"

#include "node_voltage.h"
#include "number_text.h"
#include "parallel_resistance.h"
#include "regulator.h"
#include "series_divider.h"
#include "value_text.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsResistanceField(HandOverPage page, std::size_t field)
{
    switch (page) {
    case HandOverPage::Series: return field == kSeriesR1 || field == kSeriesR2;
    case HandOverPage::Parallel: return field < kParallelFieldCount; // R1, R2 and R总
    case HandOverPage::Regulator: return field == kRegulatorR1 || field == kRegulatorR2;
    case HandOverPage::Node: return field == kNodeR1 || field == kNodeR2 || field == kNodeR3;
    }
    return false;
}

} // namespace

wxString HandOverText(double value)
{
    if (!std::isfinite(value) || value == 0)
        return FormatFixed(value, 0);
    // At most 15 significant digits, what a double holds and what the page
    // reads; fewer where the field is too short for them.
    const int order = int(std::floor(std::log10(std::fabs(value))));
    for (int digits = 15; digits > 0; --digits) {
        const wxString text = FormatTrimmed(value, std::clamp(digits - 1 - order, 0, 30));
        if (text.length() <= kValueFieldLength)
            return text;
    }
    if (std::fabs(value) < 1)
        return "0";
    return value < 0 ? "-1" : wxString(kValueFieldLength, '9');
}

std::optional<HandOver> HandOverFrom(HandOverPage page, std::size_t field, const FieldTexts& texts)
{
    const auto number = [&texts](std::size_t i) -> std::optional<double> {
        if (i >= texts.size() || texts[i].empty())
            return std::nullopt;
        return StrToDouble(texts[i]);
    };
    HandOver out;
    if (IsResistanceField(page, field))
        out.target = number(field);

    switch (page) {
    case HandOverPage::Series: {
        out.divider = true;
        out.input = number(kSeriesU);
        out.output = number(kSeriesUa);
        const auto r1 = number(kSeriesR1), r2 = number(kSeriesR2);
        if (r1 && r2 && *r1 + *r2 > 0)
            out.nearOhms = *r1 + *r2;
        if (!out.input && !out.output && !out.nearOhms && !out.target)
            return std::nullopt;
        break;
    }
    case HandOverPage::Regulator:
        out.divider = true;
        out.kind = DividerKind::Regulator;
        out.input = number(kRegulatorRef);
        out.output = number(kRegulatorVout);
        out.nearOhms = number(kRegulatorR1);
        if (!out.input && !out.output && !out.nearOhms && !out.target)
            return std::nullopt;
        break;
    case HandOverPage::Parallel:
        if (!out.target)
            out.target = number(kParallelRTotal);
        if (!out.target)
            return std::nullopt;
        break;
    case HandOverPage::Node:
        if (!out.target)
            return std::nullopt;
        break;
    }
    return out;
}
