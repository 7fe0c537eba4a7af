#include "window_under_test.h"

#include <wx/app.h>

#include <chrono>
#include <thread>

const wchar_t kStartTitle[] = L"Voltaro-电阻串联分压";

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

int MenuItemOfPage(int page)
{
    return page == PAGE_CAPACITOR ? ID_MENU_CAPACITOR : page == PAGE_LED ? ID_MENU_LED : ID_MENU_SERIES + page;
}

WindowUnderTest::WindowUnderTest()
    : myWin(nullptr, wxID_ANY, kStartTitle, wxDefaultPosition, wxSize(566, 537),
            wxCAPTION | wxCLOSE_BOX | wxMINIMIZE_BOX | wxSYSTEM_MENU | wxTAB_TRAVERSAL)
{
}
