#include "resistor_markings.h"

#include "colour_bands.h"
#include "colour_codes.h"
#include "resistance_text.h"
#include "smd_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Bands = std::optional<std::vector<wxString>>;
using Code = std::optional<wxString>;

std::string Describe(const StandardValue& v, ESeries series)
{
    return std::to_string(v.significand) + "e" + std::to_string(v.exponent) + " "
         + wxString(SeriesName(series)).ToStdString();
}

std::string Describe(const Bands& bands)
{
    if (!bands)
        return "none";
    wxString text;
    for (const wxString& name : *bands)
        text += name + " ";
    return std::string(text.utf8_str().data());
}

// Markings as they are printed on real parts, worked out by hand from the
// colour code, the EIA-96 table and the digit codes.
struct KnownCase
{
    StandardValue value;
    ESeries series;
    Bands fourBand;
    Bands fiveBand;
    Code eia96;
    Code threeDigit;
    Code fourDigit;
    Bands usualBands;
    Code usualSmd;
};

std::ostream& operator<<(std::ostream& out, const KnownCase& c)
{
    return out << Describe(c.value, c.series);
}

using V = std::vector<wxString>;
const auto none = std::nullopt;

class KnownMarkingsTest : public testing::TestWithParam<KnownCase> {};

TEST_P(KnownMarkingsTest, AreThoseOfRealParts)
{
    const KnownCase& c = GetParam();
    const ResistorMarkings m = MarkingsOf(c.value, c.series);
    EXPECT_EQ(Describe(m.fourBand), Describe(c.fourBand));
    EXPECT_EQ(Describe(m.fiveBand), Describe(c.fiveBand));
    EXPECT_EQ(m.eia96, c.eia96);
    EXPECT_EQ(m.threeDigit, c.threeDigit);
    EXPECT_EQ(m.fourDigit, c.fourDigit);
    EXPECT_EQ(Describe(UsualBands(m, c.series)), Describe(c.usualBands));
    EXPECT_EQ(UsualSmdCode(m, c.series), c.usualSmd);
}

INSTANTIATE_TEST_SUITE_P(Parts, KnownMarkingsTest, testing::Values(
    // 4.7 kΩ 5 %: yellow violet red gold; 475 is the nearest E96 member.
    KnownCase{{470, 1}, ESeries::E24, V{L"黄", L"紫", L"红", L"金"}, V{L"黄", L"紫", L"黑", L"棕", L"金"},
              none, wxString("472"), wxString("4701"), V{L"黄", L"紫", L"红", L"金"}, wxString("472")},
    // 10 kΩ 1 %: code 01, C = 100.
    KnownCase{{100, 2}, ESeries::E96, V{L"棕", L"黑", L"橙", L"棕"}, V{L"棕", L"黑", L"黑", L"红", L"棕"},
              wxString("01C"), wxString("103"), wxString("1002"), V{L"棕", L"黑", L"黑", L"红", L"棕"},
              wxString("01C")},
    // 0.47 Ω 10 %: silver multiplier and silver tolerance.
    KnownCase{{470, -3}, ESeries::E12, V{L"黄", L"紫", L"银", L"银"}, none, none, wxString("R47"),
              wxString("R470"), V{L"黄", L"紫", L"银", L"银"}, wxString("R47")},
    // 1 GΩ 20 %: no tolerance band.
    KnownCase{{100, 7}, ESeries::E6, V{L"棕", L"黑", L"灰"}, V{L"棕", L"黑", L"黑", L"紫"}, none,
              wxString("108"), wxString("1007"), V{L"棕", L"黑", L"灰"}, wxString("108")},
    // 0.1 Ω 20 %: the smallest value.
    KnownCase{{100, -3}, ESeries::E6, V{L"棕", L"黑", L"银"}, none, none, wxString("R10"), wxString("R100"),
              V{L"棕", L"黑", L"银"}, wxString("R10")},
    // 1 Ω 1 %: the smallest five-band and EIA-96 value.
    KnownCase{{100, -2}, ESeries::E96, V{L"棕", L"黑", L"金", L"棕"}, V{L"棕", L"黑", L"黑", L"银", L"棕"},
              wxString("01Y"), wxString("1R0"), wxString("1R00"), V{L"棕", L"黑", L"黑", L"银", L"棕"},
              wxString("01Y")},
    // 2.2 Ω 5 %.
    KnownCase{{220, -2}, ESeries::E24, V{L"红", L"红", L"金", L"金"}, V{L"红", L"红", L"黑", L"银", L"金"},
              none, wxString("2R2"), wxString("2R20"), V{L"红", L"红", L"金", L"金"}, wxString("2R2")},
    // 330 kΩ 10 %.
    KnownCase{{330, 3}, ESeries::E12, V{L"橙", L"橙", L"黄", L"银"}, V{L"橙", L"橙", L"黑", L"橙", L"银"},
              none, wxString("334"), wxString("3303"), V{L"橙", L"橙", L"黄", L"银"}, wxString("334")},
    // 30.1 kΩ 2 %: code 47.
    KnownCase{{301, 2}, ESeries::E48, none, V{L"橙", L"黑", L"棕", L"红", L"红"}, wxString("47C"), none,
              wxString("3012"), V{L"橙", L"黑", L"棕", L"红", L"红"}, wxString("47C")},
    // 4.75 kΩ and 47.5 Ω 1 %: code 66.
    KnownCase{{475, 1}, ESeries::E96, none, V{L"黄", L"紫", L"绿", L"棕", L"棕"}, wxString("66B"), none,
              wxString("4751"), V{L"黄", L"紫", L"绿", L"棕", L"棕"}, wxString("66B")},
    KnownCase{{475, -1}, ESeries::E96, none, V{L"黄", L"紫", L"绿", L"金", L"棕"}, wxString("66X"), none,
              wxString("47R5"), V{L"黄", L"紫", L"绿", L"金", L"棕"}, wxString("66X")},
    // 12.1 Ω 0.5 %: green tolerance, code 09.
    KnownCase{{121, -1}, ESeries::E192, none, V{L"棕", L"红", L"棕", L"金", L"绿"}, wxString("09X"), none,
              wxString("12R1"), V{L"棕", L"红", L"棕", L"金", L"绿"}, wxString("12R1")},
    // 97.6 MΩ: the largest EIA-96 value, code 96.
    KnownCase{{976, 5}, ESeries::E96, none, V{L"白", L"紫", L"蓝", L"绿", L"棕"}, wxString("96F"), none,
              wxString("9765"), V{L"白", L"紫", L"蓝", L"绿", L"棕"}, wxString("96F")},
    // Beyond EIA-96: the four digits stand in.
    KnownCase{{100, 6}, ESeries::E96, V{L"棕", L"黑", L"紫", L"棕"}, V{L"棕", L"黑", L"黑", L"蓝", L"棕"}, none,
              wxString("107"), wxString("1006"), V{L"棕", L"黑", L"黑", L"蓝", L"棕"}, wxString("1006")},
    KnownCase{{976, -3}, ESeries::E96, none, none, none, none, wxString("R976"), none, wxString("R976")},
    // 1.01 kΩ 0.5 %, a member of E192 alone: no EIA-96 code.
    KnownCase{{101, 1}, ESeries::E192, none, V{L"棕", L"黑", L"棕", L"棕", L"绿"}, none, none,
              wxString("1011"), V{L"棕", L"黑", L"棕", L"棕", L"绿"}, wxString("1011")}));

// Values that a marking cannot express: it stays empty while the others
// may hold.
enum class Marking { FourBand, FiveBand, Eia96, ThreeDigit, FourDigit };

struct NoneCase
{
    StandardValue value;
    Marking marking;
    const char* why;
};

std::ostream& operator<<(std::ostream& out, const NoneCase& c) { return out << c.why; }

bool Has(const ResistorMarkings& m, Marking marking)
{
    switch (marking) {
    case Marking::FourBand: return m.fourBand.has_value();
    case Marking::FiveBand: return m.fiveBand.has_value();
    case Marking::Eia96: return m.eia96.has_value();
    case Marking::ThreeDigit: return m.threeDigit.has_value();
    case Marking::FourDigit: return m.fourDigit.has_value();
    }
    return true;
}

class UnmarkableTest : public testing::TestWithParam<NoneCase> {};

TEST_P(UnmarkableTest, GetsNone)
{
    for (ESeries series : kAllSeries)
        EXPECT_FALSE(Has(MarkingsOf(GetParam().value, series), GetParam().marking)) << SeriesName(series);
}

INSTANTIATE_TEST_SUITE_P(Values, UnmarkableTest, testing::Values(
    NoneCase{{475, 1}, Marking::FourBand, "three significant digits on four bands"},
    NoneCase{{101, 5}, Marking::FourBand, "a third digit that is 1"},
    NoneCase{{100, 9}, Marking::FourBand, "10^10, beyond white"},
    NoneCase{{100, -4}, Marking::FourBand, "10^-3, below silver"},
    NoneCase{{470, -3}, Marking::FiveBand, "0.47 ohm, below silver's 1 ohm"},
    NoneCase{{999, -3}, Marking::FiveBand, "0.999 ohm"},
    NoneCase{{100, 10}, Marking::FiveBand, "10^12, beyond white"},
    NoneCase{{470, 1}, Marking::Eia96, "4.7 kohm, no E96 member"},
    NoneCase{{101, 2}, Marking::Eia96, "an E192 member between the E96 ones"},
    NoneCase{{100, -3}, Marking::Eia96, "0.1 ohm, below Y"},
    NoneCase{{976, -3}, Marking::Eia96, "0.976 ohm"},
    NoneCase{{100, 6}, Marking::Eia96, "100 Mohm, beyond F"},
    NoneCase{{475, 2}, Marking::ThreeDigit, "three significant digits in three"},
    NoneCase{{100, -4}, Marking::ThreeDigit, "0.01 ohm would need R01 and a zero"},
    NoneCase{{100, 9}, Marking::ThreeDigit, "a power of ten beyond 9"},
    NoneCase{{100, -4}, Marking::FourDigit, "0.01 ohm would need five characters"},
    NoneCase{{100, 10}, Marking::FourDigit, "a power of ten beyond 9"},
    NoneCase{{47, 2}, Marking::FourDigit, "a significand below 100"},
    NoneCase{{47, 2}, Marking::FourBand, "a significand below 100 on bands"},
    NoneCase{{1000, 0}, Marking::FiveBand, "a significand above 999"}));

// The round trip: every marking of every standard value reads back through
// the program's own readers as the value.

// The colour reader's text for a series' tolerance: E6 parts carry no
// tolerance band.
wxString ToleranceText(ESeries series)
{
    switch (series) {
    case ESeries::E12: return L"误差:± 10.00 %";
    case ESeries::E24: return L"误差:± 5.00 %";
    case ESeries::E48: return L"误差:± 2.00 %";
    case ESeries::E96: return L"误差:± 1.00 %";
    case ESeries::E192: return L"误差:± 0.50 %";
    default: return wxString();
    }
}

bool Near(double read, double ohms) { return std::fabs(read - ohms) <= 1e-6 * ohms; }

// Bands read as the colour page reads them: the value from the digit and
// multiplier bands, the tolerance from the band after them.
void CheckBands(const StandardValue& v, ESeries series, const std::vector<wxString>& names, bool fiveBands)
{
    const size_t valueBands = fiveBands ? 4 : 3;
    const wxString tolerance = ToleranceText(series);
    ASSERT_EQ(names.size(), valueBands + (tolerance.empty() ? 0 : 1));
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_TRUE(BandOffersColour(fiveBands, int(i) + 1, names[i]))
            << "band " << i + 1 << " «" << names[i] << "» is no button there";

    std::array<wxString, 4> shown;
    std::copy(names.begin(), names.begin() + valueBands, shown.begin());
    const float read = ColourBandResistance(fiveBands, shown);
    EXPECT_TRUE(Near(read, v.Ohms())) << read;
    EXPECT_EQ(FormatResistance(read), FormatResistance(float(v.Ohms())));
    if (!tolerance.empty()) {
        EXPECT_EQ(ColourToleranceText(names.back()), tolerance);
        EXPECT_EQ(ColourTolerance(names.back()), float(SeriesTolerance(series)));
    }
}

// Types the code into a field of the SMD page key by key.
void CheckTyped(SmdRow row, const wxString& code, size_t maxLength)
{
    ASSERT_LE(code.length(), maxLength);
    wxString typed;
    for (size_t i = 0; i < code.length(); ++i) {
        // The page's field takes a digit first: a code that starts with R
        // cannot be typed as printed (pasted, it reads). The keys after it
        // are checked.
        if (!(i == 0 && code[0] == 'R')) {
            EXPECT_TRUE(AcceptSmdKey(row, int(code[i].GetValue()), typed)) << "key " << i + 1;
        }
        typed += code[i];
    }
}

void CheckPrecisionCode(const StandardValue& v, const wxString& code)
{
    CheckTyped(SmdRow::Precision, code, 3);
    EXPECT_EQ(SmdPrecisionReading(code), FormatResistance(float(v.Ohms())));
}

void CheckNormalCode(const StandardValue& v, const wxString& code)
{
    CheckTyped(SmdRow::Normal, code, 4);
    const auto reading = SmdNormalReading(code);
    ASSERT_TRUE(reading.has_value());
    if (code.Contains("R")) {
        // Shown as printed, with a decimal point for the R: «读数: 4.7Ω».
        const wxString prefix = L"读数: ";
        ASSERT_TRUE(reading->StartsWith(prefix) && reading->EndsWith(L"Ω")) << *reading;
        const wxString number = reading->Mid(prefix.length()).BeforeLast(L'Ω');
        double shown = 0;
        ASSERT_TRUE(number.ToCDouble(&shown)) << *reading;
        EXPECT_TRUE(Near(shown, v.Ohms())) << *reading;
    } else {
        EXPECT_TRUE(Near(SmdNormalCodeValue(code), v.Ohms())) << SmdNormalCodeValue(code);
        EXPECT_EQ(*reading, FormatResistance(float(v.Ohms())));
    }
}

TEST(MarkingsRoundTrip, EveryStandardValueReadsBack)
{
    for (ESeries series : kAllSeries) {
        const std::vector<StandardValue> values = StandardValuesBetween(series, kMinStandardOhms, kMaxStandardOhms);
        ASSERT_FALSE(values.empty());
        for (const StandardValue& v : values) {
            SCOPED_TRACE(Describe(v, series));
            const ResistorMarkings m = MarkingsOf(v, series);
            const bool twoDigits = v.significand % 10 == 0;
            const double ohms = v.Ohms();

            // What each marking can express within 0.1 Ω .. 1 GΩ.
            ASSERT_EQ(m.fourBand.has_value(), twoDigits);
            ASSERT_EQ(m.fiveBand.has_value(), ohms >= 1);
            ASSERT_EQ(m.threeDigit.has_value(), twoDigits);
            ASSERT_TRUE(m.fourDigit.has_value());
            const std::vector<int>& e96 = SeriesMembers(ESeries::E96);
            const bool inE96 = std::find(e96.begin(), e96.end(), v.significand) != e96.end();
            ASSERT_EQ(m.eia96.has_value(), inE96 && ohms >= 1 && ohms <= 97.6e6);

            if (m.fourBand)
                CheckBands(v, series, *m.fourBand, false);
            if (m.fiveBand)
                CheckBands(v, series, *m.fiveBand, true);
            if (m.eia96)
                CheckPrecisionCode(v, *m.eia96);
            if (m.threeDigit)
                CheckNormalCode(v, *m.threeDigit);
            CheckNormalCode(v, *m.fourDigit);

            // Every part has its usual code; bands fail only five bands
            // below 1 Ω.
            EXPECT_TRUE(UsualSmdCode(m, series).has_value());
            EXPECT_EQ(UsualBands(m, series).has_value(), SeriesDigits(series) == 2 || ohms >= 1);
            if (HasFailure())
                return;
        }
    }
}

} // namespace
