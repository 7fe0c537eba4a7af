// The parts a page of standard values searches: its series choice (E6 to
// E192, the user's parts list once there is one, and «我的元件…», which
// picks a list's file) and the line that names the list in use, or why it
// is not. The window has one parts list: loaded on one page it is offered on
// every page that has this choice, and a page using a list goes on with the
// new one.
#pragma once

#include "part_source.h"
#include "parts_list.h"

#include <wx/font.h>
#include <wx/string.h>

#include <functional>
#include <optional>

class wxChoice;
class wxStaticText;
class wxWindow;

// «元件精度»: «默认» (the series' own tolerance, or a parts list's
// loosest), then kPartTolerances.
wxChoice* MakeToleranceChoice(wxWindow* parent, const wxFont& font);
// The tolerance chosen, per cent; 0 for «默认».
double ChosenTolerance(const wxChoice* choice);

class PartsChoice
{
public:
    // The choice and its note on parent. A list loaded before on another
    // page, or else the one remembered from an earlier run, is offered;
    // the remembered one is read only when it is chosen, so that the page
    // never waits for it or complains about it when it opens.
    explicit PartsChoice(wxWindow* parent);
    ~PartsChoice();
    PartsChoice(const PartsChoice&) = delete;
    PartsChoice& operator=(const PartsChoice&) = delete;

    wxChoice* Choice() const { return m_choice; }
    // A path too long for the note's line loses its middle, never its
    // file name; the whole path is its tooltip.
    wxStaticText* Note() const { return m_note; }
    // What the searches use.
    const PartSource& InForce() const { return m_inForce; }
    // The list's file offered, read when chosen; empty before there is one.
    const wxString& Path() const { return m_path; }

    // Takes the item chosen: a series; the list, read again from its file
    // (a file gone or no longer a list falls back to E24 with a word in the
    // note, never a message box); or «我的元件…», the file dialog (a file
    // that is no list is refused in a message box). False when what was in
    // force stays: the dialog cancelled or its file refused.
    bool TakeChoice();
    // The list read from path in force here, remembered, and offered by
    // every other choice.
    void Use(const wxString& path, const PartsList& list);
    // Called when a list loaded on another page replaced the one in force
    // here.
    void OnReplaced(std::function<void()> replaced) { m_replaced = std::move(replaced); }

private:
    bool ChooseFile();
    void ReadAgain();
    // Selects the item of what is in force.
    void ShowInForce();
    // Another choice of the same window loaded this list.
    void Offer(const wxString& path, const PartsList& list);
    bool SameWindow(const PartsChoice* other) const;

    wxChoice* m_choice = nullptr;
    wxStaticText* m_note = nullptr;
    PartSource m_inForce;
    // The list offered: read when its item is chosen.
    wxString m_path;
    std::optional<PartsList> m_loaded; // once a list is read here or on another page
    std::function<void()> m_replaced;
};
