#include "hand_over.h"

#include "number_text.h"
#include "standard_page.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsResistanceField(HandOverPage page, std::size_t field)
{
    switch (page) {
    case HandOverPage::Series: return field == 1 || field == 2;
    case HandOverPage::Parallel: return field <= 2;
    case HandOverPage::Regulator: return field <= 1;
    case HandOverPage::Node: return field >= 2 && field <= 4;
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
        wxString text = FormatFixed(value, std::clamp(digits - 1 - order, 0, 30));
        if (text.Contains(".")) {
            while (text.EndsWith("0"))
                text.RemoveLast();
            if (text.EndsWith("."))
                text.RemoveLast();
        }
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
        // Fields: U总, R1, R2, Ua.
        out.divider = true;
        out.input = number(0);
        out.output = number(3);
        const auto r1 = number(1), r2 = number(2);
        if (r1 && r2 && *r1 + *r2 > 0)
            out.nearOhms = *r1 + *r2;
        if (!out.input && !out.output && !out.nearOhms && !out.target)
            return std::nullopt;
        break;
    }
    case HandOverPage::Regulator:
        // Fields: R1, R2, Vout, Ref.
        out.divider = true;
        out.kind = DividerKind::Regulator;
        out.input = number(3);
        out.output = number(2);
        out.nearOhms = number(0);
        if (!out.input && !out.output && !out.nearOhms && !out.target)
            return std::nullopt;
        break;
    case HandOverPage::Parallel:
        // Fields: R1, R2, R总.
        if (!out.target)
            out.target = number(2);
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
