// The words of the LED resistor page: its fields read, the engine's figures
// written as the page's lines, or why the input is refused.
#pragma once

#include "e_series.h"
#include "led_resistor.h"

#include <wx/string.h>

#include <array>

// Why the page refuses its input; the limits are the engine's.
extern const wxString kMsgLedMissing;
extern const wxString kMsgLedNotANumber;
extern const wxString kMsgLedSupplyRange;
extern const wxString kMsgLedForwardRange;
extern const wxString kMsgLedCurrentRange;
extern const wxString kMsgLedCountRange;
extern const wxString kMsgLedSupplyTooLow;

struct LedWords
{
    wxString message; // not empty: refused, nothing else is set
    double exactOhms = 0;
    // «精确阻值 150.00Ω», «E24 150.00Ω，电流 20.00mA»,
    // «电阻功耗 60.00mW，可用 0805 贴片或 1/8W 插件», «LED功耗 40.00mW，效率 40.0%».
    std::array<wxString, 4> lines;
};

// Supply and forward voltage in volts, current in mA, the count of LEDs in
// series: plain decimal numbers («5», «2.0», «20»), the count a whole number.
LedWords LedWordsOf(const wxString& supply, const wxString& forward, const wxString& milliamps,
                    const wxString& count, ESeries series);
