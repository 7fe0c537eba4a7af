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

TEST(ColourTables, UnknownNamesAreNotAdded)
{
    EXPECT_EQ(ColourDigitValue(L"粉"), 0);
    EXPECT_EQ(ColourDigitValue(L"粉"), 0);
    EXPECT_EQ(ColourDigitValue(L"白"), 9);
}

} // namespace
