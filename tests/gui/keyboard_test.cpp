// Every page used with the keyboard alone: after the menu choice only real
// key presses (Tab, Shift+Tab, Space, Enter, digits) reach the window.
#include "gui_support.h"

#include "timing_words.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include <functional>
#include <string>
#include <vector>

namespace {

std::string Describe(wxWindow* w)
{
    if (!w)
        return "nothing";
    return std::string(wxString(w->GetClassInfo()->GetClassName()).utf8_str()) + " «"
        + std::string(w->GetLabel().utf8_str()) + "» id " + std::to_string(w->GetId());
}

class KeyboardTest : public WindowTest
{
protected:
    // The control with the keyboard focus. GTK gives a choice's focus to a
    // button inside it, which wxGTK does not see as the choice's: the
    // control is then the one whose widget holds GTK's focus widget.
    wxWindow* Focus() const
    {
        wxWindow* focus = wxWindow::FindFocus();
#ifdef __WXGTK__
        GtkWidget* widget = gtk_window_get_focus(GTK_WINDOW(win->GetHandle()));
        if (!focus && widget) {
            const std::function<wxWindow*(wxWindow*)> holder = [&](wxWindow* parent) -> wxWindow* {
                for (wxWindow* child : parent->GetChildren()) {
                    if (wxWindow* inner = holder(child))
                        return inner;
                    if (child->GetHandle() && gtk_widget_is_ancestor(widget, child->GetHandle()))
                        return child;
                }
                return nullptr;
            };
            focus = holder(win->m_book->GetCurrentPage());
        }
#endif
        return focus;
    }

    // Presses a key and waits until the focus has left the window that had it.
    wxWindow* Move(int modifiers)
    {
        wxWindow* before = Focus();
        wxUIActionSimulator sim;
        sim.Char(WXK_TAB, modifiers);
        WaitFor([&] { return Focus() != before && Focus(); }, 2000);
        return Focus();
    }
    wxWindow* Tab() { return Move(wxMOD_NONE); }
    wxWindow* BackTab() { return Move(wxMOD_SHIFT); }

    // The page chosen from the menu gives its first control the focus. A
    // page of our own is built when first chosen: first is read after that.
    template <class Control>
    void Choose(int menuId, Control* MyCalculate::*first)
    {
        Choose(menuId, [this, first]() -> wxWindow* { return win->*first; });
    }
    void Choose(int menuId, const std::function<wxWindow*()>& first)
    {
        ChooseMenu(menuId);
        wxWindow* control = first();
        EXPECT_TRUE(WaitFor([control] { return wxWindow::FindFocus() == control; }))
            << "focus on " << Describe(wxWindow::FindFocus()) << ", expected " << Describe(control);
    }

    // Tab walks the page's controls in reading order and comes round to the
    // first one again; Shift+Tab walks the same way back.
    void ExpectTabOrder(const std::vector<wxWindow*>& order)
    {
        ASSERT_EQ(Focus(), order.front()) << Describe(Focus());
        for (size_t i = 1; i <= order.size(); ++i) {
            wxWindow* expected = order[i % order.size()];
            ASSERT_EQ(Tab(), expected) << "Tab " << i << " reached " << Describe(Focus())
                                       << ", expected " << Describe(expected);
        }
        for (size_t i = order.size(); i > 0; --i) {
            wxWindow* expected = order[i - 1];
            wxWindow* leaving = order[i % order.size()];
            wxWindow* reached = BackTab();
            // GTK's table takes Shift+Tab to its column headers first, one
            // by one, and they sort it as a click would.
            for (int k = 0; k < 8 && reached == leaving && dynamic_cast<ResultsTable*>(reached); ++k)
                reached = BackTab();
            ASSERT_EQ(reached, expected) << "Shift+Tab reached " << Describe(Focus())
                                         << ", expected " << Describe(expected);
        }
    }

    // Types keys into the focused field, which must then show expected.
    void TypeHere(const wxString& keys, const wxString& expected)
    {
        auto* field = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
        ASSERT_NE(field, nullptr) << "focus on " << Describe(wxWindow::FindFocus());
        wxUIActionSimulator sim;
        sim.Text(keys.utf8_str());
        EXPECT_TRUE(WaitFor([&] { return field->GetValue() == expected; }))
            << "field shows «" << field->GetValue() << "», expected «" << expected << "»";
    }

    // Moves with Tab (or Shift+Tab) until target has the focus.
    void TabTo(wxWindow* target, bool backwards = false)
    {
        for (int i = 0; i < 80 && Focus() != target; ++i) {
            wxWindow* before = Focus();
            ASSERT_NE(backwards ? BackTab() : Tab(), before) << "the focus is stuck on " << Describe(before);
        }
        ASSERT_EQ(Focus(), target) << "never reached " << Describe(target);
    }

    void Press(int key = WXK_SPACE)
    {
        wxUIActionSimulator sim;
        sim.Char(key);
    }

    // Moves a radio group's choice with an arrow key to radio. Under Wine
    // the arrow moves only the focus; Space chooses.
    void ArrowTo(int key, [[maybe_unused]] wxRadioButton* radio)
    {
        Press(key);
#ifdef __WXMSW__
        WaitFor([radio] { return wxWindow::FindFocus() == radio; }, 2000);
        Press();
#endif
    }

    // Presses the focused quantity button with the keyboard; target must
    // then show expected.
    void PressFor(wxTextCtrl* target, const wxString& expected, int key = WXK_SPACE)
    {
        Press(key);
        EXPECT_TRUE(WaitFor([&] { return target->GetValue() == expected; }))
            << "target shows «" << target->GetValue() << "», expected «" << expected << "»";
        Settle(100);
    }
};

TEST_F(KeyboardTest, TheWindowOpensWithTheFirstFieldFocused)
{
    // The user can type U总 at once, and Tab goes on from there.
    EXPECT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == win->m_seriesUText; }))
        << "focus on " << Describe(wxWindow::FindFocus());
    TypeHere("12", "12");
    EXPECT_EQ(Tab(), win->m_seriesR1Button);
}

TEST_F(KeyboardTest, PagesAreChosenFromTheMenuWithTheKeyboard)
{
    // F10 selects the first menu's title, Right the next menu's, Down opens
    // the menu on its first item and moves on, Enter chooses. The fields
    // refuse F10 like every key that is not theirs, so the user goes to a
    // button first (Shift+Tab from the first field).
#ifdef __WXMSW__
    // An open MSW menu runs its own modal loop inside the event processing
    // that this test waits in, so the keys meant for the open menu could only
    // come from another thread: not run there.
    GTEST_SKIP() << "MSW menus are modal: keys for an open menu cannot come from the test's own thread";
#endif
    const struct
    {
        int menu;
        int item;
        // Read once the page is chosen: our own pages are built then.
        std::function<wxWindow*()> first;
        const wchar_t* title;
    } choices[] = {
        {0, 1, [this] { return win->m_parallelR1Text; }, L"Voltaro - 电阻并联阻值计算"},
        {0, 4, [this] { return win->m_radioFourBand; }, L"Voltaro - 色环电阻阻值"},
        {0, 6, [this] { return win->Standard().m_targetText; }, L"Voltaro - 标准阻值选配"},
        {1, 0, [this] { return win->m_aboutLink; }, L"Voltaro - 关于我们"},
        {0, 3, [this] { return win->m_nodeU1Text; }, L"Voltaro - 节点分压"},
        {0, 0, [this] { return win->m_seriesUText; }, L"Voltaro - 电阻串联分压"},
    };
    for (const auto& choice : choices) {
        if (dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus()))
            BackTab();
        Press(WXK_F10);
        Settle(300);
        for (int i = 0; i < choice.menu; ++i) {
            Press(WXK_RIGHT);
            Settle(150);
        }
        for (int i = 0; i <= choice.item; ++i) {
            Press(WXK_DOWN);
            Settle(100);
        }
        Press(WXK_RETURN);
        EXPECT_TRUE(WaitFor([&] { return win->GetTitle() == choice.title; })) << win->GetTitle();
        EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == choice.first(); }))
            << choice.title << ": focus on " << Describe(wxWindow::FindFocus());
    }
}

TEST_F(KeyboardTest, SeriesPageInReadingOrder)
{
    Choose(ID_MENU_SERIES, &WindowUnderTest::m_seriesUText);
    ExpectTabOrder({win->m_seriesUText, win->m_seriesR1Button, win->m_seriesR1Text, win->m_seriesR2Button,
                    win->m_seriesR2Text, win->m_seriesUaButton, win->m_seriesUaText,
                    win->m_seriesResetButton, win->m_seriesUButton});
}

TEST_F(KeyboardTest, SeriesPageWorkedExample)
{
    Choose(ID_MENU_SERIES, &WindowUnderTest::m_seriesUText);
    TabTo(win->m_seriesR1Text);
    TypeHere("1000", "1000");
    TabTo(win->m_seriesR2Text);
    TypeHere("1000", "1000");
    TabTo(win->m_seriesUaText);
    TypeHere("5", "5");
    TabTo(win->m_seriesUButton, true);
    PressFor(win->m_seriesUText, "10.00");
    // Enter presses a button too; the reset button is reached going on.
    TabTo(win->m_seriesResetButton);
    Press(WXK_RETURN);
    EXPECT_TRUE(WaitFor([this] { return win->m_seriesUaText->IsEmpty() && win->m_seriesUText->IsEmpty(); }));
}

TEST_F(KeyboardTest, ParallelPageWorkedExample)
{
    Choose(ID_MENU_PARALLEL, &WindowUnderTest::m_parallelR1Text);
    ExpectTabOrder({win->m_parallelR1Text, win->m_parallelR2Button, win->m_parallelR2Text,
                    win->m_parallelRTotalButton, win->m_parallelRTotalText, win->m_parallelResetButton,
                    win->m_parallelR1Button});
    TabTo(win->m_parallelR2Text);
    TypeHere("30", "30");
    TabTo(win->m_parallelRTotalText);
    TypeHere("20", "20");
    TabTo(win->m_parallelR1Button, true);
    PressFor(win->m_parallelR1Text, "60.000");
}

TEST_F(KeyboardTest, RegulatorPageWorkedExample)
{
    Choose(ID_MENU_REGULATOR, &WindowUnderTest::m_regulatorR1Text);
    ExpectTabOrder({win->m_regulatorR1Text, win->m_regulatorR2Button, win->m_regulatorR2Text,
                    win->m_regulatorVoutButton, win->m_regulatorVoutText, win->m_regulatorRefButton,
                    win->m_regulatorRefText, win->m_regulatorResetButton, win->m_regulatorR1Button});
    TypeHere("240", "240");
    TabTo(win->m_regulatorR2Text);
    TypeHere("720", "720");
    // Vout's button lies ahead of its field.
    TabTo(win->m_regulatorVoutButton);
    PressFor(win->m_regulatorVoutText, "5.000");
}

TEST_F(KeyboardTest, NodePageWorkedExample)
{
    Choose(ID_MENU_NODE, &WindowUnderTest::m_nodeU1Text);
    ExpectTabOrder({win->m_nodeU1Text, win->m_nodeU2Button, win->m_nodeU2Text, win->m_nodeR1Button,
                    win->m_nodeR1Text, win->m_nodeR2Button, win->m_nodeR2Text, win->m_nodeR3Button,
                    win->m_nodeR3Text, win->m_nodeU3Button, win->m_nodeU3Text, win->m_nodeResetButton,
                    win->m_nodeU1Button});
    TypeHere("12", "12");
    const std::pair<wxTextCtrl*, const char*> sources[] = {
        {win->m_nodeU2Text, "8"}, {win->m_nodeR1Text, "2000"}, {win->m_nodeR2Text, "2000"}, {win->m_nodeR3Text, "1000"}};
    for (const auto& [field, text] : sources) {
        TabTo(field);
        TypeHere(text, text);
    }
    TabTo(win->m_nodeU3Button);
    PressFor(win->m_nodeU3Text, "5.000", WXK_RETURN);
    // Back up to U1's button: U1 is recomputed from the other five.
    TabTo(win->m_nodeU1Text, true);
    wxUIActionSimulator sim;
    sim.Char(WXK_BACK);
    sim.Char(WXK_BACK);
    ASSERT_TRUE(WaitFor([this] { return win->m_nodeU1Text->IsEmpty(); }));
    TabTo(win->m_nodeU1Button, true);
    PressFor(win->m_nodeU1Text, "12.000");
}

TEST_F(KeyboardTest, StandardPageInReadingOrder)
{
    // The page starts on the target field, so the series choice before it
    // comes round last. Of the mode group Tab stops at the chosen button,
    // in either mode.
    Choose(kStandardMenuItem, [this] { return win->Standard().m_targetText; });
    // The adjustment current is the regulator's: skipped as a divider.
    ExpectTabOrder({win->Standard().m_targetText, win->Standard().m_findButton, win->Standard().m_dividerRadio,
                    win->Standard().m_nearText, win->Standard().m_inputText, win->Standard().m_outputText,
                    win->Standard().m_pairsButton, win->Standard().m_worstCaseCheck, win->Standard().m_toleranceChoice,
                    win->Standard().m_requiredText, win->Standard().m_pairTable, win->Standard().m_partTable, win->Standard().m_seriesChoice});
    TabTo(win->Standard().m_dividerRadio);
    ArrowTo(WXK_RIGHT, win->Standard().m_regulatorRadio);
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_regulatorRadio->GetValue(); }));
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_inputLabel->GetLabel() == "Ref"; }));
    ExpectTabOrder({win->Standard().m_regulatorRadio, win->Standard().m_nearText, win->Standard().m_inputText,
                    win->Standard().m_outputText, win->Standard().m_pairsButton, win->Standard().m_worstCaseCheck,
                    win->Standard().m_toleranceChoice, win->Standard().m_adjustText, win->Standard().m_requiredText,
                    win->Standard().m_pairTable, win->Standard().m_partTable, win->Standard().m_seriesChoice, win->Standard().m_targetText,
                    win->Standard().m_findButton});
}

TEST_F(KeyboardTest, StandardPageWorkedExample)
{
    Choose(kStandardMenuItem, [this] { return win->Standard().m_targetText; });
    TypeHere("3k8", "3k8");
    Press(WXK_RETURN);
    const auto& rows = win->Standard().m_rows;
    ASSERT_TRUE(WaitFor([&] { return !rows[1].value->GetLabel().empty(); }));
    // E24 around 3.8 kΩ: 3.6 kΩ below, 3.9 kΩ above and nearest
    // (3.9 / 3.8 < 3.8 / 3.6).
    EXPECT_EQ(rows[0].value->GetLabel(), L"3.60KΩ");
    EXPECT_EQ(rows[1].value->GetLabel(), L"3.90KΩ");
    EXPECT_EQ(rows[2].value->GetLabel(), L"3.90KΩ");
    for (wxStaticText* network : win->Standard().m_networks)
        EXPECT_FALSE(network->GetLabel().empty());

    // Enter in any divider field finds the pairs; the near total stays 10k.
    TabTo(win->Standard().m_inputText);
    TypeHere("12", "12");
    EXPECT_EQ(Tab(), win->Standard().m_outputText);
    TypeHere("3.3", "3.3");
    Press(WXK_RETURN);
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_pairTable->RowCount() > 0; }));
    // Of the E24 pairs whose total lies within 5k to 20k, 4.7k over 1.8k
    // comes nearest: 12 V × 1.8 / 6.5 = 3.323 V, 12 V / 6.5 kΩ = 1.85 mA;
    // within ±5 %, 3.088 V to 3.569 V.
    EXPECT_EQ(ShownRow(win->Standard().m_pairTable, 0),
              L"R1 4.70KΩ，R2 1.80KΩ：输出 3.323V，误差 +0.70%，范围 3.088V～3.569V，电流 1.85mA");
    // The list is reached with the keyboard too, and a row chosen with the
    // arrow keys shows its own details.
    TabTo(win->Standard().m_pairTable);
    const wxString first = win->Standard().m_detailsText->GetLabel();
    Press(WXK_DOWN);
    EXPECT_TRUE(WaitFor([&] { return win->Standard().m_detailsText->GetLabel() != first; }));
    // The worst case ranks them from the keys: Space in the check box.
    TabTo(win->Standard().m_worstCaseCheck);
    Press(WXK_SPACE);
    EXPECT_TRUE(WaitFor([this] { return win->Standard().m_worstCaseCheck->GetValue(); }));
}

TEST_F(KeyboardTest, FieldFiltersStillRefuseEverythingButTheirKeys)
{
    // Tab now leaves a field, but the keys the filters refused stay refused.
    Choose(ID_MENU_SERIES, &WindowUnderTest::m_seriesUText);
    TypeHere("1a+-E 2", "12");
    for (int key : {WXK_LEFT, WXK_HOME, WXK_DELETE, WXK_ESCAPE})
        Press(key);
    TypeHere("3", "123");
    EXPECT_EQ(Tab(), win->m_seriesR1Button);
    EXPECT_EQ(win->m_seriesUText->GetValue(), "123");
    EXPECT_EQ(BackTab(), win->m_seriesUText);
    EXPECT_EQ(win->m_seriesUText->GetValue(), "123");
}

// Counts the menus that open and closes each with Escape once it has the
// keys (a context menu runs its own loop until it closes).
class FieldMenuKeyboardTest : public KeyboardTest
{
protected:
    void SetUp() override
    {
        KeyboardTest::SetUp();
        win->Bind(wxEVT_MENU_OPEN, &FieldMenuKeyboardTest::OnMenuOpen, this);
    }

    void TearDown() override
    {
        win->Unbind(wxEVT_MENU_OPEN, &FieldMenuKeyboardTest::OnMenuOpen, this);
        KeyboardTest::TearDown();
    }

    int m_menusOpened = 0;
    wxString m_firstItem;

private:
    void OnMenuOpen(wxMenuEvent& event)
    {
        event.Skip();
        ++m_menusOpened;
        wxMenu* menu = event.GetMenu();
        m_firstItem = menu && menu->GetMenuItemCount() > 0 ? menu->FindItemByPosition(0)->GetItemLabelText()
                                                           : wxString();
        win->CallAfter([] {
            wxMilliSleep(100);
            wxUIActionSimulator().Char(WXK_ESCAPE);
        });
    }
};

TEST_F(FieldMenuKeyboardTest, MenuKeysOpenTheFieldMenuWhileOtherKeysStayRefused)
{
    Choose(ID_MENU_SERIES, &WindowUnderTest::m_seriesUText);
    TypeHere("1a+-E 2", "12");
    // The menu key and Shift+F10 pass the filter and open the field's menu;
    // Escape closes it and leaves the field as it was, with the focus.
#ifdef __WXMSW__
    // wxMSW names the menu key WXK_WINDOWS_MENU; its WXK_MENU is Alt.
    const int menuKey = WXK_WINDOWS_MENU;
#else
    const int menuKey = WXK_MENU;
#endif
    const std::pair<int, int> menuKeys[] = {{menuKey, wxMOD_NONE}, {WXK_F10, wxMOD_SHIFT}};
    for (const auto& [key, modifiers] : menuKeys) {
        const int before = m_menusOpened;
        wxUIActionSimulator().Char(key, modifiers);
        ASSERT_TRUE(WaitFor([&] { return m_menusOpened > before; })) << "no menu for key " << key;
        EXPECT_EQ(m_firstItem, L"按标准阻值选配");
        EXPECT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == win->m_seriesUText; }))
            << "focus on " << Describe(wxWindow::FindFocus());
        EXPECT_EQ(win->m_book->GetSelection(), PAGE_SERIES);
        EXPECT_EQ(win->m_seriesUText->GetValue(), "12");
    }
    // F10 alone is refused like the other keys: no menu opens, nothing moves.
    const int opened = m_menusOpened;
    for (int key : {int(WXK_F10), int('a'), int(WXK_LEFT), int(WXK_HOME), int(WXK_DELETE), int(WXK_ESCAPE)})
        Press(key);
    TypeHere("3", "123");
    Settle(200);
    EXPECT_EQ(m_menusOpened, opened);
    EXPECT_EQ(wxWindow::FindFocus(), win->m_seriesUText);
}

TEST_F(KeyboardTest, SmdPageFieldsInTurn)
{
    Choose(ID_MENU_SMD, &WindowUnderTest::m_smdPrecisionText);
    ExpectTabOrder({win->m_smdPrecisionText, win->m_smdNormalText});
    TypeHere("a01zA", "01A");
    EXPECT_EQ(win->m_smdPrecisionResult->GetLabel(), wxString(L"读数: 100.00Ω"));
    EXPECT_EQ(Tab(), win->m_smdNormalText);
    TypeHere("R472", "472");
    EXPECT_EQ(win->m_smdNormalResult->GetLabel(), wxString(L"读数: 4.70KΩ"));
    // Moving between the rows by keyboard leaves both readings standing.
    EXPECT_EQ(BackTab(), win->m_smdPrecisionText);
    EXPECT_EQ(win->m_smdPrecisionText->GetValue(), "01A");
    EXPECT_EQ(win->m_smdNormalText->GetValue(), "472");
    EXPECT_EQ(win->m_smdPrecisionResult->GetLabel(), wxString(L"读数: 100.00Ω"));
}

class ColourKeyboardTest : public KeyboardTest
{
protected:
    void SetUp() override
    {
        KeyboardTest::SetUp();
        Choose(ID_MENU_COLOUR, &WindowUnderTest::m_radioFourBand);
    }

    // Tabs to the band's button of that colour and presses Space.
    template <size_t N>
    void ChooseColour(const std::array<wxButton*, N>& band, const wxString& colour, wxStaticText* display)
    {
        wxButton* button = nullptr;
        for (wxButton* b : band)
            if (b->GetLabel() == colour)
                button = b;
        ASSERT_NE(button, nullptr);
        TabTo(button);
        Press();
        EXPECT_TRUE(WaitFor([&] { return display->GetLabel() == colour; }))
            << "band shows «" << display->GetLabel() << "», expected «" << colour << "»";
    }

    // Moves the mode choice within the group with an arrow key.
    void MoveMode(int arrow, wxRadioButton* target)
    {
        Press(arrow);
#ifdef __WXMSW__
        // Under Wine the arrow moves only the focus within the group; Space
        // then chooses the focused mode, as for any radio button.
        WaitFor([target] { return wxWindow::FindFocus() == target; }, 2000);
        Press();
#else
        (void)target;
#endif
    }
};

TEST_F(ColourKeyboardTest, FourBandWorkedExample)
{
    ChooseColour(win->m_band1Buttons, L"棕", win->m_bandColour1);
    ChooseColour(win->m_band2Buttons, L"黑", win->m_bandColour2);
    ChooseColour(win->m_band3Buttons, L"红", win->m_bandColour3);
    ChooseColour(win->m_band4Buttons, L"金", win->m_bandColour4);
    EXPECT_EQ(win->m_colourReading->GetLabel(), wxString(L"读数: 1000.00Ω"));
    EXPECT_EQ(win->m_colourTolerance->GetLabel(), wxString(L"误差:± 5.00 %"));
}

TEST_F(ColourKeyboardTest, TabSkipsTheHiddenColoursAndShiftTabGoesBack)
{
    // Four-band mode: band 4 offers only its eight tolerance colours and
    // band 5 is hidden, so Tab from the mode buttons meets 10 + 10 + 12 + 8
    // colour buttons and then comes round again.
    std::vector<wxWindow*> order = {win->m_radioFourBand};
    for (wxButton* b : win->m_band1Buttons) order.push_back(b);
    for (wxButton* b : win->m_band2Buttons) order.push_back(b);
    for (wxButton* b : win->m_band3Buttons) order.push_back(b);
    for (wxButton* b : win->m_band4Buttons)
        if (b->IsShown())
            order.push_back(b);
    ASSERT_EQ(order.size(), 41u);
#ifdef __WXMSW__
    // Under Wine, MSW's dialog navigation wraps from the last colour button
    // to band 1's first (the Tab just below), passing over the mode group:
    // the full circle both ways is checked on GTK only.
    for (size_t i = 1; i < order.size(); ++i)
        ASSERT_EQ(Tab(), order[i]) << "Tab " << i << " reached " << Describe(wxWindow::FindFocus());
#else
    ExpectTabOrder(order);
#endif

    EXPECT_EQ(Tab(), win->m_band1Buttons[0]);
    EXPECT_EQ(Tab(), win->m_band1Buttons[1]);
    EXPECT_EQ(BackTab(), win->m_band1Buttons[0]);
    Press();
    EXPECT_TRUE(WaitFor([this] { return win->m_bandColour1->GetLabel() == wxString(L"黑"); }));
}

TEST_F(ColourKeyboardTest, ArrowKeysChooseTheModeAndFiveBandsWork)
{
    // The mode buttons are one group: Tab stops at the chosen one and the
    // arrow keys move the choice, as everywhere on the desktop.
    MoveMode(WXK_RIGHT, win->m_radioFiveBand);
    ASSERT_TRUE(WaitFor([this] { return win->m_radioFiveBand->GetValue() && win->m_bandTitle5->IsShown(); }));
    EXPECT_EQ(wxWindow::FindFocus(), win->m_radioFiveBand);
    ChooseColour(win->m_band1Buttons, L"棕", win->m_bandColour1);
    ChooseColour(win->m_band2Buttons, L"黑", win->m_bandColour2);
    ChooseColour(win->m_band3Buttons, L"黑", win->m_bandColour3);
    ChooseColour(win->m_band4Buttons, L"红", win->m_bandColour4);
    ChooseColour(win->m_band5Buttons, L"棕", win->m_bandColour5);
    EXPECT_EQ(win->m_colourReading->GetLabel(), wxString(L"读数: 10.00KΩ"));
    EXPECT_EQ(win->m_colourTolerance->GetLabel(), wxString(L"误差:± 1.00 %"));

#ifdef __WXMSW__
    // Under Wine, once the focus has left the mode group, Tab and Shift+Tab
    // pass over it (see the test above); choosing the page again returns to
    // four-band mode with the focus on it.
    Choose(ID_MENU_COLOUR, &WindowUnderTest::m_radioFourBand);
#else
    TabTo(win->m_radioFiveBand, true);
    MoveMode(WXK_LEFT, win->m_radioFourBand);
#endif
    EXPECT_TRUE(WaitFor([this] { return win->m_radioFourBand->GetValue() && !win->m_bandTitle5->IsShown(); }));
    EXPECT_EQ(win->m_colourReading->GetLabel(), wxString(L"读数:"));
}

TEST_F(KeyboardTest, AboutPageStartsOnTheLink)
{
    Choose(ID_MENU_ABOUT, &WindowUnderTest::m_aboutLink);
    // The link is the page's only control: Tab keeps the focus on the page.
    Tab();
    EXPECT_EQ(wxWindow::FindFocus(), win->m_aboutLink);
}

TEST_F(KeyboardTest, OhmsLawPageInReadingOrder)
{
    Choose(kOhmMenuItem, [this] { return win->Ohm().m_fields[kOhmVolts]; });
    const auto& f = win->Ohm().m_fields;
    ExpectTabOrder({f[kOhmVolts], f[kOhmAmperes], f[kOhmOhms], f[kOhmWatts], win->Ohm().m_seriesChoice,
                    win->Ohm().m_calculateButton});
    TypeHere("12", "12");
    TabTo(f[kOhmOhms]);
    TypeHere("470", "470");
    Key(WXK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return f[kOhmAmperes]->GetValue() == L"25.53mA"; })) << f[kOhmAmperes]->GetValue();
}

TEST_F(KeyboardTest, CapacitorPageReadsAsItIsTyped)
{
    Choose(kCapacitorMenuItem, [this] { return win->Capacitor().m_markingText; });
    ExpectTabOrder({win->Capacitor().m_markingText, win->Capacitor().m_valueText, win->Capacitor().m_pairsChoice});
    TypeHere("2A104J", "2A104J");
    EXPECT_TRUE(WaitFor([this] { return win->Capacitor().m_reading->GetLabel() == L"100000pF = 100nF = 0.1μF，±5%，100V"; }))
        << win->Capacitor().m_reading->GetLabel();
    TabTo(win->Capacitor().m_valueText);
    TypeHere("100n", "100n");
    EXPECT_TRUE(WaitFor([this] { return win->Capacitor().m_code->GetLabel() == L"代码 104，100000pF = 100nF = 0.1μF"; }))
        << win->Capacitor().m_code->GetLabel();
    // 100 nF is a member of E6, and of E3 chosen from the keys.
    EXPECT_EQ(win->Capacitor().m_parallelPair->GetLabel(), L"E6值 100nF (104)，不必组合");
    TabTo(win->Capacitor().m_pairsChoice);
    wxUIActionSimulator().Char(WXK_UP);
    EXPECT_TRUE(WaitFor([this] { return win->Capacitor().m_parallelPair->GetLabel() == L"E3值 100nF (104)，不必组合"; }))
        << win->Capacitor().m_parallelPair->GetLabel();
}

TEST_F(KeyboardTest, LedPageInReadingOrderAndWorkedExample)
{
    Choose(kLedMenuItem, [this] { return win->Led().m_supplyText; });
    ExpectTabOrder({win->Led().m_supplyText, win->Led().m_colourChoice, win->Led().m_forwardText, win->Led().m_currentText,
                    win->Led().m_lowCurrentCheck, win->Led().m_countText, win->Led().m_seriesChoice,
                    win->Led().m_calculateButton, win->Led().m_exactText});
    // 12 V, three white LEDs at 20 mA: the colour from the keys fills in
    // its forward voltage.
    TypeHere("\b12", "12");
    TabTo(win->Led().m_colourChoice);
    for (int i = 0; i < 6; ++i)
        Press(WXK_DOWN);
    EXPECT_TRUE(WaitFor([this] { return win->Led().m_forwardText->GetValue() == "3.0"; }))
        << win->Led().m_forwardText->GetValue();
    TabTo(win->Led().m_countText);
    TypeHere("\b3", "3");
    Press(WXK_RETURN);
    EXPECT_TRUE(WaitFor([this] { return win->Led().m_results[0]->GetLabel() == L"E24 150.00Ω，电流 20.00mA"; }))
        << win->Led().m_results[0]->GetLabel();
    EXPECT_EQ(win->Led().m_exactText->GetValue(), L"精确阻值 150.00Ω");
}

// The RC page: the goal first, then «选配», the parts' rows, the table, and
// the mode group before the goal comes round last. 截止频率 from the keys.
TEST_F(KeyboardTest, RcPageInReadingOrder)
{
    Choose(kRcMenuItem, [this] { return win->Rc().m_goalText; });
    const RcPageControls& rc = win->Rc();
    const auto order = [&](wxRadioButton* mode) {
        return std::vector<wxWindow*>{rc.m_goalText,           rc.m_searchButton,        rc.m_resistors.series,
                                      rc.m_resistors.tolerance, rc.m_resistors.least,    rc.m_resistors.most,
                                      rc.m_capacitors.series,   rc.m_capacitors.tolerance, rc.m_capacitors.least,
                                      rc.m_capacitors.most,     rc.ShownTable(),           mode};
    };
    ExpectTabOrder(order(rc.m_timeConstantRadio));
    EXPECT_EQ(BackTab(), rc.m_timeConstantRadio);
    ArrowTo(WXK_RIGHT, rc.m_cutoffRadio);
    ASSERT_TRUE(WaitFor([&] { return rc.m_goalLabel->GetLabel() == L"截止频率"; }));
    TabTo(rc.m_goalText);
    ExpectTabOrder(order(rc.m_cutoffRadio));
    // The 1 kHz the field starts with, searched with Enter.
    Press(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return rc.ShownTable()->RowCount() > 0; }));
    EXPECT_EQ(ShownRow(rc.ShownTable(), 0), AnswerRc(RcMode::Cutoff, L"1kHz", TimingPartsTexts{}).rows[0].whole);
}

// The 555 page: goal, duty, «选配», the parts, the table, then the mode
// group and the diode; as a monostable the duty and the diode are passed by.
TEST_F(KeyboardTest, TimerPageInReadingOrder)
{
    Choose(kTimerMenuItem, [this] { return win->Timer().m_goalText; });
    const TimerPageControls& t = win->Timer();
    const std::vector<wxWindow*> parts = {t.m_searchButton,        t.m_resistors.series,  t.m_resistors.tolerance,
                                          t.m_resistors.least,     t.m_resistors.most,    t.m_capacitors.series,
                                          t.m_capacitors.tolerance, t.m_capacitors.least, t.m_capacitors.most};
    std::vector<wxWindow*> astable = {t.m_goalText, t.m_dutyText};
    astable.insert(astable.end(), parts.begin(), parts.end());
    astable.insert(astable.end(), {t.ShownTable(), t.m_astableRadio, t.m_diodeCheck});
    ExpectTabOrder(astable);
    // The diode by Space, a duty of 40 % typed, Enter.
    TabTo(t.m_diodeCheck);
    Press();
    ASSERT_TRUE(WaitFor([&] { return t.m_diodeCheck->GetValue(); }));
    TabTo(t.m_dutyText);
    TypeHere("\b\b40", "40");
    Press(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return t.ShownTable()->RowCount() > 0; }));
    EXPECT_EQ(ShownRow(t.ShownTable(), 0),
              AnswerTimer(TimerMode::Astable, true, L"1kHz", L"40", TimingPartsTexts{}).rows[0].whole);

    TabTo(t.m_astableRadio, true);
    ArrowTo(WXK_LEFT, t.m_monostableRadio);
    ASSERT_TRUE(WaitFor([&] { return t.m_goalLabel->GetLabel() == L"脉宽"; }));
    TabTo(t.m_goalText);
    std::vector<wxWindow*> monostable = {t.m_goalText};
    monostable.insert(monostable.end(), parts.begin(), parts.end());
    monostable.insert(monostable.end(), {t.ShownTable(), t.m_monostableRadio});
    ExpectTabOrder(monostable);
}

TEST_F(KeyboardTest, AmplifierPageInReadingOrder)
{
    // The page starts on the gain, so the circuit group before it comes
    // round last; Tab stops at its chosen button.
    Choose(kAmplifierMenuItem, [this] { return win->Amplifier().m_gainText; });
    const AmplifierPageControls& page = win->Amplifier();
    ExpectTabOrder({page.m_gainText, page.m_nearText, page.m_seriesChoice, page.m_findButton, page.m_toleranceChoice,
                    page.m_worstCaseCheck, page.m_requiredText, page.m_resultTable, page.m_partTable,
                    page.m_nonInvertingRadio});
    // Inverted with the arrow key: the order is the same.
    TabTo(page.m_nonInvertingRadio, true);
    ArrowTo(WXK_RIGHT, page.m_invertingRadio);
    ASSERT_TRUE(WaitFor([&] { return page.m_invertingRadio->GetValue(); }));
    ASSERT_TRUE(WaitFor([&] { return page.m_nearLabel->GetLabel() == L"Rin约"; }));
    ExpectTabOrder({page.m_invertingRadio, page.m_gainText, page.m_nearText, page.m_seriesChoice, page.m_findButton,
                    page.m_toleranceChoice, page.m_worstCaseCheck, page.m_requiredText, page.m_resultTable,
                    page.m_partTable});
}

TEST_F(KeyboardTest, AmplifierPageWorkedExample)
{
    Choose(kAmplifierMenuItem, [this] { return win->Amplifier().m_gainText; });
    const AmplifierPageControls& page = win->Amplifier();
    TabTo(page.m_nonInvertingRadio, true);
    ArrowTo(WXK_RIGHT, page.m_invertingRadio);
    ASSERT_TRUE(WaitFor([&] { return page.m_invertingRadio->GetValue(); }));
    TabTo(page.m_gainText);
    TypeHere("4.7", "4.7");
    Press(WXK_RETURN);
    // 4.7 times with Rin near 10 kΩ: 47 kΩ over 10 kΩ.
    ASSERT_TRUE(WaitFor([&] { return page.m_resultTable->RowCount() > 0; }));
    EXPECT_EQ(ShownRow(page.m_resultTable, 0), L"Rf 47.00KΩ，Rin 10.00KΩ：增益 4.7000，误差 0.00%，范围 4.2524～5.1947");
    // The rows with the arrow keys, each with its details; the worst case
    // ranks them from Space in the check box.
    TabTo(page.m_resultTable);
    const wxString first = page.m_detailsText->GetLabel();
    Press(WXK_DOWN);
    EXPECT_TRUE(WaitFor([&] { return page.m_detailsText->GetLabel() != first; }));
    TabTo(page.m_worstCaseCheck);
    Press(WXK_SPACE);
    EXPECT_TRUE(WaitFor([&] { return page.m_worstCaseCheck->GetValue(); }));
    EXPECT_TRUE(WaitFor([&] { return ChosenPlace(page.m_resultTable) == 0; }));
}

} // namespace
