// Series voltage divider page.
#include "myWin.h"

#include "series_divider.h"

myWin::Fields myWin::SeriesFields() const
{
    return {m_seriesUText, m_seriesR1Text, m_seriesR2Text, m_seriesUaText};
}

void myWin::OnSeriesButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_SERIES_U_BUTTON: CalcSeriesU(); break;
    case ID_SERIES_R1_BUTTON: CalcSeriesR1(); break;
    case ID_SERIES_R2_BUTTON: CalcSeriesR2(); break;
    case ID_SERIES_UA_BUTTON: CalcSeriesUa(); break;
    default: break;
    }
}

void myWin::OnSeriesChar(wxKeyEvent& event) { FilterPageKey(SeriesFields(), event); }

void myWin::CalcSeriesU()
{
    const Fields fields = SeriesFields();
    Apply(fields, kSeriesU, SolveSeries(kSeriesU, ReadTexts(fields)));
}

void myWin::CalcSeriesR1()
{
    const Fields fields = SeriesFields();
    Apply(fields, kSeriesR1, SolveSeries(kSeriesR1, ReadTexts(fields)));
}

void myWin::CalcSeriesR2()
{
    const Fields fields = SeriesFields();
    Apply(fields, kSeriesR2, SolveSeries(kSeriesR2, ReadTexts(fields)));
}

void myWin::CalcSeriesUa()
{
    const Fields fields = SeriesFields();
    Apply(fields, kSeriesUa, SolveSeries(kSeriesUa, ReadTexts(fields)));
}
