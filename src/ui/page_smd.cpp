// Page 5: SMD resistor code reader.
#include "MyCalculate.h"

#include "controls.h"
#include "scale.h"

#include <wx/gbsizer.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

void MyCalculate::BuildSmdPage()
{
    m_smdPanel = NewPagePanel(PAGE_SMD, wxID_ANY);
    wxPanel* panel = m_smdPanel;
    const wxFont captionFont = SongFont(14);
    const wxFont resultFont = SongFont(15);

    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    m_smdTitle = CreateLabel(panel, L"电阻阻值计算", SongFont(15));
    inner->Add(m_smdTitle, 0, wxALL | wxEXPAND, 20);

    auto* grid = new wxGridBagSizer(0, 0);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    const auto createCaption = [&](const wxString& text) {
        return MakeStaticText(LabelLook(panel, captionFont), panel, text, wxSize(100, 35),
                              wxALIGN_CENTRE_HORIZONTAL);
    };
    // The key filter is the page's own; the validator lets everything through.
    const auto createCodeField = [&](wxWindowID id, int maxLength) {
        auto* field = MakeControl<wxTextCtrl>(Look{captionFont, {}, {}}, panel, id, wxEmptyString,
                                              wxDefaultPosition, Scaled(panel, wxSize(150, 35)), 0);
        field->SetMaxLength(maxLength);
        field->SetValidator(wxTextValidator(wxFILTER_NONE));
        return field;
    };
    const auto createResult = [&]() {
        return MakeReadingText(LabelLook(panel, resultFont), panel, wxSize(100, 28));
    };

    m_smdPrecisionCaption = createCaption(L"精密电阻:");
    grid->Add(m_smdPrecisionCaption, wxGBPosition(2, 4), wxGBSpan(1, 1), wxALL | wxEXPAND | wxALIGN_BOTTOM, 5);
    m_smdPrecisionText = createCodeField(ID_SMD_PRECISION_TEXT, 3);
    grid->Add(m_smdPrecisionText, wxGBPosition(2, 5), wxGBSpan(1, 1), wxALL, 10);
    m_smdPrecisionResult = createResult();
    grid->Add(m_smdPrecisionResult, wxGBPosition(2, 6), wxGBSpan(1, 1), wxALL, 10);

    m_smdNormalCaption = createCaption(L"普通贴片:");
    grid->Add(m_smdNormalCaption, wxGBPosition(3, 4), wxGBSpan(1, 1), wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_BOTTOM, 5);
    m_smdNormalText = createCodeField(ID_SMD_NORMAL_TEXT, 4);
    grid->Add(m_smdNormalText, wxGBPosition(3, 5), wxGBSpan(1, 1), wxALL, 10);
    m_smdNormalResult = createResult();
    grid->Add(m_smdNormalResult, wxGBPosition(3, 6), wxGBSpan(1, 1), wxALL, 10);

    inner->Add(grid, 1, wxEXPAND, 0);
    pageSizer->Add(inner, 1, wxEXPAND, 0);
    pageSizer->Add(new wxBoxSizer(wxHORIZONTAL), 1, wxEXPAND, 0);
    FinishPage(PAGE_SMD, panel, pageSizer);
}
