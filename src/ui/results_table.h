// The one table every results list of our own pages is shown in: column
// headers, rows chosen by the keys or the mouse, sorting by a column whose
// header is clicked (again: the other way), and copying the chosen row or
// every row, with the header row, as tab-separated text (Ctrl+C, and the
// context menu's «复制» and «复制全部»), which a spreadsheet pastes as
// columns. Each system's own list control, so that its screen reader reads a
// table with headers: a GtkTreeView on GTK, the system's list view in report
// mode elsewhere. Columns take the widths their texts need within the
// table's width: no cell is cut and there is no sideways scrolling; where
// the texts leave little room, the gaps between the columns narrow first.
#pragma once

#include "controls.h"
#include "result_rows.h"

#include <functional>
#include <optional>
#include <vector>

#ifdef __WXGTK__
#include <wx/dataview.h>
using NativeTable = wxDataViewCtrl;
#else
#include <wx/listctrl.h>
using NativeTable = wxListCtrl;
#endif

class wxContextMenuEvent;

class ResultsTable;
class wxStaticText;

// The details of table's chosen row (details in the order of its rows): its
// parts in parts, its summary in summary, wrapped to its width; none when
// no row is chosen.
void ShowChosenDetails(const ResultsTable* table, const std::vector<RowDetails>& details, ResultsTable* parts,
                       wxStaticText* summary);

class ResultsTable : public NativeTable
{
public:
    ResultsTable(wxWindow* parent, const Look& look, std::vector<ResultColumn> columns);
    ~ResultsTable() override;

    // The rows in the order given (no column sorts them), the first chosen
    // unless the table only shows details (ChoosesFirstRow(false)).
    void SetRows(std::vector<ResultRow> rows);
    void ClearRows() { SetRows({}); }
    std::size_t RowCount() const { return m_rows.size(); }
    // A row as given to SetRows, whatever the order shown.
    const ResultRow& Row(std::size_t index) const { return m_rows[index]; }

    // The chosen row, as an index of SetRows' rows; none when empty.
    std::optional<std::size_t> Chosen() const;
    // Where a row given to SetRows is shown, from the top.
    std::size_t ShownAt(std::size_t index) const;
    // The row shown at this place, from the top.
    std::size_t RowShownAt(std::size_t place) const { return m_order[place]; }

    // What a click on a column's header does: sorts by it, or, sorted by it
    // already, the other way. Columns that do not sort ignore it.
    void SortBy(std::size_t column);
    // The column sorted by, and whether ascending; none: as given.
    std::optional<std::size_t> SortColumn() const { return m_sortColumn; }
    bool SortAscending() const { return m_ascending; }

    // The header row and the chosen row, or every row as shown; lines end
    // in a newline.
    wxString CopiedText(bool everyRow) const;
    void Copy(bool everyRow) const;

    void ChoosesFirstRow(bool chooses) { m_choosesFirst = chooses; }
    // Called when the chosen row changes (keys, mouse, SetRows).
    void OnChosen(std::function<void()> chosen) { m_chosen = std::move(chosen); }
    // Offers «按标准阻值选配» first in the context menu, for the chosen row.
    void OfferHandOver(std::function<void(std::size_t row)> handOver) { m_handOver = std::move(handOver); }

    // Each column's width, as the table has it now.
    int ColumnWidth(std::size_t column) const;
    // The width the columns may take together: the table's inside, less a
    // vertical scroll bar when the rows need one.
    int WidthForColumns() const;
    const std::vector<ResultColumn>& Columns() const { return m_columns; }
    // Names a column anew (a page whose leg changes its name with the
    // circuit); its width fits the new header.
    void RenameColumn(std::size_t column, const wchar_t* header);
    // The height that shows the header and this many rows whole.
    int HeightForRows(int rows) const;
    // Keeps the table at least that high: at once as far as the system
    // says before it has rows, and again once it has them to measure.
    void KeepRowsVisible(int rows);
    // A table of this many rows at most, each always in view: it never
    // scrolls, and its columns take its whole width.
    void ShowEveryRow(int most);

private:
    // What each system does its own way (platform/results_table_*.cpp).
    void CreateNative(wxWindow* parent, const Look& look);
    void ShowRowsNative();   // the rows again, in m_order
    void ChooseNative(std::size_t place);
    std::optional<std::size_t> ChosenPlaceNative() const;
    void ShowSortNative();   // the header's sort mark
    void SetColumnWidthNative(std::size_t column, int width);
    void NeverScrollNative();
    void SetColumnHeaderNative(std::size_t column);
    int ColumnWidthNative(std::size_t column) const;
    // The inner margin of a cell in the system's list, both sides together,
    // and of it what the list itself pads a cell's text with.
    int CellMargin() const;
    int CellPadding() const;
    void BindNative();

    const wxString& CellAt(std::size_t place, std::size_t column) const;
    void FitColumns();
    void ChosenChanged();
    void OnKey(wxKeyEvent& event);
    void OnMenu(wxContextMenuEvent& event);
    // The context menu, at a point of the table.
    void ShowMenu(const wxPoint& at);
    void OnSize(wxSizeEvent& event);

    std::vector<ResultColumn> m_columns;
    std::vector<ResultRow> m_rows;
    std::vector<std::size_t> m_order; // m_order[place]: the row shown there
    std::optional<std::size_t> m_sortColumn;
    bool m_ascending = true;
    bool m_choosesFirst = true;
    int m_visibleRows = 0;
    bool m_scrolls = true;
    std::function<void()> m_chosen;
    std::function<void(std::size_t)> m_handOver;
    // The system's own part (the GTK model).
    struct Native;
    Native* m_native = nullptr;
    friend struct Native;

#ifndef __WXGTK__
    wxString OnGetItemText(long item, long column) const override;
#endif
};
