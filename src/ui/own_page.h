// A page of our own: one panel of the frame's book, which makes its
// controls, their connections and their names for screen readers itself,
// when it is first shown. The frame knows it through its row of the pages'
// table (own_pages.h) and this interface alone.
#pragma once

#include "accessibility.h"

#include <wx/event.h>
#include <wx/panel.h>
#include <wx/string.h>

#include <functional>
#include <initializer_list>
#include <vector>

class wxBoxSizer;
class wxStaticText;
struct HandOver;

// What a page of our own may ask of the window it sits in.
class PageHost
{
public:
    // Shows the standard value page, searching for what is handed over.
    virtual void HandOverToStandardPage(const HandOver& handOver) = 0;
    // The parts list of the standard value page (the one loaded there, or
    // remembered from before), which other pages may search too; empty when
    // there is none.
    virtual wxString PartsListFile() const = 0;

protected:
    ~PageHost() = default;
};

class OwnPage : public wxPanel
{
public:
    // An empty panel in the book, in the pages' look; the controls come
    // with Build.
    OwnPage(wxWindow* book, PageHost& host);
    ~OwnPage() override;

    // Makes the controls, connects and names them; once, and before the
    // page is first shown or used.
    void Build();
    bool IsBuilt() const { return m_built; }

    // Where the keyboard starts when the page is chosen.
    virtual wxWindow* FirstControl() const = 0;
    // What the page does each time it is chosen from the menu, once built
    // and before it takes the keyboard.
    virtual void Chosen() {}
    // What a screen reader says for each control (of a built page).
    virtual std::vector<AccessibleControl> AccessibleControls() const = 0;

protected:
    virtual void BuildControls() = 0;

    // The page's sizer, its title first, as every page of our own starts.
    wxBoxSizer* StartLayout(wxStaticText*& title, const wxString& text);
    // Lays the page out in its place in the book.
    void FinishLayout(wxBoxSizer* sizer);

    // Connects an event of one of the page's controls to a handler of the
    // page; the connection ends before the controls do.
    template <class Page, class Event>
    void Connect(wxWindow* control, const wxEventTypeTag<Event>& type, void (Page::*handler)(Event&))
    {
        auto* page = static_cast<Page*>(this);
        control->Bind(type, handler, page);
        m_disconnect.push_back([control, type, handler, page] { control->Unbind(type, handler, page); });
    }

    // Hands the current names of these controls to screen readers again
    // (after their labels changed).
    void DescribeAgain(std::initializer_list<const wxWindow*> controls);

    PageHost& Host() const { return m_host; }

private:
    PageHost& m_host;
    bool m_built = false;
    std::vector<std::function<void()>> m_disconnect;
};
