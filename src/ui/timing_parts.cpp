#include "timing_parts.h"

#include "band_look.h"
#include "band_strip.h"
#include "controls.h"
#include "first_show.h"
#include "hand_over.h"
#include "message_box.h"
#include "parts_file.h"
#include "results_table.h"
#include "scale.h"
#include "series_choice.h"
#include "standard_words.h"
#include "wide_choice.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcbuffer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>

ResultsTable* TimingPageControls::ShownTable() const
{
    return m_tables[1] && m_tables[1]->IsShown() ? m_tables[1] : m_tables[0];
}

// The picture -----------------------------------------------------------

namespace {

// a mixed into b: share 0 is b, 1 is a.
wxColour Mix(const wxColour& a, const wxColour& b, double share)
{
    const auto channel = [share](unsigned char x, unsigned char y) {
        return static_cast<unsigned char>(std::lround(x * share + y * (1 - share)));
    };
    return wxColour(channel(a.Red(), b.Red()), channel(a.Green(), b.Green()), channel(a.Blue(), b.Blue()));
}

// The drawing helpers: a plot area within the picture, points in it from 0
// to 1 each way, lengths in the standard size's pixels scaled as the page's
// other sizes, and texts kept inside the picture.
class Canvas
{
public:
    Canvas(wxDC& dc, const wxSize& size, double scale, const wxColour& ink, const wxColour& paper)
        : m_dc(dc), m_size(size), m_scale(scale), m_ink(ink), m_paper(paper)
    {
    }

    int Px(double standard) const { return std::max(1, int(std::lround(standard * m_scale))); }
    int LineHeight() const { return m_dc.GetCharHeight(); }
    int TextWidth(const wxString& text) const { return m_dc.GetTextExtent(text).x; }

    // The plot's area, the rest of the picture around it.
    void SetArea(int left, int top, int right, int bottom)
    {
        m_area = wxRect(wxPoint(left, top), wxPoint(m_size.x - 1 - right, m_size.y - 1 - bottom));
    }
    const wxRect& Area() const { return m_area; }
    int X(double u) const { return m_area.x + int(std::lround(u * (m_area.width - 1))); }
    int Y(double v) const { return m_area.GetBottom() - int(std::lround(v * (m_area.height - 1))); }
    wxPoint At(double u, double v) const { return wxPoint(X(u), Y(v)); }

    wxColour Ink() const { return m_ink; }
    wxColour Shade() const { return Mix(m_ink, m_paper, 0.25); }
    wxColour Marks() const { return Mix(m_ink, m_paper, 0.6); }

    void Axes()
    {
        m_dc.SetPen(wxPen(m_ink, Px(1)));
        const wxRect& a = m_area;
        m_dc.DrawLine(a.GetLeft(), a.GetBottom(), a.GetRight(), a.GetBottom());
        m_dc.DrawLine(a.GetLeft(), a.GetBottom(), a.GetLeft(), a.GetTop());
        const int h = Px(3);
        const wxPoint right[] = {{a.GetRight(), a.GetBottom()}, {a.GetRight() - 2 * h, a.GetBottom() - h},
                                 {a.GetRight() - 2 * h, a.GetBottom() + h}};
        const wxPoint up[] = {{a.GetLeft(), a.GetTop()}, {a.GetLeft() - h, a.GetTop() + 2 * h},
                              {a.GetLeft() + h, a.GetTop() + 2 * h}};
        m_dc.SetBrush(wxBrush(m_ink));
        m_dc.DrawPolygon(3, right);
        m_dc.DrawPolygon(3, up);
    }

    // A curve through the points, in the ink, thick.
    void Curve(const std::vector<wxPoint>& points)
    {
        m_dc.SetPen(wxPen(m_ink, Px(2)));
        m_dc.DrawLines(int(points.size()), points.data());
    }

    // The region between two curves drawn left to right.
    void Band(const std::vector<wxPoint>& upper, const std::vector<wxPoint>& lower)
    {
        std::vector<wxPoint> outline = upper;
        outline.insert(outline.end(), lower.rbegin(), lower.rend());
        m_dc.SetPen(*wxTRANSPARENT_PEN);
        m_dc.SetBrush(wxBrush(Shade()));
        m_dc.DrawPolygon(int(outline.size()), outline.data());
    }

    void Dashed(const wxPoint& from, const wxPoint& to)
    {
        m_dc.SetPen(wxPen(Marks(), Px(1), wxPENSTYLE_SHORT_DASH));
        m_dc.DrawLine(from, to);
    }

    void Line(const wxPoint& from, const wxPoint& to, int width = 1)
    {
        m_dc.SetPen(wxPen(m_ink, Px(width)));
        m_dc.DrawLine(from, to);
    }

    // A text whose anchor is its left (-1), middle (0) or right (1) end and
    // its top (-1), middle (0) or bottom (1), kept within the picture.
    void Text(const wxString& text, wxPoint at, int across, int down)
    {
        const wxSize extent = m_dc.GetTextExtent(text);
        int x = at.x - (across + 1) * extent.x / 2;
        int y = at.y - (down + 1) * extent.y / 2;
        x = std::max(0, std::min(x, m_size.x - extent.x));
        y = std::max(0, std::min(y, m_size.y - extent.y));
        m_dc.DrawText(text, x, y);
    }

private:
    wxDC& m_dc;
    wxSize m_size;
    double m_scale;
    wxColour m_ink, m_paper;
    wxRect m_area;
};

// Points of f over [0, 1] across the plot, v = f(u).
template <class F>
std::vector<wxPoint> Sampled(const Canvas& c, F f)
{
    std::vector<wxPoint> points;
    const int steps = std::max(8, c.Area().width / 2);
    for (int i = 0; i <= steps; ++i) {
        const double u = double(i) / steps;
        points.push_back(c.At(u, std::max(0.0, std::min(1.0, f(u)))));
    }
    return points;
}

// 1 − e^(−t/τ) over five nominal time constants, with the band the
// tolerances allow; τ at 63.2 %.
void DrawCharging(Canvas& c, const std::optional<TimingFigures>& f)
{
    const wxString level = L"63.2%";
    c.SetArea(c.TextWidth(level) + c.Px(6), c.LineHeight() / 2 + c.Px(4), c.Px(8), c.LineHeight() + c.Px(4));
    const double spanTaus = 5, top = 1.08;
    const auto charge = [&](double taus) { return [=](double u) { return (1 - std::exp(-u * spanTaus / taus)) / top; }; };
    if (f && f->value > 0)
        c.Band(Sampled(c, charge(f->range.low / f->value)), Sampled(c, charge(f->range.high / f->value)));
    c.Axes();
    c.Curve(Sampled(c, charge(1)));
    const double v = (1 - std::exp(-1.0)) / top, u = 1 / spanTaus;
    c.Dashed(c.At(0, v), c.At(u, v));
    c.Dashed(c.At(u, 0), c.At(u, v));
    c.Text(level, wxPoint(c.Area().GetLeft() - c.Px(3), c.Y(v)), 1, 0);
    c.Text(L"U", wxPoint(c.Area().GetLeft() - c.Px(5), c.Area().GetTop()), 1, 0);
    c.Text(f ? f->valueLabel : wxString(L"τ"), wxPoint(c.X(u), c.Area().GetBottom() + c.Px(3)), 0, -1);
    c.Text(L"t", wxPoint(c.Area().GetRight(), c.Area().GetBottom() + c.Px(3)), 1, -1);
    c.Text(L"5τ", wxPoint(c.X(1), c.Area().GetBottom() - c.Px(3)), 1, 1);
}

// The low-pass response in dB over four decades around the cutoff, with
// the band the tolerances allow; −3 dB at the cutoff.
void DrawResponse(Canvas& c, const std::optional<TimingFigures>& f)
{
    c.SetArea(c.TextWidth(L"-40dB") + c.Px(6), c.LineHeight() / 2 + c.Px(4), c.Px(8), c.LineHeight() + c.Px(4));
    const double decades = 4, floorDb = 42;
    const auto response = [&](double cutoffRatio) {
        // cutoffRatio: that cutoff over the nominal one.
        return [=](double u) {
            const double ratio = std::pow(10.0, u * decades - decades / 2) / cutoffRatio;
            return 1 - 10 * std::log10(1 + ratio * ratio) / floorDb;
        };
    };
    if (f && f->value > 0)
        c.Band(Sampled(c, response(f->range.high / f->value)), Sampled(c, response(f->range.low / f->value)));
    c.Axes();
    for (int d = 0; d <= int(decades); ++d) {
        const int x = c.X(d / decades);
        c.Line(wxPoint(x, c.Area().GetBottom()), wxPoint(x, c.Area().GetBottom() - c.Px(3)));
    }
    c.Curve(Sampled(c, response(1)));
    const double minus3 = 1 - 10 * std::log10(2.0) / floorDb;
    c.Dashed(c.At(0, minus3), c.At(1, minus3));
    c.Dashed(c.At(0.5, 0), c.At(0.5, minus3));
    const int left = c.Area().GetLeft() - c.Px(3);
    c.Text(L"0dB", wxPoint(left, c.Y(1)), 1, 0);
    c.Text(L"-20", wxPoint(left, c.Y(1 - 20 / floorDb)), 1, 0);
    c.Text(L"-40", wxPoint(left, c.Y(1 - 40 / floorDb)), 1, 0);
    c.Text(L"-3dB", wxPoint(c.Area().GetRight(), c.Y(minus3) - c.Px(2)), 1, 1);
    c.Text(f ? f->valueLabel : wxString(L"fc"), wxPoint(c.X(0.5), c.Area().GetBottom() + c.Px(3)), 0, -1);
    c.Text(L"f", wxPoint(c.Area().GetRight(), c.Area().GetBottom() + c.Px(3)), 1, -1);
}

// The astable's output over two periods, or the monostable's pulse after
// its trigger, with its times written by their parts.
void DrawOutput(Canvas& c, TimingPlot plot, const std::optional<TimingFigures>& f)
{
    const int line = c.LineHeight();
    c.SetArea(c.Px(6), line + c.Px(6), c.Px(6), line + c.Px(6));
    const double low = 0, high = 1;
    std::vector<std::pair<double, double>> steps; // (u, level) where the level starts
    wxString highText, lowText;
    double highFrom = 0, highTo = 0, lowFrom = 0, lowTo = 0;
    if (plot == TimingPlot::Square) {
        const double th = f && f->highSeconds > 0 ? f->highSeconds : 2;
        const double tl = f && f->lowSeconds > 0 ? f->lowSeconds : 1;
        const double span = 2 * (th + tl);
        steps = {{0, high}, {th / span, low}, {(th + tl) / span, high}, {(2 * th + tl) / span, low}, {1, low}};
        highFrom = 0, highTo = th / span, lowFrom = highTo, lowTo = (th + tl) / span;
        highText = f ? f->valueLabel : wxString(L"高");
        lowText = f ? f->lowLabel : wxString(L"低");
    } else {
        const double trigger = 0.15, end = 0.8;
        steps = {{0, low}, {trigger, high}, {end, low}, {1, low}};
        highFrom = trigger, highTo = end;
        highText = f ? f->valueLabel : wxString(L"高");
        // The trigger: a short dip at the start of the pulse, below the line.
        const int x = c.X(trigger), y = c.Area().GetBottom() + c.Px(3);
        c.Line(wxPoint(x, y), wxPoint(x, y + line / 2));
        c.Text(L"触发", wxPoint(x - c.Px(3), c.Area().GetBottom() + c.Px(2)), 1, -1);
    }
    std::vector<wxPoint> wave;
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const double level = steps[i].second;
        wave.push_back(c.At(steps[i].first, level));
        wave.push_back(c.At(steps[i + 1].first, level));
    }
    c.Dashed(c.At(0, low), c.At(1, low));
    c.Curve(wave);
    // The high time above its part, the low time below its own.
    c.Dashed(c.At(highFrom, high), wxPoint(c.X(highFrom), c.Area().GetTop() - c.Px(4)));
    c.Dashed(c.At(highTo, high), wxPoint(c.X(highTo), c.Area().GetTop() - c.Px(4)));
    c.Text(highText, wxPoint(c.X((highFrom + highTo) / 2), c.Area().GetTop() - c.Px(3)), 0, 1);
    if (!lowText.empty()) {
        c.Dashed(c.At(lowTo, low), wxPoint(c.X(lowTo), c.Area().GetBottom() + c.Px(4)));
        c.Text(lowText, wxPoint(c.X((lowFrom + lowTo) / 2), c.Area().GetBottom() + c.Px(3)), 0, -1);
    }
}

} // namespace

TimingPicture::TimingPicture(wxWindow* parent, const wxSize& size)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, Scaled(parent, size), wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(Scaled(parent, size));
    Bind(wxEVT_PAINT, &TimingPicture::OnPaint, this);
}

void TimingPicture::ShowPlot(TimingPlot plot, const std::optional<TimingFigures>& figures)
{
    m_plot = plot;
    m_figures = figures;
    Refresh();
}

wxString TimingPicture::Description() const
{
    return m_figures ? m_figures->description : EmptyPictureDescription(m_plot);
}

void TimingPicture::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // The page's own colours: its text on its face, whatever the theme.
    const wxColour paper = GetParent()->GetBackgroundColour();
    const wxColour ink = GetParent()->GetForegroundColour();
    dc.SetBackground(wxBrush(paper));
    dc.Clear();
    dc.SetFont(SongFont(9, wxFONTWEIGHT_NORMAL));
    dc.SetTextForeground(ink);
    Canvas canvas(dc, GetClientSize(), Scaled(GetParent(), 1000) / 1000.0, ink, paper);
    switch (m_plot) {
    case TimingPlot::Charging: DrawCharging(canvas, m_figures); break;
    case TimingPlot::Response: DrawResponse(canvas, m_figures); break;
    case TimingPlot::Pulse:
    case TimingPlot::Square: DrawOutput(canvas, m_plot, m_figures); break;
    }
}

// The page ------------------------------------------------------------------

namespace {

using ToleranceChoice = WideChoice<90>; // «±0.25%» in the smaller font
using CapacitorSeriesChoice = WideChoice<70>;

wxFont SmallFont()
{
    return SongFont(10, wxFONTWEIGHT_NORMAL);
}

wxChoice* MakeToleranceChoice(wxWindow* parent, const double* percents, std::size_t count)
{
    auto* choice = MakeControl<ToleranceChoice>(Look{SmallFont(), {}, {}}, parent, wxID_ANY, wxDefaultPosition,
                                                SizeLater(), wxArrayString(), 0);
    choice->Append(L"默认");
    for (std::size_t i = 0; i < count; ++i)
        choice->Append(TolerancePercentText(percents[i]));
    choice->SetSelection(0);
    choice->SetMinSize(wxDefaultSize);
    return choice;
}

} // namespace

TimingPage::TimingPage(wxWindow* book, PageHost& host, TimingPageControls& controls)
    : OwnPage(book, host), m_c(controls)
{
}

wxButton* TimingPage::MakeSearchButton()
{
    m_c.m_searchButton = CreateButton(this, wxID_ANY, L"选配", wxNullFont);
    return m_c.m_searchButton;
}

void TimingPage::AddPartsRows(wxSizer* pageSizer)
{
    const Look small = LabelLook(this, SmallFont());
    auto* grid = new wxFlexGridSizer(9, 4, 0);
    const auto add = [grid](wxWindow* w, int gap) { grid->Add(w, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap); };
    const auto row = [&](TimingPageControls::PartsRow& r, const wxString& kind, wxChoice* series, wxChoice* tolerance,
                         const wchar_t* least, const wchar_t* most, const wchar_t* unit) {
        r.seriesLabel = MakeStaticText(small, this, kind + L"系列");
        add(r.seriesLabel, 4);
        r.series = series;
        add(r.series, 10);
        r.toleranceLabel = MakeStaticText(small, this, kind + L"精度");
        add(r.toleranceLabel, 4);
        r.tolerance = tolerance;
        add(r.tolerance, 10);
        r.rangeLabel = MakeStaticText(small, this, kind + L"范围");
        add(r.rangeLabel, 4);
        r.least = CreateValueField(this, least, 64, SmallFont());
        add(r.least, 2);
        r.dash = MakeStaticText(small, this, L"～");
        add(r.dash, 2);
        r.most = CreateValueField(this, most, 64, SmallFont());
        add(r.most, 3);
        r.unit = MakeStaticText(small, this, unit);
        add(r.unit, 0);
    };

    wxChoice* resistorSeries = MakeSeriesChoice(this, wxID_ANY);
    row(m_c.m_resistors, L"电阻", resistorSeries, MakeToleranceChoice(this, kPartTolerances.data(), kPartTolerances.size()),
        kDefaultLeastOhms, kDefaultMostOhms, L"Ω");
    auto* capacitorSeries = MakeControl<CapacitorSeriesChoice>(Look{}, this, wxID_ANY, wxDefaultPosition, SizeLater(),
                                                               wxArrayString(), 0);
    for (CapacitorSeries series : kCapacitorSeries)
        capacitorSeries->Append(CapacitorSeriesName(series));
    capacitorSeries->SetSelection(int(CapacitorSeries::E6));
    capacitorSeries->SetMinSize(wxDefaultSize);
    row(m_c.m_capacitors, L"电容", capacitorSeries,
        MakeToleranceChoice(this, kCapacitorTolerances.data(), kCapacitorTolerances.size()), kDefaultLeastCapacitance,
        kDefaultMostCapacitance, L"F");
    pageSizer->Add(grid, 0, wxLEFT | wxRIGHT, 10);

    // The standard value page's list, offered from the start when there is
    // one; read only when chosen.
    m_partsPath = Host().PartsListFile();
    if (!m_partsPath.empty())
        SetPartsListItem(resistorSeries, PartsItemLabel(nullptr));
}

void TimingPage::AddResults(wxSizer* pageSizer, const std::vector<ResultColumn>& columns0,
                            const std::vector<ResultColumn>& columns1, std::array<TimingPlot, 2> plots)
{
    m_plots = plots;
    const wxFont font = SmallFont();
    const Look small = LabelLook(this, font);
    // A line a search fills; two lines at most, wrapped to the page.
    m_c.m_noteText = MakeReadingText(small, this, wxDefaultSize);
    pageSizer->AddSpacer(4);
    pageSizer->Add(m_c.m_noteText, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);

    // The astable's rows are long: its tables' font is the pictures' one.
    const std::vector<ResultColumn>* columns[] = {&columns0, &columns1};
    for (std::size_t i = 0; i < m_c.m_tables.size(); ++i) {
        auto* table = new ResultsTable(this, Look{SongFont(9, wxFONTWEIGHT_NORMAL), {}, {}}, *columns[i]);
        table->SetMinSize(wxSize(-1, table->HeightForRows(3)));
        pageSizer->Add(table, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
        m_c.m_tables[i] = table;
    }
    m_c.m_tables[1]->Hide();

    // The chosen row's parts, and beside them its picture.
    auto* details = new wxBoxSizer(wxVERTICAL);
    auto* lines = new wxFlexGridSizer(5, 2, 6);
    for (TimingPageControls::PartLine& line : m_c.m_partLines) {
        line.name = MakeReadingText(small, this, wxSize(18, -1));
        line.value = MakeReadingText(small, this, wxSize(62, -1));
        line.bands = new BandStrip(this, wxSize(56, 16));
        line.colours = MakeReadingText(small, this, wxSize(62, -1));
        line.code = MakeReadingText(small, this, wxSize(30, -1));
        for (wxWindow* w : {static_cast<wxWindow*>(line.name), static_cast<wxWindow*>(line.value),
                            static_cast<wxWindow*>(line.bands), static_cast<wxWindow*>(line.colours),
                            static_cast<wxWindow*>(line.code)})
            lines->Add(w, 0, wxALIGN_CENTER_VERTICAL);
    }
    details->Add(lines, 0);
    m_c.m_capacitorLine = MakeReadingText(small, this, wxSize(200, -1));
    details->Add(m_c.m_capacitorLine, 0, wxTOP, 3);
    m_c.m_timesLine = MakeReadingText(small, this, wxSize(200, -1));
    details->Add(m_c.m_timesLine, 0, wxTOP, 3);
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(details, 0, wxALIGN_TOP | wxTOP, 2);
    m_c.m_picture = new TimingPicture(this, wxSize(200, 112));
    m_c.m_picture->ShowPlot(m_plots[0], std::nullopt);
    bottom->Add(m_c.m_picture, 1, wxLEFT, 10);
    pageSizer->Add(bottom, 0, wxEXPAND | wxALL, 8);
}

void TimingPage::ConnectShared(std::initializer_list<wxWindow*> goalFields)
{
    Connect(m_c.m_searchButton, wxEVT_BUTTON, &TimingPage::OnSearch);
    for (wxWindow* field : goalFields)
        Connect(field, wxEVT_TEXT_ENTER, &TimingPage::OnSearch);
    for (const TimingPageControls::PartsRow* row : {&m_c.m_resistors, &m_c.m_capacitors}) {
        Connect(row->least, wxEVT_TEXT_ENTER, &TimingPage::OnSearch);
        Connect(row->most, wxEVT_TEXT_ENTER, &TimingPage::OnSearch);
        Connect(row->tolerance, wxEVT_CHOICE, &TimingPage::OnPartsChoice);
    }
    Connect(m_c.m_resistors.series, wxEVT_CHOICE, &TimingPage::OnResistorSeries);
    Connect(m_c.m_capacitors.series, wxEVT_CHOICE, &TimingPage::OnPartsChoice);
    for (ResultsTable* table : m_c.m_tables) {
        table->OnChosen([this] { ShowDetails(); });
        // A row's resistor (the astable's R1) as the standard value page's
        // target.
        table->OfferHandOver([this](std::size_t row) {
            if (row >= m_details.size())
                return;
            HandOver handOver;
            handOver.target = m_details[row].handOverOhms;
            Host().HandOverToStandardPage(handOver);
        });
    }
}

std::vector<AccessibleControl> TimingPage::SharedAccessibleControls() const
{
    std::vector<AccessibleControl> table = {
        {m_c.m_resistors.series, L"电阻系列", L"电阻的标准系列E6到E192；我的元件为标准阻值选配或运放增益页最近读入的元件清单"},
        {m_c.m_resistors.tolerance, L"电阻精度", L"计算范围所用的电阻误差；默认为系列的精度，元件清单取其中最宽的"},
        {m_c.m_resistors.least, L"电阻下限，欧姆", L"可写作1k、4k7或470"},
        {m_c.m_resistors.most, L"电阻上限，欧姆", L"可写作1M、100k或2M2"},
        {m_c.m_capacitors.series, L"电容系列", L"电容的标准系列E3到E24"},
        {m_c.m_capacitors.tolerance, L"电容精度", L"计算范围所用的电容误差；默认E3、E6为20%，E12为10%，E24为5%"},
        {m_c.m_capacitors.least, L"电容下限，法", L"可写作100p、4.7n或1u"},
        {m_c.m_capacitors.most, L"电容上限，法", L"可写作1000u、4.7μ或100n"},
        {m_c.m_searchButton, L"选配", L"从所选系列和范围中选配最接近目标的电阻和电容"},
        {m_c.m_noteText, L"", L"范围所按的元件精度；目标达不到时应放宽哪个范围"},
        {m_c.m_capacitorLine, L"", L"所选一行的电容及其代码"},
        {m_c.m_timesLine, L"", L"所选一行的高电平和低电平时间"},
        {m_c.m_picture, PictureName(), m_c.m_picture->Description()},
    };
    for (std::size_t i = 0; i < m_c.m_partLines.size(); ++i) {
        const TimingPageControls::PartLine& line = m_c.m_partLines[i];
        const wxString which = wxString::Format(L"所选一行第%d只电阻", int(i) + 1);
        table.push_back({line.name, L"", which + L"的名称"});
        table.push_back({line.value, L"", which + L"的阻值"});
        table.push_back({line.bands, which + L"的色环图", L"色环的颜色也以文字写在右侧"});
        table.push_back({line.colours, L"", which + L"的色环颜色"});
        table.push_back({line.code, L"", which + L"的贴片代码"});
    }
    return table;
}

TimingPartsTexts TimingPage::PartsTexts() const
{
    TimingPartsTexts texts;
    texts.resistors = m_partsInForce;
    const int resistorTolerance = m_c.m_resistors.tolerance->GetSelection();
    if (resistorTolerance > 0)
        texts.resistorPercent = kPartTolerances[std::size_t(resistorTolerance - 1)];
    texts.leastOhms = m_c.m_resistors.least->GetValue();
    texts.mostOhms = m_c.m_resistors.most->GetValue();
    const int capacitorSeries = m_c.m_capacitors.series->GetSelection();
    texts.capacitors = capacitorSeries >= 0 ? kCapacitorSeries[std::size_t(capacitorSeries)] : CapacitorSeries::E6;
    const int capacitorTolerance = m_c.m_capacitors.tolerance->GetSelection();
    if (capacitorTolerance > 0)
        texts.capacitorPercent = kCapacitorTolerances[std::size_t(capacitorTolerance - 1)];
    texts.leastCapacitance = m_c.m_capacitors.least->GetValue();
    texts.mostCapacitance = m_c.m_capacitors.most->GetValue();
    return texts;
}

void TimingPage::Search(bool again)
{
    const TimingAnswer answer = Answer(PartsTexts());
    if (!answer.message.empty()) {
        if (again)
            ClearRows();
        ShowMessage(answer.message);
        return;
    }
    ResultsTable* table = m_c.ShownTable();
    m_details = answer.details;
    m_c.m_noteText->SetLabel(WrappedToWidth(m_c.m_noteText, answer.note, table->GetSize().x));
    table->SetRows(answer.rows);
    Layout();
}

bool TimingPage::HasRows() const
{
    return m_c.ShownTable()->RowCount() > 0;
}

void TimingPage::ClearRows()
{
    m_details.clear();
    for (ResultsTable* table : m_c.m_tables)
        table->ClearRows();
    m_c.m_noteText->SetLabel(wxEmptyString);
    ShowDetails();
}

void TimingPage::ShowMode()
{
    for (std::size_t i = 0; i < m_c.m_tables.size(); ++i)
        m_c.m_tables[i]->Show(int(i) == Mode());
    ClearRows();
    Layout();
}

void TimingPage::ShowDetails()
{
    const std::optional<std::size_t> row = m_c.ShownTable()->Chosen();
    const TimingDetails* d = row && *row < m_details.size() ? &m_details[*row] : nullptr;
    for (std::size_t i = 0; i < m_c.m_partLines.size(); ++i) {
        const TimingPageControls::PartLine& line = m_c.m_partLines[i];
        const TimingPart* part = d && i < d->resistors.size() ? &d->resistors[i] : nullptr;
        line.name->SetLabel(part ? part->name : wxString());
        line.value->SetLabel(part ? part->marks.value : wxString());
        line.bands->SetBands(part ? BandColoursOf(part->marks.bands) : std::vector<wxColour>());
        line.colours->SetLabel(part ? part->marks.colours : wxString());
        line.code->SetLabel(part ? part->marks.code : wxString());
    }
    m_c.m_capacitorLine->SetLabel(d ? L"C " + d->capacitor : wxString());
    m_c.m_timesLine->SetLabel(d ? d->times : wxString());
    m_c.m_picture->ShowPlot(m_plots[std::size_t(Mode())], d ? std::optional<TimingFigures>(d->figures) : std::nullopt);
    DescribeAgain({m_c.m_picture});
    Layout();
}

void TimingPage::OnSearch(wxCommandEvent&)
{
    Search();
}

void TimingPage::OnPartsChoice(wxCommandEvent&)
{
    // What is listed was found with the parts before: find it again.
    if (HasRows())
        Search(true);
}

void TimingPage::ShowPartsInForce()
{
    if (!m_partsInForce.IsOwned() || !SelectPartsListItem(m_c.m_resistors.series))
        SelectSeries(m_c.m_resistors.series, m_partsInForce.Series());
}

bool TimingPage::ReadPartsList(bool quietly)
{
    const PartsListReading reading = ReadPartsFile(m_partsPath);
    if (!reading.list) {
        if (!quietly)
            ShowMessage(reading.message);
        return false;
    }
    m_partsInForce = PartSource(reading.list->parts);
    SetPartsListItem(m_c.m_resistors.series, PartsItemLabel(&*reading.list));
    SelectPartsListItem(m_c.m_resistors.series);
    Layout();
    return true;
}

void TimingPage::OnResistorSeries(wxCommandEvent&)
{
    switch (ChosenItemKind(m_c.m_resistors.series)) {
    case SeriesItemKind::Series:
        m_partsInForce = PartSource(ChosenSeries(m_c.m_resistors.series));
        break;
    case SeriesItemKind::PartsList:
        // Refused: the parts in force stay, and so does their item.
        if (!ReadPartsList(false)) {
            ShowPartsInForce();
            return;
        }
        break;
    case SeriesItemKind::ChooseFile:
        break;
    }
    if (HasRows())
        Search(true);
}

void TimingPage::Chosen()
{
    const wxString path = Host().PartsListFile();
    if (path.empty() || path == m_partsPath)
        return;
    // Another list loaded on the standard value page since: it is the one
    // offered, and the one in use if a list was.
    m_partsPath = path;
    SetPartsListItem(m_c.m_resistors.series, PartsItemLabel(nullptr));
    if (m_partsInForce.IsOwned()) {
        if (!ReadPartsList(true)) {
            m_partsInForce = PartSource(ESeries::E24);
            ShowPartsInForce();
        }
        ClearRows();
    }
}
