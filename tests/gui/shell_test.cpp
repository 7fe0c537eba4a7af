// The frame, its menus and page switching.
#include "gui_support.h"

#include <wx/display.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

namespace {

using ShellTest = WindowTest;

TEST_F(ShellTest, OpensOnTheSeriesPageWithTheStartTitle)
{
    EXPECT_EQ(win->GetTitle(), wxString(L"Voltaro-电阻串联分压"));
    EXPECT_EQ(win->m_book->GetSelection(), PAGE_SERIES);
    EXPECT_EQ(win->m_book->GetPageCount(), 14u);
    EXPECT_EQ(win->GetSize(), wxSize(566, 537));
    EXPECT_FALSE(win->HasFlag(wxRESIZE_BORDER));
    EXPECT_FALSE(win->HasFlag(wxMAXIMIZE_BOX));
    // Centred on the screen.
    const wxRect screen = wxDisplay(win).GetGeometry();
    const wxRect frame = win->GetRect();
    EXPECT_NEAR(frame.x + frame.width / 2, screen.x + screen.width / 2, 2);
    EXPECT_NEAR(frame.y + frame.height / 2, screen.y + screen.height / 2, 2);
}

TEST_F(ShellTest, MenusCarryTheirLabels)
{
    ASSERT_EQ(win->m_menubar->GetMenuCount(), 2u);
    EXPECT_EQ(win->m_menubar->GetMenuLabelText(0), wxString(L"计算程序(C)"));
    EXPECT_EQ(win->m_menubar->GetMenuLabelText(1), wxString(L"帮助"));
    const wchar_t* const labels[] = {L"电阻串联分压(S)", L"电阻并联阻值(P)", L"三端稳压计算(T)",
                                     L"节点分压计算(N)", L"色环电阻计算(R)", L"贴片电阻计算(A)", L"关于我们",
                                     L"标准阻值选配(E)"};
    for (int i = 0; i < 8; ++i) {
        wxMenuItem* item = win->m_menubar->FindItem(ID_MENU_SERIES + i);
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->GetItemLabelText(), wxString(labels[i]));
    }
    // The look-ups after the standard values, in the same menu.
    for (auto [id, label] : {std::pair{kCapacitorMenuItem, L"电容代码(K)"}, {kLedMenuItem, L"LED限流电阻(L)"},
                             {kOhmMenuItem, L"欧姆定律(O)"}, {kRcMenuItem, L"RC电路(M)"},
                             {kTimerMenuItem, L"555定时器(D)"}, {kAmplifierMenuItem, L"运放增益(G)"}}) {
        wxMenuItem* item = win->m_menubar->GetMenu(0)->FindItem(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->GetItemLabelText(), wxString(label));
    }
    EXPECT_EQ(win->m_menubar->GetMenu(0)->GetMenuItemCount(), 13u);
}

TEST_F(ShellTest, EveryMenuItemShowsItsPageAndTitleAlsoWhenChosenTwice)
{
    const wchar_t* const titles[] = {L"Voltaro - 电阻串联分压", L"Voltaro - 电阻并联阻值计算",
                                     L"Voltaro - 三端稳压电路计算", L"Voltaro - 节点分压",
                                     L"Voltaro - 色环电阻阻值", L"Voltaro - 贴片电阻阻值识别",
                                     L"Voltaro - 关于我们", L"Voltaro - 标准阻值选配", L"Voltaro - 电容代码",
                                     L"Voltaro - LED限流电阻"};
    for (int page : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 6, 6, 7, 7, 9, 8, 8, 3}) {
        win->SetTitle("something else");
        ChooseMenu(MenuItemOfPage(page));
        EXPECT_EQ(win->m_book->GetSelection(), page);
        EXPECT_EQ(win->GetTitle(), wxString(titles[page]));
    }
}

TEST_F(ShellTest, PageTitlesAreReadable)
{
    for (size_t page = 0; page < win->m_book->GetPageCount(); ++page) {
        wxWindow* panel = win->m_book->GetPage(page);
        for (wxWindow* child : panel->GetChildren()) {
            auto* text = dynamic_cast<wxStaticText*>(child);
            if (!text || text->GetLabel().empty())
                continue;
            const wxColour fg = text->GetForegroundColour(), bg = panel->GetBackgroundColour();
            const int contrast = std::abs((fg.Red() + fg.Green() + fg.Blue()) - (bg.Red() + bg.Green() + bg.Blue()));
            EXPECT_GT(contrast, 200) << "«" << text->GetLabel() << "» on page " << page;
        }
    }
}

TEST_F(ShellTest, OutOfRangeMenuIdsAreIgnored)
{
    ChooseMenu(ID_MENU_NODE);
    for (int id : {int(ID_MENU_SERIES) - 1, MenuItemOfPage(PageCount()), int(ID_MENU_ABOUT)}) {
        wxCommandEvent event(wxEVT_MENU, id);
        win->SetTitle("unchanged");
        // The calculator menu's handler never shows the About page, nor a
        // page past the last.
        win->GetEventHandler()->ProcessEvent(event);
        wxMenu* calc = win->m_menubar->GetMenu(0);
        wxCommandEvent viaMenu(wxEVT_MENU, id);
        viaMenu.SetEventObject(calc);
        calc->ProcessEvent(viaMenu);
        EXPECT_EQ(win->m_book->GetSelection(), PAGE_NODE) << id;
        EXPECT_EQ(win->GetTitle(), "unchanged") << id;
    }
}

TEST_F(ShellTest, TypedValuesStayWhileOtherPagesAreShown)
{
    Type(win->m_seriesR1Text, "470", "470");
    ChooseMenu(ID_MENU_PARALLEL);
    Type(win->m_parallelR2Text, "30", "30");
    ChooseMenu(ID_MENU_SMD);
    ChooseMenu(ID_MENU_ABOUT);
    ChooseMenu(ID_MENU_SERIES);
    EXPECT_EQ(win->m_seriesR1Text->GetValue(), "470");
    EXPECT_EQ(win->m_parallelR2Text->GetValue(), "30");
}

TEST_F(ShellTest, DoubleClickingResetOrTheAboutPageChangesNothing)
{
    Type(win->m_seriesUText, "9", "9");
    wxUIActionSimulator sim;
    const wxRect reset = win->m_seriesResetButton->GetScreenRect();
    sim.MouseMove(reset.GetPosition() + wxPoint(reset.width / 2, reset.height / 2));
    Settle(20);
    sim.MouseDblClick();
    // The two clicks of a double click each press the button: reset happens.
    EXPECT_TRUE(WaitFor([this] { return win->m_seriesUText->GetValue().empty(); }));
    ChooseMenu(ID_MENU_ABOUT);
    Click(win->m_aboutPhone);
    sim.MouseDblClick();
    Settle();
    EXPECT_EQ(win->m_book->GetSelection(), PAGE_ABOUT);
    EXPECT_EQ(win->GetTitle(), wxString(L"Voltaro - 关于我们"));
}

} // namespace
