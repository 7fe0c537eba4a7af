#include "results_table.h"

#include "MyCalculate.h"
#include "accessibility.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <algorithm>
#include <numeric>

ResultsTable::ResultsTable(wxWindow* parent, const Look& look, std::vector<ResultColumn> columns)
    : m_columns(std::move(columns))
{
    CreateNative(parent, look);
    BindNative();
    Bind(wxEVT_CONTEXT_MENU, &ResultsTable::OnMenu, this);
    Bind(wxEVT_SIZE, &ResultsTable::OnSize, this);
}

void ResultsTable::SetRows(std::vector<ResultRow> rows)
{
    m_rows = std::move(rows);
    for (ResultRow& row : m_rows) {
        row.cells.resize(m_columns.size());
        row.sortKeys.resize(m_columns.size());
    }
    m_order.resize(m_rows.size());
    std::iota(m_order.begin(), m_order.end(), std::size_t(0));
    m_sortColumn.reset();
    m_ascending = true;
    ShowSortNative();
    ShowRowsNative();
    if (m_visibleRows > 0 && !m_rows.empty() && GetMinSize().y != HeightForRows(m_visibleRows)) {
        SetMinSize(wxSize(GetMinSize().x, HeightForRows(m_visibleRows)));
        GetParent()->Layout();
    }
    FitColumns();
    if (!m_rows.empty() && m_choosesFirst)
        ChooseNative(0);
    ChosenChanged();
}

std::optional<std::size_t> ResultsTable::Chosen() const
{
    const auto place = ChosenPlaceNative();
    if (!place || *place >= m_order.size())
        return std::nullopt;
    return m_order[*place];
}

std::size_t ResultsTable::ShownAt(std::size_t index) const
{
    return std::size_t(std::find(m_order.begin(), m_order.end(), index) - m_order.begin());
}

void ResultsTable::SortBy(std::size_t column)
{
    if (column >= m_columns.size() || !m_columns[column].sorts)
        return;
    m_ascending = m_sortColumn == column ? !m_ascending : true;
    m_sortColumn = column;
    // Equal keys keep the order they were given in, whichever way.
    const std::optional<std::size_t> chosen = Chosen();
    const auto key = [this, column](std::size_t row) { return m_rows[row].sortKeys[column]; };
    std::iota(m_order.begin(), m_order.end(), std::size_t(0));
    std::stable_sort(m_order.begin(), m_order.end(), [&](std::size_t a, std::size_t b) {
        return m_ascending ? key(a) < key(b) : key(b) < key(a);
    });
    ShowSortNative();
    ShowRowsNative();
    // The chosen row stays chosen where it now is.
    if (chosen)
        ChooseNative(ShownAt(*chosen));
    ChosenChanged();
}

const wxString& ResultsTable::CellAt(std::size_t place, std::size_t column) const
{
    return m_rows[m_order[place]].cells[column];
}

wxString ResultsTable::CopiedText(bool everyRow) const
{
    const auto line = [this](const std::function<wxString(std::size_t)>& cell) {
        wxString text;
        for (std::size_t c = 0; c < m_columns.size(); ++c)
            text += (c ? L"\t" : L"") + cell(c);
        return text + L"\n";
    };
    wxString text = line([this](std::size_t c) { return wxString(m_columns[c].header); });
    const std::optional<std::size_t> chosen = Chosen();
    for (std::size_t place = 0; place < m_order.size(); ++place)
        if (everyRow || m_order[place] == chosen)
            text += line([this, place](std::size_t c) { return CellAt(place, c); });
    return text;
}

void ResultsTable::Copy(bool everyRow) const
{
    if (m_rows.empty() || !wxTheClipboard->Open())
        return;
    wxTheClipboard->SetData(new wxTextDataObject(CopiedText(everyRow)));
    wxTheClipboard->Flush();
    wxTheClipboard->Close();
}

void ResultsTable::ChosenChanged()
{
    // The row's whole text: its tooltip, and what a screen reader
    // describes it by.
    const std::optional<std::size_t> chosen = Chosen();
    if (chosen) {
        SetToolTip(m_rows[*chosen].whole);
        SetAccessibleRowText(this, int(ShownAt(*chosen)), m_rows[*chosen].whole);
    } else {
        UnsetToolTip();
    }
    if (m_chosen)
        m_chosen();
}

void ResultsTable::OnKey(wxKeyEvent& event)
{
    if (event.GetKeyCode() == 'C' && event.GetModifiers() == wxMOD_CONTROL) {
        Copy(false);
        return;
    }
    event.Skip();
}

void ResultsTable::OnMenu(wxContextMenuEvent& event)
{
    // From the keyboard the menu opens at the table, not at the mouse.
    const wxPoint at = event.GetPosition();
    ShowMenu(at == wxDefaultPosition ? wxPoint(GetSize().x / 4, GetSize().y / 3) : ScreenToClient(at));
}

void ResultsTable::ShowMenu(const wxPoint& at)
{
    wxMenu menu;
    if (m_handOver) {
        menu.Append(ID_MENU_HAND_OVER, L"按标准阻值选配");
        menu.Enable(ID_MENU_HAND_OVER, Chosen().has_value());
        menu.AppendSeparator();
    }
    menu.Append(ID_MENU_TABLE_COPY, L"复制(&C)\tCtrl+C");
    menu.Append(ID_MENU_TABLE_COPY_ALL, L"复制全部(&A)");
    menu.Enable(ID_MENU_TABLE_COPY, Chosen().has_value());
    menu.Enable(ID_MENU_TABLE_COPY_ALL, !m_rows.empty());
    switch (GetPopupMenuSelectionFromUser(menu, at)) {
    case ID_MENU_HAND_OVER:
        if (const auto chosen = Chosen())
            m_handOver(*chosen);
        break;
    case ID_MENU_TABLE_COPY: Copy(false); break;
    case ID_MENU_TABLE_COPY_ALL: Copy(true); break;
    default: break;
    }
}

void ResultsTable::OnSize(wxSizeEvent& event)
{
    event.Skip();
    FitColumns();
}

void ResultsTable::KeepRowsVisible(int rows)
{
    m_visibleRows = rows;
    SetMinSize(wxSize(GetMinSize().x, HeightForRows(rows)));
}

void ResultsTable::ShowEveryRow(int most)
{
    m_scrolls = false;
    NeverScrollNative();
    KeepRowsVisible(most);
}

void ResultsTable::RenameColumn(std::size_t column, const wchar_t* header)
{
    if (column >= m_columns.size())
        return;
    m_columns[column].header = header;
    SetColumnHeaderNative(column);
    FitColumns();
}

int ResultsTable::WidthForColumns() const
{
    // Room for a vertical scroll bar, unless every row fits without one;
    // and a pixel or two, since Windows' list view shows a sideways bar
    // already when its columns fill its width exactly.
    const bool scrolls = m_scrolls && HeightForRows(int(m_rows.size())) > GetSize().y;
    return GetClientSize().x - (scrolls ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) : 0) - 2;
}

int ResultsTable::ColumnWidth(std::size_t column) const
{
    return ColumnWidthNative(column);
}

void ResultsTable::FitColumns()
{
    // Each column as wide as its widest text and the cell's margins; what
    // is left of the width is shared out, so that the columns fill it.
    const int margin = CellMargin();
    std::vector<int> widths(m_columns.size());
    int total = 0;
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        int widest = GetTextExtent(m_columns[c].header).x;
        for (const ResultRow& row : m_rows)
            widest = std::max(widest, GetTextExtent(row.cells[c]).x);
        widths[c] = widest + margin;
        total += widths[c];
    }
    const int room = WidthForColumns();
    const int n = int(widths.size());
    if (total > room && n > 0) {
        // Short of room, the gaps between the texts give way, evenly, down
        // to the list's own padding.
        const int cut = std::min((margin - CellPadding()) * n, total - room);
        for (int c = 0; c < n; ++c)
            widths[std::size_t(c)] -= cut / n + (c < cut % n ? 1 : 0);
    }
    if (room > total && !widths.empty()) {
        const int extra = room - total;
        for (std::size_t c = 0; c < widths.size(); ++c)
            widths[c] += extra / int(widths.size()) + (c < std::size_t(extra) % widths.size() ? 1 : 0);
    }
    for (std::size_t c = 0; c < widths.size(); ++c)
        SetColumnWidthNative(c, widths[c]);
}

void ShowChosenDetails(const ResultsTable* table, const std::vector<RowDetails>& details, ResultsTable* parts,
                       wxStaticText* summary)
{
    const std::optional<std::size_t> row = table->Chosen();
    if (!row || *row >= details.size()) {
        parts->ClearRows();
        summary->SetLabel(wxEmptyString);
        return;
    }
    parts->SetRows(details[*row].parts);
    summary->SetLabel(WrappedToWidth(summary, details[*row].summary, summary->GetSize().GetWidth()));
}
