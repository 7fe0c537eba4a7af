#include "capacitor_codes.h"

#include "capacitor_messages.h"
#include "number_text.h"
#include "standard_values.h"

#include <cmath>

namespace {

constexpr double kMinPicofarads = 0.01, kMaxPicofarads = 1e13; // 0.01 pF to 10 F
constexpr double kMinCodePicofarads = 0.1, kMaxCodePicofarads = 99e6;

// EIA-198 voltage codes as capacitor makers print them (the code tables of
// the Panasonic and Nichicon catalogues): a digit for the decade, a letter
// for the value within it, «2A» = 1.0 × 10² V.
struct VoltageLetter
{
    wchar_t letter;
    double volts;
};
constexpr VoltageLetter kVoltageLetters[] = {
    {'A', 1.0}, {'B', 1.25}, {'C', 1.6}, {'D', 2.0}, {'E', 2.5}, {'F', 3.15}, {'G', 4.0},
    {'H', 5.0}, {'J', 6.3},  {'K', 8.0}, {'V', 3.5}, {'W', 4.5},
};

// Tolerance letters after the value (IEC 60062): B, C, D in picofarads,
// for small capacitors; the rest in per cent.
struct ToleranceLetter
{
    wchar_t letter;
    const wchar_t* text;
};
constexpr ToleranceLetter kToleranceLetters[] = {
    {'B', L"±0.1pF"}, {'C', L"±0.25pF"}, {'D', L"±0.5pF"}, {'F', L"±1%"},  {'G', L"±2%"},
    {'J', L"±5%"},    {'K', L"±10%"},    {'M', L"±20%"},   {'Z', L"+80/-20%"},
};

bool IsDigit(wxUniChar c) { return c >= '0' && c <= '9'; }
bool AllDigits(const wxString& s)
{
    for (wxUniChar c : s)
        if (!IsDigit(c))
            return false;
    return !s.empty();
}

wxUniChar Upper(wxUniChar c) { return c >= 'a' && c <= 'z' ? wxUniChar(c.GetValue() - 'a' + 'A') : c; }

// «µ» (micro sign) and «μ» (Greek mu) are written u; blanks around go.
wxString Normalised(const wxString& text)
{
    wxString t = wxString(text).Trim(true).Trim(false);
    t.Replace(L"\u00B5", L"u");
    t.Replace(L"\u03BC", L"u");
    return t;
}

// Picofarads of a unit letter used as the decimal point.
double UnitOf(wxUniChar c)
{
    switch (c.GetValue()) {
    case 'p': case 'P': case 'R': case 'r': return 1;
    case 'n': case 'N': return 1e3;
    case 'u': case 'U': return 1e6;
    default: return 0;
    }
}

// «4n7», «100n», «p68», «0.1u», «1R5»: digits around one unit letter, or
// a decimal before it; picofarads, or none.
std::optional<double> LetterPointValue(const wxString& t)
{
    int letterAt = -1;
    for (size_t i = 0; i < t.length(); ++i)
        if (UnitOf(t[i]) > 0) {
            if (letterAt >= 0)
                return std::nullopt;
            letterAt = int(i);
        }
    if (letterAt < 0)
        return std::nullopt;
    const wxString before = t.Left(size_t(letterAt)), after = t.Mid(size_t(letterAt) + 1);
    wxString number;
    if (after.empty()) {
        // «100n», «0.1u», «.1u»: a decimal, then the unit.
        wxString whole = before, fraction;
        if (before.Contains(".")) {
            whole = before.BeforeFirst('.');
            fraction = before.AfterFirst('.');
            if (fraction.empty() || !AllDigits(fraction) || (!whole.empty() && !AllDigits(whole)))
                return std::nullopt;
        } else if (!AllDigits(before)) {
            return std::nullopt;
        }
        number = (whole.empty() ? wxString("0") : whole) + (fraction.empty() ? wxString() : "." + fraction);
    } else {
        // «4n7», «p68», «2u2»: the letter is the point, with the digits of a
        // marking around it (not «1N4148»).
        if ((!before.empty() && !AllDigits(before)) || !AllDigits(after) || before.length() > 3 || after.length() > 2)
            return std::nullopt;
        number = (before.empty() ? wxString("0") : before) + "." + after;
    }
    if (number.length() > 16)
        return std::nullopt;
    double value = 0;
    if (!number.ToCDouble(&value))
        return std::nullopt;
    return value * UnitOf(t[size_t(letterAt)]);
}

CapacitorReading Refused(const wchar_t* message)
{
    return {std::nullopt, message};
}

} // namespace

std::optional<wxString> CapacitorCode(double pf)
{
    if (!(pf >= kMinCodePicofarads * (1 - 1e-12) && pf <= kMaxCodePicofarads * (1 + 1e-12)))
        return std::nullopt;
    for (int exponent = -2; exponent <= 6; ++exponent) {
        const double scaled = pf / std::pow(10.0, exponent);
        const double digits = std::round(scaled);
        if (digits >= 10 && digits <= 99 && std::fabs(scaled - digits) <= digits * 1e-9) {
            const int multiplier = exponent >= 0 ? exponent : exponent == -1 ? 9 : 8;
            return wxString::Format("%d%d", int(digits), multiplier);
        }
    }
    return std::nullopt;
}

CapacitorReading ReadCapacitorMarking(const wxString& text)
{
    wxString t = Normalised(text);
    if (t.empty())
        return Refused(kMsgCapacitorEmpty);
    CapacitorMarking marking;

    // A voltage code: only before a three-digit code («2A104J»).
    if (t.length() >= 5 && t[0] >= '0' && t[0] <= '3' && IsDigit(t[2]) && IsDigit(t[3]) && IsDigit(t[4])) {
        for (const VoltageLetter& v : kVoltageLetters)
            if (Upper(t[1]) == v.letter) {
                marking.volts = v.volts * std::pow(10.0, int(t[0].GetValue() - '0'));
                t = t.Mid(2);
            }
    }
    // «100nF», «4.7uF»: the unit's F is no tolerance letter.
    if (t.length() >= 2 && Upper(t.Last()) == 'F' && UnitOf(t[t.length() - 2]) > 0 && Upper(t[t.length() - 2]) != 'R')
        t.RemoveLast();
    // A tolerance letter after the value.
    if (t.length() >= 2) {
        for (const ToleranceLetter& tol : kToleranceLetters)
            if (Upper(t.Last()) == tol.letter && UnitOf(t[t.length() - 2]) == 0) {
                marking.tolerance = tol.text;
                t.RemoveLast();
                break;
            }
    }

    if (AllDigits(t)) {
        if (t[0] == '0' || t.length() > 3)
            return Refused(kMsgCapacitorUnknown);
        if (t.length() <= 2) {
            marking.picofarads = StrToDouble(t);
        } else {
            const int multiplier = int(t[2].GetValue() - '0');
            if (multiplier == 7)
                return Refused(kMsgCapacitorSeven);
            const double digits = StrToDouble(t.Left(2));
            marking.picofarads = multiplier == 9 ? digits / 10 : multiplier == 8 ? digits / 100
                                                                                 : digits * std::pow(10.0, multiplier);
        }
    } else if (t.Contains(".") && AllDigits(wxString(t).Remove(size_t(t.Find('.')), 1)) && t.Freq('.') == 1
               && !t.EndsWith(".")) {
        // A plain decimal, as printed on film capacitors: µF below 1.
        double value = 0;
        if (!t.ToCDouble(&value))
            return Refused(kMsgCapacitorUnknown);
        if (value >= 1)
            return Refused(kMsgCapacitorPointAboveOne);
        marking.picofarads = value * 1e6;
    } else if (const auto value = LetterPointValue(t)) {
        marking.picofarads = *value;
    } else {
        return Refused(kMsgCapacitorUnknown);
    }
    if (!(marking.picofarads >= kMinPicofarads && marking.picofarads <= kMaxPicofarads))
        return Refused(kMsgCapacitorRange);
    return {marking, wxString()};
}

wxString CapacitanceText(double pf)
{
    return FormatTrimmed(pf, 2) + L"pF = " + FormatTrimmed(pf / 1e3, 5) + L"nF = " + FormatTrimmed(pf / 1e6, 8) + L"μF";
}

wxString CapacitorReadingText(const CapacitorMarking& marking)
{
    wxString text = CapacitanceText(marking.picofarads);
    if (!marking.tolerance.empty())
        text += L"，" + marking.tolerance;
    if (marking.volts > 0)
        text += L"，" + FormatTrimmed(marking.volts, 2) + L"V";
    return text;
}

CapacitorWriting WriteCapacitorCode(const wxString& valueText)
{
    CapacitorWriting writing;
    wxString t = Normalised(valueText);
    if (t.length() >= 2 && Upper(t.Last()) == 'F' && UnitOf(t[t.length() - 2]) > 0)
        t.RemoveLast();
    std::optional<double> pf;
    const bool plain = !t.empty() && t.Freq('.') <= 1 && !t.EndsWith(".") &&
                       AllDigits(wxString(t).Remove(t.Find('.') == wxNOT_FOUND ? t.length() : size_t(t.Find('.')), 1));
    if (plain && t.length() <= 16) {
        double value = 0;
        if (t.ToCDouble(&value))
            pf = value;
    } else {
        pf = LetterPointValue(t);
    }
    if (!pf) {
        writing.message = t.empty() ? kMsgCapacitorEmpty : kMsgCapacitorValueUnknown;
        return writing;
    }
    if (!(*pf >= kMinPicofarads && *pf <= kMaxPicofarads)) {
        writing.message = kMsgCapacitorRange;
        return writing;
    }
    writing.picofarads = *pf;
    const auto code = CapacitorCode(*pf);
    writing.code = code ? *code : wxString(L"—");
    // E6 and E12, as for resistors: the same significands.
    if (*pf >= kMinStandardOhms && *pf <= kMaxStandardOhms) {
        const auto nearestIn = [&](ESeries series) { return FindNearestValues(series, *pf).nearest.Ohms(); };
        const auto member = [&](double v) { return std::fabs(v - *pf) <= *pf * 1e-9; };
        const double e6 = nearestIn(ESeries::E6), e12 = nearestIn(ESeries::E12);
        if (!member(e6))
            writing.nearestE6 = e6;
        if (!member(e12))
            writing.nearestE12 = e12;
    }
    return writing;
}
