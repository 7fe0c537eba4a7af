// What each calculator page hands to the standard value page.
#include "hand_over.h"

#include <gtest/gtest.h>

namespace {

struct HandOverCase
{
    HandOverPage page;
    std::size_t field;
    FieldTexts texts;
    bool offered;
    const char* target;
    bool divider;
    DividerKind kind;
    const char *input, *output, *nearOhms;
};

TEST(HandOver, EachPageHandsItsNumbers)
{
    using P = HandOverPage;
    const DividerKind D = DividerKind::Divider, R = DividerKind::Regulator;
    const HandOverCase cases[] = {
        // Divider fields U总, R1, R2, Ua: R1 + R2 becomes the total.
        {P::Series, 2, {"12", "10000", "3793.10", "3.3"}, true, "3793.10", true, D, "12", "3.3", "13793.1"},
        {P::Series, 0, {"12", "10000", "3793.10", "3.3"}, true, "", true, D, "12", "3.3", "13793.1"},
        {P::Series, 3, {"12", "", "", "3.3"}, true, "", true, D, "12", "3.3", ""},
        {P::Series, 1, {"", "", "", ""}, false, "", false, D, "", "", ""},
        // Parallel fields R1, R2, R总: the field, or R总 when it is empty.
        {P::Parallel, 0, {"470", "1000", "319.728"}, true, "470", false, D, "", "", ""},
        {P::Parallel, 1, {"470", "", "319.728"}, true, "319.728", false, D, "", "", ""},
        {P::Parallel, 2, {"", "", ""}, false, "", false, D, "", "", ""},
        // Regulator fields R1, R2, Vout, Ref.
        {P::Regulator, 1, {"240", "720", "5", "1.25"}, true, "720", true, R, "1.25", "5", "240"},
        {P::Regulator, 2, {"240", "", "5", "1.25"}, true, "", true, R, "1.25", "5", "240"},
        // Node fields U1, U2, R1, R2, R3, U3: only the resistances.
        {P::Node, 4, {"5", "3", "1000", "2000", "4700", ""}, true, "4700", false, D, "", "", ""},
        {P::Node, 0, {"5", "3", "1000", "2000", "4700", ""}, false, "", false, D, "", "", ""},
    };
    for (const HandOverCase& c : cases) {
        const auto h = HandOverFrom(c.page, c.field, c.texts);
        ASSERT_EQ(h.has_value(), c.offered) << int(c.page) << " field " << c.field;
        if (!h)
            continue;
        EXPECT_EQ(h->target, c.target) << int(c.page) << " field " << c.field;
        EXPECT_EQ(h->divider, c.divider);
        if (c.divider) {
            EXPECT_EQ(h->kind, c.kind);
            EXPECT_EQ(h->input, c.input);
            EXPECT_EQ(h->output, c.output);
            EXPECT_EQ(h->nearOhms, c.nearOhms);
        }
    }
}

} // namespace
