#include "window_under_test.h"

#include "standard_value_page.h"

#include <wx/app.h>

#include <chrono>
#include <thread>

bool WaitFor(const std::function<bool()>& predicate, int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        wxYield();
        if (predicate())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void Settle(int milliseconds)
{
    WaitFor([] { return false; }, milliseconds);
}

wxString ShownRow(const ResultsTable* table, std::size_t place)
{
    return place < table->RowCount() ? table->Row(table->RowShownAt(place)).whole : wxString();
}

int ChosenPlace(const ResultsTable* table)
{
    const auto chosen = table->Chosen();
    return chosen ? int(table->ShownAt(*chosen)) : -1;
}

wxString DetailsLine(const StandardPageControls& page)
{
    wxString line = page.m_detailsText->GetLabel();
    line.Replace(L"\n", L"");
    for (std::size_t i = 0; i < page.m_partTable->RowCount(); ++i) {
        const ResultRow& part = page.m_partTable->Row(i);
        line += (i == 0 ? L"。" : L"；") + part.cells[0] + L" " + part.cells[2] + L" " + part.cells[3] + L" "
              + part.cells[4];
    }
    return line;
}

int OwnPageTitled(const wchar_t* title)
{
    for (int row = 0; row < kOwnPageCount; ++row)
        if (wxString(kOwnPages[row].title) == title)
            return PAGE_FIRST_OWN + row;
    return -1;
}

WindowUnderTest::WindowUnderTest() = default;

template <class Page>
const Page& WindowUnderTest::OwnPageAs(int page) const
{
    return dynamic_cast<const Page&>(*OwnPageAt(page));
}

const StandardPageControls& WindowUnderTest::Standard() const
{
    return OwnPageAs<StandardValuePage>(kStandardPage).Controls();
}

bool WindowUnderTest::StandardSearching() const
{
    return OwnPageAs<StandardValuePage>(kStandardPage).Searching();
}

const CapacitorPageControls& WindowUnderTest::Capacitor() const
{
    return OwnPageAs<CapacitorCodePage>(kCapacitorPage).Controls();
}

const LedPageControls& WindowUnderTest::Led() const
{
    return OwnPageAs<LedResistorPage>(kLedPage).Controls();
}

const OhmPageControls& WindowUnderTest::Ohm() const
{
    return OwnPageAs<OhmsLawPage>(kOhmPage).Controls();
}

const RcPageControls& WindowUnderTest::Rc() const
{
    return OwnPageAs<RcCircuitPage>(kRcPage).Controls();
}

const TimerPageControls& WindowUnderTest::Timer() const
{
    return OwnPageAs<TimerPage>(kTimerPage).Controls();
}

const AmplifierPageControls& WindowUnderTest::Amplifier() const
{
    return AmplifierGain().Controls();
}

const AmplifierGainPage& WindowUnderTest::AmplifierGain() const
{
    return OwnPageAs<AmplifierGainPage>(kAmplifierPage);
}
