#include "hand_over.h"

#include "number_text.h"

namespace {

// A sum of two fields as a plain number: «13793.1».
wxString PlainNumber(double value)
{
    wxString text = FormatFixed(value, 3);
    while (text.EndsWith("0"))
        text.RemoveLast();
    if (text.EndsWith("."))
        text.RemoveLast();
    return text;
}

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

std::optional<HandOver> HandOverFrom(HandOverPage page, std::size_t field, const FieldTexts& texts)
{
    const auto text = [&texts](std::size_t i) { return i < texts.size() ? texts[i] : wxString(); };
    HandOver out;
    if (IsResistanceField(page, field))
        out.target = text(field);

    switch (page) {
    case HandOverPage::Series: {
        // Fields: U总, R1, R2, Ua.
        out.divider = true;
        out.input = text(0);
        out.output = text(3);
        if (!text(1).empty() && !text(2).empty()) {
            const double total = StrToDouble(text(1)) + StrToDouble(text(2));
            if (total > 0)
                out.nearOhms = PlainNumber(total);
        }
        if (out.input.empty() && out.output.empty() && out.nearOhms.empty() && out.target.empty())
            return std::nullopt;
        break;
    }
    case HandOverPage::Regulator:
        // Fields: R1, R2, Vout, Ref.
        out.divider = true;
        out.kind = DividerKind::Regulator;
        out.input = text(3);
        out.output = text(2);
        out.nearOhms = text(0);
        if (out.input.empty() && out.output.empty() && out.nearOhms.empty() && out.target.empty())
            return std::nullopt;
        break;
    case HandOverPage::Parallel:
        // Fields: R1, R2, R总.
        if (out.target.empty())
            out.target = text(2);
        if (out.target.empty())
            return std::nullopt;
        break;
    case HandOverPage::Node:
        if (out.target.empty())
            return std::nullopt;
        break;
    }
    return out;
}
