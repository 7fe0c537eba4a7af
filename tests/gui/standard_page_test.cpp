// The standard value page in the real window, and the hand-over to it from
// the calculator fields' context menu: real keys, real clicks.
#include "gui_support.h"

#include "band_look.h"
#include "band_strip.h"
#include "messages.h"
#include "standard_words.h"
#include "standard_messages.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

class StandardPage : public HandOverTest
{
protected:
    // The chosen row's details as one line.
    wxString Details() const { return DetailsLine(win->Standard()); }
};

TEST_F(StandardPage, MenuOpensThePageReadyForTyping)
{
    ChooseMenu(kStandardMenuItem);
    EXPECT_EQ(win->m_book->GetSelection(), kStandardPage);
    EXPECT_EQ(win->GetTitle(), L"Voltaro - 标准阻值选配");
    EXPECT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == win->Standard().m_targetText; }));
    EXPECT_EQ(win->Standard().m_seriesChoice->GetStringSelection(), "E24");
    EXPECT_EQ(win->Standard().m_nearText->GetValue(), "10k");
    EXPECT_EQ(win->m_menubar->GetMenu(0)->GetLabel(kStandardMenuItem), L"标准阻值选配(E)");
}

TEST_F(StandardPage, EnterFindsTheNearestMembersWithBandsAndCode)
{
    ChooseMenu(kStandardMenuItem);
    Type(win->Standard().m_targetText, "3k8", "3k8");
    Key(WXK_RETURN);
    const auto& rows = win->Standard().m_rows;
    ASSERT_TRUE(WaitFor([&] { return !rows[1].value->GetLabel().empty(); }));
    EXPECT_EQ(rows[0].value->GetLabel(), L"3.60KΩ");
    EXPECT_EQ(rows[1].value->GetLabel(), L"3.90KΩ");
    EXPECT_EQ(rows[1].deviation->GetLabel(), L"+2.63%");
    EXPECT_EQ(rows[2].value->GetLabel(), L"3.90KΩ");
    EXPECT_EQ(rows[1].colours->GetLabel(), L"橙白红金");
    EXPECT_EQ(rows[1].code->GetLabel(), L"392");
    const std::vector<wxColour> bands = {BandLookOf(L"橙").background, BandLookOf(L"白").background,
                                         BandLookOf(L"红").background, BandLookOf(L"金").background};
    EXPECT_EQ(rows[1].bands->Bands(), bands);
    for (wxStaticText* network : win->Standard().m_networks)
        EXPECT_TRUE(network->GetLabel().Contains(L"误差")) << network->GetLabel();
}

TEST_F(StandardPage, FindButtonAndAnotherSeries)
{
    ChooseMenu(kStandardMenuItem);
    Type(win->Standard().m_targetText, "3793.10", "3793.10");
    // E96: two steps down from E24 with the arrow key.
    win->Standard().m_seriesChoice->SetFocus();
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == win->Standard().m_seriesChoice; }));
    Key(WXK_DOWN);
    Key(WXK_DOWN);
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_seriesChoice->GetStringSelection() == "E96"; }))
        << win->Standard().m_seriesChoice->GetStringSelection();
    ClickExpectingNoMessage(win->Standard().m_findButton,
                            [this] { return !win->Standard().m_rows[1].value->GetLabel().empty(); });
    // E96 around 3.79 kΩ: 3.74 kΩ and 3.83 kΩ; 3.83/3.7931 < 3.7931/3.74.
    EXPECT_EQ(win->Standard().m_rows[0].value->GetLabel(), L"3.74KΩ");
    EXPECT_EQ(win->Standard().m_rows[1].value->GetLabel(), L"3.83KΩ");
    EXPECT_EQ(win->Standard().m_rows[1].code->GetLabel(), L"57B");
    EXPECT_EQ(win->Standard().m_rows[1].colours->GetLabel(), L"橙灰橙棕棕");
}

TEST_F(StandardPage, RefusalsShowTheirMessageAndClearOldResults)
{
    ChooseMenu(kStandardMenuItem);
    ClickExpectingMessage(win->Standard().m_findButton, kMsgTargetMissing);
    Type(win->Standard().m_targetText, "4k7", "4k7");
    ClickExpectingNoMessage(win->Standard().m_findButton,
                            [this] { return !win->Standard().m_rows[1].value->GetLabel().empty(); });
    // No key is dropped: the text is judged whole.
    Erase(win->Standard().m_targetText);
    Type(win->Standard().m_targetText, "1N4148", "1N4148");
    ClickExpectingMessage(win->Standard().m_findButton, kMsgNotAResistance);
    EXPECT_EQ(win->Standard().m_rows[1].value->GetLabel(), "");
    EXPECT_TRUE(win->Standard().m_rows[1].bands->Bands().empty());
    Erase(win->Standard().m_targetText);
    Type(win->Standard().m_targetText, "-1", "-1");
    ClickExpectingMessage(win->Standard().m_findButton, kMsgNotAResistance);
    Erase(win->Standard().m_targetText);
    Type(win->Standard().m_targetText, "2G", "2G");
    ClickExpectingMessage(win->Standard().m_findButton, kMsgResistanceRange);

    Type(win->Standard().m_inputText, "3.3", "3.3");
    Type(win->Standard().m_outputText, "5", "5");
    ClickExpectingMessage(win->Standard().m_pairsButton, kMsgUaNotBelowU);
    EXPECT_EQ(win->Standard().m_pairTable->RowCount(), 0u);
}

TEST_F(StandardPage, DividerAndRegulatorPairsFromKeys)
{
    ChooseMenu(kStandardMenuItem);
    Type(win->Standard().m_inputText, "12", "12");
    Type(win->Standard().m_outputText, "3.3", "3.3");
    Key(WXK_RETURN);
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_pairTable->RowCount() > 0; }));
    EXPECT_TRUE(ShownRow(win->Standard().m_pairTable, 0).StartsWith(L"R1 ")) << ShownRow(win->Standard().m_pairTable, 0);

    Click(win->Standard().m_regulatorRadio);
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_inputLabel->GetLabel() == "Ref"; }));
    EXPECT_EQ(win->Standard().m_outputLabel->GetLabel(), "Vout");
    EXPECT_EQ(win->Standard().m_nearLabel->GetLabel(), L"R1约");
    EXPECT_EQ(win->Standard().m_inputText->GetValue(), "1.25");
    EXPECT_EQ(win->Standard().m_nearText->GetValue(), "240");
    EXPECT_EQ(win->Standard().m_pairTable->RowCount(), 0u);
    Type(win->Standard().m_outputText, "5", "5");
    // Without the adjustment pin's current, the formula on paper.
    EXPECT_TRUE(win->Standard().m_adjustText->IsEnabled());
    Erase(win->Standard().m_adjustText);
    Type(win->Standard().m_adjustText, "0", "0");
    ClickExpectingNoMessage(win->Standard().m_pairsButton, [this] { return win->Standard().m_pairTable->RowCount() > 0; });
    EXPECT_EQ(ShownRow(win->Standard().m_pairTable, 0),
              L"R1 130.00Ω，R2 390.00Ω：输出 5.000V，误差 0.00%，范围 4.643V～5.395V，电流 9.62mA");
}

// What the parts do on the bench: the range, the worst case, each part's
// power and package, the coarsest series for an accuracy, the ranking.
TEST_F(StandardPage, DividerRowsShowTheirRangeAndTheChosenRowsDetails)
{
    ChooseMenu(kStandardMenuItem);
    EXPECT_FALSE(win->Standard().m_adjustText->IsEnabled());
    Type(win->Standard().m_inputText, "12", "12");
    Type(win->Standard().m_outputText, "3.3", "3.3");
    Key(WXK_RETURN);
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_pairTable->RowCount() > 0; }));
    // 4.7 kΩ / 1.8 kΩ at ±5 %: 12·1710 / (4935 + 1710) to 12·1890 / (4465 + 1890).
    const wxString first = ShownRow(win->Standard().m_pairTable, 0);
    EXPECT_TRUE(first.StartsWith(L"R1 4.70KΩ，R2 1.80KΩ：输出 3.323V，误差 +0.70%，范围 3.088V～3.569V，")) << first;
    EXPECT_EQ(ChosenPlace(win->Standard().m_pairTable), 0);
    EXPECT_TRUE(Details().StartsWith(L"最坏 ±8.15%。R1 ")) << Details();

    // The next row from the keys: its own details.
    win->Standard().m_pairTable->SetFocus();
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == win->Standard().m_pairTable; }));
    Key(WXK_DOWN);
    ASSERT_TRUE(WaitFor([this] { return ChosenPlace(win->Standard().m_pairTable) == 1; }));
    EXPECT_TRUE(WaitFor([this] { return Details().StartsWith(L"最坏 ±8.47%。"); }))
        << Details();

    // Parts of ±1 %: the same pair within 3.275 V to 3.371 V.
    win->Standard().m_toleranceChoice->SetFocus();
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == win->Standard().m_toleranceChoice; }));
    for (int i = 0; i < 4; ++i)
        Key(WXK_DOWN);
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_toleranceChoice->GetStringSelection() == L"±1%"; }))
        << win->Standard().m_toleranceChoice->GetStringSelection();
    EXPECT_TRUE(WaitFor([this] { return ShownRow(win->Standard().m_pairTable, 0).Contains(L"范围 3.275V～3.371V"); }))
        << ShownRow(win->Standard().m_pairTable, 0);

    // Ranked by the worst case: the pairs, then the three-part solutions
    // that beat the best pair, each group nearest first.
    win->Standard().m_toleranceChoice->SetSelection(0);
    Click(win->Standard().m_worstCaseCheck);
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_worstCaseCheck->GetValue(); }));
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_pairTable->RowCount() > kShownPairs; }));
    // Each row's worst case from its details, the rows walked with the keys.
    win->Standard().m_pairTable->SetFocus();
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == win->Standard().m_pairTable; }));
    ASSERT_EQ(ChosenPlace(win->Standard().m_pairTable), 0);
    double before = 0, bestPair = 0;
    for (unsigned i = 0; i < win->Standard().m_pairTable->RowCount(); ++i) {
        if (i > 0) {
            const wxString shown = Details();
            Key(WXK_DOWN);
            ASSERT_TRUE(WaitFor([&] { return ChosenPlace(win->Standard().m_pairTable) == int(i); })) << i;
            ASSERT_TRUE(WaitFor([&] { return Details() != shown; })) << i;
        }
        double worst = 0;
        ASSERT_TRUE(Details().AfterFirst(L'±').BeforeFirst(L'%').ToCDouble(&worst)) << Details();
        if (i == 0)
            bestPair = worst;
        if (i == kShownPairs)
            before = 0;
        EXPECT_LE(before, worst) << ShownRow(win->Standard().m_pairTable, i);
        if (i >= kShownPairs) {
            EXPECT_LT(worst, bestPair) << ShownRow(win->Standard().m_pairTable, i);
        }
        before = worst;
    }

    // ±2 % asked: E24 cannot keep it, E96's pair 13.7 kΩ / 5.23 kΩ can.
    // The answer is a line above the table, which lists E24's rows.
    const wxString e24 = ShownRow(win->Standard().m_pairTable, 0);
    EXPECT_FALSE(win->Standard().m_guaranteeText->IsShown());
    Type(win->Standard().m_requiredText, "2", "2");
    Key(WXK_RETURN);
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_guaranteeText->IsShown(); }));
    wxString guarantee = win->Standard().m_guaranteeText->GetLabel();
    guarantee.Replace(L"\n", L"");
    EXPECT_EQ(guarantee, L"E96（±1%）可保证±2%：R1 13.70KΩ，R2 5.23KΩ，最坏 ±1.93%");
    EXPECT_TRUE(WaitFor([&] { return ShownRow(win->Standard().m_pairTable, 0) == e24; }))
        << ShownRow(win->Standard().m_pairTable, 0);
    // In E96 the guarantee's solution is the first row too.
    win->Standard().m_seriesChoice->SetFocus();
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == win->Standard().m_seriesChoice; }));
    Key(WXK_DOWN);
    Key(WXK_DOWN);
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_seriesChoice->GetStringSelection() == L"E96"; }));
    EXPECT_TRUE(WaitFor([this] { return ShownRow(win->Standard().m_pairTable, 0).StartsWith(L"R1 13.70KΩ，R2 5.23KΩ："); }))
        << ShownRow(win->Standard().m_pairTable, 0);
    EXPECT_TRUE(Details().StartsWith(L"最坏 ±1.93%。")) << Details();
    // Without an accuracy asked, the line goes.
    Erase(win->Standard().m_requiredText);
    Key(WXK_RETURN);
    EXPECT_TRUE(WaitFor([this] { return !win->Standard().m_guaranteeText->IsShown(); }));
}

// The divider table: a row read whole in its cells, sorted by a click on a
// header and back by another, copied by Ctrl+C and from its context menu.
TEST_F(StandardPage, TableSortsByItsHeadersAndCopiesAsColumns)
{
    ChooseMenu(kStandardMenuItem);
    Type(win->Standard().m_inputText, "12", "12");
    Type(win->Standard().m_outputText, "3.3", "3.3");
    Key(WXK_RETURN);
    ResultsTable* table = win->Standard().m_pairTable;
    ASSERT_TRUE(WaitFor([table] { return table->RowCount() > 2; }));
    const wxString header = L"R1\tR2\t输出\t误差\t范围\t电流\n";

    // Ctrl+C in the table: the header and the first row, as shown.
    table->SetFocus();
    ASSERT_TRUE(WaitFor([table] { return wxWindow::FindFocus() == table; }));
    Key('C', wxMOD_CONTROL);
    const wxString firstRow = L"4.70KΩ\t1.80KΩ\t3.323V\t+0.70%\t3.088V～3.569V\t1.85mA\n";
    EXPECT_TRUE(WaitFor([&] { return ClipboardText() == header + firstRow; })) << ClipboardText();

    // A click on «电流»'s header: the least current first; again: the most.
    const auto currents = [table] {
        std::vector<double> shown;
        for (std::size_t place = 0; place < table->RowCount(); ++place)
            shown.push_back(table->Row(table->RowShownAt(place)).sortKeys[5]);
        return shown;
    };
    ClickHeader(table, 5);
    ASSERT_TRUE(WaitFor([table] { return table->SortColumn() == std::optional<std::size_t>(5); }));
    EXPECT_TRUE(table->SortAscending());
    std::vector<double> up = currents();
    EXPECT_TRUE(std::is_sorted(up.begin(), up.end()));
    ClickHeader(table, 5);
    ASSERT_TRUE(WaitFor([table] { return !table->SortAscending(); }));
    std::vector<double> down = currents();
    EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend()));
    EXPECT_NE(up, down);
    // «误差» sorts by the error's size, smallest first; «R1» does not sort.
    ClickHeader(table, 3);
    ASSERT_TRUE(WaitFor([table] { return table->SortColumn() == std::optional<std::size_t>(3); }));
    for (std::size_t place = 1; place < table->RowCount(); ++place)
        EXPECT_LE(table->Row(table->RowShownAt(place - 1)).sortKeys[3], table->Row(table->RowShownAt(place)).sortKeys[3]);
    ClickHeader(table, 0);
    Settle(200);
    EXPECT_EQ(table->SortColumn(), std::optional<std::size_t>(3));

    // The chosen row's details follow it, sorted or not, by the keys.
    table->SetFocus();
    ASSERT_TRUE(WaitFor([table] { return wxWindow::FindFocus() == table; }));
    const int from = ChosenPlace(table);
    Key(from + 1 < int(table->RowCount()) ? WXK_DOWN : WXK_UP);
    ASSERT_TRUE(WaitFor([&] { return ChosenPlace(table) != from && ChosenPlace(table) >= 0; }));
    const ResultRow& chosen = table->Row(*table->Chosen());
    ASSERT_TRUE(WaitFor([&] {
        return win->Standard().m_partTable->RowCount() > 0 && win->Standard().m_partTable->Row(0).cells[1]
                                                                == chosen.cells[0];
    })) << chosen.whole;
    EXPECT_EQ(table->GetToolTipText(), chosen.whole);

    // «复制全部» from the context menu: the header and every row as shown.
    PickFromContextMenu(table, 2);
    wxString all = header;
    for (std::size_t place = 0; place < table->RowCount(); ++place) {
        const ResultRow& row = table->Row(table->RowShownAt(place));
        for (std::size_t c = 0; c < row.cells.size(); ++c)
            all += row.cells[c] + (c + 1 < row.cells.size() ? L"\t" : L"\n");
    }
    EXPECT_TRUE(WaitFor([&] { return ClipboardText() == all; })) << ClipboardText();
    // A new search lists in the page's own order again.
    Click(win->Standard().m_pairsButton);
    EXPECT_TRUE(WaitFor([table] { return !table->SortColumn(); }));
    EXPECT_EQ(ShownRow(table, 0).BeforeFirst(L'：'), L"R1 4.70KΩ，R2 1.80KΩ");
}

TEST_F(StandardPage, RegulatorRowsCarryTheAdjustmentCurrentPowerAndPackage)
{
    ChooseMenu(kStandardMenuItem);
    Click(win->Standard().m_regulatorRadio);
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_adjustText->IsEnabled(); }));
    EXPECT_EQ(win->Standard().m_adjustText->GetValue(), "50");
    Type(win->Standard().m_outputText, "24", "24");
    ClickExpectingNoMessage(win->Standard().m_pairsButton, [this] { return win->Standard().m_pairTable->RowCount() > 0; });
    // 1.25 V·(1 + 3600/200) + 50 μA·3.6 kΩ = 23.75 V + 0.18 V. R2 sees at
    // most 26.496 V − Ref, 25.246 V; over 3.6 kΩ·0.95 that is 186.4 mW,
    // more than half of 1206's 1/4 W.
    EXPECT_TRUE(ShownRow(win->Standard().m_pairTable, 0).StartsWith(L"R1 200.00Ω，R2 3.60KΩ：输出 23.930V，误差 -0.29%，范围 21.607V～26.496V"))
        << ShownRow(win->Standard().m_pairTable, 0);
    EXPECT_TRUE(Details().Contains(L"R2 25.246V 186.4mW 1210或1/2W"))
        << Details();
    ASSERT_EQ(win->Standard().m_partTable->RowCount(), 2u);
    EXPECT_EQ(win->Standard().m_partTable->Row(1).cells[1], L"3.60KΩ");
    EXPECT_FALSE(Details().Contains(L"最小负载"));
    EXPECT_FALSE(win->Standard().m_warningText->IsShown());

    // R1 near 1 kΩ draws about 1.25 mA: less than the regulator needs.
    Erase(win->Standard().m_nearText);
    Type(win->Standard().m_nearText, "1k", "1k");
    Key(WXK_RETURN);
    EXPECT_TRUE(WaitFor([this] { return Details().Contains(L"低于最小负载5.00mA"); }))
        << Details();
    // 50 μA is then 4 % of R1's current: answered, with a line that says
    // the output depends on it (near 240 Ω, 1 %, there was none).
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_warningText->IsShown(); }));
    wxString warning = win->Standard().m_warningText->GetLabel();
    warning.Replace(L"\n", L"");
    EXPECT_EQ(warning, kMsgAdjustDominates);

    // Refusals of the bench fields.
    Erase(win->Standard().m_adjustText);
    Type(win->Standard().m_adjustText, "abc", "abc");
    ClickExpectingMessage(win->Standard().m_pairsButton, kMsgAdjustRange);
    EXPECT_EQ(win->Standard().m_pairTable->RowCount(), 0u);
    EXPECT_TRUE(Details().empty());
    Erase(win->Standard().m_adjustText);
    Type(win->Standard().m_adjustText, "50", "50");
    Type(win->Standard().m_requiredText, "0", "0");
    ClickExpectingMessage(win->Standard().m_pairsButton, kMsgRequiredRange);
}

TEST_F(StandardPage, DividerPageHandsOverFromTheMouse)
{
    for (auto [field, text] : {std::pair{win->m_seriesUText, "12"}, {win->m_seriesR1Text, "10000"},
                               {win->m_seriesUaText, "3.3"}})
        Type(field, text, text);
    ClickExpectingNoMessage(win->m_seriesR2Button, [this] { return win->m_seriesR2Text->GetValue() == "3793.10"; });
    HandOverFrom(win->m_seriesR2Text);
    EXPECT_EQ(win->GetTitle(), L"Voltaro - 标准阻值选配");
    EXPECT_EQ(win->Standard().m_targetText->GetValue(), "3793.1");
    EXPECT_EQ(win->Standard().m_inputText->GetValue(), "12");
    EXPECT_EQ(win->Standard().m_outputText->GetValue(), "3.3");
    EXPECT_EQ(win->Standard().m_nearText->GetValue(), "13793.1");
    EXPECT_TRUE(win->Standard().m_dividerRadio->GetValue());
    EXPECT_TRUE(WaitFor([this] { return win->Standard().m_rows[1].value->GetLabel() == L"3.90KΩ"; }));
    EXPECT_GT(win->Standard().m_pairTable->RowCount(), 0u);
}

TEST_F(StandardPage, ParallelPageHandsOverRTotalFromTheMenuKey)
{
    ChooseMenu(ID_MENU_PARALLEL);
    Type(win->m_parallelRTotalText, "319.728", "319.728");
#ifdef __WXMSW__
    const int menuKey = WXK_WINDOWS_MENU;
#else
    const int menuKey = WXK_MENU;
#endif
    HandOverFrom(win->m_parallelRTotalText, menuKey);
    EXPECT_EQ(win->Standard().m_targetText->GetValue(), "319.728");
    EXPECT_TRUE(WaitFor([this] { return win->Standard().m_rows[1].value->GetLabel() == L"330.00Ω"; }));
}

TEST_F(StandardPage, RegulatorPageHandsOverFromShiftF10)
{
    ChooseMenu(ID_MENU_REGULATOR);
    Type(win->m_regulatorR1Text, "240", "240");
    Type(win->m_regulatorVoutText, "5", "5");
    HandOverFrom(win->m_regulatorVoutText, WXK_F10, wxMOD_SHIFT);
    EXPECT_TRUE(win->Standard().m_regulatorRadio->GetValue());
    EXPECT_EQ(win->Standard().m_inputLabel->GetLabel(), "Ref");
    EXPECT_EQ(win->Standard().m_inputText->GetValue(), "1.25");
    EXPECT_EQ(win->Standard().m_outputText->GetValue(), "5");
    EXPECT_EQ(win->Standard().m_nearText->GetValue(), "240");
    EXPECT_TRUE(WaitFor([this] { return win->Standard().m_pairTable->RowCount() > 0; }));
    // The first row is chosen, its details shown at once.
    EXPECT_EQ(ChosenPlace(win->Standard().m_pairTable), 0);
    EXPECT_TRUE(Details().StartsWith(L"最坏 ±")) << Details();
}

TEST_F(StandardPage, NodePageHandsOverAResistanceField)
{
    ChooseMenu(ID_MENU_NODE);
    Type(win->m_nodeR3Text, "4700", "4700");
    HandOverFrom(win->m_nodeR3Text);
    EXPECT_EQ(win->Standard().m_targetText->GetValue(), "4700");
    EXPECT_TRUE(WaitFor([this] { return win->Standard().m_rows[1].value->GetLabel() == L"4.70KΩ"; }));
}

} // namespace
