// Texts of the standard value page's message boxes (their caption is the
// calculator pages', kMessageCaption). Where a limit is the code's, the
// text is made from it.
#pragma once

#include <wx/string.h>

extern const wxString kMsgTargetMissing;
extern const wxString kMsgNotAResistance;
extern const wxString kMsgResistanceRange;
extern const wxString kMsgNotAVoltage;
extern const wxString kMsgVoltageRange;
extern const wxString kMsgUaNotBelowU;
extern const wxString kMsgNoCombination;
extern const wxString kMsgAdjustRange;
extern const wxString kMsgRequiredRange;
extern const wxString kMsgAdjustDominates;
