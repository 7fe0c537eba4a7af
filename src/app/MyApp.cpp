#include "MyApp.h"

#include "myWin.h"

wxIMPLEMENT_APP(MyApp);

bool MyApp::OnInit()
{
#ifdef NDEBUG
    // A release build: the toolkit's internal checks never interrupt the user.
    wxSetAssertHandler(nullptr);
#endif
    // The base class would parse a command line; the program takes none.
    auto* frame = new myWin(nullptr, wxID_ANY, L"Voltaro-电阻串联分压", wxDefaultPosition,
                            wxSize(566, 537),
                            wxCAPTION | wxCLOSE_BOX | wxMINIMIZE_BOX | wxSYSTEM_MENU | wxTAB_TRAVERSAL);
    frame->Show(true);
    return true;
}
