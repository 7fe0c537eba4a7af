// 运放增益 in the real window: the circuits chosen by a click, gains typed in
// times and in dB, the resistors listed as the words give them, the
// accuracy's coarsest series, every refusal in its message box changing
// nothing, the table sorted, copied and handing its Rf over, and the parts
// list shared with 标准阻值选配.
#include "gui_support.h"

#include "amplifier_words.h"
#include "gain_circuit.h"
#include "hand_over.h"
#include "messages.h"
#include "beside_search.h"
#include "parts_file.h"
#include "parts_files.h"
#include "parts_memory.h"
#include "standard_messages.h"
#include "standard_words.h"
#include "value_text.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/menu.h>

namespace {

class AmplifierPage : public HandOverTest
{
protected:
    void SetUp() override
    {
        ForgetPartsFile();
        HandOverTest::SetUp();
        ChooseMenu(kAmplifierMenuItem);
        ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == Page().m_gainText; }));
    }

    void TearDown() override
    {
        HandOverTest::TearDown();
        ForgetPartsFile();
    }

    const AmplifierPageControls& Page() const { return win->Amplifier(); }
    ResultsTable* Table() const { return Page().m_resultTable; }

    // What the options' controls say, read as a person reads them.
    GainOptions Options() const
    {
        GainOptions options;
        double percent = 0;
        if (Page().m_toleranceChoice->GetStringSelection().AfterFirst(L'±').BeforeFirst(L'%').ToCDouble(&percent))
            options.tolerancePercent = percent;
        options.byWorstCase = Page().m_worstCaseCheck->GetValue();
        options.requiredText = Page().m_requiredText->GetValue();
        return options;
    }

    AmplifierCircuit Circuit() const
    {
        return Page().m_invertingRadio->GetValue() ? AmplifierCircuit::Inverting : AmplifierCircuit::NonInverting;
    }

    // Types the goal into the page's fields (emptied first) and searches
    // with Enter in the gain field: the rows are then those the words give
    // for the fields, the options and the parts.
    void Search(const wxString& gain, const wxString& near, const PartSource& parts = PartSource(ESeries::E24))
    {
        Erase(Page().m_gainText);
        Type(Page().m_gainText, gain, gain);
        Erase(Page().m_nearText);
        Type(Page().m_nearText, near, near);
        Page().m_gainText->SetFocus();
        ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == Page().m_gainText; }));
        const GainAnswer answer = AnswerGain(Circuit(), gain, near, parts, Options());
        ASSERT_EQ(answer.message, L"") << gain << " near " << near;
        ASSERT_FALSE(answer.rows.empty()) << gain << " near " << near;
        Table()->ClearRows();
        Key(WXK_RETURN);
        ASSERT_TRUE(WaitFor([&] { return ShownRow(Table(), 0) == answer.rows[0].whole; }))
            << "«" << ShownRow(Table(), 0) << "» for " << gain << " near " << near;
        ExpectRowsOf(answer);
    }

    // Walks a choice with the arrow keys to the item shown as text.
    void ChooseByKeys(wxChoice* choice, const wxString& text)
    {
        choice->SetFocus();
        ASSERT_TRUE(WaitFor([choice] { return wxWindow::FindFocus() == choice; }));
        const int wanted = choice->FindString(text);
        ASSERT_NE(wanted, wxNOT_FOUND) << text;
        while (choice->GetSelection() != wanted) {
            const int before = choice->GetSelection();
            Key(before < wanted ? WXK_DOWN : WXK_UP);
            ASSERT_TRUE(WaitFor([&] { return choice->GetSelection() != before; })) << "the arrow key moved nothing";
        }
    }

    // The rows shown, in the words' own order, as the words give them for
    // the page's fields and parts.
    void ExpectRowsOf(const GainAnswer& answer)
    {
        ASSERT_EQ(answer.message, L"");
        ASSERT_EQ(Table()->RowCount(), answer.rows.size());
        for (std::size_t i = 0; i < answer.rows.size(); ++i)
            EXPECT_EQ(ShownRow(Table(), i), answer.rows[i].whole) << i;
    }

    // The chosen row's details as one line: «输入阻抗 = Rin = 10.00KΩ最坏
    // ±10.53%。Rf 47.00KΩ 黄紫橙金 473；Rin …».
    wxString Details() const
    {
        wxString line = Page().m_detailsText->GetLabel();
        line.Replace(L"\n", L"");
        for (std::size_t i = 0; i < Page().m_partTable->RowCount(); ++i) {
            const ResultRow& part = Page().m_partTable->Row(i);
            line += (i == 0 ? L"。" : L"；") + part.cells[0] + L" " + part.cells[1] + L" " + part.cells[2] + L" " +
                    part.cells[3];
        }
        return line;
    }

    // The line above the table as one text.
    wxString Note() const
    {
        wxString note = Page().m_noteText->GetLabel();
        note.Replace(L"\n", L"");
        note.Replace(L" ", L"");
        return note;
    }
};

wxString WithoutBlanks(wxString text)
{
    text.Replace(L" ", L"");
    return text;
}

TEST_F(AmplifierPage, MenuOpensThePageReadyForTyping)
{
    EXPECT_EQ(win->m_book->GetSelection(), kAmplifierPage);
    EXPECT_EQ(win->GetTitle(), L"Voltaro - 运放增益");
    EXPECT_EQ(win->m_menubar->GetMenu(0)->GetLabel(kAmplifierMenuItem), L"运放增益(G)");
    EXPECT_TRUE(Page().m_nonInvertingRadio->GetValue());
    EXPECT_EQ(Page().m_nearLabel->GetLabel(), L"Rg约");
    EXPECT_EQ(Page().m_nearText->GetValue(), L"10k");
    EXPECT_EQ(Page().m_seriesChoice->GetStringSelection(), L"E24");
    EXPECT_EQ(Page().m_toleranceChoice->GetStringSelection(), L"默认");
    EXPECT_EQ(Page().m_seriesChoice->GetString(Page().m_seriesChoice->GetCount() - 1), L"我的元件…");
    EXPECT_EQ(wxString(Table()->Columns()[1].header), L"Rg");
    EXPECT_EQ(Page().m_circuit->Circuit(), AmplifierCircuit::NonInverting);
    EXPECT_EQ(Page().m_circuit->Name(), L"同相放大电路图");
    EXPECT_EQ(Table()->RowCount(), 0u);
}

// 反相放大, gain 4.7, Rin near 10 kΩ, E24: 47 kΩ over 10 kΩ, exact; at ±5 %
// from 47·0.95 / (10·1.05) to 47·1.05 / (10·0.95).
TEST_F(AmplifierPage, InvertedFourPointSevenIsFortySevenOverTenKilohms)
{
    Click(Page().m_invertingRadio);
    ASSERT_TRUE(WaitFor([this] { return Page().m_nearLabel->GetLabel() == L"Rin约"; }));
    EXPECT_EQ(wxString(Table()->Columns()[1].header), L"Rin");
    EXPECT_EQ(Page().m_circuit->Circuit(), AmplifierCircuit::Inverting);
    EXPECT_EQ(Page().m_circuit->Name(), L"反相放大电路图");
    Search(L"4.7", L"10k");
    EXPECT_EQ(ShownRow(Table(), 0), L"Rf 47.00KΩ，Rin 10.00KΩ：增益 4.7000，误差 0.00%，范围 4.2524～5.1947");
    EXPECT_EQ(ChosenPlace(Table()), 0);
    EXPECT_EQ(Details(), L"输入阻抗 = Rin = 10.00KΩ最坏 ±10.53%。Rf 47.00KΩ 黄紫橙金 473；Rin 10.00KΩ 棕黑橙金 103");

    // Another row from the keys: its own details.
    Table()->SetFocus();
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == Table(); }));
    const wxString first = Details();
    Key(WXK_DOWN);
    ASSERT_TRUE(WaitFor([this] { return ChosenPlace(Table()) == 1; }));
    EXPECT_TRUE(WaitFor([&] { return Details() != first && Details().StartsWith(L"输入阻抗 = Rin = "); })) << Details();

    // Back to the other circuit: the labels are its own, the rows go.
    Click(Page().m_nonInvertingRadio);
    ASSERT_TRUE(WaitFor([this] { return Page().m_nearLabel->GetLabel() == L"Rg约"; }));
    EXPECT_EQ(wxString(Table()->Columns()[1].header), L"Rg");
    EXPECT_EQ(Table()->RowCount(), 0u);
    EXPECT_EQ(Details(), L"");
}

// 同相放大, 20 dB, Rg near 10 kΩ, E24: Rf / Rg = 9, which of the members
// from 5 kΩ to 20 kΩ only 180 kΩ over 20 kΩ gives.
TEST_F(AmplifierPage, TwentyDecibelsNonInvertedIsExact)
{
    Search(L"20dB", L"10k");
    EXPECT_EQ(ShownRow(Table(), 0), L"Rf 180.00KΩ，Rg 20.00KΩ：增益 10.000，误差 0.00%，范围 9.1429～10.947");
    EXPECT_EQ(Details(), L"输入阻抗≈运放输入阻抗最坏 ±9.47%。Rf 180.00KΩ 棕灰黄金 184；Rg 20.00KΩ 红黑橙金 203");
    // The same in times.
    Search(L"10", L"10k");
    EXPECT_TRUE(ShownRow(Table(), 0).StartsWith(L"Rf 180.00KΩ，Rg 20.00KΩ：增益 10.000，误差 0.00%")) << ShownRow(Table(), 0);
    // A gain of 1 is the voltage follower: no resistor.
    Erase(Page().m_gainText);
    Type(Page().m_gainText, L"0dB", L"0dB");
    ClickExpectingNoMessage(Page().m_findButton, [this] { return Page().m_noteText->IsShown(); });
    EXPECT_EQ(Note(), WithoutBlanks(L"增益为1：电压跟随器，输出直接接反相输入，不需要Rf和Rg"));
    EXPECT_EQ(Table()->RowCount(), 0u);
    EXPECT_EQ(Details(), L"");
}

// 同相放大, 3.3 times, Rg near 4.7 kΩ, E12 at ±1 %, ±1 % asked: no series up
// to E96 can keep it (at ±t % the worst case is about 2.3 / 3.3 · 2t at
// least), E192 at ±0.5 % can. Ranked by the worst case: pairs, then the
// three-part solutions that beat the best pair, each nearest first.
TEST_F(AmplifierPage, TheCoarsestSeriesForAnAccuracyAndTheWorstCaseRanking)
{
    ChooseByKeys(Page().m_seriesChoice, L"E12");
    ChooseByKeys(Page().m_toleranceChoice, L"±1%");
    Search(L"3.3", L"4k7", PartSource(ESeries::E12));
    EXPECT_FALSE(Page().m_noteText->IsShown());
    Type(Page().m_requiredText, L"1", L"1");
    Key(WXK_RETURN);
    ASSERT_TRUE(WaitFor([this] { return Page().m_noteText->IsShown(); }));
    EXPECT_TRUE(Note().StartsWith(WithoutBlanks(L"E192（±0.5%）可保证±1%：Rf "))) << Note();
    GainOptions options{1, false, L"1"};
    const GainAnswer answer = AnswerGain(AmplifierCircuit::NonInverting, L"3.3", L"4k7", PartSource(ESeries::E12), options);
    EXPECT_EQ(Note(), WithoutBlanks(answer.note));
    ExpectRowsOf(answer);

    Click(Page().m_worstCaseCheck);
    ASSERT_TRUE(WaitFor([this] { return Page().m_worstCaseCheck->GetValue(); }));
    options.byWorstCase = true;
    const GainAnswer ranked = AnswerGain(AmplifierCircuit::NonInverting, L"3.3", L"4k7", PartSource(ESeries::E12), options);
    ASSERT_TRUE(WaitFor([&] { return ShownRow(Table(), 0) == ranked.rows[0].whole; })) << ShownRow(Table(), 0);
    ExpectRowsOf(ranked);
    double before = 0, bestPair = HUGE_VAL;
    bool triples = false;
    for (std::size_t i = 0; i < Table()->RowCount(); ++i) {
        const ResultRow& row = Table()->Row(i);
        const bool pair = !row.cells[0].Contains(L"∥") && !row.cells[0].Contains(L"+") &&
                          !row.cells[1].Contains(L"∥") && !row.cells[1].Contains(L"+");
        const double worst = row.sortKeys[4];
        if (pair) {
            EXPECT_FALSE(triples) << "a pair after the three-part rows: " << row.whole;
            bestPair = std::min(bestPair, worst);
        } else {
            if (!triples)
                before = 0;
            triples = true;
            EXPECT_LT(worst, bestPair) << row.whole;
        }
        EXPECT_LE(before, worst) << row.whole;
        before = worst;
    }
    EXPECT_TRUE(triples);
    // In E192 itself the guarantee's solution is the first row.
    ChooseByKeys(Page().m_seriesChoice, L"E192");
    ChooseByKeys(Page().m_toleranceChoice, L"默认");
    const GainAnswer e192 = AnswerGain(AmplifierCircuit::NonInverting, L"3.3", L"4k7", PartSource(ESeries::E192),
                                       GainOptions{0, true, L"1"});
    ASSERT_TRUE(WaitFor([&] { return ShownRow(Table(), 0) == e192.rows[0].whole; })) << ShownRow(Table(), 0);
    EXPECT_TRUE(Note().Contains(WithoutBlanks(L"Rf " + Table()->Row(0).cells[0] + L"，Rg " + Table()->Row(0).cells[1])))
        << Note();
    // Without an accuracy asked the line goes.
    Erase(Page().m_requiredText);
    Key(WXK_RETURN);
    EXPECT_TRUE(WaitFor([this] { return !Page().m_noteText->IsShown(); }));
}

// Each refusal in its message box, with the caption «Ohmira»; the rows
// found before stay as they were.
TEST_F(AmplifierPage, EveryRefusalInAMessageBoxChangesNothing)
{
    Search(L"4.7", L"10k");
    const wxString first = ShownRow(Table(), 0);
    const std::size_t rows = Table()->RowCount();
    const struct
    {
        bool inverting;
        const wchar_t* gain;
        const wchar_t* near;
        const wchar_t* required;
        wxString message;
    } refusals[] = {
        {false, L"", L"10k", L"", kMsgMissingInput},
        {false, L"4.7", L"", L"", kMsgMissingInput},
        {false, L"abc", L"10k", L"", kMsgGainNotANumber},
        {false, L"0", L"10k", L"", kMsgGainNotPositive},
        {true, L"-4.7", L"10k", L"", kMsgGainNotPositive},
        {false, L"0.5", L"10k", L"", kMsgGainBelowOne},
        {true, L"0.0005", L"10k", L"", kMsgInvertingGainTooSmall},
        {true, L"2000000", L"10k", L"", kMsgGainTooLarge},
        {false, L"121dB", L"10k", L"", kMsgGainTooLarge},
        {false, L"4.7", L"4k7k", L"", kMsgNotAResistance},
        {false, L"4.7", L"0R05", L"", kMsgRgRange},
        {true, L"4.7", L"2G", L"", kMsgRinRange},
        {false, L"4.7", L"10k", L"0", kMsgRequiredRange},
        {true, L"4.7", L"10k", L"51", kMsgRequiredRange},
    };
    for (const auto& r : refusals) {
        wxRadioButton* radio = r.inverting ? Page().m_invertingRadio : Page().m_nonInvertingRadio;
        if (!radio->GetValue()) {
            Click(radio);
            ASSERT_TRUE(WaitFor([radio] { return radio->GetValue(); }));
            // A new circuit lists nothing yet: list a goal it takes again.
            for (const auto& [field, text] :
                 {std::pair{Page().m_gainText, L"4.7"}, {Page().m_nearText, L"10k"}, {Page().m_requiredText, L""}}) {
                Erase(field);
                if (*text)
                    Type(field, text, text);
            }
            ClickExpectingNoMessage(Page().m_findButton, [this] { return Table()->RowCount() > 0; });
        }
        const wxString shown = ShownRow(Table(), 0);
        const std::size_t count = Table()->RowCount();
        for (const auto& [field, text] : {std::pair{Page().m_gainText, r.gain}, {Page().m_nearText, r.near},
                                          {Page().m_requiredText, r.required}}) {
            Erase(field);
            if (*text)
                Type(field, text, text);
        }
        ClickExpectingMessage(Page().m_findButton, r.message);
        EXPECT_EQ(ShownRow(Table(), 0), shown) << r.message;
        EXPECT_EQ(Table()->RowCount(), count) << r.message;
    }
    EXPECT_FALSE(first.empty());
    EXPECT_GT(rows, 0u);
}

// The table: a click on «误差» sorts by the error's size; Ctrl+C copies the
// header and the chosen row; its context menu hands the row's Rf to
// 标准阻值选配.
TEST_F(AmplifierPage, TableSortsCopiesAndHandsItsRfOver)
{
    Click(Page().m_invertingRadio);
    ASSERT_TRUE(WaitFor([this] { return Page().m_invertingRadio->GetValue(); }));
    Search(L"4.7", L"10k");
    Table()->SetFocus();
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == Table(); }));
    Key('C', wxMOD_CONTROL);
    EXPECT_TRUE(WaitFor([] { return ClipboardText() == L"Rf\tRin\t增益\t误差\t范围\n47.00KΩ\t10.00KΩ\t4.7000\t0.00%\t4.2524～5.1947\n"; }))
        << ClipboardText();

    ClickHeader(Table(), 4);
    ASSERT_TRUE(WaitFor([this] { return Table()->SortColumn() == std::optional<std::size_t>(4); }));
    for (std::size_t place = 1; place < Table()->RowCount(); ++place)
        EXPECT_LE(Table()->Row(Table()->RowShownAt(place - 1)).sortKeys[4], Table()->Row(Table()->RowShownAt(place)).sortKeys[4]);
    ClickHeader(Table(), 3);
    ASSERT_TRUE(WaitFor([this] { return Table()->SortColumn() == std::optional<std::size_t>(3); }));
    for (std::size_t place = 1; place < Table()->RowCount(); ++place)
        EXPECT_LE(Table()->Row(Table()->RowShownAt(place - 1)).sortKeys[3], Table()->Row(Table()->RowShownAt(place)).sortKeys[3]);

    // The second row chosen with the keys, then handed over.
    Table()->SetFocus();
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == Table(); }));
    Key(WXK_HOME);
    Key(WXK_DOWN);
    ASSERT_TRUE(WaitFor([this] { return ChosenPlace(Table()) == 1; }));
    PickFromContextMenu(Table(), 1);
    ASSERT_TRUE(WaitFor([this] { return win->m_book->GetSelection() == kStandardPage; }));
    const ResultRow& chosen = Table()->Row(*Table()->Chosen());
    const double rf = ReadResistanceText(chosen.cells[0]).value;
    EXPECT_EQ(win->GetTitle(), L"Voltaro - 标准阻值选配");
    EXPECT_EQ(win->Standard().m_targetText->GetValue(), HandOverText(rf)) << chosen.whole;
    EXPECT_TRUE(WaitFor([&] { return win->Standard().m_rows[1].value->GetLabel() == chosen.cells[0]; }))
        << win->Standard().m_rows[1].value->GetLabel();
}

// A parts list loaded here is what the page searches, and is offered on
// 标准阻值选配 too.
TEST_F(AmplifierPage, ThePartsListIsTheWindowsOne)
{
    const wxString kit = wxString::FromUTF8(VOLTARO_TEST_DATA) + "/parts/kit-e12.txt";
    wxChoice* choice = Page().m_seriesChoice;
    ChooseByKeys(choice, L"E192");
    wxTEST_DIALOG(
        {
            Key(WXK_DOWN);
            EXPECT_TRUE(WaitFor([choice] { return choice->GetStringSelection() == L"我的元件 (63)"; }))
                << choice->GetStringSelection();
        },
        ExpectPartsFile(kit));
    EXPECT_EQ(Page().m_partsNote->GetLabel(), L"kit-e12.txt：63个阻值");
    EXPECT_EQ(RememberedPartsFile(), kit);
    const PartsListReading reading = ReadPartsFile(kit);
    ASSERT_TRUE(reading.list);
    Search(L"4.7", L"10k", PartSource(reading.list->parts));

    ChooseMenu(kStandardMenuItem);
    wxChoice* standard = win->Standard().m_seriesChoice;
    ASSERT_NE(standard->FindString(L"我的元件 (63)"), wxNOT_FOUND);
    EXPECT_EQ(standard->GetStringSelection(), L"E24");
    ChooseByKeys(standard, L"我的元件 (63)");
    EXPECT_TRUE(WaitFor([this] { return win->Standard().m_partsNote->GetLabel() == L"kit-e12.txt：63个阻值"; }))
        << win->Standard().m_partsNote->GetLabel();
    // The RC page offers it too, to be read when chosen.
    ChooseMenu(kRcMenuItem);
    wxChoice* resistors = win->Rc().m_resistors.series;
    EXPECT_TRUE(WaitFor([resistors] { return resistors->FindString(L"我的元件") != wxNOT_FOUND; }));
}

// Ten thousand parts of one's own: the search runs beside the window, which
// keeps its last answer until the new one is complete; Escape gives it up
// and the last answer stays.
TEST_F(AmplifierPage, SearchesAmongThousandsRunBesideTheWindow)
{
    const wxString path = WriteManyParts(10000);
    ASSERT_FALSE(path.empty());
    wxChoice* choice = Page().m_seriesChoice;
    ChooseByKeys(choice, L"E192");
    wxTEST_DIALOG(
        {
            Key(WXK_DOWN);
            EXPECT_TRUE(WaitFor([choice] { return choice->GetStringSelection().StartsWith(L"我的元件 ("); }))
                << choice->GetStringSelection();
        },
        ExpectPartsFile(path));
    const PartsListReading reading = ReadPartsFile(path);
    ASSERT_TRUE(reading.list);
    ASSERT_GT(reading.list->parts.size(), kSearchBesideAbove);
    const PartSource parts(reading.list->parts);
    // Ranked by the worst case, the longest search among so many.
    Click(Page().m_worstCaseCheck);
    ASSERT_TRUE(WaitFor([this] { return Page().m_worstCaseCheck->GetValue(); }));

    // The first answer comes beside the window and is the words'.
    Search(L"4.7", L"10k", parts);
    EXPECT_FALSE(win->AmplifierGain().Searching());
    const GainAnswer first = AnswerGain(Circuit(), L"4.7", L"10k", parts, Options());

    // Another gain: while it runs the first answer stays; Escape gives it
    // up, and the first answer is still there.
    Erase(Page().m_gainText);
    Type(Page().m_gainText, "3.3", "3.3");
    Key(WXK_RETURN);
    ASSERT_TRUE(WaitFor([this] { return win->AmplifierGain().Searching(); }, 1000));
    EXPECT_EQ(ShownRow(Table(), 0), first.rows[0].whole);
    Key(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([this] { return !win->AmplifierGain().Searching(); }));
    Settle(1000);
    ExpectRowsOf(first);
    EXPECT_FALSE(Page().m_cancelButton->IsShown());

    // Let run, the new answer replaces the first.
    Key(WXK_RETURN);
    const GainAnswer second = AnswerGain(Circuit(), L"3.3", L"10k", parts, Options());
    ASSERT_EQ(second.message, L"");
    EXPECT_TRUE(WaitFor([&] { return ShownRow(Table(), 0) == second.rows[0].whole; }, 10000))
        << ShownRow(Table(), 0);
    ExpectRowsOf(second);
    wxRemoveFile(path);
}

} // namespace
