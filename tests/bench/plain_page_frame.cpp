// The start-up benchmark's second yardstick: the empty frame with the menus
// and first page that Voltaro opens with, made in the plainest way the
// toolkit offers (no picture, no deferred measuring, no connections). It
// shows what the toolkit alone costs for the page that has to be shown.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxFont Song(int points)
{
    return wxFont(points, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, L"宋体");
}

class PlainPageApp : public wxApp
{
public:
    bool OnInit() override
    {
#ifdef NDEBUG
        wxSetAssertHandler(nullptr);
#endif
        auto* frame = new wxFrame(nullptr, wxID_ANY, L"Voltaro-电阻串联分压", wxDefaultPosition, wxSize(566, 537),
                                  wxCAPTION | wxCLOSE_BOX | wxMINIMIZE_BOX | wxSYSTEM_MENU | wxTAB_TRAVERSAL);
        frame->SetFont(Song(12));

        auto* calc = new wxMenu();
        for (const wchar_t* label : {L"电阻串联分压(S)", L"电阻并联阻值(P)", L"三端稳压计算(T)", L"节点分压计算(N)",
                                     L"色环电阻计算(R)", L"贴片电阻计算(A)", L"标准阻值选配(E)", L"电容代码(K)",
                                     L"LED限流电阻(L)"})
            calc->Append(wxID_ANY, label);
        auto* help = new wxMenu();
        help->Append(wxID_ANY, L"关于我们");
        auto* menubar = new wxMenuBar(0);
        menubar->SetFont(Song(11));
        menubar->Append(calc, L"计算程序(C)");
        menubar->Append(help, L"帮助");
        frame->SetMenuBar(menubar);

        auto* book = new wxSimplebook(frame);
        auto* page = new wxPanel(book);
        auto* pageSizer = new wxBoxSizer(wxVERTICAL);
        auto* title = new wxStaticText(page, wxID_ANY, L"电阻串联分压计算");
        title->SetFont(Song(15));
        pageSizer->Add(title, 0, wxALL, 10);
        auto* grid = new wxFlexGridSizer(4, 3, 3, 1);
        for (const auto& row : kRows) {
            auto* button = new wxButton(page, wxID_ANY, row[0]);
            button->SetFont(Song(15));
            grid->Add(button, 0, wxALL, 5);
            auto* field = new wxTextCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(125, -1));
            field->SetFont(Song(15));
            grid->Add(field, 0, wxALL, 5);
            auto* unit = new wxStaticText(page, wxID_ANY, row[1]);
            unit->SetFont(Song(15));
            grid->Add(unit, 0, wxALL, 8);
        }
        pageSizer->Add(grid, 0, wxLEFT, 290);
        auto* reset = new wxButton(page, wxID_ANY, L"重置");
        reset->SetFont(Song(15));
        pageSizer->Add(reset, 0, wxALIGN_RIGHT | wxALL, 25);
        page->SetSizer(pageSizer);
        book->AddPage(page, "page", true);

        auto* frameSizer = new wxBoxSizer(wxVERTICAL);
        frameSizer->Add(book, 1, wxEXPAND);
        frame->SetSizer(frameSizer);
        frame->Layout();
        frame->Centre(wxBOTH);
        frame->Show(true);
        return true;
    }

private:
    static constexpr const wchar_t* kRows[4][2] = {{L"U总", L"V"}, {L"R1", L"Ω"}, {L"R2", L"Ω"}, {L"Ua", L"V"}};
};

} // namespace

wxIMPLEMENT_APP(PlainPageApp);
