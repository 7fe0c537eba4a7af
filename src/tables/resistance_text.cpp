#include "resistance_text.h"

#include "number_text.h"

namespace {

wxString Reading(float scaled, const wchar_t* unit)
{
    return wxString(L"读数: ") + FormatFixed(scaled, 2) + unit;
}

} // namespace

wxString FormatResistance(const float& value)
{
    // Single precision throughout, so the boundaries fall where a float
    // reading of the bands or code puts them.
    const float q1 = value / 1000.0f;
    if (q1 <= 1.0f)
        return Reading(value, L"Ω");
    if (q1 <= 1000.0f)
        return Reading(q1, L"KΩ");
    const float q2 = value / 1000000.0f;
    if (q2 > 1.0f)
        return Reading(q2, L"MΩ");
    return L"读数:";
}
