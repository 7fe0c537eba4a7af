/*
 * Each search runs on its own thread through std::async and returns a closure that shows its
 * answer. A timer on the window's thread polls the futures and calls the closures there, so the
 * containers need no lock. A search stays in m_running until it finishes or is cancelled; a
 * cancelled one moves to m_dropped, which keeps its future until it is ready. The timer ticks
 * while either holds something.
 */
#include "beside_search.h"

#include "controls.h"
#include "scale.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/window.h>

#include <algorithm>

namespace {

// How often the page looks whether an answer is there, and how long a
// search runs before the bar and «取消» show.
constexpr auto kTick = std::chrono::milliseconds(25);
constexpr auto kShowAfter = std::chrono::milliseconds(100);

bool Done(const std::future<std::function<void()>>& search)
{
    // A wait of zero seconds only asks, so the window's thread is not held up.
    return search.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

void AddSearchProgress(wxWindow* page, wxSizer* titleRow, wxGauge*& bar, wxButton*& cancel)
{
    bar = new wxGauge(page, wxID_ANY, 100, wxDefaultPosition, Scaled(page, wxSize(70, 12)));
    bar->Hide();
    titleRow->Add(bar, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
    cancel = CreateButton(page, wxID_ANY, L"取消", wxNullFont);
    cancel->Hide();
    titleRow->Add(cancel, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
}

BesideSearch::BesideSearch(wxWindow* page, wxGauge* bar, wxButton* cancel)
    : m_page(page), m_bar(bar), m_cancel(cancel), m_tick(page)
{
    // Bound by the timer's id, so that other timers owned by the page do not reach OnTick.
    m_page->Bind(wxEVT_TIMER, &BesideSearch::OnTick, this, m_tick.GetId());
    m_cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Cancel(); });
    m_page->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && Running())
            Cancel();
        else
            event.Skip();
    });
}

BesideSearch::~BesideSearch()
{
    m_tick.Stop();
    for (auto& [kind, running] : m_running)
        running.search.wait();
    for (Search& dropped : m_dropped)
        dropped.wait();
}

void BesideSearch::Start(int kind, std::function<std::function<void()>()> work)
{
    // Must come first: assigning over the future of an unfinished std::async search would block
    // the window until that search ended.
    Cancel(kind);
    m_running[kind] = {std::async(std::launch::async, std::move(work)), std::chrono::steady_clock::now()};
    m_tick.Start(int(kTick.count()));
}

void BesideSearch::Cancel(int kind)
{
    const auto found = m_running.find(kind);
    if (found == m_running.end())
        return;
    // Nothing stops a search itself; its answer is dropped when it comes,
    // which is soon (every search answers within a second).
    m_dropped.push_back(std::move(found->second.search));
    // The future was moved out, so erasing the entry waits for nothing.
    m_running.erase(found);
    ShowProgress();
}

void BesideSearch::Cancel()
{
    while (!m_running.empty())
        Cancel(m_running.begin()->first);
}

void BesideSearch::OnTick(wxTimerEvent&)
{
    m_dropped.erase(std::remove_if(m_dropped.begin(), m_dropped.end(), Done), m_dropped.end());
    // Each answer there is shown, in the order of the kinds.
    std::vector<std::function<void()>> answers;
    for (auto it = m_running.begin(); it != m_running.end();) {
        if (Done(it->second.search)) {
            answers.push_back(it->second.search.get());
            it = m_running.erase(it);
        } else {
            ++it;
        }
    }
    ShowProgress();
    if (m_running.empty() && m_dropped.empty())
        m_tick.Stop();
    // Called last, when the containers, the bar and the timer are settled, so that an answer may
    // itself start a new search.
    for (const auto& show : answers)
        show();
}

void BesideSearch::ShowProgress()
{
    const auto now = std::chrono::steady_clock::now();
    const bool slow = std::any_of(m_running.begin(), m_running.end(),
                                  [now](const auto& r) { return now - r.second.started >= kShowAfter; });
    // With ticks of 25 ms, a search aged 90 ms shows nothing yet; at 115 ms the bar appears. The
    // page is laid out only when that changes.
    if (slow != m_bar->IsShown()) {
        m_bar->Show(slow);
        m_cancel->Show(slow);
        m_page->Layout();
    }
    if (slow)
        m_bar->Pulse();
}
