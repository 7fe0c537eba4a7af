// Page 3: three-resistor node voltage.
#include "MyCalculate.h"

#include "controls.h"
#include "pictures.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

void MyCalculate::BuildNodePage()
{
    wxBoxSizer* pageSizer;
    m_nodePanel = StartPage(PAGE_NODE, wxID_ANY, m_nodeTitle, L"节点分压计算", 15, 10, pageSizer);
    wxPanel* panel = m_nodePanel;
    const wxFont font = SongFont(15);

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    m_nodeBitmap = CreatePageBitmap(panel, Picture::NodeVoltage);
    body->Add(m_nodeBitmap, 1, wxALL | wxEXPAND, 5);

    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(6, 3, 2, 2);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    const auto addRow = [&](wxButton*& button, wxWindowID buttonId, const wxString& name,
                            wxTextCtrl*& field, wxStaticText*& unit, const wxString& unitText,
                            int fieldFlags) {
        button = CreateButton(panel, buttonId, name, font);
        grid->Add(button, 0, wxLEFT | wxTOP, 5);
        field = CreateNumberField(panel, buttonId + 1);
        grid->Add(field, 0, fieldFlags, 5);
        unit = CreateLabel(panel, unitText, font);
        grid->Add(unit, 0, wxALIGN_CENTER, 10);
    };
    addRow(m_nodeU1Button, ID_NODE_U1_BUTTON, "U1", m_nodeU1Text, m_nodeU1Unit, "V", wxALL);
    addRow(m_nodeU2Button, ID_NODE_U2_BUTTON, "U2", m_nodeU2Text, m_nodeU2Unit, "V", wxALL);
    addRow(m_nodeR1Button, ID_NODE_R1_BUTTON, "R1", m_nodeR1Text, m_nodeR1Unit, L"Ω", wxALL);
    addRow(m_nodeR2Button, ID_NODE_R2_BUTTON, "R2", m_nodeR2Text, m_nodeR2Unit, L"Ω", wxALL);
    addRow(m_nodeR3Button, ID_NODE_R3_BUTTON, "R3", m_nodeR3Text, m_nodeR3Unit, L"Ω", wxALL);
    addRow(m_nodeU3Button, ID_NODE_U3_BUTTON, "U3", m_nodeU3Text, m_nodeU3Unit, "V", wxALL | wxALIGN_CENTER);
    right->Add(grid, 1, wxLEFT | wxEXPAND, 6);

    auto* resetBox = new wxBoxSizer(wxVERTICAL);
    m_nodeResetButton = CreateButton(panel, ID_NODE_RESET, L"重置", font);
    resetBox->Add(m_nodeResetButton, 0, wxALIGN_RIGHT | wxRIGHT | wxTOP, 30);
    right->Add(resetBox, 1, wxEXPAND, 5);

    body->Add(right, 1, wxEXPAND, 5);
    pageSizer->Add(body, 1, wxEXPAND, 5);
    FinishPage(PAGE_NODE, panel, pageSizer);
}
