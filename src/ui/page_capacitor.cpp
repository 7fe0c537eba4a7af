// Page 8: capacitor markings, read as typed, and a value's code.
#include "MyCalculate.h"

#include "controls.h"
#include "first_show.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

void MyCalculate::BuildCapacitorPage()
{
    wxBoxSizer* pageSizer;
    m_capacitorPanel = StartPage(PAGE_CAPACITOR, wxID_ANY, m_capacitorTitle, L"电容代码", 15, 10, pageSizer);
    wxPanel* panel = m_capacitorPanel;
    const wxFont font = SongFont(15);
    const Look reading = LabelLook(panel);

    // Every character a marking may hold passes: the text is judged whole,
    // on every change.
    const auto codeField = [&](wxWindowID id) {
        auto* field = MakeControl<wxTextCtrl>(Look{font, {}, {}}, panel, id, wxEmptyString, wxDefaultPosition,
                                              SizeLater(), 0);
        SetFieldMinSize(field, 160);
        field->SetMaxLength(12);
        field->SetValidator(wxTextValidator(wxFILTER_NONE));
        return field;
    };
    auto* grid = new wxFlexGridSizer(2, 0, 10);
    const auto addBlock = [&](wxStaticText*& label, const wxString& labelText, wxTextCtrl*& field, wxWindowID id,
                              std::initializer_list<wxStaticText**> results) {
        label = CreateLabel(panel, labelText, font);
        grid->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 10);
        field = codeField(id);
        grid->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 10);
        for (wxStaticText** result : results) {
            grid->AddSpacer(0);
            *result = MakeReadingText(reading, panel, wxSize(360, -1));
            grid->Add(*result, 0, wxALIGN_CENTER_VERTICAL | wxBOTTOM, 4);
        }
    };
    addBlock(m_capacitorMarkingLabel, L"电容标记", m_capacitorMarkingText, ID_CAPACITOR_MARKING_TEXT,
             {&m_capacitorReading});
    addBlock(m_capacitorValueLabel, L"电容值", m_capacitorValueText, ID_CAPACITOR_VALUE_TEXT,
             {&m_capacitorCode, &m_capacitorNearest});
    pageSizer->Add(grid, 0, wxLEFT | wxRIGHT, 20);

    auto* hint = MakeStaticText(LabelLook(panel, SongFont(10, wxFONTWEIGHT_NORMAL)), panel,
                                L"标记：104、4n7、1R5、.047、2A104J（电压、容量、误差）\n"
                                L"电容值：100n、0.1u、4700p，写出三位代码",
                                wxDefaultSize);
    pageSizer->Add(hint, 0, wxALL, 20);
    FinishPage(PAGE_CAPACITOR, panel, pageSizer);
}
