// The start-up benchmark's yardstick: an empty frame of Voltaro's size and
// style with a one-item menu bar, built with the same compiler, flags and
// toolkit as voltaro itself. It shows what the toolkit alone costs.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>

namespace {

class BareApp : public wxApp
{
public:
    bool OnInit() override
    {
#ifdef NDEBUG
        wxSetAssertHandler(nullptr);
#endif
        auto* frame = new wxFrame(nullptr, wxID_ANY, "bare frame", wxDefaultPosition, wxSize(566, 537),
                                  wxCAPTION | wxCLOSE_BOX | wxMINIMIZE_BOX | wxSYSTEM_MENU | wxTAB_TRAVERSAL);
        auto* menu = new wxMenu();
        menu->Append(wxID_ANY, "item");
        auto* menubar = new wxMenuBar(0);
        menubar->Append(menu, "menu");
        frame->SetMenuBar(menubar);
        frame->Centre(wxBOTH);
        frame->Show(true);
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(BareApp);
