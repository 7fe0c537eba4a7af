// What each calculator page hands to the standard value page.
#include "hand_over.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct HandOverCase
{
    HandOverPage page;
    std::size_t field;
    FieldTexts texts;
    bool offered;
    double target;
    bool divider;
    DividerKind kind;
    double input, output, nearOhms;
};

void ExpectNumber(const std::optional<double>& got, double want, const char* what)
{
    if (std::isnan(want))
        EXPECT_FALSE(got.has_value()) << what << " " << got.value_or(0);
    else
        EXPECT_EQ(got.value_or(kNone), want) << what;
}

TEST(HandOver, EachPageHandsItsFieldsAsItReadsThem)
{
    using P = HandOverPage;
    const DividerKind D = DividerKind::Divider, R = DividerKind::Regulator;
    const HandOverCase cases[] = {
        // Divider fields U总, R1, R2, Ua: R1 + R2 becomes the total.
        {P::Series, 2, {"12", "10000", "3793.10", "3.3"}, true, 3793.1, true, D, 12, 3.3, 13793.1},
        {P::Series, 0, {"12", "10000", "3793.10", "3.3"}, true, kNone, true, D, 12, 3.3, 13793.1},
        {P::Series, 3, {"12", "", "", "3.3"}, true, kNone, true, D, 12, 3.3, kNone},
        {P::Series, 1, {"", "", "", ""}, false, kNone, false, D, kNone, kNone, kNone},
        // Pasted texts count as the page counts them: «4k7» is 4, «5.3k» 5.3.
        {P::Series, 1, {"12", "4k7", "5.3k", ""}, true, 4, true, D, 12, kNone, 9.3},
        // Parallel fields R1, R2, R总: the field, or R总 when it is empty.
        {P::Parallel, 0, {"470", "1000", "319.728"}, true, 470, false, D, kNone, kNone, kNone},
        {P::Parallel, 1, {"470", "", "319.728"}, true, 319.728, false, D, kNone, kNone, kNone},
        {P::Parallel, 2, {"", "", ""}, false, kNone, false, D, kNone, kNone, kNone},
        // Regulator fields R1, R2, Vout, Ref; an empty Ref hands none.
        {P::Regulator, 1, {"240", "720", "5", "1.25"}, true, 720, true, R, 1.25, 5, 240},
        {P::Regulator, 2, {"240", "", "5", "1.25"}, true, kNone, true, R, 1.25, 5, 240},
        {P::Regulator, 2, {"240", "", "5", ""}, true, kNone, true, R, kNone, 5, 240},
        // Node fields U1, U2, R1, R2, R3, U3: only the resistances.
        {P::Node, 4, {"5", "3", "1000", "2000", "4700", ""}, true, 4700, false, D, kNone, kNone, kNone},
        {P::Node, 0, {"5", "3", "1000", "2000", "4700", ""}, false, kNone, false, D, kNone, kNone, kNone},
    };
    for (const HandOverCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.page) << " field " << c.field);
        const auto h = HandOverFrom(c.page, c.field, c.texts);
        ASSERT_EQ(h.has_value(), c.offered);
        if (!h)
            continue;
        ExpectNumber(h->target, c.target, "target");
        EXPECT_EQ(h->divider, c.divider);
        if (c.divider) {
            EXPECT_EQ(h->kind, c.kind);
            ExpectNumber(h->input, c.input, "input");
            ExpectNumber(h->output, c.output, "output");
            ExpectNumber(h->nearOhms, c.nearOhms, "total");
        }
    }
}

// Plain decimals the standard value page reads back as the same number.
TEST(HandOver, NumbersBecomeTextsTheStandardPageReads)
{
    const struct { double value; const char* text; } cases[] = {
        {13793.1, "13793.1"}, {3793.1, "3793.1"}, {4, "4"},   {0.0004, "0.0004"}, {1e-7, "0.0000001"},
        {0.1 + 0.2, "0.3"},   {1e9, "1000000000"}, {-5, "-5"}, {0, "0"},           {240.5, "240.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HandOverText(c.value), c.text) << c.value;

    // The page's fields hold 16 characters: fewer digits, or, for a number
    // no field can hold, one the page refuses as out of range too.
    const struct { double value; const char* text; } long_[] = {
        {1.23456789012345e-5, "0.0000123456789"}, {123456789.123456789, "123456789.123457"},
        {1e20, "9999999999999999"},              {-1e20, "-1"},
        {1e-20, "0"},
    };
    for (const auto& c : long_)
        EXPECT_EQ(HandOverText(c.value), c.text) << c.value;
}

} // namespace
