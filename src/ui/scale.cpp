#include "scale.h"

#include <wx/sizer.h>
#include <wx/window.h>

#include <cmath>

int Scaled(const wxWindow* window, int length)
{
    if (length == wxDefaultCoord)
        return length;
    return int(std::lround(window->FromDIP(length) * TextScale(window)));
}

wxSize Scaled(const wxWindow* window, const wxSize& size)
{
    return wxSize(Scaled(window, size.x), Scaled(window, size.y));
}

void ScaleBorders(wxSizer* sizer, const wxWindow* window)
{
    for (wxSizerItem* item : sizer->GetChildren()) {
        item->SetBorder(Scaled(window, item->GetBorder()));
        if (item->IsSizer())
            ScaleBorders(item->GetSizer(), window);
    }
}
