// Windows: the toolkit's wxAccessible answers the screen reader's questions
// for a window. Only the name and the description are the program's; every
// other question goes on to the system's own answer for the control.
#include "accessibility.h"

#include <wx/window.h>

// Windows draws the focus rectangle inverted, visible on any colour.
void ShowFocusInTextColour(wxWindow*) {}

#if wxUSE_ACCESSIBILITY

#include <wx/access.h>

#include <map>

namespace {

class DescribedControl : public wxAccessible
{
public:
    DescribedControl(wxWindow* control, const wxString& name, const wxString& description)
        : wxAccessible(control), m_name(name), m_description(description)
    {
    }

    wxAccStatus GetName(int childId, wxString* name) override
    {
        if (childId != wxACC_SELF || m_name.empty())
            return wxACC_NOT_IMPLEMENTED;
        *name = m_name;
        return wxACC_OK;
    }

    wxAccStatus GetDescription(int childId, wxString* description) override
    {
        if (childId != wxACC_SELF) {
            const auto child = m_children.find(childId);
            if (child == m_children.end())
                return wxACC_NOT_IMPLEMENTED;
            *description = child->second;
            return wxACC_OK;
        }
        if (m_description.empty())
            return wxACC_NOT_IMPLEMENTED;
        *description = m_description;
        return wxACC_OK;
    }

    // A list view's items are its children, from 1.
    void DescribeChild(int childId, const wxString& description) { m_children[childId] = description; }

private:
    wxString m_name;
    wxString m_description;
    std::map<int, wxString> m_children;
};

} // namespace

void SetAccessibleText(wxWindow* control, const wxString& name, const wxString& description)
{
    // The window owns its accessible object from here on.
    control->SetAccessible(new DescribedControl(control, name, description));
}

void SetAccessibleRowText(wxWindow* table, int row, const wxString& description)
{
    auto* described = dynamic_cast<DescribedControl*>(table->GetAccessible());
    if (!described) {
        described = new DescribedControl(table, wxString(), wxString());
        table->SetAccessible(described);
    }
    described->DescribeChild(row + 1, description);
}

#else

// A toolkit built without accessibility support: the system's defaults stay.
void SetAccessibleText(wxWindow*, const wxString&, const wxString&) {}
void SetAccessibleRowText(wxWindow*, int, const wxString&) {}

#endif
