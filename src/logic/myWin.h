// The main window's behaviour: menus, the calculator pages and the resistor
// code readers. The controls themselves come from MyCalculate.
#pragma once

#include "MyCalculate.h"
#include "combination_search.h"
#include "e_series.h"
#include "part_source.h"
#include "solve.h"
#include "standard_page.h"

#include <optional>
#include <vector>

struct HandOver;
struct PartsList;

class myWin : public MyCalculate
{
public:
    myWin(wxWindow* parent, wxWindowID id, const wxString& title,
          const wxPoint& pos, const wxSize& size, long style);

    // Frame title of a page index; other indices leave the title alone.
    void SetPageTitle(int page);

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
    void OnStandardFind(wxCommandEvent& event) override;
    void OnStandardPairs(wxCommandEvent& event) override;
    void OnStandardMode(wxCommandEvent& event) override;
    void OnStandardSeries(wxCommandEvent& event) override;
    void OnStandardBench(wxCommandEvent& event) override;
    void OnStandardRow(wxCommandEvent& event) override;
    void OnFieldContextMenu(wxContextMenuEvent& event) override;
    void OnCapacitorText(wxCommandEvent& event) override;
    void OnLedCalculate(wxCommandEvent& event) override;
    void OnLedColour(wxCommandEvent& event) override;
    void OnLedLowCurrent(wxCommandEvent& event) override;
    void OnLedChar(wxKeyEvent& event) override;
    void OnLedExactMenu(wxContextMenuEvent& event) override;
    void OnCalculatorMenu(wxCommandEvent& event) override;
    void OnHelpMenu(wxCommandEvent& event) override;
    void OnPageBuilt(int page) override;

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

    // Standard value page: the target's nearest members and the divider's
    // parts, from the fields; a refusal clears the old results.
    void FindStandardValues();
    void FindDividerParts();
    // The chosen divider row's details under the list.
    void ShowDividerDetails();
    // No rows, and so no details.
    void ClearDividerList();
    void ClearStandardValues();
    // Labels and accessible names of the divider part; with resetFields
    // the fields take the mode's defaults.
    void ShowStandardMode(DividerKind kind, bool resetFields);
    void HandOverToStandardPage(const HandOver& handOver);
    // The parts list: read from a file the user picks (false: cancelled,
    // or refused with a message box) or, chosen again, from its path, which
    // falls back to E24 with a word on the page when the file is gone.
    bool ChoosePartsFile();
    void ReadPartsAgain();
    // Makes the list read from path the searches' parts, and the one
    // remembered.
    void UsePartsList(const wxString& path, const PartsList& list);
    // Selects the item of what the searches use.
    void ShowPartsInForce();
    // What the standard value page's searches use.
    PartSource m_partsInForce;
    wxString m_partsPath;
    DividerKind StandardDividerKind() const;
    BenchOptions StandardBenchOptions() const;
    // The details of each divider row, in the list's order.
    std::vector<wxString> m_dividerDetails;

    // Capacitor code page: the marking read, the value's code written.
    void ReadCapacitorField();
    void WriteCapacitorField();

    // LED resistor page: the results from the fields, or a message.
    void CalcLedResistor();
    void ClearLedResults();
    // The exact resistance last computed, for the hand-over.
    std::optional<double> m_ledExactOhms;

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

// The message box of the calculator pages.
void ShowMessage(const wxString& text);
