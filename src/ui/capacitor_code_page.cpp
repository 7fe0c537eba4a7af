/*
 * The page holds two independent readers. Typing in the marking field rewrites its one reading;
 * typing in the value field, or choosing another series, rewrites four lines through
 * WriteValueLines, which takes both inputs afresh each time. The wording comes from MarkingWords
 * and ValueCodeWordsOf, and the page only passes the text on and shows what comes back.
 * BuildControls must have run before any handler, since they all write to the labels it makes.
 */
#include "capacitor_code_page.h"

#include "capacitor_words.h"
#include "controls.h"
#include "first_show.h"
#include "wide_choice.h"

#include <wx/choice.h>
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
    // Two columns, filled from left to right: each row must add exactly two items, or all that
    // follow shift by a column.
    auto* grid = new wxFlexGridSizer(2, 0, 10);
    // The label, field and results are taken by reference or address, so that the block fills in
    // the page's members. The value's block, with two results, makes three rows: the field, m_code
    // and m_nearest.
    const auto addBlock = [&](wxStaticText*& label, const wxString& labelText, wxTextCtrl*& field,
                              std::initializer_list<wxStaticText**> results) {
        label = CreateLabel(panel, labelText, font);
        grid->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 10);
        field = codeField();
        grid->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 10);
        for (wxStaticText** result : results) {
            // Fills the label column, so that the result stands under its field.
            grid->AddSpacer(0);
            *result = MakeReadingText(reading, panel, wxSize(360, -1));
            grid->Add(*result, 0, wxALIGN_CENTER_VERTICAL | wxBOTTOM, 4);
        }
    };
    addBlock(m_markingLabel, L"电容标记", m_markingText, {&m_reading});
    addBlock(m_valueLabel, L"电容值", m_valueText, {&m_code, &m_nearest});
    // The pairs of a series, E6 at start, under the value's lines.
    m_pairsLabel = CreateLabel(panel, L"电容系列", font);
    grid->Add(m_pairsLabel, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 6);
    m_pairsChoice = MakeControl<WideChoice<70>>(Look{}, panel, wxID_ANY, wxDefaultPosition, SizeLater(),
                                                wxArrayString(), 0);
    for (CapacitorSeries series : kCapacitorSeries)
        m_pairsChoice->Append(CapacitorSeriesName(series));
    // The entries follow kCapacitorSeries, and WriteValueLines uses the selected position as an
    // index into it. E6's enumerator must therefore equal its place in that array.
    m_pairsChoice->SetSelection(int(CapacitorSeries::E6));
    m_pairsChoice->SetMinSize(wxDefaultSize);
    grid->Add(m_pairsChoice, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 6);
    // The pairs' lines, with both codes, in the smaller font of the
    // standard value page's networks, to stay within the page.
    const Look pairLine = LabelLook(panel, SongFont(10, wxFONTWEIGHT_NORMAL));
    for (wxStaticText** line : {&m_parallelPair, &m_seriesPair}) {
        grid->AddSpacer(0);
        *line = MakeReadingText(pairLine, panel, wxSize(360, -1));
        grid->Add(*line, 0, wxALIGN_CENTER_VERTICAL | wxBOTTOM, 4);
    }
    pageSizer->Add(grid, 0, wxLEFT | wxRIGHT, 20);

    auto* hint = MakeStaticText(LabelLook(panel, SongFont(10, wxFONTWEIGHT_NORMAL)), panel,
                                L"标记：104、4n7、1R5、.047、2A104J（电压、容量、误差）\n"
                                L"电容值：100n、0.1u、4700p，写出三位代码",
                                wxDefaultSize);
    pageSizer->Add(hint, 0, wxALL, 20);
    FinishLayout(pageSizer);

    // Connected last, once every label the handlers write to exists.
    Connect(m_markingText, wxEVT_TEXT, &CapacitorCodePage::OnMarkingText);
    Connect(m_valueText, wxEVT_TEXT, &CapacitorCodePage::OnValueText);
    Connect(m_pairsChoice, wxEVT_CHOICE, &CapacitorCodePage::OnPairsSeries);
}

// Valid after BuildControls, as the pointers are copied as they stand; the rows follow the order
// in which the controls are made.
std::vector<AccessibleControl> CapacitorCodePage::AccessibleControls() const
{
    // The readings are read as the texts they show.
    return {
        {m_markingText, L"电容标记", L"例如104、4n7、.047或2A104J，输入时即读出"},
        {m_reading, L"", L"电容标记的读数"},
        {m_valueText, L"电容值", L"例如100n、0.1u或4700p，写出三位代码"},
        {m_code, L"", L"电容值的三位代码"},
        {m_nearest, L"", L"最接近的E6、E12电容值"},
        {m_pairsChoice, L"电容系列", L"从此系列中选两只电容并联或串联，凑出电容值"},
        {m_parallelPair, L"", L"两只并联最接近电容值的组合"},
        {m_seriesPair, L"", L"两只串联最接近电容值的组合"},
    };
}

void CapacitorCodePage::OnMarkingText(wxCommandEvent&)
{
    m_reading->SetLabel(MarkingWords(m_markingText->GetValue()));
    // A reading wider than its minimum of 360 gets its room only when the sizers run again.
    Layout();
}

void CapacitorCodePage::OnValueText(wxCommandEvent&)
{
    WriteValueLines();
}

void CapacitorCodePage::OnPairsSeries(wxCommandEvent&)
{
    WriteValueLines();
}

void CapacitorCodePage::WriteValueLines()
{
    // Nothing selected gives wxNOT_FOUND, which is -1; E6 then stands in, and the array is not
    // indexed.
    const int chosen = m_pairsChoice->GetSelection();
    const CapacitorSeries series = chosen >= 0 ? kCapacitorSeries[size_t(chosen)] : CapacitorSeries::E6;
    // One call gives all four lines, so that they belong to the same text and series. The series
    // is passed along even when only the value has changed.
    const ValueCodeWords words = ValueCodeWordsOf(m_valueText->GetValue(), series);
    m_code->SetLabel(words.code);
    m_nearest->SetLabel(words.nearest);
    m_parallelPair->SetLabel(words.parallel);
    m_seriesPair->SetLabel(words.series);
    Layout();
}
