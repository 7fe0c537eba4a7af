// GTK: a GtkTreeView (wxDataViewCtrl), which ATK reads as a table with
// column headers. Its rows come from a list model that reads the table's
// rows in the order shown; the sorting is the table's own, so the view
// only shows its mark.
#include "results_table.h"

#include "scale.h"

#include <gtk/gtk.h>

#include <algorithm>

namespace {

class ShownRows : public wxDataViewVirtualListModel
{
public:
    explicit ShownRows(std::function<wxString(unsigned, unsigned)> cell) : m_cell(std::move(cell)) {}

    void GetValueByRow(wxVariant& value, unsigned row, unsigned column) const override
    {
        value = m_cell(row, column);
    }
    bool SetValueByRow(const wxVariant&, unsigned, unsigned) override { return false; }

private:
    std::function<wxString(unsigned, unsigned)> m_cell;
};

} // namespace

struct ResultsTable::Native
{
    wxObjectDataPtr<ShownRows> rows;
};

ResultsTable::~ResultsTable()
{
    delete m_native;
}

void ResultsTable::CreateNative(wxWindow* parent, const Look& look)
{
    DressBeforeCreate(this, look);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxDV_SINGLE | wxDV_HORIZ_RULES);
    DressAfterCreate(this, look);
    m_native = new Native;
    m_native->rows = new ShownRows([this](unsigned place, unsigned column) {
        return place < m_order.size() && column < m_columns.size() ? CellAt(place, column) : wxString();
    });
    AssociateModel(m_native->rows.get());
    // Fixed widths, set by the table: none to drag, nothing to reorder.
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        AppendTextColumn(m_columns[c].header, unsigned(c), wxDATAVIEW_CELL_INERT, Scaled(this, 60), wxALIGN_LEFT, 0);
    // The columns always fit: never a sideways scroll bar.
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(m_widget), GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
    // Rows and headers a line of text high, as a list box's, so that a page
    // holds a table of results and the chosen row's details under it.
    static GtkCssProvider* const compact = [] {
        GtkCssProvider* css = gtk_css_provider_new();
        gtk_css_provider_load_from_data(css,
                                        "treeview.view { -GtkTreeView-vertical-separator: 0; }"
                                        "treeview.view header button { padding-top: 0; padding-bottom: 0;"
                                        " min-height: 0; }",
                                        -1, nullptr);
        return css;
    }();
    GtkWidget* view = GtkGetTreeView();
    gtk_style_context_add_provider(gtk_widget_get_style_context(view), GTK_STYLE_PROVIDER(compact),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        GtkTreeViewColumn* column = GTK_TREE_VIEW_COLUMN(GetColumn(unsigned(c))->GetGtkHandle());
        GtkWidget* header = gtk_tree_view_column_get_button(column);
        if (header)
            gtk_style_context_add_provider(gtk_widget_get_style_context(header), GTK_STYLE_PROVIDER(compact),
                                           GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        g_object_set(GetColumn(unsigned(c))->GetRenderer()->GetGtkHandle(), "ypad", 0, nullptr);
    }
}

void ResultsTable::BindNative()
{
    Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, [this](wxDataViewEvent&) { ChosenChanged(); });
    Bind(wxEVT_DATAVIEW_COLUMN_HEADER_CLICK, [this](wxDataViewEvent& event) {
        if (wxDataViewColumn* column = event.GetDataViewColumn())
            SortBy(std::size_t(GetColumnPosition(column)));
    });
    Bind(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU, [this](wxDataViewEvent& event) { ShowMenu(event.GetPosition()); });
    Bind(wxEVT_KEY_DOWN, &ResultsTable::OnKey, this);
}

void ResultsTable::ShowRowsNative()
{
    m_native->rows->Reset(unsigned(m_order.size()));
}

void ResultsTable::ChooseNative(std::size_t place)
{
    const wxDataViewItem item = m_native->rows->GetItem(unsigned(place));
    SetCurrentItem(item);
    Select(item);
    EnsureVisible(item);
}

std::optional<std::size_t> ResultsTable::ChosenPlaceNative() const
{
    const wxDataViewItem item = GetSelection();
    if (!item.IsOk())
        return std::nullopt;
    return std::size_t(m_native->rows->GetRow(item));
}

void ResultsTable::ShowSortNative()
{
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        wxDataViewColumn* column = GetColumn(unsigned(c));
        if (m_sortColumn == c)
            column->SetSortOrder(m_ascending);
        else if (column->IsSortKey())
            column->UnsetAsSortKey();
    }
}

void ResultsTable::SetColumnWidthNative(std::size_t column, int width)
{
    GetColumn(unsigned(column))->SetWidth(width);
}

void ResultsTable::NeverScrollNative()
{
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(m_widget), GTK_POLICY_NEVER, GTK_POLICY_NEVER);
}

void ResultsTable::SetColumnHeaderNative(std::size_t column)
{
    GetColumn(unsigned(column))->SetTitle(m_columns[column].header);
}

int ResultsTable::ColumnWidthNative(std::size_t column) const
{
    return GetColumn(unsigned(column))->GetWidth();
}

int ResultsTable::CellMargin() const
{
    // The padding, and as much again between one column's text and the
    // next.
    return CellPadding() + Scaled(this, 8);
}

int ResultsTable::CellPadding() const
{
    // The cell's padding on both sides and the view's gap between columns.
    gint separator = 0;
    gtk_widget_style_get(const_cast<ResultsTable*>(this)->GtkGetTreeView(), "horizontal-separator", &separator, nullptr);
    return 2 * 2 + separator;
}

int ResultsTable::HeightForRows(int rows) const
{
    // As the view measures them: a row is its cells' height (one line),
    // the header its buttons' height, and the scrolled window's frame.
    auto* self = const_cast<ResultsTable*>(this);
    gint row = 0, header = 0;
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        wxDataViewColumn* column = GetColumn(unsigned(c));
        gint minimum = 0, natural = 0;
        gtk_cell_renderer_get_preferred_height(column->GetRenderer()->GetGtkHandle(), self->GtkGetTreeView(),
                                               &minimum, &natural);
        row = std::max(row, natural);
        if (GtkWidget* button = gtk_tree_view_column_get_button(GTK_TREE_VIEW_COLUMN(column->GetGtkHandle()))) {
            gtk_widget_get_preferred_height(button, &minimum, &natural);
            header = std::max(header, natural);
        }
    }
    gint separator = 0;
    gtk_widget_style_get(self->GtkGetTreeView(), "vertical-separator", &separator, nullptr);
    GtkStyleContext* frame = gtk_widget_get_style_context(m_widget);
    GtkBorder border{};
    gtk_style_context_get_border(frame, gtk_style_context_get_state(frame), &border);
    return header + rows * (row + separator) + border.top + border.bottom;
}
