// Page 1: parallel resistance.
#include "MyCalculate.h"

#include "controls.h"
#include "pictures.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

void MyCalculate::BuildParallelPage()
{
    wxBoxSizer* pageSizer;
    // Title size 0: the panel carries the 15 pt bold font and the title inherits it.
    m_parallelPanel = StartPage(PAGE_PARALLEL, wxID_ANY, m_parallelTitle, L"电阻并联阻值计算", 0, 10, pageSizer);
    wxPanel* panel = m_parallelPanel;
    const wxFont font = SongFont(15);

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    m_parallelBitmap = CreatePageBitmap(panel, Picture::ParallelResistance);
    body->Add(m_parallelBitmap, 1, wxALL | wxEXPAND, 5);

    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(3, 3, 0, 0);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    const auto addRow = [&](wxButton*& button, wxWindowID buttonId, const wxString& name,
                            wxTextCtrl*& field, wxStaticText*& unit) {
        button = CreateButton(panel, buttonId, name, font);
        grid->Add(button, 0, wxALL, 5);
        field = CreateNumberField(panel, buttonId + 1);
        grid->Add(field, 0, wxLEFT | wxRIGHT | wxTOP, 5);
        unit = CreateLabel(panel, L"Ω", font);
        grid->Add(unit, 0, wxALL | wxALIGN_CENTER, 5);
    };
    addRow(m_parallelR1Button, ID_PARALLEL_R1_BUTTON, "R1", m_parallelR1Text, m_parallelR1Unit);
    addRow(m_parallelR2Button, ID_PARALLEL_R2_BUTTON, "R2", m_parallelR2Text, m_parallelR2Unit);
    addRow(m_parallelRTotalButton, ID_PARALLEL_RTOTAL_BUTTON, L"R总", m_parallelRTotalText, m_parallelRTotalUnit);
    right->Add(grid, 1, wxLEFT | wxTOP | wxEXPAND, 10);

    auto* resetBox = new wxBoxSizer(wxVERTICAL);
    m_parallelResetButton = CreateButton(panel, ID_PARALLEL_RESET, L"重置", SongFont(16));
    resetBox->Add(m_parallelResetButton, 0, wxALIGN_RIGHT | wxRIGHT, 25);
    right->Add(resetBox, 1, wxEXPAND, 5);

    body->Add(right, 1, wxEXPAND, 5);
    pageSizer->Add(body, 1, wxEXPAND, 5);
    FinishPage(PAGE_PARALLEL, panel, pageSizer);
}
