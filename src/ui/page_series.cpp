// Page 0: series voltage divider.
#include "MyCalculate.h"

#include "controls.h"
#include "pictures.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

void MyCalculate::BuildSeriesPage()
{
    wxBoxSizer* pageSizer;
    m_seriesPanel = StartPage(PAGE_SERIES, wxID_ANY, m_seriesTitle, L"电阻串联分压计算", 15, 10, pageSizer);
    wxPanel* panel = m_seriesPanel;
    const wxFont font = SongFont(15);

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    m_seriesBitmap = CreatePageBitmap(panel, Picture::SeriesDivider);
    body->Add(m_seriesBitmap, 1, wxALL | wxEXPAND, 5);

    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(4, 3, 3, 1);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_seriesUButton = CreateButton(panel, ID_SERIES_U_BUTTON, L"U总", font);
    grid->Add(m_seriesUButton, 0, wxALL, 5);
    m_seriesUText = CreateNumberField(panel, ID_SERIES_U_TEXT);
    grid->Add(m_seriesUText, 0, wxLEFT | wxTOP, 5);
    m_seriesUUnit = CreateLabel(panel, "V", font);
    grid->Add(m_seriesUUnit, 0, wxALIGN_CENTER | wxALL, 8);

    // The rows below the first sit closer together.
    const auto addRow = [&](wxButton*& button, wxWindowID buttonId, const wxString& name,
                            wxTextCtrl*& field, wxStaticText*& unit, const wxString& unitText) {
        button = CreateButton(panel, buttonId, name, font);
        grid->Add(button, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
        field = CreateNumberField(panel, buttonId + 1);
        grid->Add(field, 0, wxLEFT, 5);
        unit = CreateLabel(panel, unitText, font);
        grid->Add(unit, 0, wxALIGN_CENTER | wxALL, 8);
    };
    addRow(m_seriesR1Button, ID_SERIES_R1_BUTTON, "R1", m_seriesR1Text, m_seriesR1Unit, L"Ω");
    addRow(m_seriesR2Button, ID_SERIES_R2_BUTTON, "R2", m_seriesR2Text, m_seriesR2Unit, L"Ω");
    addRow(m_seriesUaButton, ID_SERIES_UA_BUTTON, "Ua", m_seriesUaText, m_seriesUaUnit, "V");
    right->Add(grid, 0, wxEXPAND | wxLEFT, 10);

    auto* resetColumn = new wxBoxSizer(wxVERTICAL);
    resetColumn->Add(0, 0, 1, wxEXPAND, 5);
    m_seriesResetButton = CreateButton(panel, ID_SERIES_RESET, L"重置", font);
    resetColumn->Add(m_seriesResetButton, 0, wxALIGN_RIGHT | wxRIGHT, 25);
    resetColumn->Add(0, 0, 1, wxEXPAND, 5);
    right->Add(resetColumn, 1, wxEXPAND, 5);

    body->Add(right, 1, wxEXPAND, 5);
    pageSizer->Add(body, 1, wxEXPAND, 5);
    FinishPage(PAGE_SERIES, panel, pageSizer);
}
