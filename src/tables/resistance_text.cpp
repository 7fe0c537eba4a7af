#include "resistance_text.h"

#include "number_text.h"

ReadingUnit ReadingUnitOf(float ohms)
{
    const float kilohms = ohms / 1000.0f;
    if (kilohms <= 1.0f)
        return {L"Ω", 1};
    if (kilohms <= 1000.0f)
        return {L"KΩ", 1e3};
    if (ohms / 1000000.0f > 1.0f)
        return {L"MΩ", 1e6};
    return {nullptr, 1};
}

wxString FormatResistance(const float& value)
{
    const ReadingUnit unit = ReadingUnitOf(value);
    if (!unit.symbol)
        return L"读数:";
    // Scaled in single precision too, as the reading was taken.
    return wxString(L"读数: ") + FormatFixed(value / static_cast<float>(unit.ohms), 2) + unit.symbol;
}
