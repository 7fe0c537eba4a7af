// The four calculator pages end to end: real typing, real button presses.
#include "gui_support.h"

#include "messages.h"

#include <vector>

namespace {

class CalculatorPageTest : public WindowTest
{
protected:
    // Types each text into its field; an empty text leaves the field alone.
    void Fill(const std::vector<wxTextCtrl*>& fields, const std::vector<wxString>& texts)
    {
        for (size_t i = 0; i < fields.size(); ++i)
            if (!texts[i].empty())
                Type(fields[i], texts[i], texts[i]);
    }

    // Presses a quantity button and waits for its field to show expected.
    void Solve(wxButton* button, wxTextCtrl* target, const wxString& expected)
    {
        ClickExpectingNoMessage(button, [&] { return target->GetValue() == expected; });
        EXPECT_EQ(target->GetValue(), expected);
    }

    std::vector<wxString> Values(const std::vector<wxTextCtrl*>& fields)
    {
        std::vector<wxString> values;
        for (wxTextCtrl* f : fields)
            values.push_back(f->GetValue());
        return values;
    }
};

using SeriesPage = CalculatorPageTest;

TEST_F(SeriesPage, SolvesEachQuantity)
{
    Fill({win->m_seriesR1Text, win->m_seriesR2Text, win->m_seriesUaText}, {"1000", "1000", "5"});
    Solve(win->m_seriesUButton, win->m_seriesUText, "10.00");
    Solve(win->m_seriesUaButton, win->m_seriesUaText, "5.00");
    Solve(win->m_seriesR1Button, win->m_seriesR1Text, "1000.00"); // overwrites its own field
    Erase(win->m_seriesR2Text);
    Type(win->m_seriesR2Text, "2000", "2000");
    Erase(win->m_seriesUText);
    Type(win->m_seriesUText, "10", "10");
    Erase(win->m_seriesR1Text);
    Type(win->m_seriesR1Text, "1000", "1000");
    Solve(win->m_seriesUaButton, win->m_seriesUaText, "6.67");
    Erase(win->m_seriesR2Text);
    Solve(win->m_seriesR2Button, win->m_seriesR2Text, "2003.00");
}

TEST_F(SeriesPage, MissingInputAsksOnlyWhenTheTargetIsEmpty)
{
    ClickExpectingMessage(win->m_seriesUButton, kMsgMissingInput);
    Type(win->m_seriesUText, "9", "9");
    Fill({win->m_seriesR1Text, win->m_seriesUaText}, {"1000", "5"});
    ClickExpectingNoMessage(win->m_seriesUButton);
    EXPECT_EQ(win->m_seriesUText->GetValue(), "9");
}

TEST_F(SeriesPage, ZeroDivisorWritesNothing)
{
    Fill({win->m_seriesUText, win->m_seriesR1Text, win->m_seriesR2Text, win->m_seriesUaText},
         {"5", "1000", "777", "5"});
    ClickExpectingMessage(win->m_seriesR2Button, kMsgCannotCompute);
    EXPECT_EQ(win->m_seriesR2Text->GetValue(), "777");
}

TEST_F(SeriesPage, ResetEmptiesEveryField)
{
    const std::vector<wxTextCtrl*> fields = {win->m_seriesUText, win->m_seriesR1Text,
                                             win->m_seriesR2Text, win->m_seriesUaText};
    Fill(fields, {"1", "2", "3", "4"});
    ClickExpectingNoMessage(win->m_seriesResetButton, [&] { return win->m_seriesUaText->IsEmpty(); });
    EXPECT_EQ(Values(fields), std::vector<wxString>(4));
}

class ParallelPage : public CalculatorPageTest
{
protected:
    void SetUp() override
    {
        CalculatorPageTest::SetUp();
        ChooseMenu(ID_MENU_PARALLEL);
        fields = {win->m_parallelR1Text, win->m_parallelR2Text, win->m_parallelRTotalText};
    }
    std::vector<wxTextCtrl*> fields;
};

TEST_F(ParallelPage, SolvesEachQuantity)
{
    Fill(fields, {"", "30", "20"});
    Solve(win->m_parallelR1Button, win->m_parallelR1Text, "60.000");
    Erase(win->m_parallelR2Text);
    Solve(win->m_parallelR2Button, win->m_parallelR2Text, "30.000");
    Erase(win->m_parallelRTotalText);
    Solve(win->m_parallelRTotalButton, win->m_parallelRTotalText, "20.000");
}

TEST_F(ParallelPage, TotalNotBelowTheOtherResistorIsRefused)
{
    Fill(fields, {"", "20", "20"});
    ClickExpectingMessage(win->m_parallelR1Button, L"R总不能大于R1或R2");
    EXPECT_EQ(Values(fields), (std::vector<wxString>{"", "20", "20"}));
}

TEST_F(ParallelPage, NonPositiveResistanceClearsThePage)
{
    Fill(fields, {"7", "5", "0"});
    ClickExpectingMessage(win->m_parallelR1Button, L"请输入正确的电阻");
    EXPECT_EQ(Values(fields), std::vector<wxString>(3));

    Fill(fields, {"0", "10", ""});
    ClickExpectingMessage(win->m_parallelRTotalButton, L"请输入正确的电阻");
    EXPECT_EQ(Values(fields), std::vector<wxString>(3));
}

TEST_F(ParallelPage, MissingInputFollowsTheRule)
{
    ClickExpectingMessage(win->m_parallelRTotalButton, kMsgMissingInput);
    Type(win->m_parallelR1Text, "5", "5");
    ClickExpectingNoMessage(win->m_parallelR1Button);
    EXPECT_EQ(win->m_parallelR1Text->GetValue(), "5");
}

class RegulatorPage : public CalculatorPageTest
{
protected:
    void SetUp() override
    {
        CalculatorPageTest::SetUp();
        ChooseMenu(ID_MENU_REGULATOR);
    }
};

TEST_F(RegulatorPage, StartsWithTheUsualReferenceAndSolves)
{
    EXPECT_EQ(win->m_regulatorRefText->GetValue(), "1.25");
    Fill({win->m_regulatorR1Text, win->m_regulatorR2Text}, {"240", "720"});
    Solve(win->m_regulatorVoutButton, win->m_regulatorVoutText, "5.000");
    Erase(win->m_regulatorR1Text);
    Solve(win->m_regulatorR1Button, win->m_regulatorR1Text, "240.000");
    Erase(win->m_regulatorR2Text);
    Solve(win->m_regulatorR2Button, win->m_regulatorR2Text, "720.000");
    Erase(win->m_regulatorRefText);
    Solve(win->m_regulatorRefButton, win->m_regulatorRefText, "1.250");
}

TEST_F(RegulatorPage, VoutMustExceedRef)
{
    Fill({win->m_regulatorR2Text, win->m_regulatorVoutText}, {"720", "1.25"});
    ClickExpectingMessage(win->m_regulatorR1Button, L"输出电压必须大于Ref");
    EXPECT_TRUE(win->m_regulatorR1Text->IsEmpty());
}

TEST_F(RegulatorPage, ResetEmptiesRefToo)
{
    Fill({win->m_regulatorR1Text, win->m_regulatorR2Text}, {"240", "720"});
    ClickExpectingNoMessage(win->m_regulatorResetButton, [this] { return win->m_regulatorRefText->IsEmpty(); });
    EXPECT_TRUE(win->m_regulatorR1Text->IsEmpty());
    Fill({win->m_regulatorR1Text, win->m_regulatorR2Text}, {"240", "720"});
    ClickExpectingMessage(win->m_regulatorVoutButton, kMsgMissingInput);
}

class NodePage : public CalculatorPageTest
{
protected:
    void SetUp() override
    {
        CalculatorPageTest::SetUp();
        ChooseMenu(ID_MENU_NODE);
        fields = {win->m_nodeU1Text, win->m_nodeU2Text, win->m_nodeR1Text,
                  win->m_nodeR2Text, win->m_nodeR3Text, win->m_nodeU3Text};
        buttons = {win->m_nodeU1Button, win->m_nodeU2Button, win->m_nodeR1Button,
                   win->m_nodeR2Button, win->m_nodeR3Button, win->m_nodeU3Button};
    }
    std::vector<wxTextCtrl*> fields;
    std::vector<wxButton*> buttons;
};

TEST_F(NodePage, SolvesEveryQuantityOfTheWorkedExample)
{
    Fill(fields, {"12", "8", "2000", "2000", "1000", ""});
    Solve(win->m_nodeU3Button, win->m_nodeU3Text, "5.000");
    const char* expected[] = {"12.000", "8.000", "2000.000", "2000.000", "1000.000"};
    for (int i = 0; i < 5; ++i) {
        Erase(fields[i]);
        Solve(buttons[i], fields[i], expected[i]);
    }
}

TEST_F(NodePage, ImplausibleResultsAreRefused)
{
    Fill(fields, {"12", "5", "1000", "1000", "1000", "3"});
    ClickExpectingMessage(win->m_nodeU3Button, kMsgCannotCompute);
    EXPECT_EQ(win->m_nodeU3Text->GetValue(), "3");
}

TEST_F(NodePage, MissingInputAndReset)
{
    Fill(fields, {"12", "8", "2000", "", "1000", ""});
    ClickExpectingMessage(win->m_nodeU3Button, kMsgMissingInput);
    ClickExpectingNoMessage(win->m_nodeResetButton, [this] { return win->m_nodeU1Text->IsEmpty(); });
    EXPECT_EQ(Values(fields), std::vector<wxString>(6));
}

} // namespace
