// Every page looks the same on its first showing whichever pages were shown
// before it (every page but the first is built then), it alone is shown, and the colour
// page keeps its places when its band mode changes.
#include "gui_support.h"

#include <wx/panel.h>

#include <map>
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
    std::map<int, std::vector<std::string>> FirstLooks(const char* order)
    {
        TearDown();
        SetUp();
        std::map<int, std::vector<std::string>> looks;
        for (const char* page = order; *page; ++page) {
            const int index = *page - '0';
            ChooseMenu(MenuItemOfPage(index));
            Settle(50);
            EXPECT_EQ(win->m_book->GetSelection(), index) << "after «" << order << "»";
            for (size_t other = 0; other < win->m_book->GetPageCount(); ++other)
                EXPECT_EQ(win->m_book->GetPage(other)->IsShown(), int(other) == index)
                    << "page " << other << " with page " << index << " chosen, after «" << order << "»";
            looks[index] = Geometry(win->m_book->GetPage(size_t(index)));
        }
        return looks;
    }
};

TEST_F(PageLayout, FirstLookDoesNotDependOnPagesShownBefore)
{
    const auto inOrder = FirstLooks("0123456789");
    for (const char* order : {"9876543210", "3196745802"}) {
        const auto looks = FirstLooks(order);
        for (const auto& [page, look] : inOrder)
            EXPECT_EQ(look, looks.at(page)) << "page " << page << " after «" << order << "»";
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
