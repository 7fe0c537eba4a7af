// The main window's behaviour: menus, the calculator pages and the resistor
// code readers. The controls themselves come from MyCalculate.
#pragma once

#include "MyCalculate.h"
#include "message_box.h"
#include "solve.h"

#include <vector>

struct HandOver;
struct PartsList;
class StandardValueTarget;

class myWin : public MyCalculate
{
public:
    myWin(wxWindow* parent, wxWindowID id, const wxString& title,
          const wxPoint& pos, const wxSize& size, long style);
    // The window as it opens (kStartTitle, kFrameWidth × kFrameHeight,
    // kFrameStyle).
    myWin();

    // Frame title of a page index; other indices leave the title alone.
    void SetPageTitle(int page);
    // The frame's title while a page is shown; null for no page.
    static const wchar_t* PageTitle(int page);

    // Passes the key on (Skip) when a numeric field holding text may take it.
    static void FilterNumberKey(wxKeyEvent& event, const wxString& text);

    // Where the keyboard starts on a page chosen from the menu: its first
    // field, or its first control on the pages without numeric fields.
    wxWindow* FirstControl(int page) const;

    // Opens the standard value page with the list read from path as its
    // parts (from the command line).
    void StartWithPartsList(const wxString& path, const PartsList& list);

protected:
    void OnSeriesButton(wxCommandEvent& event) override;
    void OnSeriesChar(wxKeyEvent& event) override;
    void OnResetButton(wxCommandEvent& event) override;
    void OnParallelButton(wxCommandEvent& event) override;
    void OnParallelChar(wxKeyEvent& event) override;
    void OnRegulatorButton(wxCommandEvent& event) override;
    void OnRegulatorChar(wxKeyEvent& event) override;
    void OnNodeVoltageButton(wxCommandEvent& event) override;
    void OnNodeVoltageChar(wxKeyEvent& event) override;
    void OnBandModeSelected(wxCommandEvent& event) override;
    void OnColourButtonClick(wxCommandEvent& event) override;
    void OnSmdChar(wxKeyEvent& event) override;
    void OnSmdLeftUp(wxMouseEvent& event) override;
    void OnSmdText(wxCommandEvent& event) override;
    void OnFieldContextMenu(wxContextMenuEvent& event) override;
    void OnCalculatorMenu(wxCommandEvent& event) override;
    void OnHelpMenu(wxCommandEvent& event) override;

    void CalcSeriesU();
    void CalcSeriesR1();
    void CalcSeriesR2();
    void CalcSeriesUa();

    void CalcParallelR1();
    void CalcParallelR2();
    void CalcParallelRTotal();

    void CalcRegulatorR1();
    void CalcRegulatorR2();
    void CalcRegulatorVout();
    void CalcRegulatorRef();

    void CalcNodeU1();
    void CalcNodeU2();
    void CalcNodeR1();
    void CalcNodeR2();
    void CalcNodeR3();
    void CalcNodeU3();

    void SelectBandColour(int band, int index);
    void ShowColourBandValue();
    void ShowColourBandTolerance();
    void EnterFourBandMode();
    void EnterFiveBandMode();

    void DecodeSmdPrecision();
    void DecodeSmdNormal();

    // Shows the standard value page with what a page hands over to it.
    void HandOverToStandardPage(const HandOver& handOver) override;
    wxString PartsListFile() const override;
    // The standard value page, as the window hands things to it, and its
    // index in the book.
    StandardValueTarget& StandardPage() const;
    int StandardPageIndex() const;

    // Shows a page as its menu item does, built first if it waits.
    void SelectPage(int page);

private:
    using Fields = std::vector<wxTextCtrl*>;
    Fields SeriesFields() const;
    Fields ParallelFields() const;
    Fields RegulatorFields() const;
    Fields NodeFields() const;

    static FieldTexts ReadTexts(const Fields& fields);
    // Carries out a solve decision on a page's fields.
    static void Apply(const Fields& fields, std::size_t target, const SolveDecision& decision);
    // Hands a key on one of fields to FilterNumberKey; keys of other
    // windows are left alone.
    static void FilterPageKey(const Fields& fields, wxKeyEvent& event);

    wxStaticText* BandDisplay(int band) const;
    wxButton* BandButton(int band, int index) const;
};
