// The series choice of the pages that take standard values: each item
// carries what it stands for as its client object, so that the order is
// written once (kAllSeries). On the standard value page, the user's parts
// list follows the series once there is one, and last the item that picks a
// list's file.
#pragma once

#include "e_series.h"

#include <wx/string.h>

class wxChoice;
class wxWindow;

enum class SeriesItemKind { Series, PartsList, ChooseFile };

// The last item: picks a parts list's file.
inline constexpr wchar_t kChoosePartsItem[] = L"我的元件…";

// A choice of every series (kAllSeries), E24 chosen; at least as wide as
// «E192» and its arrow.
wxChoice* MakeSeriesChoice(wxWindow* parent, int id);
// Adds the item that picks a parts list's file, as the last.
void AppendChooseFileItem(wxChoice* choice);

// What the chosen item stands for; a series when none is chosen.
SeriesItemKind ChosenItemKind(const wxChoice* choice);
// The series of the chosen item; E24 when it is no series.
ESeries ChosenSeries(const wxChoice* choice);
// Selects the series' item.
void SelectSeries(wxChoice* choice, ESeries series);
// Adds the parts list's item after the series (before the item that picks
// a file, where there is one), or names it again.
void SetPartsListItem(wxChoice* choice, const wxString& label);
// Selects the parts list's item; false when there is none.
bool SelectPartsListItem(wxChoice* choice);
