#include "number_keys.h"

#include <wx/defs.h>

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
    KeyCase{"", WXK_BACK, true}, KeyCase{"1.2", WXK_BACK, true}, KeyCase{"1.2", WXK_RETURN, true},
    KeyCase{"", 'E', false}, KeyCase{"", '+', false}, KeyCase{"", '-', false},
    KeyCase{"", ',', false}, KeyCase{"", 'a', false}, KeyCase{"", ' ', false},
    KeyCase{"", WXK_DELETE, false}, KeyCase{"", WXK_CONTROL_V, false}, KeyCase{"", WXK_CONTROL_C, false},
    KeyCase{"", WXK_LEFT, false}, KeyCase{"", WXK_HOME, false}, KeyCase{"", WXK_END, false},
    // Tab (also with Shift) moves the focus on whatever the text; the
    // control characters around it stay refused.
    KeyCase{"", WXK_TAB, true}, KeyCase{"1.2", WXK_TAB, true}, KeyCase{"2e5", WXK_TAB, true},
    KeyCase{"12345678", WXK_TAB, true}, KeyCase{"", WXK_TAB + 1, false}, KeyCase{"", WXK_TAB + 2, false},
    KeyCase{"", WXK_ESCAPE, false}, KeyCase{"1.2", WXK_CONTROL_A, false}));

} // namespace

// The context menu keys pass, so the field's menu opens from the keyboard;
// F10 alone (the menu bar) and other shifted keys stay refused.
TEST(OpensContextMenu, MenuKeyAndShiftF10Only)
{
    const struct { int key; int modifiers; bool opens; } cases[] = {
#ifdef __WXMSW__
        {WXK_MENU, wxMOD_NONE, false}, // Alt
#else
        {WXK_MENU, wxMOD_NONE, true},
#endif
        {WXK_WINDOWS_MENU, wxMOD_NONE, true},
        {WXK_F10, wxMOD_SHIFT, true},      {WXK_F10, wxMOD_NONE, false},
        {WXK_F10, wxMOD_CONTROL, false},   {WXK_F10, wxMOD_SHIFT | wxMOD_CONTROL, false},
        {WXK_F9, wxMOD_SHIFT, false},      {'m', wxMOD_NONE, false},
        {WXK_TAB, wxMOD_SHIFT, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpensContextMenu(c.key, c.modifiers), c.opens) << c.key << " " << c.modifiers;
}
