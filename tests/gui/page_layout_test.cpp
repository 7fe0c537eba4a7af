// Every page looks the same on its first showing whichever pages were shown
// before it (every page but the first is built then), it alone is shown, and the colour
// page keeps its places when its band mode changes.
#include "gui_support.h"

#include <wx/panel.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// Each window of the page: its class, its text and where it stands.
std::vector<std::string> Geometry(wxWindow* page)
{
    std::vector<std::string> places;
    for (wxWindow* child : page->GetChildren()) {
        const wxRect r = child->GetRect();
        places.push_back(wxString::Format(L"%s «%s» at %d,%d size %dx%d%s",
                                          child->GetClassInfo()->GetClassName(), child->GetLabel(),
                                          r.x, r.y, r.width, r.height,
                                          child->IsShown() ? "" : " (hidden)")
                             .utf8_str()
                             .data());
    }
    return places;
}

// What the page looks like when every control measures itself again now.
std::vector<std::string> GeometryLaidOutAgain(wxWindow* page)
{
    for (wxWindow* child : page->GetChildren())
        child->InvalidateBestSize();
    page->Layout();
    return Geometry(page);
}

class PageLayout : public WindowTest
{
protected:
    // Each page's look on its first showing, the pages chosen in this order
    // in a freshly opened window.
    std::map<int, std::vector<std::string>> FirstLooks(const std::vector<int>& order)
    {
        TearDown();
        SetUp();
        std::string named;
        for (int page : order)
            named += (named.empty() ? "" : " ") + std::to_string(page);
        std::map<int, std::vector<std::string>> looks;
        for (int index : order) {
            ChooseMenu(MenuItemOfPage(index));
            Settle(50);
            EXPECT_EQ(win->m_book->GetSelection(), index) << "after «" << named << "»";
            for (size_t other = 0; other < win->m_book->GetPageCount(); ++other)
                EXPECT_EQ(win->m_book->GetPage(other)->IsShown(), int(other) == index)
                    << "page " << other << " with page " << index << " chosen, after «" << named << "»";
            looks[index] = Geometry(win->m_book->GetPage(size_t(index)));
        }
        return looks;
    }
};

TEST_F(PageLayout, FirstLookDoesNotDependOnPagesShownBefore)
{
    // Every page in order, backwards, and in a fixed shuffle.
    std::vector<int> order(static_cast<std::size_t>(PageCount()));
    std::iota(order.begin(), order.end(), 0);
    const auto inOrder = FirstLooks(order);
    std::vector<int> backwards(order.rbegin(), order.rend());
    std::vector<int> shuffled = order;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(3196745802u));
    for (const std::vector<int>& other : {backwards, shuffled}) {
        const auto looks = FirstLooks(other);
        for (const auto& [page, look] : inOrder)
            EXPECT_EQ(look, looks.at(page)) << "page " << page;
    }
}

// The colour page keeps band 5's place while band 5 is hidden: its first
// four-band look is the same as after five bands were shown.
TEST_F(PageLayout, ColourPageFourBandLookDoesNotDependOnFiveBandsShownBefore)
{
    ChooseMenu(ID_MENU_COLOUR);
    wxWindow* page = win->m_book->GetCurrentPage();
    Settle(50);
    const std::vector<std::string> fourBands = Geometry(page);

    Click(win->m_radioFiveBand);
    ASSERT_TRUE(WaitFor([this] { return win->m_bandTitle5->IsShown(); }));
    EXPECT_EQ(Geometry(page), GeometryLaidOutAgain(page)) << "five bands";

    Click(win->m_radioFourBand);
    ASSERT_TRUE(WaitFor([this] { return !win->m_bandTitle5->IsShown(); }));
    Settle(50);
    EXPECT_EQ(fourBands, Geometry(page));
}

} // namespace
