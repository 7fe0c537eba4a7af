// Every combination of band colours that the colour-band page can show,
// in both modes, against a reading worked out here from the colour code
// itself: digits 0 to 9, gold and silver as factors 0.1 and 0.01, powers of
// ten otherwise.
#include "colour_bands.h"
#include "resistance_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The labels of a band's buttons, in id order, as the page offers them
// (ColourBandLayout.IsThePagesButtonOrder pins them).
std::vector<std::wstring> BandLabels(int band)
{
    const ColourBandLayout layout = ColourBandColours(band);
    return std::vector<std::wstring>(layout.names.begin(), layout.names.begin() + layout.count);
}

// Band 1 lists the digit colours from 0 to 9.
const std::vector<std::wstring> kDigitLabels = BandLabels(1);
const std::vector<std::wstring> kBand3and4 = BandLabels(3);
const std::vector<std::wstring> kBand5 = BandLabels(5);

// A band shows one of its labels or, before a click, nothing.
std::vector<std::wstring> WithEmpty(std::vector<std::wstring> labels)
{
    labels.insert(labels.begin(), L"");
    return labels;
}

// Digit of a colour; empty and silver/gold count 0 as digits.
int Digit(const std::wstring& name)
{
    for (int d = 0; d < 10; ++d)
        if (kDigitLabels[d] == name)
            return d;
    return 0;
}

// Power of ten of a multiplier band: black and empty 0, gold -1, silver -2.
int Power(const std::wstring& name)
{
    if (name == L"金")
        return -1;
    if (name == L"银")
        return -2;
    return Digit(name);
}

std::string Fixed2(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

// The reading of significant digits m times 10^p: in single precision as
// the page computes it, in the unit that the exact value falls into.
wxString ExpectedReading(int m, int p, double* shown, double* exact)
{
    const float factor = p == -1 ? 0.1f : p == -2 ? 0.01f : float(std::pow(10, p));
    const float value = float(m) * factor;
    *exact = m * std::pow(10.0, p);
    std::wstring unit;
    float scaled;
    if (*exact <= 1000) {
        unit = L"Ω";
        scaled = value;
    } else if (*exact <= 1e6) {
        unit = L"KΩ";
        scaled = value / 1000.0f;
        *exact /= 1e3;
    } else {
        unit = L"MΩ";
        scaled = value / 1000000.0f;
        *exact /= 1e6;
    }
    *shown = std::stod(Fixed2(scaled));
    return wxString(L"读数: ") + wxString::FromAscii(Fixed2(scaled).c_str()) + wxString(unit);
}

void CheckEveryCombination(bool fiveBands)
{
    const auto band12 = WithEmpty(kDigitLabels);
    const auto band34 = WithEmpty(kBand3and4);
    int checked = 0;
    for (const auto& b1 : band12)
        for (const auto& b2 : band12)
            for (const auto& b3 : band34) {
                // In five-band mode band 3 offers no silver or gold.
                if (fiveBands && (b3 == L"银" || b3 == L"金"))
                    continue;
                for (const auto& b4 : band34) {
                    const std::array<wxString, 4> names = {b1, b2, b3, b4};
                    const int m = fiveBands ? Digit(b1) * 100 + Digit(b2) * 10 + Digit(b3)
                                            : Digit(b1) * 10 + Digit(b2);
                    const int p = fiveBands ? Power(b4) : Power(b3);
                    double shown = 0, exact = 0;
                    const wxString expected = ExpectedReading(m, p, &shown, &exact);
                    const wxString reading = FormatResistance(ColourBandResistance(fiveBands, names));
                    ASSERT_EQ(reading, expected)
                        << (fiveBands ? "five" : "four") << " bands: «" << wxString(b1) << "» «" << wxString(b2)
                        << "» «" << wxString(b3) << "» «" << wxString(b4) << "»";
                    // Single precision never moves the two decimals off the exact value.
                    ASSERT_NEAR(shown, exact, 0.005 + exact * 1e-6) << reading;
                    ++checked;
                }
            }
    EXPECT_EQ(checked, fiveBands ? 11 * 11 * 11 * 13 : 11 * 11 * 13 * 13);
}

TEST(ColourBandsEveryCombination, FourBands) { CheckEveryCombination(false); }
TEST(ColourBandsEveryCombination, FiveBands) { CheckEveryCombination(true); }

TEST(ColourBandsEveryCombination, ToleranceOfEveryToleranceBandColour)
{
    struct Tolerance { const wchar_t* name; const char* text; };
    const Tolerance known[] = {{L"棕", "1.00"}, {L"红", "2.00"}, {L"银", "10.00"}, {L"金", "5.00"},
                               {L"绿", "0.50"}, {L"蓝", "0.25"}, {L"紫", "0.10"}, {L"灰", "0.05"}};
    auto all = WithEmpty(kBand3and4);
    all.insert(all.end(), kBand5.begin(), kBand5.end());
    for (const auto& name : all) {
        wxString expected;
        for (const Tolerance& t : known)
            if (name == t.name)
                expected = wxString(L"误差:± ") + t.text + " %";
        EXPECT_EQ(ColourToleranceText(name), expected) << "«" << wxString(name) << "»";
    }
}

TEST(ColourBandsEveryCombination, EveryButtonPositionMapsToItsBandAndColour)
{
    int position = 0;
    for (int band = 1; band <= 5; ++band)
        for (size_t index = 0; index < BandLabels(band).size(); ++index, ++position) {
            int gotBand = 0, gotIndex = -1;
            ASSERT_TRUE(ColourButtonBand(position, gotBand, gotIndex)) << position;
            EXPECT_EQ(gotBand, band) << position;
            EXPECT_EQ(gotIndex, int(index)) << position;
        }
    EXPECT_EQ(position, 53);
    for (int other : {-1000, -1, 53, 54, 1040, 100000}) {
        int b = 0, i = 0;
        EXPECT_FALSE(ColourButtonBand(other, b, i)) << other;
    }
}

} // namespace
