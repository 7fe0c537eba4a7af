// The words of the Ohm's law page: the two given fields read, the other two
// written with four significant digits, the nearest standard resistor and
// the packages that carry the power; or why the input is refused.
#pragma once

#include "e_series.h"
#include "ohms_law.h"

#include <wx/string.h>

#include <array>
#include <optional>
#include <vector>

extern const wxString kMsgOhmTooFew;
extern const wxString kMsgOhmNotAValue;
extern const wxString kMsgOhmQuantityRange;
extern const wxString kMsgOhmResistanceRange;
extern const wxString kMsgOhmPowerTooLarge;

using OhmTexts = std::array<wxString, kOhmQuantityCount>;

// The quantities' units, as their fields are labelled and written.
inline constexpr const wchar_t* kOhmUnits[kOhmQuantityCount] = {L"V", L"A", L"Ω", L"W"};

struct OhmWords
{
    wxString message; // not empty: refused, nothing else is set
    OhmTexts fields;  // the two computed quantities as their fields show them («25.53mA»); the givens empty
    double ohms = 0;  // the resistance, given or computed
    // «E24 240.00Ω：电流 20.83mA，功率 104.2mW»
    wxString standard;
    // «功率 306.4mW，可用 2010 贴片或 1W 插件»
    wxString packages;
};

// A value with four significant digits and the prefix that fits: «25.53mA»,
// «306.4mW», «250.0Ω», «4.700kΩ».
wxString FourDigits(double value, const wchar_t* unit);

// The fields' texts, and the two quantities taken as given (those typed
// last); fewer than two is refused.
OhmWords OhmWordsOf(const OhmTexts& texts, const std::vector<OhmQuantity>& givens, ESeries series);
