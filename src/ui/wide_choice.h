// Windows measures a choice's arrow from the control as it stands, and
// from its stand-in size it cut «E192» to «E2» and the tolerance choice's
// first word short: a choice at least as wide as its longest item and its
// arrow need at the standard size.
#pragma once

#include "scale.h"

#include <wx/choice.h>

template <int Width>
class WideChoice : public wxChoice
{
protected:
    wxSize DoGetBestSize() const override
    {
        wxSize size = wxChoice::DoGetBestSize();
        size.IncTo(wxSize(Scaled(GetParent(), Width), -1));
        return size;
    }
};
