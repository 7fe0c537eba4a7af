// Windows (and any toolkit but GTK): the system's list view in report mode
// (wxListCtrl), which screen readers read as a list with column headers. It
// is virtual: its rows' texts are the table's rows in the order shown.
#include "results_table.h"

#include "scale.h"

#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>

#include <commctrl.h>
#endif

struct ResultsTable::Native
{
};

ResultsTable::~ResultsTable() = default;

void ResultsTable::CreateNative(wxWindow* parent, const Look& look)
{
    DressBeforeCreate(this, look);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_VIRTUAL);
    DressAfterCreate(this, look);
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        AppendColumn(m_columns[c].header, wxLIST_FORMAT_LEFT, Scaled(this, 60));
}

wxString ResultsTable::OnGetItemText(long item, long column) const
{
    if (item < 0 || std::size_t(item) >= m_order.size() || column < 0 || std::size_t(column) >= m_columns.size())
        return wxString();
    return CellAt(std::size_t(item), std::size_t(column));
}

void ResultsTable::BindNative()
{
    Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { ChosenChanged(); });
    Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) {
        if (event.GetColumn() >= 0)
            SortBy(std::size_t(event.GetColumn()));
    });
    // Dragging a header's edge would make the columns wider than the table.
    Bind(wxEVT_LIST_COL_BEGIN_DRAG, [](wxListEvent& event) { event.Veto(); });
    Bind(wxEVT_KEY_DOWN, &ResultsTable::OnKey, this);
}

void ResultsTable::ShowRowsNative()
{
    SetItemCount(long(m_order.size()));
    Refresh();
}

void ResultsTable::ChooseNative(std::size_t place)
{
    const long item = long(place);
    SetItemState(item, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    EnsureVisible(item);
}

std::optional<std::size_t> ResultsTable::ChosenPlaceNative() const
{
    const long item = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (item < 0)
        return std::nullopt;
    return std::size_t(item);
}

void ResultsTable::ShowSortNative()
{
    if (m_sortColumn)
        ShowSortIndicator(int(*m_sortColumn), m_ascending);
    else
        RemoveSortIndicator();
}

void ResultsTable::SetColumnWidthNative(std::size_t column, int width)
{
    SetColumnWidth(int(column), width);
}

void ResultsTable::NeverScrollNative()
{
#ifdef __WXMSW__
    const HWND list = static_cast<HWND>(GetHWND());
    ::SetWindowLongPtr(list, GWL_STYLE, ::GetWindowLongPtr(list, GWL_STYLE) | LVS_NOSCROLL);
#endif
}

void ResultsTable::SetColumnHeaderNative(std::size_t column)
{
    wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT);
    item.SetText(m_columns[column].header);
    SetColumn(int(column), item);
}

int ResultsTable::ColumnWidthNative(std::size_t column) const
{
    return GetColumnWidth(int(column));
}

int ResultsTable::CellMargin() const
{
    // The list view leaves about 6 pixels on each side of a cell's text,
    // and a little more between one column's text and the next.
    return Scaled(this, 16);
}

int ResultsTable::CellPadding() const
{
    return Scaled(this, 12);
}

int ResultsTable::HeightForRows(int rows) const
{
    // A row of the list view is its font's height and a pixel; its header
    // a line in a button's frame (as the header lays itself out, where the
    // system says); and the control has a sunken border.
    const int line = GetCharHeight();
    int header = line + 8;
    int row = line + 1;
    // With a row to measure, its own height.
    wxRect first;
    if (GetItemCount() > 0 && GetItemRect(0, first) && first.height > 0)
        row = first.height;
#ifdef __WXMSW__
    if (const HWND headerWindow = ListView_GetHeader(static_cast<HWND>(GetHWND()))) {
        RECT room = {0, 0, 10000, 10000};
        WINDOWPOS placed{};
        HDLAYOUT layout{&room, &placed};
        if (Header_Layout(headerWindow, &layout) && placed.cy > 0)
            header = placed.cy;
    }
#endif
    // And a pixel or two: the list view scrolls already when its rows fill
    // it exactly.
    return header + rows * row + GetWindowBorderSize().y + 2;
}
