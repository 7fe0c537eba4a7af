// Every page laid out whole at the text size and display scale in force:
// every control inside the window's client area and no smaller than it needs,
// every text drawn on one line within its control, also with the longest
// readings. CTest runs this at the standard size and at larger text sizes and
// scales (GDK_DPI_SCALE, GDK_SCALE; under Wine the prefix's dpi).
#include "gui_support.h"

#include "band_strip.h"
#include "pictures.h"
#include "standard_value_page.h"
#include "standard_words.h"
#include "timing_parts.h"

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

class ScaledLayout : public WindowTest
{
protected:
    // What is wrong with the shown page's controls, one line per fault.
    std::string Faults(const std::string& page)
    {
        std::string faults;
        // Laid out again, as on a change of theme or dpi.
        win->m_book->GetCurrentPage()->Layout();
        const wxRect client(win->ClientToScreen(wxPoint(0, 0)), win->GetClientSize());
        for (wxWindow* control : win->m_book->GetCurrentPage()->GetChildren()) {
            if (!control->IsShown())
                continue;
            const wxString label = control->GetLabel();
            const std::string name = page + " «" + label.utf8_string() + "» (" +
                                     wxString(control->GetClassInfo()->GetClassName()).utf8_string() + ")";
            const wxRect rect = control->GetScreenRect();
            if (!client.Contains(rect))
                faults += name + " lies outside the window\n";
            // A control given its size (colour buttons, band displays, the
            // SMD page's boxes) keeps it by design: only its text must fit.
            const wxSize given = control->GetMinSize();
            const bool fixed = given.x > 0 && given.y > 0;
            // (dynamic_cast: the toolkit's cast would downcast before it checks.)
            // A field needs room for its line of text; the SMD page's fields
            // are drawn lower than GTK's natural entry height.
            const bool field = dynamic_cast<wxTextCtrl*>(control) != nullptr;
            // A table scrolls its rows: TableFaults judges it.
            if (dynamic_cast<ResultsTable*>(control))
                continue;
            const wxSize best = control->GetBestSize();
            if (field && control->GetClientSize().y < control->GetCharHeight())
                faults += name + wxString::Format(" is %dx%d (client %d high), lower than its %d-pixel text\n", rect.width, rect.height, control->GetClientSize().y, control->GetCharHeight()).utf8_string();
            if (!fixed && !field && (rect.width < best.x || rect.height < best.y))
                faults += name + wxString::Format(" is %dx%d, smaller than its %dx%d\n", rect.width,
                                                  rect.height, best.x, best.y).utf8_string();
            // A text, line by line, in the control's own font (MSW measures
            // a text with a line break as one line). A band strip draws no
            // text (under MSW its label is the window's name).
            const bool showsLabel = !dynamic_cast<BandStrip*>(control);
            if ((fixed || dynamic_cast<wxStaticText*>(control)) && showsLabel && !label.empty()) {
                wxSize text;
                for (const wxString& line : wxSplit(label, '\n', '\0')) {
                    const wxSize extent = control->GetTextExtent(line.empty() ? wxString(" ") : line);
                    text.x = std::max(text.x, extent.x);
                    text.y += extent.y;
                }
                const wxSize inside = control->GetClientSize();
                if (inside.x < text.x || inside.y < text.y)
                    faults += name + wxString::Format(" shows %dx%d of its %dx%d text\n", inside.x,
                                                      inside.y, text.x, text.y).utf8_string();
            }
        }
        return faults;
    }

    // A results table's columns against its cells' texts: each column wider
    // than its header's and every cell's text with the system's inset, and
    // the columns together no wider than the table (no sideways scrolling).
    // The table shows its header and two rows at least.
    std::string TableFaults(const ResultsTable* table, const std::string& name)
    {
#ifdef __WXGTK__
        const int inset = 4; // the cell renderer's padding, 2 on each side
#else
        const int inset = 12; // the list view's text margins
#endif
        std::string faults;
        int total = 0;
        for (std::size_t c = 0; c < table->Columns().size(); ++c) {
            const int width = table->ColumnWidth(c);
            total += width;
            std::vector<wxString> texts = {table->Columns()[c].header};
            for (std::size_t i = 0; i < table->RowCount(); ++i)
                texts.push_back(table->Row(i).cells[c]);
            for (const wxString& text : texts) {
                const int extent = table->GetTextExtent(text).x;
                if (extent + inset > width)
                    faults += name + " «" + text.utf8_string() + "» needs " + std::to_string(extent + inset) +
                              " pixels, its column has " + std::to_string(width) + "\n";
            }
        }
        if (total > table->GetClientSize().x)
            faults += name + ": the columns take " + std::to_string(total) + " of " +
                      std::to_string(table->GetClientSize().x) + " pixels\n";
        if (table->GetSize().y < table->HeightForRows(2))
            faults += name + " is " + std::to_string(table->GetSize().y) + " high, less than its header and two rows\n";
        return faults;
    }

    std::string FaultsOf(int menuId, const std::string& page)
    {
        ChooseMenu(menuId);
        Settle(50);
        return Faults(page);
    }

    template <size_t N>
    void Pick(const std::array<wxButton*, N>& buttons, const wxString& colour)
    {
        for (wxButton* b : buttons)
            if (b->GetLabel() == colour)
                Click(b);
    }
};

// The window's size in its own pixels: 566 x 537 at the standard size, else
// as CTest gives it in VOLTARO_EXPECT_WINDOW_SIZE (e.g. 708x671 at 125 %).
TEST_F(ScaledLayout, WindowGrowsWithTheTextAndStaysCentred)
{
    wxSize expected(566, 537);
    if (const char* given = std::getenv("VOLTARO_EXPECT_WINDOW_SIZE")) {
        ASSERT_EQ(std::sscanf(given, "%dx%d", &expected.x, &expected.y), 2) << given;
    }
    EXPECT_EQ(win->GetSize(), expected);
    const wxRect screen = wxDisplay(win).GetGeometry();
    const wxRect frame = win->GetRect();
    EXPECT_NEAR(frame.x + frame.width / 2, screen.x + screen.width / 2, 2);
    EXPECT_NEAR(frame.y + frame.height / 2, screen.y + screen.height / 2, 2);
}

TEST_F(ScaledLayout, EveryPageShowsEveryControlWhole)
{
    EXPECT_EQ(FaultsOf(ID_MENU_SERIES, "series"), "");
    EXPECT_EQ(FaultsOf(ID_MENU_PARALLEL, "parallel"), "");
    EXPECT_EQ(FaultsOf(ID_MENU_REGULATOR, "regulator"), "");
    EXPECT_EQ(FaultsOf(ID_MENU_NODE, "node"), "");
    EXPECT_EQ(FaultsOf(ID_MENU_ABOUT, "about"), "");

    // The colour page in both modes, with the longest reading.
    ChooseMenu(ID_MENU_COLOUR);
    Pick(win->m_band1Buttons, L"白");
    Pick(win->m_band2Buttons, L"白");
    Pick(win->m_band3Buttons, L"白");
    Pick(win->m_band4Buttons, L"银");
    ASSERT_TRUE(WaitFor([this] { return win->m_colourReading->GetLabel() == L"读数: 99000.00MΩ"; }))
        << win->m_colourReading->GetLabel();
    Settle(50);
    EXPECT_EQ(Faults("four bands"), "");
    Click(win->m_radioFiveBand);
    ASSERT_TRUE(WaitFor([this] { return win->m_bandTitle5->IsShown(); }));
    Settle(50);
    EXPECT_EQ(Faults("five bands"), "");

    // The SMD page with its longest readings.
    ChooseMenu(ID_MENU_SMD);
    Type(win->m_smdPrecisionText, "96F", "96F");
    Type(win->m_smdNormalText, "9999", "9999");
    Settle(50);
    EXPECT_EQ(Faults("SMD"), "");

    // The standard value page empty, then with its longest texts: five bands
    // and nine-character values in the rows, lines of three parts up to
    // 1000.00MΩ, and the regulator's labels.
    EXPECT_EQ(FaultsOf(kStandardMenuItem, "standard"), "");
    const struct
    {
        const char* series;
        const char* target;
        const wchar_t* nearest;
    } searches[] = {
        // E96 around 999 kΩ: 976 kΩ and 1 MΩ, which reads 1000.00KΩ.
        {"E96", "999k", L"1000.00KΩ"},
        // E96 around 563.7 MΩ: 562 and 576 MΩ. This target's parts are
        // among the longest lines the page shows: 1000.00MΩ twice in
        // parallel, (383.00MΩ + 909.00MΩ) ∥ 1000.00MΩ.
        {"E96", "563699797.2", L"562.00MΩ"},
    };
    for (const auto& search : searches) {
        // The series with the keyboard: the arrow keys walk the choice.
        wxChoice* choice = win->Standard().m_seriesChoice;
        choice->SetFocus();
        ASSERT_TRUE(WaitFor([choice] { return wxWindow::FindFocus() == choice; }));
        while (choice->GetStringSelection() != search.series) {
            const int before = choice->GetSelection();
            Key(before < choice->FindString(search.series) ? WXK_DOWN : WXK_UP);
            ASSERT_TRUE(WaitFor([&] { return choice->GetSelection() != before; })) << "the arrow key moved nothing";
        }
        Erase(win->Standard().m_targetText);
        Type(win->Standard().m_targetText, search.target, search.target);
        Key(WXK_RETURN);
        ASSERT_TRUE(WaitFor([&] { return win->Standard().m_rows[1].value->GetLabel() == search.nearest; }))
            << win->Standard().m_rows[1].value->GetLabel();
        for (wxStaticText* network : win->Standard().m_networks)
            ASSERT_TRUE(network->GetLabel().Contains(L"误差")) << network->GetLabel();
        Settle(50);
        EXPECT_EQ(Faults(std::string("standard, ") + search.series + " " + search.target), "");
    }
    // The divider table with three-part rows (18K∥4.3M), then the
    // regulator's with its longest ranges, the accuracy's line above it.
    Type(win->Standard().m_inputText, "12", "12");
    Type(win->Standard().m_outputText, "0.05", "0.05");
    Key(WXK_RETURN);
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_pairTable->RowCount() > kShownPairs; }));
    Settle(50);
    EXPECT_EQ(Faults("standard, 12 V to 50 mV") + TableFaults(win->Standard().m_pairTable, "divider table")
                  + TableFaults(win->Standard().m_partTable, "parts table"),
              "");
    Click(win->Standard().m_regulatorRadio);
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_outputLabel->GetLabel() == "Vout"; }));
    Settle(50);
    EXPECT_EQ(Faults("standard, regulator"), "");
    Type(win->Standard().m_outputText, "24", "24");
    Type(win->Standard().m_requiredText, "1", "1");
    Key(WXK_RETURN);
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_guaranteeText->IsShown(); }));
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_pairTable->RowCount() > kShownPairs; }));
    // A three-part row's details: three parts.
    ResultsTable* table = win->Standard().m_pairTable;
    table->SetFocus();
    ASSERT_TRUE(WaitFor([table] { return wxWindow::FindFocus() == table; }));
    Key(WXK_END);
    ASSERT_TRUE(WaitFor([this] { return win->Standard().m_partTable->RowCount() == 3; }));
    Settle(50);
    EXPECT_EQ(Faults("standard, regulator to 24 V, ±1% asked") + TableFaults(table, "regulator table")
                  + TableFaults(win->Standard().m_partTable, "parts table"),
              "");

    // The capacitor codes with a marking read and a value's pairs, whose
    // lines carry two values, their codes and the error.
    EXPECT_EQ(FaultsOf(kCapacitorMenuItem, "capacitor"), "");
    Type(win->Capacitor().m_markingText, "2A104J", "2A104J");
    Type(win->Capacitor().m_valueText, "7.77u", "7.77u");
    ASSERT_TRUE(WaitFor([this] { return win->Capacitor().m_seriesPair->GetLabel().StartsWith(L"两只串联 "); }))
        << win->Capacitor().m_seriesPair->GetLabel();
    Settle(50);
    EXPECT_EQ(Faults("capacitor, 7.77u"), "");
    EXPECT_EQ(FaultsOf(kLedMenuItem, "LED"), "");

    // Ohm's law with its results: four quantities written, the standard part
    // and the packages.
    EXPECT_EQ(FaultsOf(kOhmMenuItem, "Ohm's law"), "");
    Type(win->Ohm().m_fields[kOhmVolts], "230", "230");
    Type(win->Ohm().m_fields[kOhmOhms], "4k7", "4k7");
    Key(WXK_RETURN);
    ASSERT_TRUE(WaitFor([this] { return !win->Ohm().m_packagesLine->GetLabel().empty(); }));
    Settle(50);
    EXPECT_EQ(Faults("Ohm's law, 230 V across 4k7"), "");

    // The RC page with its rows, then with the two lines that name the
    // range to widen; the 555 as an astable with its longest cells (1000KΩ,
    // 1000μF, mHz) and as a monostable.
    EXPECT_EQ(FaultsOf(kRcMenuItem, "RC"), "");
    const struct
    {
        bool timer;
        const char* goal;
        const char* duty; // the astable's
    } timingSearches[] = {{false, "4.7ms", nullptr}, {false, "10000", nullptr}, {true, "1mHz", "99"},
                          {true, "2.5kHz", "60.5%"}};
    for (const auto& search : timingSearches) {
        ChooseMenu(search.timer ? kTimerMenuItem : kRcMenuItem);
        const TimingPageControls& page =
            search.timer ? static_cast<const TimingPageControls&>(win->Timer()) : win->Rc();
        wxTextCtrl* goal = search.timer ? win->Timer().m_goalText : win->Rc().m_goalText;
        Erase(goal);
        Type(goal, search.goal, search.goal);
        if (search.duty) {
            Erase(win->Timer().m_dutyText);
            Type(win->Timer().m_dutyText, search.duty, search.duty);
        }
        Key(WXK_RETURN);
        ASSERT_TRUE(WaitFor([&page] { return page.ShownTable()->RowCount() > 0; })) << search.goal;
        Settle(50);
        const std::string name = std::string("timing page, ") + search.goal;
        EXPECT_EQ(Faults(name) + TableFaults(page.ShownTable(), name + " table"), "");
    }
    // The monostable, its picture a pulse.
    Click(win->Timer().m_monostableRadio);
    ASSERT_TRUE(WaitFor([this] { return win->Timer().m_goalLabel->GetLabel() == L"脉宽"; }));
    Click(win->Timer().m_searchButton);
    ASSERT_TRUE(WaitFor([this] { return win->Timer().ShownTable()->RowCount() > 0; }));
    Settle(50);
    EXPECT_EQ(Faults("555 monostable") + TableFaults(win->Timer().ShownTable(), "555 monostable table"), "");
    // The op-amp gain empty, then with its longest texts: nearly a million
    // times across 1 kΩ (gains and ranges of seven digits, three-part rows), the
    // line of a guarantee none gives above the table, a three-part row's
    // details; the inverting circuit's labels.
    EXPECT_EQ(FaultsOf(kAmplifierMenuItem, "amplifier"), "");
    const AmplifierPageControls& amplifier = win->Amplifier();
    Type(amplifier.m_gainText, "987654", "987654");
    Erase(amplifier.m_nearText);
    Type(amplifier.m_nearText, "1k", "1k");
    Type(amplifier.m_requiredText, "0.1", "0.1");
    Key(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return amplifier.m_noteText->IsShown() && amplifier.m_resultTable->RowCount() > kShownPairs; }));
    ResultsTable* gains = amplifier.m_resultTable;
    gains->SetFocus();
    ASSERT_TRUE(WaitFor([gains] { return wxWindow::FindFocus() == gains; }));
    Key(WXK_END);
    ASSERT_TRUE(WaitFor([&] { return amplifier.m_partTable->RowCount() == 3; }));
    Settle(50);
    EXPECT_EQ(Faults("amplifier, 987654 times") + TableFaults(gains, "gain table")
                  + TableFaults(amplifier.m_partTable, "gain parts table"),
              "");
    Click(amplifier.m_invertingRadio);
    ASSERT_TRUE(WaitFor([&] { return amplifier.m_nearLabel->GetLabel() == L"Rin约"; }));
    Erase(amplifier.m_nearText);
    Type(amplifier.m_nearText, "1G", "1G");
    Key(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return amplifier.m_resultTable->RowCount() > 0; }));
    Settle(50);
    EXPECT_EQ(Faults("amplifier, inverted near 1 GΩ") + TableFaults(gains, "inverting gain table"), "");
}

// The pictures at the window's scale (VOLTARO_EXPECT_PICTURE_SCALE, 1 unless
// given): the 1x or 2x picture itself, else the 2x picture scaled down, never
// the 1x one enlarged.
TEST_F(ScaledLayout, PicturesAreTheirLargerPictureScaledDown)
{
    const char* given = std::getenv("VOLTARO_EXPECT_PICTURE_SCALE");
    const double scale = given ? std::atof(given) : 1.0;
    const struct
    {
        int menuId;
        wxStaticBitmap* WindowUnderTest::*control; // there once its page is chosen
        Picture picture;
    } pages[] = {
        {ID_MENU_SERIES, &WindowUnderTest::m_seriesBitmap, Picture::SeriesDivider},
        {ID_MENU_PARALLEL, &WindowUnderTest::m_parallelBitmap, Picture::ParallelResistance},
        {ID_MENU_REGULATOR, &WindowUnderTest::m_regulatorBitmap, Picture::Regulator},
        {ID_MENU_NODE, &WindowUnderTest::m_nodeBitmap, Picture::NodeVoltage},
        {ID_MENU_ABOUT, &WindowUnderTest::m_aboutQrBitmap, Picture::AboutQr},
    };
    for (const auto& page : pages) {
        ChooseMenu(page.menuId);
        wxStaticBitmap* control = win->*page.control;
        ASSERT_TRUE(WaitFor([&] { return control->GetBitmap().IsOk(); })) << page.menuId;
        const wxBitmapBundle bundle = PictureBundle(page.picture);
        const wxSize size1x = bundle.GetDefaultSize();
        const wxImage picture2x = bundle.GetBitmap(bundle.GetPreferredBitmapSizeAtScale(2.0)).ConvertToImage();
        const wxSize size(wxRound(size1x.x * scale), wxRound(size1x.y * scale));
        const wxImage expected = scale == 1.0 ? bundle.GetBitmap(size1x).ConvertToImage()
                                 : scale == 2.0 ? picture2x
                                                : picture2x.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
        const wxImage shown = control->GetBitmap().ConvertToImage();
        ASSERT_EQ(shown.GetSize(), size) << page.menuId;
        const unsigned char* a = shown.GetData();
        const unsigned char* b = expected.GetData();
        EXPECT_TRUE(std::equal(a, a + 3 * size.x * size.y, b)) << "picture of menu " << page.menuId;
    }
}

} // namespace
