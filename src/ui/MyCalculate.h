// The main window's interface: every control of the pages, the menus
// and the event connections. Behaviour lives in the derived myWin; each
// handler here only passes its event on.
#pragma once

#include "accessibility.h"
#include "own_page.h"

#include <wx/frame.h>

#include <array>
#include <vector>

class wxBoxSizer;
class wxButton;
class wxHyperlinkCtrl;
class wxMenu;
class wxMenuBar;
class wxPanel;
class wxRadioButton;
class wxSimplebook;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

// Fixed ids of the pages' controls and of the menu items.
enum ControlId
{
    ID_SERIES_U_BUTTON = 1000, ID_SERIES_U_TEXT, ID_SERIES_R1_BUTTON, ID_SERIES_R1_TEXT,
    ID_SERIES_R2_BUTTON, ID_SERIES_R2_TEXT, ID_SERIES_UA_BUTTON, ID_SERIES_UA_TEXT,
    ID_SERIES_RESET,
    ID_PARALLEL_R1_BUTTON = 1009, ID_PARALLEL_R1_TEXT, ID_PARALLEL_R2_BUTTON, ID_PARALLEL_R2_TEXT,
    ID_PARALLEL_RTOTAL_BUTTON, ID_PARALLEL_RTOTAL_TEXT, ID_PARALLEL_RESET,
    ID_REGULATOR_R1_BUTTON = 1016, ID_REGULATOR_R1_TEXT, ID_REGULATOR_R2_BUTTON, ID_REGULATOR_R2_TEXT,
    ID_REGULATOR_VOUT_BUTTON, ID_REGULATOR_VOUT_TEXT, ID_REGULATOR_REF_BUTTON, ID_REGULATOR_REF_TEXT,
    ID_REGULATOR_RESET,
    ID_NODE_U1_BUTTON = 1025, ID_NODE_U1_TEXT, ID_NODE_U2_BUTTON, ID_NODE_U2_TEXT,
    ID_NODE_R1_BUTTON, ID_NODE_R1_TEXT, ID_NODE_R2_BUTTON, ID_NODE_R2_TEXT,
    ID_NODE_R3_BUTTON, ID_NODE_R3_TEXT, ID_NODE_U3_BUTTON, ID_NODE_U3_TEXT,
    ID_NODE_RESET,
    ID_RADIO_FOUR_BAND = 1038, ID_RADIO_FIVE_BAND,
    // Colour buttons, band after band: each band's buttons take consecutive
    // ids from the band's first.
    ID_FIRST_COLOUR_BUTTON = 1040, ID_LAST_COLOUR_BUTTON = 1092,
    ID_BAND1_FIRST_BUTTON = ID_FIRST_COLOUR_BUTTON, ID_BAND2_FIRST_BUTTON = 1050,
    ID_BAND3_FIRST_BUTTON = 1060, ID_BAND4_FIRST_BUTTON = 1072, ID_BAND5_FIRST_BUTTON = 1084,
    ID_SMD_PRECISION_TEXT = 1093, ID_SMD_NORMAL_TEXT,
    ID_ABOUT_PANEL = 1095,
    ID_MENU_SERIES = 1096, ID_MENU_PARALLEL, ID_MENU_REGULATOR, ID_MENU_NODE,
    ID_MENU_COLOUR, ID_MENU_SMD, ID_MENU_ABOUT,
    // Our own pages' menu items follow the About item, in the order of
    // their table (own_pages.h), so that each is its page index after
    // ID_MENU_SERIES.
    ID_MENU_FIRST_OWN_PAGE = 1103, ID_MENU_LAST_OWN_PAGE = ID_MENU_FIRST_OWN_PAGE + 63,
    // The calculator fields' context menu item that opens the standard
    // value page with the field's page's numbers.
    ID_MENU_HAND_OVER,
    // Its editing items. Not the stock ids: those would show shortcuts
    // that the numeric fields refuse.
    ID_MENU_FIELD_CUT, ID_MENU_FIELD_COPY, ID_MENU_FIELD_PASTE, ID_MENU_FIELD_DELETE,
    ID_MENU_FIELD_SELECT_ALL,
    // A results table's context menu: the chosen row, every row.
    ID_MENU_TABLE_COPY, ID_MENU_TABLE_COPY_ALL
};

// Page indices in the book; a menu item's id minus ID_MENU_SERIES. Our own
// pages follow, from PAGE_FIRST_OWN, in the order of their table.
enum PageIndex
{
    PAGE_SERIES, PAGE_PARALLEL, PAGE_REGULATOR, PAGE_NODE, PAGE_COLOUR, PAGE_SMD, PAGE_ABOUT,
    PAGE_FIRST_OWN
};
static_assert(ID_MENU_SERIES + PAGE_PARALLEL == ID_MENU_PARALLEL && ID_MENU_SERIES + PAGE_REGULATOR == ID_MENU_REGULATOR
                  && ID_MENU_SERIES + PAGE_NODE == ID_MENU_NODE && ID_MENU_SERIES + PAGE_COLOUR == ID_MENU_COLOUR
                  && ID_MENU_SERIES + PAGE_SMD == ID_MENU_SMD && ID_MENU_SERIES + PAGE_ABOUT == ID_MENU_ABOUT
                  && ID_MENU_SERIES + PAGE_FIRST_OWN == ID_MENU_FIRST_OWN_PAGE,
              "a menu item's id is its page's index after ID_MENU_SERIES");

// The pages in the book: the calculator pages, About, and our own.
int PageCount();

// The page a menu item shows; -1 for an item that shows none.
int PageOfMenuItem(int id);
// The menu item that shows a page.
int MenuItemOfPage(int page);

// The window as it opens: its title, its size at the standard text size,
// and its style.
inline constexpr wchar_t kStartTitle[] = L"Voltaro-电阻串联分压";
inline constexpr int kFrameWidth = 566, kFrameHeight = 537;
inline constexpr long kFrameStyle = wxCAPTION | wxCLOSE_BOX | wxMINIMIZE_BOX | wxSYSTEM_MENU | wxTAB_TRAVERSAL;

class MyCalculate : public wxFrame, public PageHost
{
public:
    MyCalculate(wxWindow* parent, wxWindowID id, const wxString& title,
                const wxPoint& pos, const wxSize& size, long style);
    ~MyCalculate() override;

    // Builds the pages that are otherwise built when first shown (the
    // start-up benchmark's comparison).
    void BuildEveryPage();

protected:
    wxSimplebook* m_book;

    // Series voltage divider
    wxPanel* m_seriesPanel;
    wxStaticText* m_seriesTitle;
    wxStaticBitmap* m_seriesBitmap;
    wxButton* m_seriesUButton;
    wxTextCtrl* m_seriesUText;
    wxStaticText* m_seriesUUnit;
    wxButton* m_seriesR1Button;
    wxTextCtrl* m_seriesR1Text;
    wxStaticText* m_seriesR1Unit;
    wxButton* m_seriesR2Button;
    wxTextCtrl* m_seriesR2Text;
    wxStaticText* m_seriesR2Unit;
    wxButton* m_seriesUaButton;
    wxTextCtrl* m_seriesUaText;
    wxStaticText* m_seriesUaUnit;
    wxButton* m_seriesResetButton;

    // Every page but the first is built when first shown (EnsurePageBuilt),
    // so that start-up waits only for the page it shows; until then a page's
    // controls are null.

    // Parallel resistance
    wxPanel* m_parallelPanel = nullptr;
    wxStaticText* m_parallelTitle = nullptr;
    wxStaticBitmap* m_parallelBitmap = nullptr;
    wxButton* m_parallelR1Button = nullptr;
    wxTextCtrl* m_parallelR1Text = nullptr;
    wxStaticText* m_parallelR1Unit = nullptr;
    wxButton* m_parallelR2Button = nullptr;
    wxTextCtrl* m_parallelR2Text = nullptr;
    wxStaticText* m_parallelR2Unit = nullptr;
    wxButton* m_parallelRTotalButton = nullptr;
    wxTextCtrl* m_parallelRTotalText = nullptr;
    wxStaticText* m_parallelRTotalUnit = nullptr;
    wxButton* m_parallelResetButton = nullptr;

    // Three-terminal regulator
    wxPanel* m_regulatorPanel = nullptr;
    wxStaticText* m_regulatorTitle = nullptr;
    wxStaticBitmap* m_regulatorBitmap = nullptr;
    wxButton* m_regulatorR1Button = nullptr;
    wxTextCtrl* m_regulatorR1Text = nullptr;
    wxStaticText* m_regulatorR1Unit = nullptr;
    wxButton* m_regulatorR2Button = nullptr;
    wxTextCtrl* m_regulatorR2Text = nullptr;
    wxStaticText* m_regulatorR2Unit = nullptr;
    wxButton* m_regulatorVoutButton = nullptr;
    wxTextCtrl* m_regulatorVoutText = nullptr;
    wxStaticText* m_regulatorVoutUnit = nullptr;
    wxButton* m_regulatorRefButton = nullptr;
    wxTextCtrl* m_regulatorRefText = nullptr;
    wxStaticText* m_regulatorRefUnit = nullptr;
    wxButton* m_regulatorResetButton = nullptr;

    // Node voltage divider
    wxPanel* m_nodePanel = nullptr;
    wxStaticText* m_nodeTitle = nullptr;
    wxStaticBitmap* m_nodeBitmap = nullptr;
    wxButton* m_nodeU1Button = nullptr;
    wxTextCtrl* m_nodeU1Text = nullptr;
    wxStaticText* m_nodeU1Unit = nullptr;
    wxButton* m_nodeU2Button = nullptr;
    wxTextCtrl* m_nodeU2Text = nullptr;
    wxStaticText* m_nodeU2Unit = nullptr;
    wxButton* m_nodeR1Button = nullptr;
    wxTextCtrl* m_nodeR1Text = nullptr;
    wxStaticText* m_nodeR1Unit = nullptr;
    wxButton* m_nodeR2Button = nullptr;
    wxTextCtrl* m_nodeR2Text = nullptr;
    wxStaticText* m_nodeR2Unit = nullptr;
    wxButton* m_nodeR3Button = nullptr;
    wxTextCtrl* m_nodeR3Text = nullptr;
    wxStaticText* m_nodeR3Unit = nullptr;
    wxButton* m_nodeU3Button = nullptr;
    wxTextCtrl* m_nodeU3Text = nullptr;
    wxStaticText* m_nodeU3Unit = nullptr;
    wxButton* m_nodeResetButton = nullptr;

    // Colour-band reader
    wxPanel* m_colourPage = nullptr;
    wxStaticText* m_colourTitle = nullptr;
    wxStaticText* m_modeBlank = nullptr;
    wxRadioButton* m_radioFourBand = nullptr;
    wxRadioButton* m_radioFiveBand = nullptr;
    wxStaticText* m_bandTitle1 = nullptr;
    wxStaticText* m_bandColour1 = nullptr;
    std::array<wxButton*, 10> m_band1Buttons{};
    wxStaticText* m_bandTitle2 = nullptr;
    wxStaticText* m_bandColour2 = nullptr;
    std::array<wxButton*, 10> m_band2Buttons{};
    wxStaticText* m_bandTitle3 = nullptr;
    wxStaticText* m_bandColour3 = nullptr;
    std::array<wxButton*, 12> m_band3Buttons{};
    wxStaticText* m_bandTitle4 = nullptr;
    wxStaticText* m_bandColour4 = nullptr;
    std::array<wxButton*, 12> m_band4Buttons{};
    wxStaticText* m_bandTitle5 = nullptr;
    wxStaticText* m_bandColour5 = nullptr;
    wxStaticText* m_band5Blank = nullptr;
    std::array<wxButton*, 9> m_band5Buttons{};
    std::array<wxStaticText*, 3> m_readingBlanks{};
    wxStaticText* m_colourReading = nullptr;
    wxStaticText* m_colourTolerance = nullptr;

    // SMD code reader
    wxPanel* m_smdPanel = nullptr;
    wxStaticText* m_smdTitle = nullptr;
    wxStaticText* m_smdPrecisionCaption = nullptr;
    wxTextCtrl* m_smdPrecisionText = nullptr;
    wxStaticText* m_smdPrecisionResult = nullptr;
    wxStaticText* m_smdNormalCaption = nullptr;
    wxTextCtrl* m_smdNormalText = nullptr;
    wxStaticText* m_smdNormalResult = nullptr;

    // About
    wxPanel* m_aboutPanel = nullptr;
    wxStaticText* m_aboutTitle = nullptr;
    wxHyperlinkCtrl* m_aboutLink = nullptr;
    wxStaticBitmap* m_aboutQrBitmap = nullptr;
    wxStaticText* m_aboutPhone = nullptr;
    wxStaticText* m_aboutQq = nullptr;

    // Our own pages, each made by its row of the pages' table.
    std::vector<OwnPage*> m_ownPages;
    // A page of our own by its index in the book; null for the other pages.
    OwnPage* OwnPageAt(int page) const;

    wxMenuBar* m_menubar;
    wxMenu* m_calcMenu;
    wxMenu* m_helpMenu;

    // Builds a page that waits until it is first shown, with its
    // connections and names; before a page's controls are used.
    void EnsurePageBuilt(int page);
    bool IsPageBuilt(int page) const;

    // The names and descriptions of the controls for screen readers, of
    // the pages built so far.
    std::vector<AccessibleControl> AccessibleControls() const;

    virtual void OnSeriesButton(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSeriesChar(wxKeyEvent& event) { event.Skip(); }
    virtual void OnSeriesText(wxCommandEvent& event) { event.Skip(); }
    virtual void OnResetButton(wxCommandEvent& event) { event.Skip(); }
    virtual void OnResetLeftDClick(wxMouseEvent& event) { event.Skip(); }
    virtual void OnParallelButton(wxCommandEvent& event) { event.Skip(); }
    virtual void OnParallelChar(wxKeyEvent& event) { event.Skip(); }
    virtual void OnRegulatorButton(wxCommandEvent& event) { event.Skip(); }
    virtual void OnRegulatorChar(wxKeyEvent& event) { event.Skip(); }
    virtual void OnNodeVoltageButton(wxCommandEvent& event) { event.Skip(); }
    virtual void OnNodeVoltageChar(wxKeyEvent& event) { event.Skip(); }
    virtual void OnBandModeSelected(wxCommandEvent& event) { event.Skip(); }
    virtual void OnColourButtonClick(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSmdChar(wxKeyEvent& event) { event.Skip(); }
    virtual void OnSmdLeftUp(wxMouseEvent& event) { event.Skip(); }
    virtual void OnSmdText(wxCommandEvent& event) { event.Skip(); }
    virtual void OnAboutLeftDClick(wxMouseEvent& event) { event.Skip(); }
    virtual void OnFieldContextMenu(wxContextMenuEvent& event) { event.Skip(); }
    virtual void OnCalculatorMenu(wxCommandEvent& event) { event.Skip(); }
    virtual void OnHelpMenu(wxCommandEvent& event) { event.Skip(); }

private:
    // Connects (or, on destruction, disconnects) one control's event to a
    // handler of this frame.
    using Link = void (MyCalculate::*)(wxWindow* control, wxEventType type,
                                       wxObjectEventFunction handler);
    void Connector(wxWindow* control, wxEventType type, wxObjectEventFunction handler);
    void Disconnector(wxWindow* control, wxEventType type, wxObjectEventFunction handler);

    void BuildSeriesPage();
    void BuildParallelPage();
    void BuildRegulatorPage();
    void BuildNodePage();
    void BuildColourPage();
    void BuildSmdPage();
    void BuildAboutPage();
    void BuildMenus();
    // Builds one page's controls.
    void BuildPage(int page);
    // Connects and names a page just built, which counts as built from then.
    void ConnectAndDescribe(int page);

    // The names and descriptions of one page's controls.
    std::vector<AccessibleControl> PageAccessibleControls(int page) const;
    // Hands the names and descriptions of a page to the toolkit.
    void DescribeControls(int page);

    // Every connection of a page's controls, in creation order, made with
    // link.
    void WireControls(int page, Link link);

    std::array<bool, PAGE_FIRST_OWN> m_built{};

    // Empty panel of a page, a child of the book.
    wxPanel* MakePagePanel(wxWindowID id, const wxFont& font = wxNullFont);
    // The panel a page is built in: a new one, or for a page built late the
    // one that held its place.
    wxPanel* NewPagePanel(PageIndex page, wxWindowID id, const wxFont& font = wxNullFont);
    // Panel of one page, with the book as parent and its title as the first
    // item of the returned page sizer.
    wxPanel* StartPage(PageIndex page, wxWindowID id, wxStaticText*& title, const wxString& titleText,
                       int titlePoints, int titleBorder, wxBoxSizer*& pageSizer);
    // Lays the page out and puts it in the book at its index.
    void FinishPage(PageIndex page, wxPanel* panel, wxBoxSizer* pageSizer);
};
