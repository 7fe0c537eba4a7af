#include "colour_codes.h"

#include <map>

namespace {

using ColourTable = std::map<wxString, float>;

float Lookup(const ColourTable& table, const wxString& name)
{
    if (name.empty())
        return 0;
    const auto it = table.find(name);
    return it == table.end() ? 0 : it->second;
}

} // namespace

float ColourDigitValue(const wxString& name)
{
    static const ColourTable digits = {
        {L"黑", 0.0f}, {L"棕", 1.0f}, {L"红", 2.0f}, {L"橙", 3.0f},
        {L"黄", 4.0f}, {L"绿", 5.0f}, {L"蓝", 6.0f}, {L"紫", 7.0f},
        {L"灰", 8.0f}, {L"白", 9.0f}, {L"银", 0.01f}, {L"金", 0.1f},
    };
    return Lookup(digits, name);
}

float ColourTolerance(const wxString& name)
{
    static const ColourTable tolerances = {
        {L"棕", 1.0f}, {L"红", 2.0f}, {L"银", 10.0f}, {L"金", 5.0f},
        {L"绿", 0.5f}, {L"蓝", 0.25f}, {L"紫", 0.1f}, {L"灰", 0.05f},
    };
    return Lookup(tolerances, name);
}
