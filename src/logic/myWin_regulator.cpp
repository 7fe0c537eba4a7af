// Three-terminal regulator page.
#include "myWin.h"

#include "regulator.h"

myWin::Fields myWin::RegulatorFields() const
{
    return {m_regulatorR1Text, m_regulatorR2Text, m_regulatorVoutText, m_regulatorRefText};
}

void myWin::OnRegulatorButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_REGULATOR_R1_BUTTON: CalcRegulatorR1(); break;
    case ID_REGULATOR_R2_BUTTON: CalcRegulatorR2(); break;
    case ID_REGULATOR_VOUT_BUTTON: CalcRegulatorVout(); break;
    case ID_REGULATOR_REF_BUTTON: CalcRegulatorRef(); break;
    default: break;
    }
}

void myWin::OnRegulatorChar(wxKeyEvent& event) { FilterPageKey(RegulatorFields(), event); }

void myWin::CalcRegulatorR1()
{
    const Fields fields = RegulatorFields();
    Apply(fields, kRegulatorR1, SolveRegulator(kRegulatorR1, ReadTexts(fields)));
}

void myWin::CalcRegulatorR2()
{
    const Fields fields = RegulatorFields();
    Apply(fields, kRegulatorR2, SolveRegulator(kRegulatorR2, ReadTexts(fields)));
}

void myWin::CalcRegulatorVout()
{
    const Fields fields = RegulatorFields();
    Apply(fields, kRegulatorVout, SolveRegulator(kRegulatorVout, ReadTexts(fields)));
}

void myWin::CalcRegulatorRef()
{
    const Fields fields = RegulatorFields();
    Apply(fields, kRegulatorRef, SolveRegulator(kRegulatorRef, ReadTexts(fields)));
}
