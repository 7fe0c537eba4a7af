// What a screen reader says for each control of the window: the one table of
// these texts. Fields are named by their quantity and unit, buttons by what
// they do, pictures by what they show.
#include "MyCalculate.h"

#include "about_constants.h"
#include "accessibility.h"
#include "band_strip.h"
#include "led_circuit.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/hyperlink.h>
#include <wx/listbox.h>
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

    case PAGE_STANDARD: {
        // The divider fields are named by the quantity their label shows in
        // the current mode.
        std::vector<AccessibleControl> table = {
            {m_standardSeriesChoice, L"阻值系列", L"标准阻值系列，E24为5%误差的常用系列；我的元件…读入自己的元件清单"},
            {m_standardPartsNote, L"", L"所用的元件清单"},
            {m_standardTargetText, L"目标阻值，欧姆", L"可写作4700、4.7k、4k7或R47"},
            {m_standardFindButton, L"查找", L"查找与目标阻值最接近的标准阻值"},
            {m_standardDividerRadio, L"分压电路", L"为分压电路选配R1和R2"},
            {m_standardRegulatorRadio, L"三端稳压", L"为三端稳压电路选配R1和R2"},
            {m_standardNearText, m_standardNearLabel->GetLabel() + L"，欧姆", L"选配结果的阻值保持在其一半到两倍之间"},
            {m_standardInputText, m_standardInputLabel->GetLabel() + L"，伏", L""},
            {m_standardOutputText, m_standardOutputLabel->GetLabel() + L"，伏", L""},
            {m_standardPairsButton, L"选配", L"选配分压电阻"},
            {m_standardWorstCaseCheck, L"按保证精度排序", L"按元件误差下的最坏输出排序，而不是按标称输出"},
            {m_standardToleranceChoice, L"元件精度", L"计算输出范围所用的元件误差；默认为系列的精度（E24为5%等），元件清单则取其中最宽的"},
            {m_standardAdjustText, L"调整端电流，微安", L"稳压器调整端流出的电流，典型值50微安，填0则不计"},
            {m_standardRequiredText, L"要求精度，正负百分之",
             L"填写后给出能保证此精度的最粗系列及其组合，可不填"},
            {m_standardPairList, L"分压电阻选配结果", L"每行为R1、R2、输出、误差、范围和电流，下方为所选一行的功率和封装"},
            {m_standardDetailsText, L"", L"所选组合的最坏偏差，以及每只电阻的电压、功率和可用封装"},
        };
        // The result rows are read as the texts they show.
        const wchar_t* const rowNames[] = {L"偏小", L"最接近", L"偏大"};
        for (size_t i = 0; i < m_standardRows.size(); ++i) {
            const wxString row = rowNames[i];
            const StandardRow& r = m_standardRows[i];
            table.push_back({r.value, L"", row + L"的标准阻值"});
            table.push_back({r.deviation, L"", row + L"的标准阻值与目标的偏差"});
            table.push_back({r.bands, row + L"的色环图", L"色环的颜色也以文字写在右侧"});
            table.push_back({r.colours, L"", row + L"的色环颜色"});
            table.push_back({r.code, L"", row + L"的贴片代码"});
        }
        const wchar_t* const networkNames[] = {L"两只串联", L"两只并联", L"三只组合"};
        for (size_t i = 0; i < m_standardNetworks.size(); ++i)
            table.push_back({m_standardNetworks[i], L"", wxString(networkNames[i]) + L"最接近目标阻值的组合"});
        return table;
    }

    // Capacitor codes: the readings are read as the texts they show.
    case PAGE_CAPACITOR:
        return {
            {m_capacitorMarkingText, L"电容标记", L"例如104、4n7、.047或2A104J，输入时即读出"},
            {m_capacitorReading, L"", L"电容标记的读数"},
            {m_capacitorValueText, L"电容值", L"例如100n、0.1u或4700p，写出三位代码"},
            {m_capacitorCode, L"", L"电容值的三位代码"},
            {m_capacitorNearest, L"", L"最接近的E6、E12电容值"},
        };

    case PAGE_LED:
        return {
            {m_ledCircuit, L"LED限流电路图", L"LED限流电路图：电源U经限流电阻R接串联的n只LED，回到电源负极"},
            {m_ledSupplyText, L"电源电压，伏", L""},
            {m_ledColourChoice, L"LED颜色", L"选择颜色即填入其典型正向压降"},
            {m_ledForwardText, L"正向压降，伏", L"每只LED的正向压降"},
            {m_ledCurrentText, L"电流，毫安", L""},
            {m_ledLowCurrentCheck, L"低电流", L"电流改为5毫安"},
            {m_ledCountText, L"串联数量", L"串联的LED只数，1到100"},
            {m_ledSeriesChoice, L"阻值系列", L"选用此系列中不小于精确值的阻值"},
            {m_ledCalculateButton, L"计算", L"计算限流电阻"},
            {m_ledExactText, L"精确阻值", L"菜单键或右键可按标准阻值选配"},
            {m_ledResults[0], L"", L"选用的标准阻值和实际电流"},
            {m_ledResults[1], L"", L"电阻功耗和可用的封装"},
            {m_ledResults[2], L"", L"LED功耗和效率"},
        };

    default: return {};
    }
}

std::vector<AccessibleControl> MyCalculate::AccessibleControls() const
{
    std::vector<AccessibleControl> table;
    for (int page = 0; page < PAGE_COUNT; ++page)
        if (IsPageBuilt(page)) {
            const std::vector<AccessibleControl> entries = PageAccessibleControls(page);
            table.insert(table.end(), entries.begin(), entries.end());
        }
    return table;
}

void MyCalculate::DescribeStandardFields()
{
    for (const AccessibleControl& entry : PageAccessibleControls(PAGE_STANDARD))
        if (entry.control == m_standardNearText || entry.control == m_standardInputText
            || entry.control == m_standardOutputText)
            SetAccessibleText(entry.control, entry.name, entry.description);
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
