// Page 2: adjustable three-terminal regulator.
#include "MyCalculate.h"

#include "controls.h"
#include "pictures.h"
#include "regulator.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

void MyCalculate::BuildRegulatorPage()
{
    wxBoxSizer* pageSizer;
    m_regulatorPanel = StartPage(PAGE_REGULATOR, wxID_ANY, m_regulatorTitle, L"三端稳压电路计算", 15, 10, pageSizer);
    wxPanel* panel = m_regulatorPanel;
    const wxFont font = SongFont(15);

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    auto* pictureBox = new wxBoxSizer(wxVERTICAL);
    m_regulatorBitmap = CreatePageBitmap(panel, Picture::Regulator);
    pictureBox->Add(m_regulatorBitmap, 1, wxALL | wxEXPAND, 5);
    body->Add(pictureBox, 1, wxEXPAND, 5);

    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(4, 3, 0, 0);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    const auto addRow = [&](wxButton*& button, wxWindowID buttonId, const wxString& name,
                            wxTextCtrl*& field, const wxString& initial,
                            wxStaticText*& unit, const wxString& unitText) {
        button = CreateButton(panel, buttonId, name, font);
        grid->Add(button, 0, wxALL, 5);
        field = CreateNumberField(panel, buttonId + 1, initial);
        grid->Add(field, 0, wxALL, 5);
        unit = CreateLabel(panel, unitText, font);
        grid->Add(unit, 0, wxALIGN_CENTER, 5);
    };
    addRow(m_regulatorR1Button, ID_REGULATOR_R1_BUTTON, "R1", m_regulatorR1Text, "", m_regulatorR1Unit, L"Ω");
    addRow(m_regulatorR2Button, ID_REGULATOR_R2_BUTTON, "R2", m_regulatorR2Text, "", m_regulatorR2Unit, L"Ω");
    addRow(m_regulatorVoutButton, ID_REGULATOR_VOUT_BUTTON, "Vout", m_regulatorVoutText, "", m_regulatorVoutUnit, "V");
    addRow(m_regulatorRefButton, ID_REGULATOR_REF_BUTTON, "Ref", m_regulatorRefText, kUsualReferenceText, m_regulatorRefUnit, "V");
    right->Add(grid, 1, wxLEFT | wxEXPAND, 10);

    auto* resetBox = new wxBoxSizer(wxVERTICAL);
    m_regulatorResetButton = CreateButton(panel, ID_REGULATOR_RESET, L"重置", font);
    resetBox->Add(m_regulatorResetButton, 0, wxALIGN_RIGHT | wxRIGHT, 25);
    right->Add(resetBox, 1, wxEXPAND, 5);

    body->Add(right, 1, wxEXPAND, 5);
    pageSizer->Add(body, 1, wxEXPAND, 5);
    FinishPage(PAGE_REGULATOR, panel, pageSizer);
}
