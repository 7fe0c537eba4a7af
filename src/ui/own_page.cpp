/*
 * Gives pages a two-stage life: the constructor makes an empty panel, and Build later fills it
 * through the derived class's BuildControls. That method starts with StartLayout, adds its
 * controls and ends with FinishLayout.
 */
#include "own_page.h"

#include "controls.h"
#include "first_show.h"
#include "scale.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

OwnPage::OwnPage(wxWindow* book, PageHost& host) : m_host(host)
{
    // The panel is created in two steps because part of its look has to be set before the window
    // exists.
    const Look look = PagePanelLook();
    DressBeforeCreate(this, look);
    Create(book, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    DressAfterCreate(this, look);
}

OwnPage::~OwnPage()
{
    // The controls are destroyed after the page that handles their events:
    // none of those may reach it then.
    for (const auto& disconnect : m_disconnect)
        disconnect();
}

void OwnPage::Build()
{
    if (m_built)
        return;
    // The controls must exist before AccessibleControls is asked, as it lists their pointers.
    BuildControls();
    m_built = true;
    for (const AccessibleControl& entry : AccessibleControls())
        SetAccessibleText(entry.control, entry.name, entry.description);
}

void OwnPage::DescribeAgain(std::initializer_list<const wxWindow*> controls)
{
    for (const AccessibleControl& entry : AccessibleControls())
        for (const wxWindow* control : controls)
            if (entry.control == control)
                SetAccessibleText(entry.control, entry.name, entry.description);
}

wxBoxSizer* OwnPage::StartLayout(wxStaticText*& title, const wxString& text)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    title = CreateLabel(this, text, SongFont(15));
    sizer->Add(title, 0, wxALL | wxEXPAND, 10);
    return sizer;
}

void OwnPage::FinishLayout(wxBoxSizer* sizer)
{
    SizeWhenFirstShown(this);
    // Works on the borders already in the sizer, so items must be added before FinishLayout.
    ScaleBorders(sizer, this);
    SetSizer(sizer);
    FitIntoItsPlace(this);
}
