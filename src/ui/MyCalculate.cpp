#include "MyCalculate.h"

#include "controls.h"
#include "first_show.h"
#include "frame_size.h"
#include "own_pages.h"
#include "pictures.h"
#include "scale.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Start-up builds the page it shows; every other page waits until it is
// first shown.
bool BuiltAtStart(int page) { return page == PAGE_SERIES; }

} // namespace

int PageCount()
{
    return PAGE_FIRST_OWN + kOwnPageCount;
}

int PageOfMenuItem(int id)
{
    const int page = id - ID_MENU_SERIES;
    return page >= 0 && page < PageCount() ? page : -1;
}

int MenuItemOfPage(int page)
{
    return ID_MENU_SERIES + page;
}

MyCalculate::MyCalculate(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    // The size asked for is the window at the standard text size.
    if (size != wxDefaultSize && Scaled(this, size) != size)
        SetSize(Scaled(this, size));
    SetFont(SongFont(12, wxFONTWEIGHT_NORMAL));
    SetIcons(AppIcons(this));

    auto* topSizer = new wxBoxSizer(wxVERTICAL);
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    m_book = MakeControl<wxSimplebook>(Look{wxNullFont, window, window}, this, wxID_ANY,
                                       wxDefaultPosition, wxDefaultSize, 0);

    // The other pages wait in the book as empty panels until they are first
    // shown.
    for (int page = 0; page < PAGE_FIRST_OWN; ++page) {
        if (BuiltAtStart(page))
            BuildPage(page);
        else
            m_book->AddPage(MakePagePanel(wxID_ANY), "a page", false);
    }
    // Our own pages wait the same way, each an empty panel of its class.
    for (const OwnPageRow& row : kOwnPages) {
        m_ownPages.push_back(row.make(m_book, *this));
        m_book->AddPage(m_ownPages.back(), "a page", false);
    }

    topSizer->Add(m_book, 1, wxEXPAND, 5);
    SetSizer(topSizer);
    Layout();

    BuildMenus();
    Centre(wxBOTH);

    for (int page = 0; page < PAGE_FIRST_OWN; ++page)
        if (BuiltAtStart(page))
            ConnectAndDescribe(page);
    for (int page = 0; page < PageCount(); ++page)
        if (page != PAGE_ABOUT)
            m_calcMenu->Bind(wxEVT_MENU, &MyCalculate::OnCalculatorMenu, this, MenuItemOfPage(page));
    m_helpMenu->Bind(wxEVT_MENU, &MyCalculate::OnHelpMenu, this, ID_MENU_ABOUT);

    KeepClientSizeWithOwnDecorations(this);
}

MyCalculate::~MyCalculate()
{
    // The menu bindings go with the menus.
    for (int page = 0; page < PAGE_FIRST_OWN; ++page)
        if (IsPageBuilt(page))
            WireControls(page, &MyCalculate::Disconnector);
}

OwnPage* MyCalculate::OwnPageAt(int page) const
{
    return page >= PAGE_FIRST_OWN && page < PageCount() ? m_ownPages[size_t(page - PAGE_FIRST_OWN)] : nullptr;
}

bool MyCalculate::IsPageBuilt(int page) const
{
    if (OwnPage* own = OwnPageAt(page))
        return own->IsBuilt();
    return page >= 0 && page < PAGE_FIRST_OWN && m_built[size_t(page)];
}

void MyCalculate::BuildPage(int page)
{
    switch (page) {
    case PAGE_SERIES: BuildSeriesPage(); break;
    case PAGE_PARALLEL: BuildParallelPage(); break;
    case PAGE_REGULATOR: BuildRegulatorPage(); break;
    case PAGE_NODE: BuildNodePage(); break;
    case PAGE_COLOUR: BuildColourPage(); break;
    case PAGE_SMD: BuildSmdPage(); break;
    case PAGE_ABOUT: BuildAboutPage(); break;
    default: break;
    }
}

void MyCalculate::EnsurePageBuilt(int page)
{
    if (OwnPage* own = OwnPageAt(page)) {
        own->Build();
        return;
    }
    if (page < 0 || page >= PAGE_FIRST_OWN || IsPageBuilt(page))
        return;
    BuildPage(page);
    ConnectAndDescribe(page);
}

void MyCalculate::ConnectAndDescribe(int page)
{
    WireControls(page, &MyCalculate::Connector);
    DescribeControls(page);
    m_built[size_t(page)] = true;
}

void MyCalculate::BuildEveryPage()
{
    for (int page = 0; page < PageCount(); ++page)
        EnsurePageBuilt(page);
}

void MyCalculate::Connector(wxWindow* control, wxEventType type, wxObjectEventFunction handler)
{
    control->Connect(type, handler, nullptr, this);
}

void MyCalculate::Disconnector(wxWindow* control, wxEventType type, wxObjectEventFunction handler)
{
    control->Disconnect(type, handler, nullptr, this);
}

void MyCalculate::WireControls(int page, Link link)
{
    const auto wire = [this, link](wxWindow* control, wxEventType type, wxObjectEventFunction handler) {
        (this->*link)(control, type, handler);
    };
    // The calculator fields hand their page's numbers to the standard value
    // page from their context menu.
    const auto handOver = [&wire](std::initializer_list<wxWindow*> fields) {
        for (wxWindow* field : fields)
            wire(field, wxEVT_CONTEXT_MENU, wxContextMenuEventHandler(MyCalculate::OnFieldContextMenu));
    };

    switch (page) {
    case PAGE_SERIES:
        for (wxWindow* b : {m_seriesUButton, m_seriesR1Button, m_seriesR2Button, m_seriesUaButton})
            wire(b, wxEVT_BUTTON, wxCommandEventHandler(MyCalculate::OnSeriesButton));
        for (wxWindow* field : {m_seriesUText, m_seriesR1Text, m_seriesR2Text, m_seriesUaText}) {
            wire(field, wxEVT_CHAR, wxKeyEventHandler(MyCalculate::OnSeriesChar));
            wire(field, wxEVT_TEXT, wxCommandEventHandler(MyCalculate::OnSeriesText));
        }
        wire(m_seriesResetButton, wxEVT_BUTTON, wxCommandEventHandler(MyCalculate::OnResetButton));
        wire(m_seriesResetButton, wxEVT_LEFT_DCLICK, wxMouseEventHandler(MyCalculate::OnResetLeftDClick));
        handOver({m_seriesUText, m_seriesR1Text, m_seriesR2Text, m_seriesUaText});
        break;

    case PAGE_PARALLEL:
        for (wxWindow* b : {m_parallelR1Button, m_parallelR2Button, m_parallelRTotalButton})
            wire(b, wxEVT_BUTTON, wxCommandEventHandler(MyCalculate::OnParallelButton));
        for (wxWindow* field : {m_parallelR1Text, m_parallelR2Text, m_parallelRTotalText})
            wire(field, wxEVT_CHAR, wxKeyEventHandler(MyCalculate::OnParallelChar));
        wire(m_parallelResetButton, wxEVT_BUTTON, wxCommandEventHandler(MyCalculate::OnResetButton));
        handOver({m_parallelR1Text, m_parallelR2Text, m_parallelRTotalText});
        break;

    case PAGE_REGULATOR:
        for (wxWindow* b : {m_regulatorR1Button, m_regulatorR2Button, m_regulatorVoutButton, m_regulatorRefButton})
            wire(b, wxEVT_BUTTON, wxCommandEventHandler(MyCalculate::OnRegulatorButton));
        for (wxWindow* field : {m_regulatorR1Text, m_regulatorR2Text, m_regulatorVoutText, m_regulatorRefText})
            wire(field, wxEVT_CHAR, wxKeyEventHandler(MyCalculate::OnRegulatorChar));
        wire(m_regulatorResetButton, wxEVT_BUTTON, wxCommandEventHandler(MyCalculate::OnResetButton));
        handOver({m_regulatorR1Text, m_regulatorR2Text, m_regulatorVoutText, m_regulatorRefText});
        break;

    case PAGE_NODE:
        for (wxWindow* b : {m_nodeU1Button, m_nodeU2Button, m_nodeR1Button, m_nodeR2Button, m_nodeR3Button,
                            m_nodeU3Button})
            wire(b, wxEVT_BUTTON, wxCommandEventHandler(MyCalculate::OnNodeVoltageButton));
        for (wxWindow* field : {m_nodeU1Text, m_nodeU2Text, m_nodeR1Text, m_nodeR2Text, m_nodeR3Text, m_nodeU3Text})
            wire(field, wxEVT_CHAR, wxKeyEventHandler(MyCalculate::OnNodeVoltageChar));
        wire(m_nodeResetButton, wxEVT_BUTTON, wxCommandEventHandler(MyCalculate::OnResetButton));
        handOver({m_nodeU1Text, m_nodeU2Text, m_nodeR1Text, m_nodeR2Text, m_nodeR3Text, m_nodeU3Text});
        break;

    case PAGE_COLOUR: {
        wire(m_radioFourBand, wxEVT_RADIOBUTTON, wxCommandEventHandler(MyCalculate::OnBandModeSelected));
        wire(m_radioFiveBand, wxEVT_RADIOBUTTON, wxCommandEventHandler(MyCalculate::OnBandModeSelected));
        const auto colour = wxCommandEventHandler(MyCalculate::OnColourButtonClick);
        for (wxWindow* b : m_band1Buttons) wire(b, wxEVT_BUTTON, colour);
        for (wxWindow* b : m_band2Buttons) wire(b, wxEVT_BUTTON, colour);
        for (wxWindow* b : m_band3Buttons) wire(b, wxEVT_BUTTON, colour);
        for (wxWindow* b : m_band4Buttons) wire(b, wxEVT_BUTTON, colour);
        for (wxWindow* b : m_band5Buttons) wire(b, wxEVT_BUTTON, colour);
        break;
    }

    case PAGE_SMD:
        for (wxWindow* field : {m_smdPrecisionText, m_smdNormalText}) {
            wire(field, wxEVT_CHAR, wxKeyEventHandler(MyCalculate::OnSmdChar));
            wire(field, wxEVT_LEFT_UP, wxMouseEventHandler(MyCalculate::OnSmdLeftUp));
            wire(field, wxEVT_TEXT, wxCommandEventHandler(MyCalculate::OnSmdText));
        }
        break;

    case PAGE_ABOUT:
        wire(m_aboutPanel, wxEVT_LEFT_DCLICK, wxMouseEventHandler(MyCalculate::OnAboutLeftDClick));
        break;

    default: break;
    }
}

wxPanel* MyCalculate::MakePagePanel(wxWindowID id, const wxFont& font)
{
    return MakeControl<wxPanel>(PagePanelLook(font), m_book, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
}

wxPanel* MyCalculate::NewPagePanel(PageIndex page, wxWindowID id, const wxFont& font)
{
    if (size_t(page) >= m_book->GetPageCount())
        return MakePagePanel(id, font);
    // A page built late fills the empty panel that has held its place in the
    // book: the book's selection and the screen reader's view of the window
    // stay as they are.
    auto* panel = static_cast<wxPanel*>(m_book->GetPage(size_t(page)));
    if (id != wxID_ANY)
        panel->SetId(id);
    if (font.IsOk())
        panel->SetFont(font);
    return panel;
}

wxPanel* MyCalculate::StartPage(PageIndex page, wxWindowID id, wxStaticText*& title, const wxString& titleText,
                                int titlePoints, int titleBorder, wxBoxSizer*& pageSizer)
{
    // A page without a title size of its own gives its panel the title's
    // font, and the title inherits it.
    wxPanel* panel = NewPagePanel(page, id, titlePoints == 0 ? SongFont(15) : wxNullFont);

    pageSizer = new wxBoxSizer(wxVERTICAL);
    title = CreateLabel(panel, titleText, titlePoints ? SongFont(titlePoints) : wxNullFont);
    pageSizer->Add(title, 0, wxALL | wxEXPAND, titleBorder);
    return panel;
}

void MyCalculate::FinishPage(PageIndex page, wxPanel* panel, wxBoxSizer* pageSizer)
{
    // The book's first page is the one shown at start; the others wait.
    if (page != PAGE_SERIES)
        SizeWhenFirstShown(panel);
    ScaleBorders(pageSizer, panel);
    panel->SetSizer(pageSizer);
    if (size_t(page) < m_book->GetPageCount()) {
        FitIntoItsPlace(panel);
        return;
    }
    panel->Layout();
    pageSizer->Fit(panel);
    m_book->AddPage(panel, "a page", false);
}

void MyCalculate::BuildMenus()
{
    m_menubar = new wxMenuBar(0);
    m_menubar->SetFont(SongFont(11, wxFONTWEIGHT_NORMAL));

    m_calcMenu = new wxMenu();
    static const wchar_t* const calcLabels[] = {
        L"电阻串联分压(S)", L"电阻并联阻值(P)", L"三端稳压计算(T)",
        L"节点分压计算(N)", L"色环电阻计算(R)", L"贴片电阻计算(A)",
    };
    int id = ID_MENU_SERIES;
    for (const wchar_t* label : calcLabels)
        m_calcMenu->Append(new wxMenuItem(m_calcMenu, id++, label, wxEmptyString, wxITEM_NORMAL));
    for (int row = 0; row < kOwnPageCount; ++row)
        m_calcMenu->Append(new wxMenuItem(m_calcMenu, MenuItemOfPage(PAGE_FIRST_OWN + row), kOwnPages[row].menuLabel,
                                          wxEmptyString, wxITEM_NORMAL));
    m_menubar->Append(m_calcMenu, L"计算程序(C)");

    m_helpMenu = new wxMenu();
    m_helpMenu->Append(new wxMenuItem(m_helpMenu, ID_MENU_ABOUT, L"关于我们", wxEmptyString, wxITEM_NORMAL));
    m_menubar->Append(m_helpMenu, L"帮助");

    SetMenuBar(m_menubar);
}
