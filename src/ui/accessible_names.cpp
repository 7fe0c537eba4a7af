// What a screen reader says for each control of the calculator pages and
// About (our own pages each name their own controls). Fields are named by
// their quantity and unit, buttons by what they do, pictures by what they
// show.
#include "MyCalculate.h"

#include "about_constants.h"
#include "accessibility.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

std::vector<AccessibleControl> MyCalculate::PageAccessibleControls(int page) const
{
    const wxString webAddress = wxString::FromUTF8(aboutWebAddress);
    switch (page) {
    case PAGE_SERIES:
        return {
            {m_seriesBitmap, L"电阻串联分压电路图", L"电阻串联分压电路图：U总经R1和R2串联接地，Ua取自R1与R2之间"},
            {m_seriesUButton, L"U总", L"计算U总"},
            {m_seriesUText, L"U总，伏", L""},
            {m_seriesR1Button, L"R1", L"计算R1"},
            {m_seriesR1Text, L"R1，欧姆", L""},
            {m_seriesR2Button, L"R2", L"计算R2"},
            {m_seriesR2Text, L"R2，欧姆", L""},
            {m_seriesUaButton, L"Ua", L"计算Ua"},
            {m_seriesUaText, L"Ua，伏", L""},
            {m_seriesResetButton, L"重置", L"清空本页的输入框"},
        };

    case PAGE_PARALLEL:
        return {
            {m_parallelBitmap, L"电阻并联电路图", L"电阻并联电路图：R1与R2并联，接在U总与地之间"},
            {m_parallelR1Button, L"R1", L"计算R1"},
            {m_parallelR1Text, L"R1，欧姆", L""},
            {m_parallelR2Button, L"R2", L"计算R2"},
            {m_parallelR2Text, L"R2，欧姆", L""},
            {m_parallelRTotalButton, L"R总", L"计算R总"},
            {m_parallelRTotalText, L"R总，欧姆", L""},
            {m_parallelResetButton, L"重置", L"清空本页的输入框"},
        };

    case PAGE_REGULATOR:
        return {
            {m_regulatorBitmap, L"三端稳压电路图",
             L"三端稳压电路图：输出端经R1接ADJ脚，ADJ脚经R2接地，VOUT = 1.25V × (1 + R2/R1)"},
            {m_regulatorR1Button, L"R1", L"计算R1"},
            {m_regulatorR1Text, L"R1，欧姆", L""},
            {m_regulatorR2Button, L"R2", L"计算R2"},
            {m_regulatorR2Text, L"R2，欧姆", L""},
            {m_regulatorVoutButton, L"Vout", L"计算Vout"},
            {m_regulatorVoutText, L"Vout，伏", L""},
            {m_regulatorRefButton, L"Ref", L"计算Ref"},
            {m_regulatorRefText, L"Ref，伏", L""},
            {m_regulatorResetButton, L"重置", L"清空本页的输入框"},
        };

    case PAGE_NODE:
        return {
            {m_nodeBitmap, L"节点分压电路图", L"节点分压电路图：U1经R1、U2经R2接到节点U3，节点U3经R3接地"},
            {m_nodeU1Button, L"U1", L"计算U1"},
            {m_nodeU1Text, L"U1，伏", L""},
            {m_nodeU2Button, L"U2", L"计算U2"},
            {m_nodeU2Text, L"U2，伏", L""},
            {m_nodeR1Button, L"R1", L"计算R1"},
            {m_nodeR1Text, L"R1，欧姆", L""},
            {m_nodeR2Button, L"R2", L"计算R2"},
            {m_nodeR2Text, L"R2，欧姆", L""},
            {m_nodeR3Button, L"R3", L"计算R3"},
            {m_nodeR3Text, L"R3，欧姆", L""},
            {m_nodeU3Button, L"U3", L"计算U3"},
            {m_nodeU3Text, L"U3，伏", L""},
            {m_nodeResetButton, L"重置", L"清空本页的输入框"},
        };

    case PAGE_COLOUR: {
        // An empty name: the display is read as the colour or reading it
        // shows.
        std::vector<AccessibleControl> table = {
            {m_radioFourBand, L"四环电阻", L"按四环电阻读色环"},
            {m_radioFiveBand, L"五环电阻", L"按五环电阻读色环"},
            {m_bandColour1, L"", L"第一环的颜色"},
            {m_bandColour2, L"", L"第二环的颜色"},
            {m_bandColour3, L"", L"第三环的颜色"},
            {m_bandColour4, L"", L"第四环的颜色"},
            {m_bandColour5, L"", L"第五环的颜色"},
            {m_colourReading, L"", L"色环电阻的阻值"},
            {m_colourTolerance, L"", L"色环电阻的误差"},
        };
        // A colour button is named by its band and its colour: «第一环 棕».
        const auto addBand = [&table](const wchar_t* band, const auto& buttons) {
            for (wxButton* button : buttons)
                table.push_back({button, wxString(band) + " " + button->GetLabel(), wxString()});
        };
        addBand(L"第一环", m_band1Buttons);
        addBand(L"第二环", m_band2Buttons);
        addBand(L"第三环", m_band3Buttons);
        addBand(L"第四环", m_band4Buttons);
        addBand(L"第五环", m_band5Buttons);
        return table;
    }

    case PAGE_SMD:
        return {
            {m_smdPrecisionText, L"精密电阻代码", L"三位EIA-96代码，例如01A"},
            {m_smdPrecisionResult, L"", L"精密电阻的阻值"},
            {m_smdNormalText, L"普通贴片代码", L"三位或四位数字代码，R表示小数点，例如472、4R7"},
            {m_smdNormalResult, L"", L"普通贴片的阻值"},
        };

    case PAGE_ABOUT:
        return {
            {m_aboutLink, m_aboutLink->GetLabel(), L"打开网址 " + webAddress},
            {m_aboutQrBitmap, L"网址二维码", L"二维码，内容为网址 " + webAddress},
        };

    default: return {};
    }
}

std::vector<AccessibleControl> MyCalculate::AccessibleControls() const
{
    std::vector<AccessibleControl> table;
    for (int page = 0; page < PageCount(); ++page)
        if (IsPageBuilt(page)) {
            const OwnPage* own = OwnPageAt(page);
            const std::vector<AccessibleControl> entries = own ? own->AccessibleControls() : PageAccessibleControls(page);
            table.insert(table.end(), entries.begin(), entries.end());
        }
    return table;
}

void MyCalculate::DescribeControls(int page)
{
    for (const AccessibleControl& entry : PageAccessibleControls(page))
        SetAccessibleText(entry.control, entry.name, entry.description);
    if (page != PAGE_COLOUR)
        return;
    // The colour buttons are painted in their colours: their focus must show
    // on every one of them.
    const auto showFocus = [](const auto& buttons) {
        for (wxButton* button : buttons)
            ShowFocusInTextColour(button);
    };
    showFocus(m_band1Buttons);
    showFocus(m_band2Buttons);
    showFocus(m_band3Buttons);
    showFocus(m_band4Buttons);
    showFocus(m_band5Buttons);
}
