// What the RC circuit and 555 timer pages share: the parts' controls (the
// resistors' and the capacitors' series, tolerance and range), a table of
// solutions for each of the page's two modes with the line above it, the
// chosen row's parts under it with their bands and codes, and beside them
// its picture; the search, its refusals, and the hand-over of a row's
// resistor to the standard value page. Each page is a class of its own on
// TimingPage, with its modes and goal fields (rc_circuit_page.h,
// timer_page.h).
#pragma once

#include "own_page.h"
#include "part_source.h"
#include "result_rows.h"
#include "timing_words.h"

#include <array>
#include <optional>
#include <vector>

class BandStrip;
class ResultsTable;
class TimingPicture;
class wxButton;
class wxChoice;
class wxSizer;
class wxTextCtrl;

// The shared controls: made by Build, null until then.
struct TimingPageControls
{
    wxStaticText* m_title = nullptr;
    wxButton* m_searchButton = nullptr; // «选配»
    // One row for the resistors, one for the capacitors: series, tolerance,
    // range from least to most.
    struct PartsRow
    {
        wxStaticText* seriesLabel = nullptr;
        wxChoice* series = nullptr;
        wxStaticText* toleranceLabel = nullptr;
        wxChoice* tolerance = nullptr;
        wxStaticText* rangeLabel = nullptr;
        wxTextCtrl* least = nullptr;
        wxStaticText* dash = nullptr;
        wxTextCtrl* most = nullptr;
        wxStaticText* unit = nullptr;
    };
    PartsRow m_resistors;
    PartsRow m_capacitors;
    // Above the table: the tolerances the ranges take, and which range to
    // widen when no row comes within 10 %.
    wxStaticText* m_noteText = nullptr;
    // A table for each mode, the mode's own columns; the chosen mode's is
    // shown.
    std::array<ResultsTable*, 2> m_tables{};
    // Under the table, for the chosen row: each resistor with its bands and
    // code, the capacitor with its code, the 555's high and low times.
    struct PartLine
    {
        wxStaticText* name = nullptr;
        wxStaticText* value = nullptr;
        BandStrip* bands = nullptr;
        wxStaticText* colours = nullptr;
        wxStaticText* code = nullptr;
    };
    std::array<PartLine, 2> m_partLines{};
    wxStaticText* m_capacitorLine = nullptr;
    wxStaticText* m_timesLine = nullptr;
    TimingPicture* m_picture = nullptr;

    // The table shown.
    ResultsTable* ShownTable() const;
};

// The chosen row's picture: the RC's charging curve or response, the 555's
// output, drawn at the window's scale in the page's colours. Before a
// search, the plot's shape without numbers.
class TimingPicture : public wxWindow
{
public:
    // size is at the standard text size.
    TimingPicture(wxWindow* parent, const wxSize& size);

    // What it shows: the plot of a mode, and a row's figures or none.
    void ShowPlot(TimingPlot plot, const std::optional<TimingFigures>& figures);
    TimingPlot Plot() const { return m_plot; }
    const std::optional<TimingFigures>& Figures() const { return m_figures; }
    // What a screen reader says of it now.
    wxString Description() const;

    // A picture: it never takes the keyboard focus.
    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);

    TimingPlot m_plot = TimingPlot::Charging;
    std::optional<TimingFigures> m_figures;
};

class TimingPage : public OwnPage
{
public:
    // controls: the page's own controls struct's shared part, which must be
    // made before this (declare it as the first base).
    TimingPage(wxWindow* book, PageHost& host, TimingPageControls& controls);

    // A parts list loaded on the standard value page since is offered (and
    // read again when it is the one in use).
    void Chosen() override;

protected:
    // The page's mode: 0 or 1, the index of its table.
    virtual int Mode() const = 0;
    // The page's words for its fields.
    virtual TimingAnswer Answer(const TimingPartsTexts& parts) const = 0;
    // The picture's name for screen readers in each mode.
    virtual wxString PictureName() const = 0;

    // The parts' two rows, under the page's goal.
    void AddPartsRows(wxSizer* pageSizer);
    // The line, the tables (each mode's columns), the details and the
    // picture; the picture's plot for each mode.
    void AddResults(wxSizer* pageSizer, const std::vector<ResultColumn>& columns0,
                    const std::vector<ResultColumn>& columns1, std::array<TimingPlot, 2> plots);
    // «选配», with the page's font.
    wxButton* MakeSearchButton();
    // Connects the shared controls; the fields given take Enter as «选配».
    void ConnectShared(std::initializer_list<wxWindow*> goalFields);
    // The shared controls' names for screen readers.
    std::vector<AccessibleControl> SharedAccessibleControls() const;

    // Searches with the fields: the rows, or a refusal in the message box
    // that changes nothing. again: what is listed is found again after a
    // choice changed, and a refusal clears it, as it answers that choice no
    // more.
    void Search(bool again = false);
    // The mode's table shown, no rows in either, its picture's plot empty.
    void ShowMode();
    bool HasRows() const;

    void OnSearch(wxCommandEvent& event);
    void OnResistorSeries(wxCommandEvent& event);
    // The other parts' choices: what is listed is found again under them.
    void OnPartsChoice(wxCommandEvent& event);

private:
    TimingPartsTexts PartsTexts() const;
    void ClearRows();
    void ShowDetails();
    void ShowPartsInForce();
    // The resistors of the standard value page's list, or why not.
    bool ReadPartsList(bool quietly);

    TimingPageControls& m_c;
    std::array<TimingPlot, 2> m_plots{};
    PartSource m_partsInForce;
    wxString m_partsPath; // the list m_partsInForce was read from
    std::vector<TimingDetails> m_details;
};
