// The user's own parts on the standard value page, in the real window: a
// list picked in the file dialog, a file refused, the remembered list gone,
// and the hand-over searching the list.
#include "gui_support.h"

#include "beside_search.h"
#include "parts_file.h"
#include "parts_files.h"
#include "parts_memory.h"
#include "series_choice.h"
#include "standard_value_page.h"
#include "standard_words.h"

#include <wx/choice.h>
#include <wx/config.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

namespace {

wxString DataFile(const char* name)
{
    return wxString::FromUTF8(VOLTARO_TEST_DATA) + "/parts/" + name;
}

class PartsListPage : public HandOverTest
{
protected:
    // The path remembered from before the window opens; empty: none.
    virtual wxString Remembered() const { return wxString(); }

    void SetUp() override
    {
        if (Remembered().empty())
            ForgetPartsFile();
        else
            RememberPartsFile(Remembered());
        HandOverTest::SetUp();
        ChooseMenu(kStandardMenuItem);
    }

    void TearDown() override
    {
        HandOverTest::TearDown();
        ForgetPartsFile();
    }

    wxChoice* Choice() const { return win->Standard().m_seriesChoice; }

    // Moves the series choice by keys, one item a key, as a keyboard user does.
    void StepChoice(int steps)
    {
        Choice()->SetFocus();
        ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == Choice(); }));
        for (int i = 0; i < steps; ++i) {
            const int before = Choice()->GetSelection();
            Key(WXK_DOWN);
            ASSERT_TRUE(WaitFor([&] { return Choice()->GetSelection() != before; }))
                << "Down left «" << Choice()->GetStringSelection() << "»";
        }
    }

    // Steps down to the item before «我的元件…», in force from then on.
    void StepToLastButOne() { StepChoice(int(Choice()->GetCount()) - 2 - Choice()->GetSelection()); }

    // Steps down to «我的元件…» and answers its dialog with path.
    void PickFile(const wxString& path, int answer = wxID_OK)
    {
        StepToLastButOne();
        const int before = ExpectPartsFile::Count();
        wxTEST_DIALOG(
            {
                Key(WXK_DOWN);
                EXPECT_TRUE(WaitFor([before] { return ExpectPartsFile::Count() > before; })) << "no file dialog";
            },
            ExpectPartsFile(path, answer));
    }

    wxString Note() const { return win->Standard().m_partsNote->GetLabel(); }
};

TEST_F(PartsListPage, ListPickedInTheDialogIsWhatEverySearchUses)
{
    EXPECT_EQ(Choice()->GetString(Choice()->GetCount() - 1), L"我的元件…");
    const wxString kit = DataFile("kit-e12.txt");
    PickFile(kit);
    ASSERT_TRUE(WaitFor([this] { return Choice()->GetStringSelection() == L"我的元件 (63)"; }))
        << Choice()->GetStringSelection();
    EXPECT_EQ(Note(), L"kit-e12.txt：63个阻值");
    EXPECT_EQ(win->Standard().m_partsNote->GetToolTipText(), kit);
    EXPECT_EQ(RememberedPartsFile(), kit);

    const PartsListReading reading = ReadPartsFile(kit);
    ASSERT_TRUE(reading.list);
    const PartSource parts(reading.list->parts);
    Type(win->Standard().m_targetText, "3k74", "3k74");
    ClickExpectingNoMessage(win->Standard().m_findButton,
                            [this] { return !win->Standard().m_rows[1].value->GetLabel().empty(); });
    const TargetAnswer target = AnswerTarget(L"3k74", parts);
    EXPECT_EQ(win->Standard().m_rows[0].value->GetLabel(), L"3.30KΩ");
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(win->Standard().m_rows[i].value->GetLabel(), target.members[i].value) << i;

    Type(win->Standard().m_inputText, "12", "12");
    Type(win->Standard().m_outputText, "3.3", "3.3");
    ClickExpectingNoMessage(win->Standard().m_pairsButton, [this] { return win->Standard().m_pairTable->RowCount() > 0; });
    const DividerAnswer divider = AnswerDivider(DividerKind::Divider, L"12", L"3.3", L"10k", parts);
    ASSERT_EQ(win->Standard().m_pairTable->RowCount(), divider.rows.size());
    for (size_t i = 0; i < divider.rows.size(); ++i)
        EXPECT_EQ(ShownRow(win->Standard().m_pairTable, unsigned(i)), divider.rows[i].whole) << i;

    // Back to a series: its own answers, and the list stays offered.
    Choice()->SetFocus();
    ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == Choice(); }));
    Key(WXK_UP);
    ASSERT_TRUE(WaitFor([this] { return Choice()->GetStringSelection() == L"E192"; }));
    EXPECT_TRUE(WaitFor([this] {
        return ShownRow(win->Standard().m_pairTable, 0) == AnswerDivider(DividerKind::Divider, L"12", L"3.3", L"10k", ESeries::E192).rows[0].whole;
    }));
    EXPECT_EQ(Note(), L"");
    EXPECT_NE(Choice()->FindString(L"我的元件 (63)"), wxNOT_FOUND);
}

// Ten thousand parts of one's own: their searches run beside the window,
// which keeps its last answer until the new one is complete; Escape gives a
// search up and the last answer stays.
TEST_F(PartsListPage, SearchesAmongThousandsRunBesideTheWindow)
{
    const wxString path = WriteManyParts(10000);
    ASSERT_FALSE(path.empty());
    ASSERT_GT(kSearchBesideAbove, 0u);
    PickFile(path);
    ASSERT_TRUE(WaitFor([this] { return Choice()->GetStringSelection().StartsWith(L"我的元件 ("); }))
        << Choice()->GetStringSelection();
    const PartsListReading reading = ReadPartsFile(path);
    ASSERT_TRUE(reading.list);
    ASSERT_GT(reading.list->parts.size(), kSearchBesideAbove);
    const PartSource parts(reading.list->parts);

    // The first answer comes beside the window and is the engine's.
    Type(win->Standard().m_inputText, "12", "12");
    Type(win->Standard().m_outputText, "3.3", "3.3");
    Click(win->Standard().m_pairsButton);
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_pairTable->RowCount() > 0; }, 10000));
    EXPECT_FALSE(win->StandardSearching());
    const DividerAnswer first = AnswerDivider(DividerKind::Divider, L"12", L"3.3", L"10k", parts);
    ASSERT_EQ(win->Standard().m_pairTable->RowCount(), first.rows.size());
    EXPECT_EQ(ShownRow(win->Standard().m_pairTable, 0), first.rows[0].whole);

    // Another goal: while it runs the first answer stays; Escape gives it
    // up, and the first answer is still there.
    Erase(win->Standard().m_outputText);
    Type(win->Standard().m_outputText, "5", "5");
    Click(win->Standard().m_pairsButton);
    ASSERT_TRUE(WaitFor([this] { return win->StandardSearching(); }, 1000));
    EXPECT_EQ(ShownRow(win->Standard().m_pairTable, 0), first.rows[0].whole);
    Key(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([this] { return !win->StandardSearching(); }));
    Settle(1500);
    EXPECT_EQ(ShownRow(win->Standard().m_pairTable, 0), first.rows[0].whole);
    EXPECT_FALSE(win->Standard().m_cancelButton->IsShown());

    // Let run, the new answer replaces the first.
    Click(win->Standard().m_pairsButton);
    const DividerAnswer second = AnswerDivider(DividerKind::Divider, L"12", L"5", L"10k", parts);
    EXPECT_TRUE(WaitFor([&] { return ShownRow(win->Standard().m_pairTable, 0) == second.rows[0].whole; }, 10000))
        << ShownRow(win->Standard().m_pairTable, 0);
    wxRemoveFile(path);
}

TEST_F(PartsListPage, ARefusedFileOrACancelledDialogKeepsTheSeries)
{
    // A list with a line that is no value.
    const wxString bad = wxFileName::CreateTempFileName("voltaro-bad");
    wxFFile(bad, "w").Write("10k\n4k7\n1N4148\n");
    StepToLastButOne();
    ASSERT_EQ(Choice()->GetStringSelection(), L"E192");
    const int dialogs = ExpectPartsFile::Count(), messages = MessagesSeen();
    wxTEST_DIALOG(
        {
            Key(WXK_DOWN);
            EXPECT_TRUE(WaitFor([&] { return ExpectPartsFile::Count() > dialogs && MessagesSeen() > messages; }));
        },
        ExpectPartsFile(bad), ExpectMessage(L"第3行无法识别：1N4148"));
    EXPECT_TRUE(WaitFor([this] { return Choice()->GetStringSelection() == L"E192"; }))
        << Choice()->GetStringSelection();
    EXPECT_EQ(Note(), L"");
    EXPECT_EQ(RememberedPartsFile(), L"");
    wxRemoveFile(bad);

    PickFile(wxString(), wxID_CANCEL);
    EXPECT_TRUE(WaitFor([this] { return Choice()->GetStringSelection() == L"E192"; }))
        << Choice()->GetStringSelection();
    EXPECT_EQ(Choice()->GetCount(), kAllSeries.size() + 1);
}

class RememberedListGone : public PartsListPage
{
protected:
    wxString Remembered() const override
    {
        return wxFileName::GetTempDir() + "/voltaro-no-such-folder/kit.txt";
    }
};

TEST_F(RememberedListGone, ChosenItFallsBackToE24WithAWordOnThePage)
{
    // Offered, unread: start-up neither reads it nor complains.
    const int item = Choice()->FindString(L"我的元件");
    ASSERT_NE(item, wxNOT_FOUND);
    EXPECT_EQ(Choice()->GetStringSelection(), L"E24");
    EXPECT_EQ(Note(), L"");
    // Any message box here fails the test.
    StepChoice(item - Choice()->GetSelection());
    EXPECT_TRUE(WaitFor([this] { return Note() == L"找不到文件：" + Remembered() + L"，改用E24"; })) << Note();
    EXPECT_EQ(Choice()->GetStringSelection(), L"E24");
    Type(win->Standard().m_targetText, "3k8", "3k8");
    ClickExpectingNoMessage(win->Standard().m_findButton,
                            [this] { return win->Standard().m_rows[1].value->GetLabel() == L"3.90KΩ"; });
}

class RememberedListThere : public PartsListPage
{
protected:
    wxString Remembered() const override { return DataFile("kicad-bom.csv"); }
};

TEST_F(RememberedListThere, ChosenItIsReadAndTheHandOverSearchesIt)
{
    const int item = Choice()->FindString(L"我的元件");
    ASSERT_NE(item, wxNOT_FOUND);
    StepChoice(item - Choice()->GetSelection());
    ASSERT_TRUE(WaitFor([this] { return Choice()->GetStringSelection() == L"我的元件 (5)"; }));
    EXPECT_EQ(Note(), L"kicad-bom.csv：5个阻值，跳过4行");

    // The series divider's R2 of 3793.1 Ω, handed over: 4.7 kΩ, the
    // nearest part of the list, not E24's 3.9 kΩ.
    ChooseMenu(ID_MENU_SERIES);
    for (auto [field, text] : {std::pair{win->m_seriesUText, "12"}, {win->m_seriesR1Text, "10000"},
                               {win->m_seriesUaText, "3.3"}})
        Type(field, text, text);
    ClickExpectingNoMessage(win->m_seriesR2Button, [this] { return win->m_seriesR2Text->GetValue() == "3793.10"; });
    HandOverFrom(win->m_seriesR2Text);
    EXPECT_EQ(Choice()->GetStringSelection(), L"我的元件 (5)");
    EXPECT_TRUE(WaitFor([this] { return win->Standard().m_rows[1].value->GetLabel() == L"4.70KΩ"; }))
        << win->Standard().m_rows[1].value->GetLabel();
}

} // namespace
