// Page 6: who publishes the program and how to reach them.
#include "MyCalculate.h"

#include "about_constants.h"
#include "controls.h"
#include "first_show.h"
#include "pictures.h"

#include <wx/gbsizer.h>
#include <wx/hyperlink.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

void MyCalculate::BuildAboutPage()
{
    wxBoxSizer* pageSizer;
    m_aboutPanel = StartPage(PAGE_ABOUT, ID_ABOUT_PANEL, m_aboutTitle, L"关于我们", 15, 15, pageSizer);
    wxPanel* panel = m_aboutPanel;

    // No context menu for copying the address; the toolkit insists on one
    // alignment flag, and the link stands centred anyway.
    m_aboutLink = MakeControl<wxHyperlinkCtrl>(Look{SongFont(22), {}, {}}, panel, wxID_ANY,
                                               wxString::FromUTF8(aboutOrganisationName),
                                               wxString::FromUTF8(aboutWebAddress), wxDefaultPosition,
                                               SizeLater(), wxHL_ALIGN_CENTRE);
    m_aboutLink->SetMinSize(wxDefaultSize);
    pageSizer->Add(m_aboutLink, 0, wxALL | wxALIGN_CENTER, 10);

    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    auto* qrBox = new wxBoxSizer(wxVERTICAL);
    m_aboutQrBitmap = CreatePageBitmap(panel, Picture::AboutQr);
    qrBox->Add(m_aboutQrBitmap, 1, wxALL | wxEXPAND, 5);
    lower->Add(qrBox, 1, wxEXPAND, 0);

    auto* contactBox = new wxBoxSizer(wxVERTICAL);
    const auto newGrid = []() {
        auto* grid = new wxGridBagSizer(0, 0);
        grid->SetFlexibleDirection(wxBOTH);
        grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
        return grid;
    };
    // Column 0 stays empty: its default cell size indents the two lines.
    wxGridBagSizer* contacts = newGrid();
    m_aboutPhone = CreateLabel(panel, L"电话:" + wxString::FromUTF8(aboutPhoneNumber), SongFont(14));
    contacts->Add(m_aboutPhone, wxGBPosition(0, 1), wxGBSpan(1, 1), wxTOP | wxBOTTOM | wxRIGHT, 15);
    m_aboutQq = CreateLabel(panel, L"QQ:" + wxString::FromUTF8(aboutQqNumber), SongFont(14));
    contacts->Add(m_aboutQq, wxGBPosition(1, 1), wxGBSpan(1, 1), wxTOP | wxBOTTOM | wxRIGHT, 15);
    contactBox->Add(contacts, 1, wxEXPAND | wxTOP, 5);
    contactBox->Add(newGrid(), 1, wxEXPAND, 0);
    lower->Add(contactBox, 1, wxEXPAND, 0);

    pageSizer->Add(lower, 1, wxEXPAND, 0);
    FinishPage(PAGE_ABOUT, panel, pageSizer);
}
