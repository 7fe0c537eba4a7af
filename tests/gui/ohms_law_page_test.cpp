// 欧姆定律 in the real window: the two fields typed last are the givens,
// «计算» or Enter writes the other two in grey, the standard resistor and
// the packages; refusals in the message box change nothing; the resistance
// goes to the standard value page from its context menu.
#include "gui_support.h"

#include "ohm_words.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/settings.h>

namespace {

using OhmsLawPageTest = HandOverTest;

wxTextCtrl* Field(WindowUnderTest* win, OhmQuantity q)
{
    return win->Ohm().m_fields[q];
}

bool Grey(wxTextCtrl* field)
{
    return field->GetForegroundColour() == wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
}

TEST_F(OhmsLawPageTest, TwoGivensWriteTheOtherTwoAndTheParts)
{
    ChooseMenu(kOhmMenuItem);
    EXPECT_EQ(win->GetTitle(), L"Voltaro - 欧姆定律");
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == Field(win, kOhmVolts); }));
    Settle(200);
    // 12 V across 470 Ω, with Enter.
    Type(Field(win, kOhmVolts), "12", "12");
    Type(Field(win, kOhmOhms), "470", "470");
    Key(WXK_RETURN);
    ASSERT_TRUE(WaitFor([this] { return Field(win, kOhmAmperes)->GetValue() == L"25.53mA"; }))
        << Field(win, kOhmAmperes)->GetValue();
    EXPECT_EQ(Field(win, kOhmWatts)->GetValue(), L"306.4mW");
    EXPECT_TRUE(Grey(Field(win, kOhmAmperes)) && Grey(Field(win, kOhmWatts)));
    EXPECT_FALSE(Grey(Field(win, kOhmVolts)) || Grey(Field(win, kOhmOhms)));
    EXPECT_EQ(win->Ohm().m_standardLine->GetLabel(), L"E24 470.00Ω：电流 25.53mA，功率 306.4mW");
    EXPECT_EQ(win->Ohm().m_packagesLine->GetLabel(), L"功率 306.4mW，可用 2010 贴片或 1W 插件");

    // Typing the current makes it a given with the resistance, the two typed
    // last: 20 mA through 470 Ω.
    Erase(Field(win, kOhmAmperes));
    Type(Field(win, kOhmAmperes), "20m", "20m");
    EXPECT_FALSE(Grey(Field(win, kOhmAmperes)));
    ClickExpectingNoMessage(win->Ohm().m_calculateButton,
                            [this] { return Field(win, kOhmVolts)->GetValue() == L"9.400V"; });
    EXPECT_EQ(Field(win, kOhmWatts)->GetValue(), L"188.0mW");
    EXPECT_TRUE(Grey(Field(win, kOhmVolts)));
    EXPECT_EQ(win->Ohm().m_standardLine->GetLabel(), L"E24 470.00Ω：电压 9.400V，功率 188.0mW");
}

TEST_F(OhmsLawPageTest, VoltageAndCurrentGiveTheNearestStandardValue)
{
    ChooseMenu(kOhmMenuItem);
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == Field(win, kOhmVolts); }));
    Type(Field(win, kOhmVolts), "5", "5");
    Type(Field(win, kOhmAmperes), "20mA", "20mA");
    Key(WXK_RETURN);
    ASSERT_TRUE(WaitFor([this] { return Field(win, kOhmOhms)->GetValue() == L"250.0Ω"; }))
        << Field(win, kOhmOhms)->GetValue();
    EXPECT_EQ(Field(win, kOhmWatts)->GetValue(), L"100.0mW");
    EXPECT_EQ(win->Ohm().m_standardLine->GetLabel(), L"E24 240.00Ω：电流 20.83mA，功率 104.2mW");
}

TEST_F(OhmsLawPageTest, RefusalsChangeNothing)
{
    ChooseMenu(kOhmMenuItem);
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == Field(win, kOhmVolts); }));
    Type(Field(win, kOhmVolts), "12", "12");
    ClickExpectingMessage(win->Ohm().m_calculateButton, kMsgOhmTooFew);
    Type(Field(win, kOhmWatts), "20k", "20k");
    ClickExpectingMessage(win->Ohm().m_calculateButton, kMsgOhmPowerTooLarge);
    EXPECT_EQ(Field(win, kOhmAmperes)->GetValue(), L"");
    EXPECT_EQ(Field(win, kOhmOhms)->GetValue(), L"");
    EXPECT_EQ(win->Ohm().m_standardLine->GetLabel(), L"");
}

TEST_F(OhmsLawPageTest, TheResistanceGoesToTheStandardValuePage)
{
    ChooseMenu(kOhmMenuItem);
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == Field(win, kOhmVolts); }));
    Type(Field(win, kOhmOhms), "4k7", "4k7");
    HandOverFrom(Field(win, kOhmOhms));
    EXPECT_TRUE(WaitFor([this] { return win->Standard().m_targetText->GetValue() == L"4700"; }))
        << win->Standard().m_targetText->GetValue();
    EXPECT_TRUE(WaitFor([this] { return win->Standard().m_rows[1].value->GetLabel() == L"4.70KΩ"; }));
}

} // namespace
