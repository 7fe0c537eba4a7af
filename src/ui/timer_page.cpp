#include "timer_page.h"

#include "controls.h"
#include "first_show.h"
#include "results_table.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

const wchar_t* const kGoalLabels[] = {L"脉宽", L"频率"};
const wchar_t* const kGoalUnits[] = {L"s", L"Hz"};

} // namespace

TimerPage::TimerPage(wxWindow* book, PageHost& host) : TimingPage(book, host, *this) {}

wxWindow* TimerPage::FirstControl() const
{
    return m_goalText;
}

void TimerPage::BuildControls()
{
    wxBoxSizer* pageSizer = StartLayout(m_title, L"555定时器");
    // The modes and the diode beside the title.
    pageSizer->Detach(m_title);
    auto* titleRow = new wxBoxSizer(wxHORIZONTAL);
    titleRow->Add(m_title, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 25);
    m_monostableRadio =
        MakeControl<wxRadioButton>(Look{}, this, wxID_ANY, L"单稳", wxDefaultPosition, SizeLater(), wxRB_GROUP);
    m_astableRadio = MakeControl<wxRadioButton>(Look{}, this, wxID_ANY, L"多谐", wxDefaultPosition, SizeLater(), 0);
    for (wxRadioButton* radio : {m_monostableRadio, m_astableRadio}) {
        radio->SetMinSize(wxDefaultSize);
        titleRow->Add(radio, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    }
    m_astableRadio->SetValue(true);
    m_diodeCheck =
        MakeControl<wxCheckBox>(Look{}, this, wxID_ANY, L"R2并联二极管", wxDefaultPosition, SizeLater(), 0);
    m_diodeCheck->SetMinSize(wxDefaultSize);
    titleRow->Add(m_diodeCheck, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
    pageSizer->Prepend(titleRow, 0, wxALL | wxEXPAND, 10);

    auto* goalRow = new wxBoxSizer(wxHORIZONTAL);
    m_goalLabel = CreateLabel(this, kGoalLabels[m_mode]);
    goalRow->Add(m_goalLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    m_goalText = CreateValueField(this, m_goals[std::size_t(m_mode)], 100);
    goalRow->Add(m_goalText, 0, wxALIGN_CENTER_VERTICAL);
    m_goalUnit = CreateLabel(this, kGoalUnits[m_mode]);
    goalRow->Add(m_goalUnit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    goalRow->AddSpacer(15);
    m_dutyLabel = CreateLabel(this, L"占空比");
    goalRow->Add(m_dutyLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    m_dutyText = CreateValueField(this, kDefaultDuty, 60);
    goalRow->Add(m_dutyText, 0, wxALIGN_CENTER_VERTICAL);
    m_dutyUnit = CreateLabel(this, L"%");
    goalRow->Add(m_dutyUnit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    goalRow->AddStretchSpacer();
    goalRow->Add(MakeSearchButton(), 0, wxALIGN_CENTER_VERTICAL);
    pageSizer->Add(goalRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);

    AddPartsRows(pageSizer);
    AddResults(pageSizer, {kPulseColumns.begin(), kPulseColumns.end()},
               {kAstableColumns.begin(), kAstableColumns.end()}, {TimingPlot::Pulse, TimingPlot::Square});
    ShowTimerMode();
    FinishLayout(pageSizer);

    ConnectShared({m_goalText, m_dutyText});
    Connect(m_monostableRadio, wxEVT_RADIOBUTTON, &TimerPage::OnMode);
    Connect(m_astableRadio, wxEVT_RADIOBUTTON, &TimerPage::OnMode);
    Connect(m_diodeCheck, wxEVT_CHECKBOX, &TimerPage::OnDiode);
}

std::vector<AccessibleControl> TimerPage::AccessibleControls() const
{
    const bool astable = m_mode == int(TimerMode::Astable);
    std::vector<AccessibleControl> table = {
        {m_monostableRadio, L"单稳", L"按单稳的脉宽t = ln3·RC选配R和C"},
        {m_astableRadio, L"多谐", L"按多谐振荡的频率和占空比选配R1、R2和C"},
        {m_diodeCheck, L"R2并联二极管", L"R2上并联二极管，电容只经R1充电，占空比可在50%以下"},
        {m_goalText, astable ? L"频率，赫兹" : L"脉宽，秒",
         astable ? L"可写作2.5kHz、1k或50" : L"可写作4.7ms、100u或0.5"},
        {m_dutyText, L"占空比，百分之", L"输出高电平占一个周期的百分比，例如60"},
        {m_tables[0], L"555选配结果",
         L"每行为R、C、脉宽、误差和按元件精度的范围；点击脉宽、误差或范围的表头排序，Ctrl+C复制所选一行，"
         L"菜单键或右键可按标准阻值选配"},
        {m_tables[1], L"555选配结果",
         L"每行为R1、R2、C、频率、占空比、误差和按元件精度的范围；误差为频率与占空比中较大的一个，"
         L"点击表头排序，Ctrl+C复制所选一行，菜单键或右键可把R1按标准阻值选配"},
    };
    for (const AccessibleControl& shared : SharedAccessibleControls())
        table.push_back(shared);
    return table;
}

TimingAnswer TimerPage::Answer(const TimingPartsTexts& parts) const
{
    return AnswerTimer(TimerMode(m_mode), m_diodeCheck->GetValue(), m_goalText->GetValue(), m_dutyText->GetValue(),
                       parts);
}

wxString TimerPage::PictureName() const
{
    return L"555输出波形";
}

void TimerPage::ShowTimerMode()
{
    const bool astable = m_mode == int(TimerMode::Astable);
    m_goalLabel->SetLabel(kGoalLabels[m_mode]);
    m_goalUnit->SetLabel(kGoalUnits[m_mode]);
    for (wxWindow* w : {static_cast<wxWindow*>(m_dutyLabel), static_cast<wxWindow*>(m_dutyText),
                        static_cast<wxWindow*>(m_dutyUnit), static_cast<wxWindow*>(m_diodeCheck)})
        w->Enable(astable);
    ShowMode();
}

void TimerPage::OnMode(wxCommandEvent&)
{
    const int mode = int(m_astableRadio->GetValue() ? TimerMode::Astable : TimerMode::Monostable);
    if (mode == m_mode)
        return;
    m_goals[std::size_t(m_mode)] = m_goalText->GetValue();
    m_mode = mode;
    m_goalText->ChangeValue(m_goals[std::size_t(mode)]);
    ShowTimerMode();
    DescribeAgain({m_goalText, m_picture});
}

void TimerPage::OnDiode(wxCommandEvent& event)
{
    OnPartsChoice(event);
}
