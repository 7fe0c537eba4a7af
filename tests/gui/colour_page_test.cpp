// The colour-band reader, clicked with the real mouse.
#include "gui_support.h"

#include <vector>

namespace {

class ColourPage : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ChooseMenu(ID_MENU_COLOUR);
    }

    wxButton* ButtonOf(int band, const wxString& colour)
    {
        const auto find = [&](const auto& buttons) -> wxButton* {
            for (wxButton* b : buttons)
                if (b->GetLabel() == colour)
                    return b;
            return nullptr;
        };
        switch (band) {
        case 1: return find(win->m_band1Buttons);
        case 2: return find(win->m_band2Buttons);
        case 3: return find(win->m_band3Buttons);
        case 4: return find(win->m_band4Buttons);
        default: return find(win->m_band5Buttons);
        }
    }

    wxStaticText* Display(int band)
    {
        wxStaticText* d[] = {win->m_bandColour1, win->m_bandColour2, win->m_bandColour3,
                             win->m_bandColour4, win->m_bandColour5};
        return d[band - 1];
    }

    // Clicks one colour per band from band 1 on; an empty name skips a band.
    void Pick(const std::vector<const wchar_t*>& colours)
    {
        for (size_t i = 0; i < colours.size(); ++i) {
            if (!*colours[i])
                continue;
            const int band = int(i) + 1;
            wxButton* button = ButtonOf(band, colours[i]);
            ASSERT_NE(button, nullptr) << "band " << band;
            Click(button);
            ASSERT_TRUE(WaitFor([&] { return Display(band)->GetLabel() == colours[i]; }))
                << "band " << band << " shows «" << Display(band)->GetLabel() << "»";
        }
    }

    void ChooseFiveBands()
    {
        Click(win->m_radioFiveBand);
        ASSERT_TRUE(WaitFor([this] { return win->m_bandTitle5->IsShown(); }));
    }

    wxString Reading() { return win->m_colourReading->GetLabel(); }
    wxString Tolerance() { return win->m_colourTolerance->GetLabel(); }
};

TEST_F(ColourPage, OpensInFourBandModeWithEmptyReadings)
{
    EXPECT_TRUE(win->m_radioFourBand->GetValue());
    EXPECT_FALSE(win->m_radioFiveBand->GetValue());
    EXPECT_EQ(Reading(), wxString(L"读数:"));
    EXPECT_EQ(Tolerance(), wxString(L"误差:"));
}

TEST_F(ColourPage, ReadsFourBandResistors)
{
    Pick({L"棕"});
    EXPECT_EQ(Reading(), wxString(L"读数: 10.00Ω"));
    EXPECT_EQ(Tolerance(), wxString(L"误差:"));
    Pick({L"棕", L"黑", L"红", L"金"});
    EXPECT_EQ(Reading(), wxString(L"读数: 1000.00Ω"));
    EXPECT_EQ(Tolerance(), wxString(L"误差:± 5.00 %"));
    Pick({L"黄", L"紫", L"银"});
    EXPECT_EQ(Reading(), wxString(L"读数: 0.47Ω"));
    Pick({L"", L"", L"蓝", L"紫"});
    EXPECT_EQ(Reading(), wxString(L"读数: 47.00MΩ"));
    EXPECT_EQ(Tolerance(), wxString(L"误差:± 0.10 %"));
}

TEST_F(ColourPage, ReadsFiveBandResistors)
{
    ChooseFiveBands();
    Pick({L"棕", L"黑", L"黑", L"红", L"棕"});
    EXPECT_EQ(Reading(), wxString(L"读数: 10.00KΩ"));
    EXPECT_EQ(Tolerance(), wxString(L"误差:± 1.00 %"));
    Pick({L"红", L"红", L"红", L"黑", L"蓝"});
    EXPECT_EQ(Reading(), wxString(L"读数: 222.00Ω"));
    EXPECT_EQ(Tolerance(), wxString(L"误差:± 0.25 %"));
}

TEST_F(ColourPage, ModesShowTheirColoursAndDiscardChoices)
{
    const auto shown = [&](int band, const wchar_t* colour) { return ButtonOf(band, colour)->IsShown(); };
    // Four bands: band 3 offers silver and gold, band 4 only tolerances.
    EXPECT_TRUE(shown(3, L"银") && shown(3, L"金"));
    for (const wchar_t* c : {L"黑", L"橙", L"黄", L"白"})
        EXPECT_FALSE(shown(4, c)) << c;
    EXPECT_FALSE(win->m_bandTitle5->IsShown());
    for (wxButton* b : win->m_band5Buttons)
        EXPECT_FALSE(b->IsShown());

    Pick({L"棕", L"黑"});
    ChooseFiveBands();
    EXPECT_TRUE(Display(1)->GetLabel().empty());
    EXPECT_EQ(Reading(), wxString(L"读数:"));
    EXPECT_FALSE(shown(3, L"银") || shown(3, L"金"));
    for (const wchar_t* c : {L"黑", L"橙", L"黄", L"白"})
        EXPECT_TRUE(shown(4, c)) << c;
    EXPECT_TRUE(win->m_bandColour5->IsShown());
    EXPECT_FALSE(shown(5, L"橙"));
    EXPECT_TRUE(shown(5, L"灰"));

    // A hidden button keeps its place: the colours below it do not move.
    const wxPoint brownBand4 = ButtonOf(4, L"棕")->GetPosition();
    Click(win->m_radioFourBand);
    ASSERT_TRUE(WaitFor([&] { return !shown(4, L"黑"); }));
    win->m_book->GetCurrentPage()->Layout();
    EXPECT_EQ(ButtonOf(4, L"棕")->GetPosition(), brownBand4);
    EXPECT_TRUE(shown(3, L"金"));
}

TEST_F(ColourPage, ChoosingThePageAgainStartsOver)
{
    ChooseFiveBands();
    Pick({L"棕", L"黑", L"黑", L"红", L"棕"});
    ChooseMenu(ID_MENU_COLOUR);
    EXPECT_TRUE(win->m_radioFourBand->GetValue());
    EXPECT_FALSE(win->m_bandTitle5->IsShown());
    for (int band = 1; band <= 4; ++band)
        EXPECT_TRUE(Display(band)->GetLabel().empty()) << band;
    EXPECT_EQ(Reading(), wxString(L"读数:"));
    EXPECT_EQ(Tolerance(), wxString(L"误差:"));
}

} // namespace
