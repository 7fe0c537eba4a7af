// The table of names for screen readers covers the whole window. What the
// names sound like through the accessibility bus is checked by
// access.screen_reader_names; here the window's own controls are the
// measure, so a control added later without a name is caught.
#include "gui_support.h"

#include "about_constants.h"
#include "gain_circuit.h"

#include <map>
#include <set>

namespace {

// Every page chosen once, as a user who looks at each: a page is built
// when first shown.
class AccessibleNames : public WindowTest
{
protected:
    void ChooseEveryPage()
    {
        for (int page = 0; page < PageCount(); ++page)
            ChooseMenu(MenuItemOfPage(page));
    }
};

void Collect(wxWindow* parent, std::vector<wxWindow*>& out)
{
    for (wxWindow* child : parent->GetChildren()) {
        out.push_back(child);
        Collect(child, out);
    }
}

TEST_F(AccessibleNames, EveryFocusableControlAndPictureIsInTheTable)
{
    ChooseEveryPage();
    std::map<wxWindow*, AccessibleControl> table;
    for (const AccessibleControl& entry : win->AccessibleControls()) {
        ASSERT_NE(entry.control, nullptr);
        EXPECT_TRUE(table.emplace(entry.control, entry).second)
            << "«" << entry.name << "» is in the table twice";
    }

    for (size_t page = 0; page < win->m_book->GetPageCount(); ++page) {
        std::vector<wxWindow*> windows;
        Collect(win->m_book->GetPage(page), windows);
        std::set<wxString> names;
        int focusable = 0;
        for (wxWindow* w : windows) {
            const auto found = table.find(w);
            if (dynamic_cast<wxStaticBitmap*>(w)) {
                ASSERT_NE(found, table.end()) << "a picture of page " << page << " has no description";
                EXPECT_FALSE(found->second.name.empty());
                EXPECT_FALSE(found->second.description.empty()) << found->second.name;
            }
            if (!w->AcceptsFocusFromKeyboard())
                continue;
            ++focusable;
            ASSERT_NE(found, table.end()) << "page " << page << ": «" << w->GetLabel() << "» id "
                                          << w->GetId() << " has no name";
            EXPECT_FALSE(found->second.name.empty()) << "id " << w->GetId();
            // Two controls of one page shown together never sound the same
            // (a page may show one of two tables, by its mode).
            if (w->IsShown()) {
                EXPECT_TRUE(names.insert(found->second.name).second)
                    << "page " << page << ": two controls named «" << found->second.name << "»";
            }
        }
        EXPECT_GT(focusable, 0) << "page " << page;
    }
}

TEST_F(AccessibleNames, NamesSayQuantityAndUnitBandAndColour)
{
    ChooseEveryPage();
    std::map<wxWindow*, wxString> name;
    for (const AccessibleControl& entry : win->AccessibleControls())
        name[entry.control] = entry.name;
    EXPECT_EQ(name[win->m_seriesUText], wxString(L"U总，伏"));
    EXPECT_EQ(name[win->m_seriesR1Text], wxString(L"R1，欧姆"));
    EXPECT_EQ(name[win->m_parallelRTotalText], wxString(L"R总，欧姆"));
    EXPECT_EQ(name[win->m_regulatorVoutText], wxString(L"Vout，伏"));
    EXPECT_EQ(name[win->m_nodeR3Text], wxString(L"R3，欧姆"));
    EXPECT_EQ(name[win->m_smdPrecisionText], wxString(L"精密电阻代码"));
    EXPECT_EQ(name[win->m_smdNormalText], wxString(L"普通贴片代码"));
    EXPECT_EQ(name[win->m_band1Buttons[1]], wxString(L"第一环 棕"));
    EXPECT_EQ(name[win->m_band3Buttons[10]], wxString(L"第三环 银"));
    EXPECT_EQ(name[win->m_band5Buttons[0]], wxString(L"第五环 棕"));
    EXPECT_EQ(name[win->m_radioFiveBand], win->m_radioFiveBand->GetLabel());
    EXPECT_EQ(name[win->m_aboutLink], win->m_aboutLink->GetLabel());
    EXPECT_EQ(name[win->m_seriesBitmap], wxString(L"电阻串联分压电路图"));
    // The QR code's description says what it holds.
    for (const AccessibleControl& entry : win->AccessibleControls())
        if (entry.control == win->m_aboutQrBitmap) {
            EXPECT_TRUE(entry.description.Contains(wxString::FromUTF8(aboutWebAddress))) << entry.description;
        }
    // Results keep the text they show as their name.
    EXPECT_TRUE(name.count(win->m_colourReading));
    EXPECT_TRUE(name[win->m_colourReading].empty());
    EXPECT_TRUE(name[win->m_smdNormalResult].empty());
}

// The op-amp page's leg is named by the circuit chosen, and so is its
// picture.
TEST_F(AccessibleNames, TheAmplifierPageNamesItsLegAndPictureByTheCircuit)
{
    ChooseMenu(kAmplifierMenuItem);
    const auto names = [this] {
        std::map<const wxWindow*, wxString> name;
        for (const AccessibleControl& entry : win->AccessibleControls())
            name[entry.control] = entry.name;
        return name;
    };
    const AmplifierPageControls& page = win->Amplifier();
    EXPECT_EQ(names()[page.m_gainText], wxString(L"增益，倍"));
    EXPECT_EQ(names()[page.m_nearText], wxString(L"Rg约，欧姆"));
    EXPECT_EQ(names()[page.m_circuit], wxString(L"同相放大电路图"));
    EXPECT_EQ(names()[page.m_resultTable], wxString(L"运放电阻选配结果"));
    Click(page.m_invertingRadio);
    ASSERT_TRUE(WaitFor([&] { return page.m_invertingRadio->GetValue(); }));
    EXPECT_EQ(names()[page.m_nearText], wxString(L"Rin约，欧姆"));
    EXPECT_EQ(names()[page.m_circuit], wxString(L"反相放大电路图"));
}

} // namespace
