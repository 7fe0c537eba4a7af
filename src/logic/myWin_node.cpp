// Node voltage page.
#include "myWin.h"

#include "node_voltage.h"

myWin::Fields myWin::NodeFields() const
{
    return {m_nodeU1Text, m_nodeU2Text, m_nodeR1Text, m_nodeR2Text, m_nodeR3Text, m_nodeU3Text};
}

void myWin::OnNodeVoltageButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_NODE_U1_BUTTON: CalcNodeU1(); break;
    case ID_NODE_U2_BUTTON: CalcNodeU2(); break;
    case ID_NODE_R1_BUTTON: CalcNodeR1(); break;
    case ID_NODE_R2_BUTTON: CalcNodeR2(); break;
    case ID_NODE_R3_BUTTON: CalcNodeR3(); break;
    case ID_NODE_U3_BUTTON: CalcNodeU3(); break;
    default: break;
    }
}

void myWin::OnNodeVoltageChar(wxKeyEvent& event) { FilterPageKey(NodeFields(), event); }

void myWin::CalcNodeU1()
{
    const Fields fields = NodeFields();
    Apply(fields, kNodeU1, SolveNode(kNodeU1, ReadTexts(fields)));
}

void myWin::CalcNodeU2()
{
    const Fields fields = NodeFields();
    Apply(fields, kNodeU2, SolveNode(kNodeU2, ReadTexts(fields)));
}

void myWin::CalcNodeR1()
{
    const Fields fields = NodeFields();
    Apply(fields, kNodeR1, SolveNode(kNodeR1, ReadTexts(fields)));
}

void myWin::CalcNodeR2()
{
    const Fields fields = NodeFields();
    Apply(fields, kNodeR2, SolveNode(kNodeR2, ReadTexts(fields)));
}

void myWin::CalcNodeR3()
{
    const Fields fields = NodeFields();
    Apply(fields, kNodeR3, SolveNode(kNodeR3, ReadTexts(fields)));
}

void myWin::CalcNodeU3()
{
    const Fields fields = NodeFields();
    Apply(fields, kNodeU3, SolveNode(kNodeU3, ReadTexts(fields)));
}
