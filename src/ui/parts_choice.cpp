/*
 * Turns the item picked in a series choice into the PartSource that searches use, and keeps pages
 * of one window on the same parts list. TakeChoice either takes a series or reads a file, and a
 * list that was read passes through Use, which puts it in force, remembers its path and hands it
 * to the other choices through Offer. They find one another in a shared registry of live objects,
 * which the constructor joins and the destructor leaves. What is in force changes only after a
 * file has been read or refused, so the selection can be restored from it.
 */
#include "parts_choice.h"

#include "controls.h"
#include "first_show.h"
#include "message_box.h"
#include "parts_file.h"
#include "parts_memory.h"
#include "series_choice.h"
#include "standard_words.h"
#include "wide_choice.h"

#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/stattext.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Every choice of every window.
std::vector<PartsChoice*>& Choices()
{
    // Built on first use and holding plain pointers without owning them, so each entry is good
    // only while its object lives.
    static std::vector<PartsChoice*> choices;
    return choices;
}

using ToleranceChoice = WideChoice<90>; // «±0.25%» in the smaller font

} // namespace

wxChoice* MakeToleranceChoice(wxWindow* parent, const wxFont& font)
{
    auto* choice = MakeControl<ToleranceChoice>(Look{font, {}, {}}, parent, wxID_ANY, wxDefaultPosition, SizeLater(),
                                                wxArrayString(), 0);
    choice->Append(L"默认");
    for (double percent : kPartTolerances)
        choice->Append(TolerancePercentText(percent));
    choice->SetSelection(0);
    choice->SetMinSize(wxDefaultSize);
    return choice;
}

// Both the default item (0) and an empty selection (-1) give 0. Item 3 gives kPartTolerances[2].
double ChosenTolerance(const wxChoice* choice)
{
    const int chosen = choice->GetSelection();
    return chosen > 0 && chosen <= int(kPartTolerances.size()) ? kPartTolerances[std::size_t(chosen - 1)] : 0;
}

PartsChoice::PartsChoice(wxWindow* parent)
{
    m_choice = MakeSeriesChoice(parent, wxID_ANY);
    AppendChooseFileItem(m_choice);
    m_note = MakeStaticText(LabelLook(parent, SongFont(10, wxFONTWEIGHT_NORMAL)), parent, wxEmptyString,
                            wxSize(200, -1), wxST_ELLIPSIZE_MIDDLE | wxST_NO_AUTORESIZE);
    // Only the path is known at this point, so the item gets the label for a list not yet read.
    m_path = RememberedPartsFile();
    if (!m_path.empty())
        SetPartsListItem(m_choice, PartsItemLabel(nullptr));
    // A list loaded on another page of the window since.
    for (const PartsChoice* other : Choices())
        if (other->m_loaded && SameWindow(other)) {
            // A list already in memory wins over the remembered path and needs no file access. It
            // is only offered: m_inForce is not touched.
            m_path = other->m_path;
            m_loaded = other->m_loaded;
            SetPartsListItem(m_choice, PartsItemLabel(&*m_loaded));
        }
    Choices().push_back(this);
}

// Without this removal, a later Use on another page would call into a destroyed object.
PartsChoice::~PartsChoice()
{
    std::vector<PartsChoice*>& choices = Choices();
    choices.erase(std::remove(choices.begin(), choices.end(), this), choices.end());
}

// True also covers a list that could not be read again, since E24 is then newly in force and
// results need a fresh search.
bool PartsChoice::TakeChoice()
{
    switch (ChosenItemKind(m_choice)) {
    case SeriesItemKind::Series:
        m_inForce = PartSource(ChosenSeries(m_choice));
        m_note->SetLabel(wxEmptyString);
        m_note->UnsetToolTip();
        return true;
    case SeriesItemKind::PartsList:
        ReadAgain();
        return true;
    case SeriesItemKind::ChooseFile:
        if (ChooseFile())
            return true;
        // Cancelled or refused: what was in force stays.
        ShowInForce();
        return false;
    }
    return false;
}

// Falls back to the series when no list is in force, or when its item is not there to select.
void PartsChoice::ShowInForce()
{
    if (!m_inForce.IsOwned() || !SelectPartsListItem(m_choice))
        SelectSeries(m_choice, m_inForce.Series());
}

bool PartsChoice::ChooseFile()
{
    wxFileDialog dialog(wxGetTopLevelParent(m_choice), L"选择元件清单",
                        m_path.empty() ? wxString() : wxFileName(m_path).GetPath(), wxEmptyString,
                        L"元件清单 (*.txt;*.csv;*.tsv)|*.txt;*.csv;*.tsv|所有文件 (*.*)|*.*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // GTK's chooser knows a path only once it has been shown; a dialog
    // answered without showing (wxTEST_DIALOG) keeps the one set on it.
    wxString path = dialog.GetPath();
    if (path.empty())
        path = dialog.wxFileDialogBase::GetPath();
    // Read before any member changes, so a refused file leaves path, list and source as they were.
    const PartsListReading reading = ReadPartsFile(path);
    if (!reading.list) {
        ShowMessage(reading.message);
        return false;
    }
    Use(path, *reading.list);
    return true;
}

void PartsChoice::ReadAgain()
{
    const PartsListReading reading = ReadPartsFile(m_path);
    if (!reading.list) {
        // No message box: the page says why, and E24 stands in.
        m_inForce = PartSource(ESeries::E24);
        ShowInForce();
        m_note->SetLabel(reading.message + L"，改用E24");
        m_note->SetToolTip(m_path);
        return;
    }
    // Copied first because Use overwrites m_inForce. The copy is empty when a series was in force,
    // and then no change is reported. Going from {100, 220} to {100, 330} is reported.
    const std::vector<double> before = m_inForce.IsOwned() ? m_inForce.Values() : std::vector<double>();
    Use(m_path, *reading.list);
    if (!before.empty() && before != m_inForce.Values())
        m_note->SetLabel(L"清单已更改，重新读入：" + m_note->GetLabel());
}

// The item is created or relabelled before it is selected, as it may not exist yet. This page's
// own m_replaced is not called; only Offer calls it, on the others.
void PartsChoice::Use(const wxString& path, const PartsList& list)
{
    m_inForce = PartSource(list.parts);
    m_path = path;
    m_loaded = list;
    RememberPartsFile(path);
    SetPartsListItem(m_choice, PartsItemLabel(&list));
    SelectPartsListItem(m_choice);
    m_note->SetLabel(PartsSummary(path, list));
    m_note->SetToolTip(path);
    for (PartsChoice* other : Choices())
        if (other != this && SameWindow(other))
            other->Offer(path, list);
}

bool PartsChoice::SameWindow(const PartsChoice* other) const
{
    return wxGetTopLevelParent(other->m_choice) == wxGetTopLevelParent(m_choice);
}

// A page on a standard series only gets the item. A page using a list switches over, and its
// callback runs last so that it sees the new state.
void PartsChoice::Offer(const wxString& path, const PartsList& list)
{
    m_path = path;
    m_loaded = list;
    SetPartsListItem(m_choice, PartsItemLabel(&list));
    if (!m_inForce.IsOwned())
        return;
    m_inForce = PartSource(list.parts);
    SelectPartsListItem(m_choice);
    m_note->SetLabel(PartsSummary(path, list));
    m_note->SetToolTip(path);
    if (m_replaced)
        m_replaced();
}
