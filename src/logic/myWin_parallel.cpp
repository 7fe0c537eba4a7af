// Parallel resistance page.
#include "myWin.h"

#include "parallel_resistance.h"

myWin::Fields myWin::ParallelFields() const
{
    return {m_parallelR1Text, m_parallelR2Text, m_parallelRTotalText};
}

void myWin::OnParallelButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_PARALLEL_R1_BUTTON: CalcParallelR1(); break;
    case ID_PARALLEL_R2_BUTTON: CalcParallelR2(); break;
    case ID_PARALLEL_RTOTAL_BUTTON: CalcParallelRTotal(); break;
    default: break;
    }
}

void myWin::OnParallelChar(wxKeyEvent& event) { FilterPageKey(ParallelFields(), event); }

void myWin::CalcParallelR1()
{
    const Fields fields = ParallelFields();
    Apply(fields, kParallelR1, SolveParallel(kParallelR1, ReadTexts(fields)));
}

void myWin::CalcParallelR2()
{
    const Fields fields = ParallelFields();
    Apply(fields, kParallelR2, SolveParallel(kParallelR2, ReadTexts(fields)));
}

void myWin::CalcParallelRTotal()
{
    const Fields fields = ParallelFields();
    Apply(fields, kParallelRTotal, SolveParallel(kParallelRTotal, ReadTexts(fields)));
}
