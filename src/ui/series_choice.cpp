#include "series_choice.h"

#include "controls.h"
#include "first_show.h"
#include "wide_choice.h"

#include <wx/clntdata.h>

namespace {

using SeriesChoice = WideChoice<80>; // «E192»

struct SeriesItem : wxClientData
{
    SeriesItem(SeriesItemKind k, ESeries s) : kind(k), series(s) {}
    SeriesItemKind kind;
    ESeries series;
};

const SeriesItem* ItemOf(const wxChoice* choice, int i)
{
    return static_cast<const SeriesItem*>(choice->GetClientObject(unsigned(i)));
}

int FindItem(const wxChoice* choice, SeriesItemKind kind, ESeries series = ESeries::E24)
{
    for (unsigned i = 0; i < choice->GetCount(); ++i) {
        const SeriesItem* item = ItemOf(choice, int(i));
        if (item->kind == kind && (kind != SeriesItemKind::Series || item->series == series))
            return int(i);
    }
    return wxNOT_FOUND;
}

} // namespace

wxChoice* MakeSeriesChoice(wxWindow* parent, int id)
{
    auto* choice = MakeControl<SeriesChoice>(Look{}, parent, id, wxDefaultPosition, SizeLater(), wxArrayString(), 0);
    for (ESeries series : kAllSeries)
        choice->Append(SeriesName(series), new SeriesItem(SeriesItemKind::Series, series));
    choice->SetMinSize(wxDefaultSize);
    SelectSeries(choice, ESeries::E24);
    return choice;
}

void AppendChooseFileItem(wxChoice* choice)
{
    choice->Append(kChoosePartsItem, new SeriesItem(SeriesItemKind::ChooseFile, ESeries::E24));
}

SeriesItemKind ChosenItemKind(const wxChoice* choice)
{
    const int i = choice->GetSelection();
    return i == wxNOT_FOUND ? SeriesItemKind::Series : ItemOf(choice, i)->kind;
}

ESeries ChosenSeries(const wxChoice* choice)
{
    const int i = choice->GetSelection();
    if (i == wxNOT_FOUND || ItemOf(choice, i)->kind != SeriesItemKind::Series)
        return ESeries::E24;
    return ItemOf(choice, i)->series;
}

void SelectSeries(wxChoice* choice, ESeries series)
{
    choice->SetSelection(FindItem(choice, SeriesItemKind::Series, series));
}

void SetPartsListItem(wxChoice* choice, const wxString& label)
{
    const int i = FindItem(choice, SeriesItemKind::PartsList);
    if (i != wxNOT_FOUND) {
        choice->SetString(unsigned(i), label);
    } else {
        auto* item = new SeriesItem(SeriesItemKind::PartsList, ESeries::E24);
        const int file = FindItem(choice, SeriesItemKind::ChooseFile);
        if (file == wxNOT_FOUND) {
            choice->Append(label, item);
        } else {
            const int selection = choice->GetSelection();
            choice->Insert(label, unsigned(file), item);
            if (selection >= file)
                choice->SetSelection(selection + 1);
        }
    }
    // The choice is as wide as its longest item.
    choice->InvalidateBestSize();
    choice->GetParent()->Layout();
}

bool SelectPartsListItem(wxChoice* choice)
{
    const int i = FindItem(choice, SeriesItemKind::PartsList);
    if (i != wxNOT_FOUND)
        choice->SetSelection(i);
    return i != wxNOT_FOUND;
}
