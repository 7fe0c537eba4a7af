#include "rc_circuit_page.h"

#include "controls.h"
#include "first_show.h"
#include "results_table.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const wchar_t* const kGoalLabels[] = {L"时间常数", L"截止频率"};
const wchar_t* const kGoalUnits[] = {L"s", L"Hz"};

} // namespace

RcCircuitPage::RcCircuitPage(wxWindow* book, PageHost& host) : TimingPage(book, host, *this) {}

wxWindow* RcCircuitPage::FirstControl() const
{
    return m_goalText;
}

void RcCircuitPage::BuildControls()
{
    wxBoxSizer* pageSizer = StartLayout(m_title, L"RC电路");
    // The modes beside the title.
    pageSizer->Detach(m_title);
    auto* titleRow = new wxBoxSizer(wxHORIZONTAL);
    titleRow->Add(m_title, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 25);
    m_timeConstantRadio = MakeControl<wxRadioButton>(Look{}, this, wxID_ANY, kGoalLabels[0], wxDefaultPosition,
                                                     SizeLater(), wxRB_GROUP);
    m_cutoffRadio = MakeControl<wxRadioButton>(Look{}, this, wxID_ANY, kGoalLabels[1], wxDefaultPosition, SizeLater(), 0);
    for (wxRadioButton* radio : {m_timeConstantRadio, m_cutoffRadio}) {
        radio->SetMinSize(wxDefaultSize);
        titleRow->Add(radio, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    }
    pageSizer->Prepend(titleRow, 0, wxALL | wxEXPAND, 10);

    auto* goalRow = new wxBoxSizer(wxHORIZONTAL);
    m_goalLabel = CreateLabel(this, kGoalLabels[0]);
    goalRow->Add(m_goalLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    m_goalText = CreateValueField(this, m_goals[0], 110);
    goalRow->Add(m_goalText, 0, wxALIGN_CENTER_VERTICAL);
    m_goalUnit = CreateLabel(this, kGoalUnits[0]);
    goalRow->Add(m_goalUnit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    goalRow->AddStretchSpacer();
    goalRow->Add(MakeSearchButton(), 0, wxALIGN_CENTER_VERTICAL);
    pageSizer->Add(goalRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);

    AddPartsRows(pageSizer);
    AddResults(pageSizer, {kTimeConstantColumns.begin(), kTimeConstantColumns.end()},
               {kCutoffColumns.begin(), kCutoffColumns.end()}, {TimingPlot::Charging, TimingPlot::Response});
    // No high and low times here.
    m_timesLine->Hide();
    ShowMode();
    FinishLayout(pageSizer);

    ConnectShared({m_goalText});
    Connect(m_timeConstantRadio, wxEVT_RADIOBUTTON, &RcCircuitPage::OnMode);
    Connect(m_cutoffRadio, wxEVT_RADIOBUTTON, &RcCircuitPage::OnMode);
}

std::vector<AccessibleControl> RcCircuitPage::AccessibleControls() const
{
    std::vector<AccessibleControl> table = {
        {m_timeConstantRadio, L"时间常数", L"按时间常数τ = RC选配"},
        {m_cutoffRadio, L"截止频率", L"按低通或高通的截止频率f = 1/(2πRC)选配"},
        {m_goalText, m_mode == 0 ? L"时间常数，秒" : L"截止频率，赫兹",
         m_mode == 0 ? L"可写作4.7ms、100u或0.5" : L"可写作2.5kHz、1k或50"},
        {m_tables[0], L"RC选配结果",
         L"每行为R、C、时间常数、误差和按元件精度的范围；点击时间常数、误差或范围的表头排序，Ctrl+C复制所选一行，"
         L"菜单键或右键可按标准阻值选配"},
        {m_tables[1], L"RC选配结果",
         L"每行为R、C、截止频率、误差和按元件精度的范围；点击频率、误差或范围的表头排序，Ctrl+C复制所选一行，"
         L"菜单键或右键可按标准阻值选配"},
    };
    for (const AccessibleControl& shared : SharedAccessibleControls())
        table.push_back(shared);
    return table;
}

TimingAnswer RcCircuitPage::Answer(const TimingPartsTexts& parts) const
{
    return AnswerRc(RcMode(m_mode), m_goalText->GetValue(), parts);
}

wxString RcCircuitPage::PictureName() const
{
    return m_mode == 0 ? L"RC充电曲线" : L"RC频率响应";
}

void RcCircuitPage::OnMode(wxCommandEvent&)
{
    const int mode = m_cutoffRadio->GetValue() ? 1 : 0;
    if (mode == m_mode)
        return;
    m_goals[std::size_t(m_mode)] = m_goalText->GetValue();
    m_mode = mode;
    m_goalLabel->SetLabel(kGoalLabels[mode]);
    m_goalUnit->SetLabel(kGoalUnits[mode]);
    m_goalText->ChangeValue(m_goals[std::size_t(mode)]);
    ShowMode();
    DescribeAgain({m_goalText, m_picture});
}
