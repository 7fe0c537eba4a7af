// A page's searches that may take long (three parts among thousands of the
// user's own): they run beside the window, which goes on answering keys and
// clicks. After a moment the page shows a moving bar and «取消»; Escape
// cancels too. The page keeps its last answers until the new ones are
// complete, and an answer that was cancelled, or overtaken by a newer search
// of the same kind, is never shown.
#pragma once

#include <wx/timer.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <vector>

class wxButton;
class wxGauge;
class wxSizer;
class wxWindow;

// Above this many parts of the user's own, a page's searches run beside the
// window: three parts among them may take longer than a moment.
inline constexpr std::size_t kSearchBesideAbove = 2000;

// The moving bar and «取消» at the end of a page's title row, hidden until a
// search has run for a moment.
void AddSearchProgress(wxWindow* page, wxSizer* titleRow, wxGauge*& bar, wxButton*& cancel);

class BesideSearch
{
public:
    // The bar and the button are the page's, hidden until a search has run
    // for a moment.
    BesideSearch(wxWindow* page, wxGauge* bar, wxButton* cancel);
    // Waits for the searches still running (they read nothing of the page).
    ~BesideSearch();

    // Runs work beside the window, then done with its answer on the window's
    // thread; a search of the same kind still running is given up. work
    // must hold what it needs by value: it may outlive the page's state.
    template <class Answer>
    void Run(int kind, std::function<Answer()> work, std::function<void(const Answer&)> done)
    {
        Start(kind, [work = std::move(work), done = std::move(done)]() -> std::function<void()> {
            auto answer = std::make_shared<Answer>(work());
            return [answer, done] { done(*answer); };
        });
    }

    // The searches running, or those of one kind, are given up: their
    // answers will not be shown.
    void Cancel();
    void Cancel(int kind);
    bool Running() const { return !m_running.empty(); }

private:
    using Search = std::future<std::function<void()>>;
    void Start(int kind, std::function<std::function<void()>()> work);
    void OnTick(wxTimerEvent& event);
    // The bar and «取消» as the searches running need them.
    void ShowProgress();

    wxWindow* m_page;
    wxGauge* m_bar;
    wxButton* m_cancel;
    wxTimer m_tick;
    struct Job
    {
        Search search; // gives back what shows its answer
        std::chrono::steady_clock::time_point started;
    };
    std::map<int, Job> m_running;
    // Searches given up and not yet done, whose answers are dropped.
    std::vector<Search> m_dropped;
};
