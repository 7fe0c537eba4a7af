#include "colour_codes.h"

#include <gtest/gtest.h>

namespace {

struct ColourCase
{
    const wchar_t* name;
    float digit;
    float tolerance;
};

class ColourTablesTest : public testing::TestWithParam<ColourCase> {};

TEST_P(ColourTablesTest, LooksUpBothTables)
{
    EXPECT_EQ(ColourDigitValue(GetParam().name), GetParam().digit);
    EXPECT_EQ(ColourTolerance(GetParam().name), GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(Names, ColourTablesTest, testing::Values(
    ColourCase{L"黑", 0, 0}, ColourCase{L"棕", 1, 1}, ColourCase{L"红", 2, 2},
    ColourCase{L"橙", 3, 0}, ColourCase{L"黄", 4, 0}, ColourCase{L"绿", 5, 0.5f},
    ColourCase{L"蓝", 6, 0.25f}, ColourCase{L"紫", 7, 0.1f}, ColourCase{L"灰", 8, 0.05f},
    ColourCase{L"白", 9, 0}, ColourCase{L"银", 0.01f, 10}, ColourCase{L"金", 0.1f, 5},
    // Not found: exact whole-string matches only.
    ColourCase{L"", 0, 0}, ColourCase{L"粉", 0, 0}, ColourCase{L"红 ", 0, 0},
    ColourCase{L" 红", 0, 0}, ColourCase{L"红红", 0, 0}, ColourCase{L"red", 0, 0}));

TEST(ColourTables, MultiplierPowers)
{
    struct Power { const wchar_t* name; int power; };
    for (const Power& p : {Power{L"黑", 0}, Power{L"棕", 1}, Power{L"红", 2}, Power{L"橙", 3},
                           Power{L"黄", 4}, Power{L"绿", 5}, Power{L"蓝", 6}, Power{L"紫", 7},
                           Power{L"灰", 8}, Power{L"白", 9}, Power{L"金", -1}, Power{L"银", -2}}) {
        const BandColour* colour = FindBandColour(p.name);
        ASSERT_NE(colour, nullptr) << wxString(p.name);
        EXPECT_EQ(colour->power, p.power) << wxString(p.name);
        EXPECT_EQ(BandColourIndex(p.name), colour - kBandColours.data()) << wxString(p.name);
    }
    EXPECT_EQ(FindBandColour(L""), nullptr);
    EXPECT_EQ(FindBandColour(L"粉"), nullptr);
    EXPECT_EQ(BandColourIndex(L""), -1);
    EXPECT_EQ(BandColourIndex(L"红红"), -1);
}

TEST(ColourTables, UnknownNamesAreNotAdded)
{
    EXPECT_EQ(ColourDigitValue(L"粉"), 0);
    EXPECT_EQ(ColourDigitValue(L"粉"), 0);
    EXPECT_EQ(ColourDigitValue(L"白"), 9);
}

} // namespace
