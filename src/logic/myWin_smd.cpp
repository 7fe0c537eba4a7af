// SMD code reader page.
#include "myWin.h"

#include "smd_codes.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

void myWin::OnSmdChar(wxKeyEvent& event)
{
    SmdRow row;
    wxTextCtrl* field;
    if (event.GetId() == ID_SMD_PRECISION_TEXT) {
        row = SmdRow::Precision;
        field = m_smdPrecisionText;
    } else if (event.GetId() == ID_SMD_NORMAL_TEXT) {
        row = SmdRow::Normal;
        field = m_smdNormalText;
    } else {
        event.Skip();
        return;
    }
    if (AcceptSmdKey(row, event.GetKeyCode(), field->GetValue()))
        event.Skip();
}

void myWin::OnSmdLeftUp(wxMouseEvent& event)
{
    // Working on one row puts the other away.
    if (event.GetId() == ID_SMD_PRECISION_TEXT) {
        m_smdNormalResult->SetLabel(wxEmptyString);
        m_smdNormalText->Clear();
    } else if (event.GetId() == ID_SMD_NORMAL_TEXT) {
        m_smdPrecisionResult->SetLabel(wxEmptyString);
        m_smdPrecisionText->Clear();
    }
    event.Skip();
}

void myWin::OnSmdText(wxCommandEvent& event)
{
    if (event.GetId() == ID_SMD_PRECISION_TEXT)
        DecodeSmdPrecision();
    else if (event.GetId() == ID_SMD_NORMAL_TEXT)
        DecodeSmdNormal();
}

void myWin::DecodeSmdPrecision()
{
    m_smdPrecisionResult->SetLabel(SmdPrecisionReading(m_smdPrecisionText->GetValue()));
}

void myWin::DecodeSmdNormal()
{
    if (const auto reading = SmdNormalReading(m_smdNormalText->GetValue()))
        m_smdNormalResult->SetLabel(*reading);
}
