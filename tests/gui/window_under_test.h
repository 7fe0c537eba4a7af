// The real main window with its controls opened up, and waiting for the
// toolkit: shared by the window tests and the monkey.
#pragma once

#include "myWin.h"
#include "own_pages.h"
#include "results_table.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/hyperlink.h>
#include <wx/radiobut.h>
#include <wx/simplebook.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>

// Polls, processing events, until the predicate holds or the time is up.
bool WaitFor(const std::function<bool()>& predicate, int milliseconds = 3000);
// Processes events for a while, for checks that something did not happen.
void Settle(int milliseconds = 150);

// A results table as it shows: the whole text of the row at a place from the
// top; the place of the chosen row, -1 for none; the table's text as it is
// copied (its header row, then the chosen row or every row).
wxString ShownRow(const ResultsTable* table, std::size_t place);
int ChosenPlace(const ResultsTable* table);
// The standard value page's details of the chosen row as one line: the
// summary, then each part's name, most voltage, power and package,
// «最坏 ±8.15%。R1 8.912V 17.79mW 0201或1/8W；R2 …».
struct StandardPageControls;
wxString DetailsLine(const StandardPageControls& page);

// Our own pages as the frame's table has them, found by their titles.
int OwnPageTitled(const wchar_t* title);
inline const int kStandardPage = OwnPageTitled(L"Voltaro - 标准阻值选配");
inline const int kCapacitorPage = OwnPageTitled(L"Voltaro - 电容代码");
inline const int kLedPage = OwnPageTitled(L"Voltaro - LED限流电阻");
inline const int kStandardMenuItem = MenuItemOfPage(kStandardPage);
inline const int kCapacitorMenuItem = MenuItemOfPage(kCapacitorPage);
inline const int kLedMenuItem = MenuItemOfPage(kLedPage);
inline const int kOhmPage = OwnPageTitled(L"Voltaro - 欧姆定律");
inline const int kOhmMenuItem = MenuItemOfPage(kOhmPage);
inline const int kRcPage = OwnPageTitled(L"Voltaro - RC电路");
inline const int kRcMenuItem = MenuItemOfPage(kRcPage);
inline const int kTimerPage = OwnPageTitled(L"Voltaro - 555定时器");
inline const int kTimerMenuItem = MenuItemOfPage(kTimerPage);
inline const int kAmplifierPage = OwnPageTitled(L"Voltaro - 运放增益");
inline const int kAmplifierMenuItem = MenuItemOfPage(kAmplifierPage);

// The real window with its controls opened up for the tests.
class WindowUnderTest : public myWin
{
public:
    WindowUnderTest();

    using MyCalculate::m_book;
    using MyCalculate::m_seriesUText;
    using MyCalculate::m_seriesR1Text;
    using MyCalculate::m_seriesR2Text;
    using MyCalculate::m_seriesUaText;
    using MyCalculate::m_seriesUButton;
    using MyCalculate::m_seriesR1Button;
    using MyCalculate::m_seriesR2Button;
    using MyCalculate::m_seriesUaButton;
    using MyCalculate::m_seriesResetButton;
    using MyCalculate::m_seriesTitle;
    using MyCalculate::m_seriesBitmap;
    using MyCalculate::m_parallelBitmap;
    using MyCalculate::m_regulatorBitmap;
    using MyCalculate::m_nodeBitmap;
    using MyCalculate::m_parallelR1Text;
    using MyCalculate::m_parallelR2Text;
    using MyCalculate::m_parallelRTotalText;
    using MyCalculate::m_parallelR1Button;
    using MyCalculate::m_parallelR2Button;
    using MyCalculate::m_parallelRTotalButton;
    using MyCalculate::m_parallelResetButton;
    using MyCalculate::m_regulatorR1Text;
    using MyCalculate::m_regulatorR2Text;
    using MyCalculate::m_regulatorVoutText;
    using MyCalculate::m_regulatorRefText;
    using MyCalculate::m_regulatorR1Button;
    using MyCalculate::m_regulatorR2Button;
    using MyCalculate::m_regulatorVoutButton;
    using MyCalculate::m_regulatorRefButton;
    using MyCalculate::m_regulatorResetButton;
    using MyCalculate::m_nodeU1Text;
    using MyCalculate::m_nodeU2Text;
    using MyCalculate::m_nodeR1Text;
    using MyCalculate::m_nodeR2Text;
    using MyCalculate::m_nodeR3Text;
    using MyCalculate::m_nodeU3Text;
    using MyCalculate::m_nodeU1Button;
    using MyCalculate::m_nodeU2Button;
    using MyCalculate::m_nodeR1Button;
    using MyCalculate::m_nodeR2Button;
    using MyCalculate::m_nodeR3Button;
    using MyCalculate::m_nodeU3Button;
    using MyCalculate::m_nodeResetButton;
    using MyCalculate::m_radioFourBand;
    using MyCalculate::m_radioFiveBand;
    using MyCalculate::m_bandTitle5;
    using MyCalculate::m_bandColour1;
    using MyCalculate::m_bandColour2;
    using MyCalculate::m_bandColour3;
    using MyCalculate::m_bandColour4;
    using MyCalculate::m_bandColour5;
    using MyCalculate::m_band1Buttons;
    using MyCalculate::m_band2Buttons;
    using MyCalculate::m_band3Buttons;
    using MyCalculate::m_band4Buttons;
    using MyCalculate::m_band5Buttons;
    using MyCalculate::m_colourReading;
    using MyCalculate::m_colourTolerance;
    using MyCalculate::m_smdPrecisionText;
    using MyCalculate::m_smdNormalText;
    using MyCalculate::m_smdPrecisionResult;
    using MyCalculate::m_smdNormalResult;
    using MyCalculate::m_aboutLink;
    using MyCalculate::m_aboutQrBitmap;
    using MyCalculate::m_aboutPhone;
    using MyCalculate::m_aboutQq;
    using MyCalculate::m_menubar;
    using MyCalculate::AccessibleControls;

    // Our own pages' controls, null until the page is first shown.
    const StandardPageControls& Standard() const;
    // Whether the standard value page has a search running beside the window.
    bool StandardSearching() const;
    const CapacitorPageControls& Capacitor() const;
    const LedPageControls& Led() const;
    const OhmPageControls& Ohm() const;
    const RcPageControls& Rc() const;
    const TimerPageControls& Timer() const;
    const AmplifierPageControls& Amplifier() const;
    const AmplifierGainPage& AmplifierGain() const;

private:
    template <class Page>
    const Page& OwnPageAs(int page) const;
};
