#include "number_keys.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase
{
    const char* text; // before the key
    int key;
    bool accepted;
};

class AcceptNumberKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(AcceptNumberKeyTest, Decides)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(AcceptNumberKey(c.key, c.text), c.accepted) << "text «" << c.text << "» key " << c.key;
}

INSTANTIATE_TEST_SUITE_P(Keys, AcceptNumberKeyTest, testing::Values(
    KeyCase{"", '0', true}, KeyCase{"12", '9', true}, KeyCase{"", '.', true}, KeyCase{"", 'e', true},
    KeyCase{"1.2", '.', false}, KeyCase{"1.2", 'e', false}, KeyCase{"2e5", '.', false},
    KeyCase{"2e5", 'e', false}, KeyCase{"2E5", '.', true}, KeyCase{"1.2", '3', true},
    KeyCase{"", 8, true}, KeyCase{"1.2", 8, true}, KeyCase{"1.2", 13, true},
    KeyCase{"", 'E', false}, KeyCase{"", '+', false}, KeyCase{"", '-', false},
    KeyCase{"", ',', false}, KeyCase{"", 'a', false}, KeyCase{"", ' ', false},
    KeyCase{"", 127, false}, KeyCase{"", 22, false}, KeyCase{"", 3, false},
    KeyCase{"", 314, false}, KeyCase{"", 313, false}, KeyCase{"", 312, false},
    // Tab (key code 9, also with Shift) moves the focus on whatever the
    // text; the control characters around it stay refused.
    KeyCase{"", 9, true}, KeyCase{"1.2", 9, true}, KeyCase{"2e5", 9, true},
    KeyCase{"12345678", 9, true}, KeyCase{"", 10, false}, KeyCase{"", 11, false},
    KeyCase{"", 27, false}, KeyCase{"1.2", 1, false}));

} // namespace
