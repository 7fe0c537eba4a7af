#include "first_show.h"

#include <wx/bookctrl.h>
#include <wx/event.h>
#include <wx/window.h>

#include <memory>
#include <vector>

namespace {

// Shown on the screen once its frame is, as far as the program's own windows
// tell (not waiting for the window system to map it).
bool IsShownInFrame(const wxWindow* window)
{
    for (; window; window = window->GetParent()) {
        if (!window->IsShown())
            return false;
        if (window->IsTopLevel())
            return true;
    }
    return false;
}

} // namespace

void WhenFirstShown(wxWindow* page, std::function<void()> work)
{
    auto pending = std::make_shared<std::function<void()>>(std::move(work));
    const auto runIfDue = [page, pending](wxShowEvent& event) {
        event.Skip();
        if (!*pending || !IsShownInFrame(page))
            return;
        const std::function<void()> run = std::move(*pending);
        *pending = nullptr;
        run();
    };
    page->Bind(wxEVT_SHOW, runIfDue);
    // The page that the book shows at start is not shown again by itself.
    if (wxWindow* frame = wxGetTopLevelParent(page); frame && frame != page)
        frame->Bind(wxEVT_SHOW, runIfDue);
}

void FitIntoItsPlace(wxWindow* page)
{
    auto* book = static_cast<wxBookCtrlBase*>(page->GetParent());
    page->SetSize(book->GetClientSize());
    page->Layout();
    const int index = book->FindPage(page);
    if (index > 0)
        page->MoveAfterInTabOrder(book->GetPage(size_t(index - 1)));
}

void SizeWhenFirstShown(wxWindow* page)
{
    struct Deferred
    {
        wxWindow* control;
        wxSize minSize;
    };
    std::vector<Deferred> deferred;
    for (wxWindow* control : page->GetChildren()) {
        const wxSize minSize = control->GetMinSize();
        if (minSize.IsFullySpecified())
            continue;
        deferred.push_back({control, minSize});
        control->SetMinSize(SizeLater());
    }
    WhenFirstShown(page, [page, deferred] {
        for (const Deferred& d : deferred) {
            d.control->SetMinSize(d.minSize);
            d.control->InvalidateBestSize();
        }
        page->Layout();
    });
}
