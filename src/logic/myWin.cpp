#include "myWin.h"

#include "controls.h"
#include "own_pages.h"
#include "standard_value_target.h"

#include <wx/hyperlink.h>
#include <wx/radiobut.h>
#include <wx/simplebook.h>
#include <wx/textctrl.h>

myWin::myWin(wxWindow* parent, wxWindowID id, const wxString& title,
             const wxPoint& pos, const wxSize& size, long style)
    : MyCalculate(parent, id, title, pos, size, style)
{
    // The window opens ready for typing, as a page chosen from the menu does.
    // Once it is shown: a hidden window cannot take the focus everywhere, and
    // each toolkit has its own idea of which control gets it first.
    CallAfter([this] {
        if (m_book->GetSelection() == PAGE_SERIES)
            FirstControl(PAGE_SERIES)->SetFocus();
    });
}

myWin::myWin()
    : myWin(nullptr, wxID_ANY, kStartTitle, wxDefaultPosition, wxSize(kFrameWidth, kFrameHeight), kFrameStyle)
{
}

const wchar_t* myWin::PageTitle(int page)
{
    static const wchar_t* const titles[] = {
        L"Voltaro - 电阻串联分压", L"Voltaro - 电阻并联阻值计算", L"Voltaro - 三端稳压电路计算",
        L"Voltaro - 节点分压", L"Voltaro - 色环电阻阻值", L"Voltaro - 贴片电阻阻值识别",
        L"Voltaro - 关于我们",
    };
    static_assert(WXSIZEOF(titles) == PAGE_FIRST_OWN, "a title for each page before our own");
    if (page >= 0 && page < PAGE_FIRST_OWN)
        return titles[page];
    if (page >= PAGE_FIRST_OWN && page < PageCount())
        return kOwnPages[page - PAGE_FIRST_OWN].title;
    return nullptr;
}

void myWin::SetPageTitle(int page)
{
    if (const wchar_t* title = PageTitle(page))
        SetTitle(title);
}

void myWin::OnCalculatorMenu(wxCommandEvent& event)
{
    const int page = PageOfMenuItem(event.GetId());
    if (page < 0 || page == PAGE_ABOUT)
        return;
    SelectPage(page);
}

void myWin::SelectPage(int page)
{
    EnsurePageBuilt(page);
    if (OwnPage* own = OwnPageAt(page))
        own->Chosen();
    m_book->SetSelection(size_t(page));
    if (page == PAGE_COLOUR) {
        // The colour-band page always opens fresh, in four-band mode.
        m_radioFourBand->SetValue(true);
        EnterFourBandMode();
    }
    // A user who picked a page can start typing at once.
    FirstControl(page)->SetFocus();
    SetPageTitle(page);
}

void myWin::OnHelpMenu(wxCommandEvent& event)
{
    const unsigned page = unsigned(event.GetId() - ID_MENU_SERIES);
    if (page > PAGE_ABOUT)
        return;
    SelectPage(int(page));
}

wxWindow* myWin::FirstControl(int page) const
{
    if (const OwnPage* own = OwnPageAt(page))
        return own->FirstControl();
    switch (page) {
    case PAGE_SERIES: return m_seriesUText;
    case PAGE_PARALLEL: return m_parallelR1Text;
    case PAGE_REGULATOR: return m_regulatorR1Text;
    case PAGE_NODE: return m_nodeU1Text;
    case PAGE_COLOUR: return m_radioFourBand;
    case PAGE_SMD: return m_smdPrecisionText;
    default: return m_aboutLink;
    }
}

void myWin::FilterNumberKey(wxKeyEvent& event, const wxString& text)
{
    FilterNumberFieldKey(event, text);
}

void myWin::FilterPageKey(const Fields& fields, wxKeyEvent& event)
{
    for (wxTextCtrl* field : fields)
        if (field->GetId() == event.GetId())
            FilterNumberKey(event, field->GetValue());
}

FieldTexts myWin::ReadTexts(const Fields& fields)
{
    FieldTexts texts;
    for (wxTextCtrl* field : fields)
        texts.push_back(field->GetValue());
    return texts;
}

void myWin::Apply(const Fields& fields, std::size_t target, const SolveDecision& decision)
{
    if (decision.writeResult)
        fields[target]->SetValue(decision.resultText);
    if (decision.clearFields)
        for (wxTextCtrl* field : fields)
            field->Clear();
    if (!decision.message.empty())
        ShowMessage(decision.message);
}

void myWin::OnResetButton(wxCommandEvent& event)
{
    Fields fields;
    switch (event.GetId()) {
    case ID_SERIES_RESET: fields = SeriesFields(); break;
    case ID_PARALLEL_RESET: fields = ParallelFields(); break;
    case ID_REGULATOR_RESET: fields = RegulatorFields(); break;
    case ID_NODE_RESET: fields = NodeFields(); break;
    default: return;
    }
    for (wxTextCtrl* field : fields)
        field->Clear();
}

int myWin::StandardPageIndex() const
{
    for (std::size_t i = 0; i < m_ownPages.size(); ++i)
        if (dynamic_cast<StandardValueTarget*>(m_ownPages[i]))
            return PAGE_FIRST_OWN + int(i);
    return -1;
}

StandardValueTarget& myWin::StandardPage() const
{
    return *dynamic_cast<StandardValueTarget*>(OwnPageAt(StandardPageIndex()));
}

void myWin::HandOverToStandardPage(const HandOver& handOver)
{
    SelectPage(StandardPageIndex());
    StandardPage().TakeHandOver(handOver);
}

wxString myWin::PartsListFile() const
{
    return StandardPage().PartsListPath();
}

void myWin::StartWithPartsList(const wxString& path, const PartsList& list)
{
    StandardPage().UsePartsList(path, list);
    SelectPage(StandardPageIndex());
}
