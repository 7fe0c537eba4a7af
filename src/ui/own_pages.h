// Our own pages, in the order of their menu items: the one table the frame,
// the window tests and the monkey know them by. A new page is a panel class
// of its own (OwnPage) and one row here.
#pragma once

#include "amplifier_gain_page.h"
#include "capacitor_code_page.h"
#include "led_resistor_page.h"
#include "ohms_law_page.h"
#include "rc_circuit_page.h"
#include "standard_value_page.h"
#include "timer_page.h"

#include <iterator>

struct OwnPageRow
{
    const wchar_t* menuLabel; // in «计算程序(C)», with its accelerator
    const wchar_t* title;     // the frame's title while the page is shown
    OwnPage* (*make)(wxWindow* book, PageHost& host);
};

template <class Page>
OwnPage* MakeOwnPage(wxWindow* book, PageHost& host)
{
    return new Page(book, host);
}

inline constexpr OwnPageRow kOwnPages[] = {
    {L"标准阻值选配(E)", L"Voltaro - 标准阻值选配", &MakeOwnPage<StandardValuePage>},
    {L"电容代码(K)", L"Voltaro - 电容代码", &MakeOwnPage<CapacitorCodePage>},
    {L"LED限流电阻(L)", L"Voltaro - LED限流电阻", &MakeOwnPage<LedResistorPage>},
    {L"欧姆定律(O)", L"Voltaro - 欧姆定律", &MakeOwnPage<OhmsLawPage>},
    {L"RC电路(M)", L"Voltaro - RC电路", &MakeOwnPage<RcCircuitPage>},
    {L"555定时器(D)", L"Voltaro - 555定时器", &MakeOwnPage<TimerPage>},
    {L"运放增益(G)", L"Voltaro - 运放增益", &MakeOwnPage<AmplifierGainPage>},
};
inline constexpr int kOwnPageCount = int(std::size(kOwnPages));
