#include "capacitor_code_page.h"

#include "capacitor_words.h"
#include "controls.h"
#include "first_show.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

wxWindow* CapacitorCodePage::FirstControl() const
{
    return m_markingText;
}

void CapacitorCodePage::BuildControls()
{
    wxBoxSizer* pageSizer = StartLayout(m_title, L"电容代码");
    wxPanel* panel = this;
    const wxFont font = SongFont(15);
    const Look reading = LabelLook(panel);

    // Every character a marking may hold passes: the text is judged whole,
    // on every change.
    const auto codeField = [&] {
        auto* field = MakeControl<wxTextCtrl>(Look{font, {}, {}}, panel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                              SizeLater(), 0);
        SetFieldMinSize(field, 160);
        field->SetMaxLength(12);
        field->SetValidator(wxTextValidator(wxFILTER_NONE));
        return field;
    };
    auto* grid = new wxFlexGridSizer(2, 0, 10);
    const auto addBlock = [&](wxStaticText*& label, const wxString& labelText, wxTextCtrl*& field,
                              std::initializer_list<wxStaticText**> results) {
        label = CreateLabel(panel, labelText, font);
        grid->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 10);
        field = codeField();
        grid->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 10);
        for (wxStaticText** result : results) {
            grid->AddSpacer(0);
            *result = MakeReadingText(reading, panel, wxSize(360, -1));
            grid->Add(*result, 0, wxALIGN_CENTER_VERTICAL | wxBOTTOM, 4);
        }
    };
    addBlock(m_markingLabel, L"电容标记", m_markingText, {&m_reading});
    addBlock(m_valueLabel, L"电容值", m_valueText, {&m_code, &m_nearest});
    pageSizer->Add(grid, 0, wxLEFT | wxRIGHT, 20);

    auto* hint = MakeStaticText(LabelLook(panel, SongFont(10, wxFONTWEIGHT_NORMAL)), panel,
                                L"标记：104、4n7、1R5、.047、2A104J（电压、容量、误差）\n"
                                L"电容值：100n、0.1u、4700p，写出三位代码",
                                wxDefaultSize);
    pageSizer->Add(hint, 0, wxALL, 20);
    FinishLayout(pageSizer);

    Connect(m_markingText, wxEVT_TEXT, &CapacitorCodePage::OnMarkingText);
    Connect(m_valueText, wxEVT_TEXT, &CapacitorCodePage::OnValueText);
}

std::vector<AccessibleControl> CapacitorCodePage::AccessibleControls() const
{
    // The readings are read as the texts they show.
    return {
        {m_markingText, L"电容标记", L"例如104、4n7、.047或2A104J，输入时即读出"},
        {m_reading, L"", L"电容标记的读数"},
        {m_valueText, L"电容值", L"例如100n、0.1u或4700p，写出三位代码"},
        {m_code, L"", L"电容值的三位代码"},
        {m_nearest, L"", L"最接近的E6、E12电容值"},
    };
}

void CapacitorCodePage::OnMarkingText(wxCommandEvent&)
{
    m_reading->SetLabel(MarkingWords(m_markingText->GetValue()));
    Layout();
}

void CapacitorCodePage::OnValueText(wxCommandEvent&)
{
    const ValueCodeWords words = ValueCodeWordsOf(m_valueText->GetValue());
    m_code->SetLabel(words.code);
    m_nearest->SetLabel(words.nearest);
    Layout();
}
