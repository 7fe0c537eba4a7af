// Typing into the calculator pages' numeric fields with real keys.
#include "gui_support.h"

#include <wx/uiaction.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

class NumberFieldTest : public WindowTest
{
protected:
    wxTextCtrl* Field() { return win->m_seriesUText; }
};

TEST_F(NumberFieldTest, TakesDigitsAndOneSeparator)
{
    Type(Field(), "1.2.3", "1.23");
    Erase(Field());
    Type(Field(), "2e5.", "2e5");
    Type(Field(), "7", "2e57");
    Erase(Field());
    Type(Field(), "1.5e4", "1.54");
}

TEST_F(NumberFieldTest, RefusesLettersSignsAndBlanks)
{
    // Each typed run ends with a digit, so when it shows, the keys before
    // it have been handled.
    Type(Field(), "1a Z+-,E/2", "12");
}

TEST_F(NumberFieldTest, CursorKeysAndDeleteDoNothingBackspaceDeletes)
{
    Type(Field(), "123", "123");
    for (int key : {WXK_LEFT, WXK_HOME, WXK_DELETE, WXK_RIGHT, WXK_END, WXK_UP})
        Key(key);
    Type(Field(), "4", "1234");
    Key(WXK_BACK);
    Key(WXK_BACK);
    EXPECT_TRUE(WaitFor([this] { return Field()->GetValue() == "12"; })) << Field()->GetValue();
    EXPECT_EQ(wxWindow::FindFocus(), Field());
    Type(Field(), "9", "129");
}

TEST_F(NumberFieldTest, ClipboardShortcutsDoNothing)
{
    Type(Field(), "55", "55");
    Key('A', wxMOD_CONTROL);
    Key('X', wxMOD_CONTROL);
    Key('V', wxMOD_CONTROL);
    Type(Field(), "6", "556");
}

TEST_F(NumberFieldTest, ANinthCharacterCannotBeTyped)
{
    Type(Field(), "12345678", "12345678");
    Key('9');
    Key(WXK_BACK);
    // Had the 9 arrived, Backspace would have taken it instead of the 8.
    EXPECT_TRUE(WaitFor([this] { return Field()->GetValue() == "1234567"; })) << Field()->GetValue();
}

TEST_F(NumberFieldTest, EveryPageFiltersItsFields)
{
    // A page's fields exist once it is chosen.
    const std::pair<int, wxTextCtrl* WindowUnderTest::*> pages[] = {
        {PAGE_SERIES, &WindowUnderTest::m_seriesUaText},
        {PAGE_PARALLEL, &WindowUnderTest::m_parallelRTotalText},
        {PAGE_REGULATOR, &WindowUnderTest::m_regulatorVoutText},
        {PAGE_NODE, &WindowUnderTest::m_nodeU3Text},
    };
    for (const auto& [page, field] : pages) {
        ChooseMenu(ID_MENU_SERIES + page);
        Type(win->*field, "3x.-1.e4", "3.14");
    }
}

TEST_F(NumberFieldTest, PastedTextIsReadAsItsNumericPrefix)
{
    // Pasting bypasses the key filter; the page reads what it can.
    win->m_seriesR1Text->ChangeValue("12abc");
    win->m_seriesR2Text->ChangeValue("abc");
    win->m_seriesUaText->ChangeValue("5");
    ClickExpectingMessage(win->m_seriesUButton, L"这组数据无法计算!");
    win->m_seriesR2Text->ChangeValue(" 1000x");
    ClickExpectingNoMessage(win->m_seriesUButton, [this] { return !win->m_seriesUText->GetValue().empty(); });
    EXPECT_EQ(win->m_seriesUText->GetValue(), "5.06");
}

TEST(LocaleTest, ReadsAndPrintsWithAFullStopInAnyLocale)
{
    // Under the German run the C library writes decimal commas by now; the
    // pages must not follow it.
    if (const char* expected = std::getenv("VOLTARO_EXPECT_LOCALE")) {
        const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
        ASSERT_NE(numeric, nullptr);
        EXPECT_EQ(std::string(numeric).rfind(expected, 0), 0u) << "LC_NUMERIC is " << numeric;
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
    const bool commaLocale = std::string(buffer) == "1,5";
    if (std::getenv("VOLTARO_EXPECT_LOCALE")) {
        EXPECT_TRUE(commaLocale) << "the German locale is not in effect";
    }

    auto* win = new WindowUnderTest;
    win->Show();
    ASSERT_TRUE(WaitFor([win] { return win->IsShownOnScreen(); }));
    win->m_seriesUText->ChangeValue("1.5");
    win->m_seriesR1Text->ChangeValue("1.5");
    win->m_seriesR2Text->ChangeValue("1.5");
    wxCommandEvent press(wxEVT_BUTTON, ID_SERIES_UA_BUTTON);
    press.SetEventObject(win->m_seriesUaButton);
    win->m_seriesUaButton->GetEventHandler()->ProcessEvent(press);
    EXPECT_EQ(win->m_seriesUaText->GetValue(), "0.75");
    win->Destroy();
    wxYield();
}

} // namespace
