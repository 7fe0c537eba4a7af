#include "resistor_markings.h"

#include "colour_codes.h"
#include "eia96.h"

#include <algorithm>

namespace {

// The colour that has the wanted meaning on its band (each digit, power
// and tolerance has at most one); nullptr when none has it.
template <class Wanted>
const wchar_t* ColourMeaning(Wanted wanted)
{
    for (const BandColour& colour : kBandColours)
        if (wanted(colour))
            return colour.name;
    return nullptr;
}

// Digits, the multiplier 10^power and, where a colour has it, the
// tolerance.
std::optional<std::vector<wxString>> Bands(const std::vector<int>& digits, int power, double tolerance)
{
    std::vector<wxString> names;
    for (int digit : digits)
        names.push_back(ColourMeaning([digit](const BandColour& c) { return c.digit == digit; }));
    const wchar_t* multiplier = ColourMeaning([power](const BandColour& c) { return c.power == power; });
    if (multiplier == nullptr)
        return std::nullopt;
    names.push_back(multiplier);
    // A tolerance without a colour (20 %) leaves the band off.
    const wchar_t* toleranceColour = ColourMeaning([tolerance](const BandColour& c) {
        return c.tolerance == tolerance;
    });
    if (toleranceColour != nullptr)
        names.push_back(toleranceColour);
    return names;
}

// The digits followed by the power of ten (0 to 9), or with R for the
// decimal point when the power is negative: one character more than the
// digits either way.
std::optional<wxString> DigitCode(const wxString& digits, int power)
{
    if (power >= 0 && power <= 9)
        return digits + wxString::Format("%d", power);
    const int point = int(digits.length()) + power;
    if (power < 0 && point >= 0)
        return digits.Left(point) + "R" + digits.Mid(point);
    return std::nullopt;
}

std::optional<wxString> Eia96Code(int significand, int power)
{
    const auto entry = std::find(eia96Values.begin(), eia96Values.end(), significand);
    const std::optional<wchar_t> letter = Eia96Letter(power);
    if (entry == eia96Values.end() || !letter)
        return std::nullopt;
    const int code = int(entry - eia96Values.begin()) + 1;
    return wxString::Format("%02d%c", code, *letter);
}

} // namespace

ResistorMarkings MarkingsOf(const StandardValue& value, ESeries series)
{
    return MarkingsOf(value, SeriesTolerance(series));
}

ESeries MarkedLike(const StandardValue& value, double tolerance)
{
    if (value.significand % 10 == 0 && tolerance >= 5)
        return ESeries::E24;
    const std::vector<int>& e96 = SeriesMembers(ESeries::E96);
    if (tolerance <= 1 && std::binary_search(e96.begin(), e96.end(), value.significand))
        return ESeries::E96;
    return ESeries::E192;
}

ResistorMarkings MarkingsOf(const StandardValue& value, double tolerance)
{
    ResistorMarkings markings;
    const int s = value.significand;
    if (s < 100 || s > 999)
        return markings;
    const int d1 = s / 100, d2 = s / 10 % 10, d3 = s % 10;

    // Two significant digits: the third is 0, and the power grows by one.
    if (d3 == 0) {
        markings.fourBand = Bands({d1, d2}, value.exponent + 1, tolerance);
        markings.threeDigit = DigitCode(wxString::Format("%d", s / 10), value.exponent + 1);
    }
    markings.fiveBand = Bands({d1, d2, d3}, value.exponent, tolerance);
    markings.eia96 = Eia96Code(s, value.exponent);
    markings.fourDigit = DigitCode(wxString::Format("%d", s), value.exponent);
    return markings;
}

std::optional<std::vector<wxString>> UsualBands(const ResistorMarkings& markings, ESeries series)
{
    return SeriesDigits(series) == 2 ? markings.fourBand : markings.fiveBand;
}

std::optional<wxString> UsualSmdCode(const ResistorMarkings& markings, ESeries series)
{
    switch (series) {
    case ESeries::E48:
    case ESeries::E96:
        return markings.eia96 ? markings.eia96 : markings.fourDigit;
    case ESeries::E192:
        return markings.fourDigit;
    default:
        return markings.threeDigit ? markings.threeDigit : markings.fourDigit;
    }
}
