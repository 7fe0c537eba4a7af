// RC电路 and 555定时器 in the real window, by keys and clicks: the worked
// examples against trying every resistor (every pair) with every capacitor
// (tests/physics/timing_brute_force), the chosen row's parts and picture,
// every refusal in its message box changing nothing, the line that names
// the range to widen, the standard value page's parts list, and the
// hand-over of a row's resistor.
#include "gui_support.h"

#include "band_look.h"
#include "band_strip.h"
#include "capacitor_words.h"
#include "hand_over.h"
#include "parts_file.h"
#include "parts_memory.h"
#include "quantity_text.h"
#include "standard_words.h"
#include "timing_brute_force.h"
#include "timing_words.h"
#include "value_text.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>

#include <cmath>

namespace {

const double kPi = std::acos(-1.0);

ResistorChoice Resistors(const PartSource& parts = PartSource(ESeries::E24))
{
    ResistorChoice r;
    r.parts = parts;
    return r;
}

CapacitorChoice Capacitors()
{
    return CapacitorChoice{};
}

class TimingPages : public HandOverTest
{
protected:
    void ChooseRc()
    {
        ChooseMenu(kRcMenuItem);
        ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == win->Rc().m_goalText; }));
    }

    void ChooseTimer()
    {
        ChooseMenu(kTimerMenuItem);
        ASSERT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == win->Timer().m_goalText; }));
    }

    // A field's text replaced from the keys.
    void Retype(wxTextCtrl* field, const wxString& text)
    {
        Erase(field);
        Type(field, text, text);
    }

    // What a screen reader is told of a control now.
    AccessibleControl Described(const wxWindow* control) const
    {
        for (const AccessibleControl& entry : win->AccessibleControls())
            if (entry.control == control)
                return entry;
        return {nullptr, wxString(), wxString()};
    }

    // The chosen row's first resistor, as the details show it.
    static wxString PartLine(const TimingPageControls& page, std::size_t i)
    {
        const TimingPageControls::PartLine& line = page.m_partLines[i];
        return line.name->GetLabel() + L" " + line.value->GetLabel() + L" " + line.colours->GetLabel() + L" "
             + line.code->GetLabel();
    }

    static wxString Marked(const wxString& name, double ohms, const PartSource& parts = PartSource(ESeries::E24))
    {
        const MemberAnswer m = PartMarkings(ohms, parts);
        return name + L" " + m.value + L" " + m.colours + L" " + m.code;
    }
};

// 截止频率 1 kHz with E24 resistors and E6 capacitors over the default
// ranges: the rows are what trying every pair finds best, the first with
// its range at ±5 % and ±20 %, its parts' markings and its response.
TEST_F(TimingPages, RcCutoffWorkedExample)
{
    ChooseRc();
    EXPECT_EQ(win->GetTitle(), L"Voltaro - RC电路");
    const RcPageControls& rc = win->Rc();
    EXPECT_EQ(rc.m_resistors.series->GetStringSelection(), L"E24");
    EXPECT_EQ(rc.m_capacitors.series->GetStringSelection(), L"E6");
    Click(rc.m_cutoffRadio);
    ASSERT_TRUE(WaitFor([&] { return rc.m_goalLabel->GetLabel() == L"截止频率"; }));
    EXPECT_EQ(rc.m_goalUnit->GetLabel(), L"Hz");
    EXPECT_EQ(Described(rc.m_goalText).name, L"截止频率，赫兹");
    Retype(rc.m_goalText, "1k");
    ResultsTable* table = rc.ShownTable();
    EXPECT_EQ(table, rc.m_tables[1]);
    ClickExpectingNoMessage(rc.m_searchButton, [table] { return table->RowCount() > 0; });

    const std::vector<RcPick> best = TryEveryRc(RcCircuit::Cutoff, 1000, Resistors(), Capacitors(), kTimingRows);
    ASSERT_EQ(table->RowCount(), best.size());
    for (std::size_t i = 0; i < best.size(); ++i) {
        EXPECT_EQ(table->Row(i).cells[0], ShortPart(best[i].ohms)) << i;
        EXPECT_EQ(table->Row(i).cells[1], CapacitorWithCode(best[i].picofarads)) << i;
    }
    const double r = best[0].ohms, c = best[0].picofarads * 1e-12;
    const double low = 1 / (2 * kPi * r * 1.05 * c * 1.2), high = 1 / (2 * kPi * r * 0.95 * c * 0.8);
    EXPECT_EQ(table->Row(0).cells[4], ShownRange(low, high, L"Hz", 3));
    EXPECT_EQ(rc.m_noteText->GetLabel(), L"范围按电阻±5%、电容±20%计");

    // The first row is chosen: its resistor's bands and code, its
    // capacitor's code, its response.
    EXPECT_EQ(ChosenPlace(table), 0);
    EXPECT_EQ(PartLine(rc, 0), Marked(L"R", r));
    EXPECT_EQ(rc.m_partLines[0].bands->Bands(), BandColoursOf(PartMarkings(r, PartSource(ESeries::E24)).bands));
    EXPECT_EQ(rc.m_capacitorLine->GetLabel(), L"C " + CapacitorWithCode(best[0].picofarads));
    ASSERT_TRUE(rc.m_picture->Figures());
    EXPECT_EQ(rc.m_picture->Figures()->plot, TimingPlot::Response);
    EXPECT_NEAR(rc.m_picture->Figures()->value, 1 / (2 * kPi * r * c), 1e-9);
    const AccessibleControl picture = Described(rc.m_picture);
    EXPECT_EQ(picture.name, L"RC频率响应");
    EXPECT_TRUE(picture.description.Contains(L"截止频率" + table->Row(0).cells[2] + L"处比通带低3dB"))
        << picture.description;
    EXPECT_TRUE(picture.description.Contains(ShownRange(low, high, L"Hz", 3))) << picture.description;

    // The next row from the keys: its own parts and picture.
    table->SetFocus();
    ASSERT_TRUE(WaitFor([table] { return wxWindow::FindFocus() == table; }));
    Key(WXK_DOWN);
    ASSERT_TRUE(WaitFor([table] { return ChosenPlace(table) == 1; }));
    EXPECT_TRUE(WaitFor([&] { return PartLine(rc, 0) == Marked(L"R", best[1].ohms); })) << PartLine(rc, 0);
    EXPECT_EQ(rc.m_capacitorLine->GetLabel(), L"C " + CapacitorWithCode(best[1].picofarads));
    EXPECT_TRUE(Described(rc.m_picture).description.Contains(table->Row(1).cells[2]));
}

// Each mode keeps its own goal; a change of mode lists nothing until the
// next search. Enter in the goal field searches.
TEST_F(TimingPages, RcTimeConstantFromTheKeysAndModesKeepTheirGoals)
{
    ChooseRc();
    const RcPageControls& rc = win->Rc();
    EXPECT_EQ(rc.m_goalText->GetValue(), kDefaultTimeConstant);
    EXPECT_EQ(Described(rc.m_picture).description, EmptyPictureDescription(TimingPlot::Charging));
    Retype(rc.m_goalText, "4.7ms");
    Key(WXK_RETURN);
    ResultsTable* table = rc.m_tables[0];
    ASSERT_TRUE(WaitFor([table] { return table->RowCount() > 0; }));
    const TimingAnswer answer = AnswerRc(RcMode::TimeConstant, L"4.7ms", TimingPartsTexts{});
    ASSERT_EQ(table->RowCount(), answer.rows.size());
    for (std::size_t i = 0; i < answer.rows.size(); ++i)
        EXPECT_EQ(ShownRow(table, i), answer.rows[i].whole) << i;
    // 1 MΩ with 4.7 nF: τ itself, at 63.2 %.
    EXPECT_TRUE(ShownRow(table, 0).StartsWith(L"R 1000.00KΩ，C 4.7nF (472)：时间常数 4.700ms，误差 0.00%"));
    EXPECT_EQ(rc.m_picture->Figures()->plot, TimingPlot::Charging);
    EXPECT_TRUE(Described(rc.m_picture).description.Contains(L"经过τ = 4.700ms电压升到电源的63.2%"));
    EXPECT_EQ(Described(rc.m_picture).name, L"RC充电曲线");
    EXPECT_FALSE(rc.m_timesLine->IsShown());

    Click(rc.m_cutoffRadio);
    ASSERT_TRUE(WaitFor([&] { return rc.m_goalText->GetValue() == kDefaultCutoff; }));
    EXPECT_TRUE(rc.m_tables[1]->IsShown());
    EXPECT_FALSE(rc.m_tables[0]->IsShown());
    EXPECT_EQ(rc.m_tables[0]->RowCount() + rc.m_tables[1]->RowCount(), 0u);
    EXPECT_EQ(PartLine(rc, 0), L"   ");
    EXPECT_EQ(rc.m_noteText->GetLabel(), L"");
    EXPECT_FALSE(rc.m_picture->Figures());
    EXPECT_EQ(rc.m_picture->Plot(), TimingPlot::Response);
    Click(rc.m_timeConstantRadio);
    EXPECT_TRUE(WaitFor([&] { return rc.m_goalText->GetValue() == L"4.7ms"; })) << rc.m_goalText->GetValue();
    EXPECT_EQ(rc.m_goalLabel->GetLabel(), L"时间常数");
    EXPECT_EQ(Described(rc.m_goalText).name, L"时间常数，秒");
}

// 多谐 1 kHz at 60 % with E24 and E6: the first row's larger error is the
// least that trying every R1, R2 and C finds; its high and low times under
// the table and in its picture.
TEST_F(TimingPages, AstableWorkedExample)
{
    ChooseTimer();
    EXPECT_EQ(win->GetTitle(), L"Voltaro - 555定时器");
    const TimerPageControls& t = win->Timer();
    EXPECT_TRUE(t.m_astableRadio->GetValue());
    EXPECT_FALSE(t.m_diodeCheck->GetValue());
    Retype(t.m_goalText, "1kHz");
    Retype(t.m_dutyText, "60%");
    Key(WXK_RETURN);
    ResultsTable* table = t.m_tables[1];
    ASSERT_TRUE(WaitFor([table] { return table->RowCount() > 0; }));

    const std::vector<AstablePick> best = TryEveryAstable(AstableGoal{1000, 60, false}, Resistors(), Capacitors(), 1);
    ASSERT_EQ(best.size(), 1u);
    const AstablePick& p = best[0];
    const double c = p.picofarads * 1e-12;
    const double f = 1 / (std::log(2.0) * (p.r1 + 2 * p.r2) * c), d = (p.r1 + p.r2) / (p.r1 + 2 * p.r2);
    const double larger = std::max(std::fabs(f / 1000 - 1), std::fabs(d / 0.6 - 1)) * 100;
    EXPECT_NEAR(table->Row(0).sortKeys[5], larger, larger * 1e-9);
    EXPECT_TRUE(ShownRow(table, 0).StartsWith(L"R1 " + ShownPart(p.r1) + L"，R2 " + ShownPart(p.r2) + L"，C "
                                              + CapacitorWithCode(p.picofarads) + L"："))
        << ShownRow(table, 0);

    const double highSeconds = std::log(2.0) * (p.r1 + p.r2) * c, lowSeconds = std::log(2.0) * p.r2 * c;
    EXPECT_EQ(PartLine(t, 0), Marked(L"R1", p.r1));
    EXPECT_EQ(PartLine(t, 1), Marked(L"R2", p.r2));
    EXPECT_EQ(t.m_timesLine->GetLabel(),
              L"高电平 " + ShownWithPrefix(highSeconds, L"s", 4) + L"，低电平 " + ShownWithPrefix(lowSeconds, L"s", 4));
    ASSERT_TRUE(t.m_picture->Figures());
    EXPECT_EQ(t.m_picture->Figures()->plot, TimingPlot::Square);
    const AccessibleControl picture = Described(t.m_picture);
    EXPECT_EQ(picture.name, L"555输出波形");
    EXPECT_TRUE(picture.description.StartsWith(L"555多谐输出波形：高电平" + ShownWithPrefix(highSeconds, L"s", 4)
                                               + L"，低电平" + ShownWithPrefix(lowSeconds, L"s", 4)))
        << picture.description;
}

// 40 % without the diode is refused, naming it, and changes nothing; with
// it the page lists parts; with it a duty of 0 or 100 % is refused.
TEST_F(TimingPages, DutyBelowHalfAsksForTheDiode)
{
    ChooseTimer();
    const TimerPageControls& t = win->Timer();
    ResultsTable* table = t.m_tables[1];
    ClickExpectingNoMessage(t.m_searchButton, [table] { return table->RowCount() > 0; });
    const wxString before = ShownRow(table, 0);
    Retype(t.m_dutyText, "40");
    ClickExpectingMessage(t.m_searchButton, kMsgDutyWithoutDiode);
    EXPECT_TRUE(kMsgDutyWithoutDiode.Contains(L"R2并联二极管"));
    EXPECT_EQ(ShownRow(table, 0), before);

    // The check box searches again what is listed, now with the diode.
    Click(t.m_diodeCheck);
    ASSERT_TRUE(WaitFor([&] { return t.m_diodeCheck->GetValue(); }));
    const std::vector<AstablePick> best =
        TryEveryAstable(AstableGoal{1000, 40, true}, Resistors(), Capacitors(), 1);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_TRUE(WaitFor([&] {
        return ShownRow(table, 0).StartsWith(L"R1 " + ShownPart(best[0].r1) + L"，R2 " + ShownPart(best[0].r2) + L"，C "
                                             + CapacitorWithCode(best[0].picofarads) + L"：");
    })) << ShownRow(table, 0);
    const wxString withDiode = ShownRow(table, 0);
    for (const char* duty : {"0", "100"}) {
        Retype(t.m_dutyText, duty);
        ClickExpectingMessage(t.m_searchButton, kMsgDutyWithDiode);
        EXPECT_EQ(ShownRow(table, 0), withDiode);
    }
}

TEST_F(TimingPages, MonostablePulse)
{
    ChooseTimer();
    const TimerPageControls& t = win->Timer();
    Click(t.m_monostableRadio);
    ASSERT_TRUE(WaitFor([&] { return t.m_goalLabel->GetLabel() == L"脉宽"; }));
    EXPECT_EQ(t.m_goalText->GetValue(), kDefaultPulse);
    EXPECT_FALSE(t.m_dutyText->IsEnabled());
    EXPECT_FALSE(t.m_diodeCheck->IsEnabled());
    EXPECT_EQ(Described(t.m_goalText).name, L"脉宽，秒");
    Retype(t.m_goalText, "10ms");
    ResultsTable* table = t.m_tables[0];
    ClickExpectingNoMessage(t.m_searchButton, [table] { return table->RowCount() > 0; });
    const std::vector<RcPick> best = TryEveryRc(RcCircuit::Monostable, 0.01, Resistors(), Capacitors(), kTimingRows);
    ASSERT_EQ(table->RowCount(), best.size());
    for (std::size_t i = 0; i < best.size(); ++i)
        EXPECT_EQ(table->Row(i).cells[0] + L" " + table->Row(i).cells[1],
                  ShortPart(best[i].ohms) + L" " + CapacitorWithCode(best[i].picofarads))
            << i;
    const double seconds = std::log(3.0) * best[0].ohms * best[0].picofarads * 1e-12;
    EXPECT_TRUE(t.m_timesLine->GetLabel().StartsWith(L"高电平 " + ShownWithPrefix(seconds, L"s", 4)))
        << t.m_timesLine->GetLabel();
    EXPECT_EQ(t.m_picture->Figures()->plot, TimingPlot::Pulse);
    EXPECT_TRUE(Described(t.m_picture).description.StartsWith(L"555单稳输出波形：触发后输出高电平"));
}

// Every refusal of the fields, each in its message box, after a search
// whose rows stay as they were.
TEST_F(TimingPages, RefusalsChangeNothing)
{
    ChooseRc();
    const RcPageControls& rc = win->Rc();
    ResultsTable* table = rc.ShownTable();
    ClickExpectingNoMessage(rc.m_searchButton, [table] { return table->RowCount() > 0; });
    const wxString row = ShownRow(table, 0), note = rc.m_noteText->GetLabel();
    const struct
    {
        wxTextCtrl* field;
        const char* text;
        wxString message;
    } cases[] = {
        {rc.m_goalText, "abc", kMsgTimeNotAValue},
        {rc.m_goalText, "1kHz", kMsgTimeNotAValue},
        {rc.m_goalText, "0.5n", kMsgTimeRange},
        {rc.m_goalText, "20000", kMsgTimeRange},
        {rc.m_resistors.least, "2M", kMsgResistorRangeBackwards},
        {rc.m_resistors.least, "0.01", kMsgResistorRangeOutside},
        {rc.m_resistors.most, "2G", kMsgResistorRangeOutside},
        {rc.m_resistors.most, "1N4148", kMsgResistorRangeNotAValue},
        {rc.m_capacitors.least, "2000u", kMsgCapacitorRangeBackwards},
        {rc.m_capacitors.most, "20m", kMsgCapacitorRangeOutside},
        {rc.m_capacitors.least, "0.1p", kMsgCapacitorRangeOutside},
        {rc.m_capacitors.most, "1k", kMsgCapacitorRangeNotAValue},
    };
    for (const auto& c : cases) {
        const wxString kept = c.field->GetValue();
        Retype(c.field, c.text);
        ClickExpectingMessage(rc.m_searchButton, c.message);
        EXPECT_EQ(ShownRow(table, 0), row) << c.text;
        EXPECT_EQ(rc.m_noteText->GetLabel(), note) << c.text;
        Retype(c.field, kept);
    }
    // No E6 capacitor from 110 pF to 140 pF.
    Retype(rc.m_capacitors.least, "110p");
    Retype(rc.m_capacitors.most, "140p");
    ClickExpectingMessage(rc.m_searchButton, kMsgNoCapacitorInRange);
    EXPECT_EQ(ShownRow(table, 0), row);
    Click(rc.m_cutoffRadio);
    ASSERT_TRUE(WaitFor([&] { return rc.m_goalLabel->GetLabel() == L"截止频率"; }));
    Retype(rc.m_capacitors.least, kDefaultLeastCapacitance);
    Retype(rc.m_capacitors.most, kDefaultMostCapacitance);
    for (const auto& [text, message] : {std::pair{"20MHz", kMsgFrequencyRange}, {"0.5m", kMsgFrequencyRange},
                                        {"1s", kMsgFrequencyNotAValue}}) {
        Retype(rc.m_goalText, text);
        ClickExpectingMessage(rc.m_searchButton, message);
    }

    // The 555's resistor to the supply is never below 1 kΩ.
    ChooseTimer();
    const TimerPageControls& t = win->Timer();
    Retype(t.m_resistors.least, "100");
    Retype(t.m_resistors.most, "910");
    ClickExpectingMessage(t.m_searchButton, kMsgTimerBelowLeastOhms);
    Retype(t.m_resistors.most, "1M");
    Retype(t.m_dutyText, "6O");
    ClickExpectingMessage(t.m_searchButton, kMsgDutyNotAValue);
    Retype(t.m_dutyText, "50");
    ClickExpectingMessage(t.m_searchButton, kMsgDutyWithoutDiode);
    EXPECT_EQ(t.ShownTable()->RowCount(), 0u);
}

// A goal the ranges cannot reach within 10 %: the nearest rows, no box, and
// a line above them that names the ends to move.
TEST_F(TimingPages, UnreachedGoalNamesTheRangeToWiden)
{
    ChooseRc();
    const RcPageControls& rc = win->Rc();
    Retype(rc.m_goalText, "10000");
    ResultsTable* table = rc.ShownTable();
    ClickExpectingNoMessage(rc.m_searchButton, [table] { return table->RowCount() > 0; });
    EXPECT_EQ(table->RowCount(), kTimingRows);
    wxString note = rc.m_noteText->GetLabel();
    note.Replace(L"\n", L"");
    EXPECT_EQ(note, L"所给范围内误差都超过10%：请提高电阻上限或电容上限。范围按电阻±5%、电容±20%计");
    // Widened, it is reached: 10 MΩ with 1000 μF is 10⁴ s.
    Retype(rc.m_resistors.most, "10M");
    Key(WXK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return rc.m_noteText->GetLabel() == L"范围按电阻±5%、电容±20%计"; }))
        << rc.m_noteText->GetLabel();
    EXPECT_EQ(table->Row(0).cells[3], L"0.00%");
}

// The tolerances chosen figure the ranges; the series chosen searches
// again what is listed.
TEST_F(TimingPages, ChoicesSearchAgainWhatIsListed)
{
    ChooseRc();
    const RcPageControls& rc = win->Rc();
    ResultsTable* table = rc.ShownTable();
    ClickExpectingNoMessage(rc.m_searchButton, [table] { return table->RowCount() > 0; });
    wxChoice* tolerance = rc.m_resistors.tolerance;
    tolerance->SetFocus();
    ASSERT_TRUE(WaitFor([tolerance] { return wxWindow::FindFocus() == tolerance; }));
    for (int i = 0; i < 4; ++i)
        Key(WXK_DOWN);
    ASSERT_TRUE(WaitFor([tolerance] { return tolerance->GetStringSelection() == L"±1%"; }));
    EXPECT_TRUE(WaitFor([&] { return rc.m_noteText->GetLabel() == L"范围按电阻±1%、电容±20%计"; }))
        << rc.m_noteText->GetLabel();

    wxChoice* series = rc.m_resistors.series;
    series->SetFocus();
    ASSERT_TRUE(WaitFor([series] { return wxWindow::FindFocus() == series; }));
    Key(WXK_DOWN);
    ASSERT_TRUE(WaitFor([series] { return series->GetStringSelection() == L"E48"; }));
    TimingPartsTexts parts;
    parts.resistors = PartSource(ESeries::E48);
    parts.resistorPercent = 1;
    const TimingAnswer answer = AnswerRc(RcMode::TimeConstant, kDefaultTimeConstant, parts);
    EXPECT_TRUE(WaitFor([&] { return ShownRow(table, 0) == answer.rows[0].whole; })) << ShownRow(table, 0);
}

// A row's resistor, the astable's R1, goes to the standard value page from
// the row's context menu.
TEST_F(TimingPages, TheRowsResistorGoesToTheStandardValuePage)
{
    ChooseTimer();
    const TimerPageControls& t = win->Timer();
    ResultsTable* table = t.ShownTable();
    ClickExpectingNoMessage(t.m_searchButton, [table] { return table->RowCount() > 2; });
    // The right click chooses the row under the mouse, in the table's middle.
    PickFromContextMenu(table, 1);
    ASSERT_TRUE(WaitFor([this] { return win->m_book->GetSelection() == kStandardPage; }));
    ASSERT_GT(ChosenPlace(table), 0);
    const double r1 = ReadResistanceText(table->Row(*table->Chosen()).cells[0]).value;
    EXPECT_EQ(win->Standard().m_targetText->GetValue(), HandOverText(r1));
    EXPECT_TRUE(WaitFor([&] { return win->Standard().m_rows[1].value->GetLabel() == ShownPart(r1); }))
        << win->Standard().m_rows[1].value->GetLabel();
}

wxString DataFile(const char* name)
{
    return wxString::FromUTF8(VOLTARO_TEST_DATA) + "/parts/" + name;
}

// The standard value page's parts list, remembered from before.
class TimingPagesWithAList : public TimingPages
{
protected:
    virtual wxString Remembered() const { return DataFile("kit-e12.txt"); }

    void SetUp() override
    {
        RememberPartsFile(Remembered());
        TimingPages::SetUp();
    }

    void TearDown() override
    {
        TimingPages::TearDown();
        ForgetPartsFile();
    }

    // Moves the resistor series choice from the keys to the item before the
    // list's, the last series.
    void StepToTheLastSeries(wxChoice* series)
    {
        series->SetFocus();
        ASSERT_TRUE(WaitFor([series] { return wxWindow::FindFocus() == series; }));
        ASSERT_EQ(series->FindString(L"我的元件"), int(kAllSeries.size()));
        while (series->GetSelection() + 1 < int(kAllSeries.size())) {
            const int before = series->GetSelection();
            Key(WXK_DOWN);
            ASSERT_TRUE(WaitFor([&] { return series->GetSelection() != before; }));
        }
    }
};

TEST_F(TimingPagesWithAList, TheListIsOfferedAndSearched)
{
    ChooseTimer();
    const TimerPageControls& t = win->Timer();
    wxChoice* series = t.m_resistors.series;
    EXPECT_EQ(series->GetString(series->GetCount() - 1), L"我的元件");
    StepToTheLastSeries(series);
    Key(WXK_DOWN);
    ASSERT_TRUE(WaitFor([series] { return series->GetStringSelection() == L"我的元件 (63)"; }))
        << series->GetStringSelection();
    ResultsTable* table = t.ShownTable();
    ClickExpectingNoMessage(t.m_searchButton, [table] { return table->RowCount() > 0; });
    const PartsListReading reading = ReadPartsFile(Remembered());
    ASSERT_TRUE(reading.list);
    const PartSource kit(reading.list->parts);
    const std::vector<AstablePick> best =
        TryEveryAstable(AstableGoal{1000, 60, false}, Resistors(kit), Capacitors(), kTimingRows);
    ASSERT_EQ(table->RowCount(), best.size());
    for (std::size_t i = 0; i < best.size(); ++i)
        EXPECT_EQ(table->Row(i).cells[0] + L" " + table->Row(i).cells[1],
                  ShortPart(best[i].r1) + L" " + ShortPart(best[i].r2))
            << i;
    // The kit's parts are of 5 %, as its list gives none.
    EXPECT_EQ(t.m_noteText->GetLabel(), L"范围按电阻±5%、电容±20%计");
    EXPECT_EQ(PartLine(t, 0), Marked(L"R1", best[0].r1, kit));
}

class TimingPagesWithAListGone : public TimingPagesWithAList
{
protected:
    wxString Remembered() const override { return DataFile("no-such-kit.txt"); }
};

TEST_F(TimingPagesWithAListGone, ChosenItIsRefusedAndTheSeriesStays)
{
    ChooseRc();
    wxChoice* series = win->Rc().m_resistors.series;
    StepToTheLastSeries(series);
    const int messages = MessagesSeen();
    wxTEST_DIALOG(
        {
            Key(WXK_DOWN);
            EXPECT_TRUE(WaitFor([messages] { return MessagesSeen() > messages; }));
        },
        ExpectMessage(ReadPartsFile(Remembered()).message));
    EXPECT_TRUE(WaitFor([series] { return series->GetStringSelection() == L"E192"; }))
        << series->GetStringSelection();
}

} // namespace
