// The capacitor code and LED resistor pages in the real window: markings
// read as typed (a text that is none says why on the page, never in a box),
// the LED presets, a refusal in the message box, and the exact resistance
// handed to the standard value page from its context menu.
#include "gui_support.h"

#include "led_words.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/uiaction.h>

namespace {

using LookupPages = HandOverTest;

TEST_F(LookupPages, CapacitorMarkingsAsTypedAndTheirRefusals)
{
    ChooseMenu(kCapacitorMenuItem);
    EXPECT_EQ(win->GetTitle(), L"Voltaro - 电容代码");
    EXPECT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == win->Capacitor().m_markingText; }));
    const struct { const char* keys; const wchar_t* reading; } cases[] = {
        {"4n7", L"4700pF = 4.7nF = 0.0047μF"},
        {"109", L"1pF = 0.001nF = 0.000001μF"},
        {".047", L"47000pF = 47nF = 0.047μF"},
        {"1N4148", L"无法识别的电容标记，请按104、4n7、.047或2A104J的写法输入"},
        {"107", L"第三位7不用作电容代码的乘数"},
    };
    for (const auto& c : cases) {
        Erase(win->Capacitor().m_markingText);
        EXPECT_EQ(win->Capacitor().m_reading->GetLabel(), L"");
        Type(win->Capacitor().m_markingText, c.keys, c.keys);
        EXPECT_TRUE(WaitFor([&] { return win->Capacitor().m_reading->GetLabel() == c.reading; }))
            << c.keys << ": " << win->Capacitor().m_reading->GetLabel();
    }
    Type(win->Capacitor().m_valueText, "3.9n", "3.9n");
    EXPECT_TRUE(WaitFor([this] { return win->Capacitor().m_nearest->GetLabel() == L"最接近的E6值 3.3nF (332)"; }))
        << win->Capacitor().m_nearest->GetLabel();
    EXPECT_EQ(win->Capacitor().m_code->GetLabel(), L"代码 392，3900pF = 3.9nF = 0.0039μF");
    // Two E6 capacitors for it, and from E12 the member itself, chosen with
    // the mouse.
    EXPECT_EQ(win->Capacitor().m_parallelPair->GetLabel(), L"两只并联 680pF (681) 与 3.3nF (332) = 3.98nF，误差 +2.05%");
    EXPECT_EQ(win->Capacitor().m_seriesPair->GetLabel(), L"两只串联 4.7nF (472) 与 22nF (223) = 3.87nF，误差 -0.70%");
    Click(win->Capacitor().m_pairsChoice);
    Settle(300);
    wxUIActionSimulator sim;
    sim.Char(WXK_DOWN);
    Settle(100);
    sim.Char(WXK_RETURN);
    EXPECT_TRUE(WaitFor([this] { return win->Capacitor().m_parallelPair->GetLabel() == L"E12值 3.9nF (392)，不必组合"; }))
        << win->Capacitor().m_parallelPair->GetLabel();
    EXPECT_EQ(win->Capacitor().m_seriesPair->GetLabel(), L"");
}

TEST_F(LookupPages, LedPresetsRefusalAndHandOver)
{
    ChooseMenu(kLedMenuItem);
    EXPECT_EQ(win->GetTitle(), L"Voltaro - LED限流电阻");
    EXPECT_TRUE(WaitFor([this] { return wxWindow::FindFocus() == win->Led().m_supplyText; }));
    // The page is laid out when first shown.
    Settle(200);
    // The defaults: 5 V, a red LED at 20 mA.
    EXPECT_EQ(win->Led().m_forwardText->GetValue(), "2.0");
    ClickExpectingNoMessage(win->Led().m_calculateButton, [this] { return !win->Led().m_exactText->IsEmpty(); });
    EXPECT_EQ(win->Led().m_exactText->GetValue(), L"精确阻值 150.00Ω");
    EXPECT_EQ(win->Led().m_results[1]->GetLabel(), L"电阻功耗 60.00mW，可用 0805 贴片或 1/8W 插件");
    EXPECT_EQ(win->Led().m_results[2]->GetLabel(), L"LED功耗 40.00mW，效率 40.0%");

    // «低电流» sets 5 mA and back.
    Click(win->Led().m_lowCurrentCheck);
    EXPECT_TRUE(WaitFor([this] { return win->Led().m_currentText->GetValue() == "5"; }));
    EXPECT_TRUE(win->Led().m_exactText->IsEmpty());
    Click(win->Led().m_lowCurrentCheck);
    EXPECT_TRUE(WaitFor([this] { return win->Led().m_currentText->GetValue() == "20"; }));

    // Two red LEDs need more than 4 V.
    Erase(win->Led().m_supplyText);
    Type(win->Led().m_supplyText, "4", "4");
    Erase(win->Led().m_countText);
    Type(win->Led().m_countText, "2", "2");
    ClickExpectingMessage(win->Led().m_calculateButton, kMsgLedSupplyTooLow);
    EXPECT_TRUE(win->Led().m_exactText->IsEmpty());

    // 4.5 V: 25 Ω exactly, handed over as the standard value page's target.
    Erase(win->Led().m_supplyText);
    Type(win->Led().m_supplyText, "4.5", "4.5");
    ClickExpectingNoMessage(win->Led().m_calculateButton, [this] { return !win->Led().m_exactText->IsEmpty(); });
    EXPECT_EQ(win->Led().m_exactText->GetValue(), L"精确阻值 25.00Ω");
    EXPECT_EQ(win->Led().m_results[0]->GetLabel(), L"E24 27.00Ω，电流 18.52mA");
    HandOverFrom(win->Led().m_exactText);
    EXPECT_EQ(win->Standard().m_targetText->GetValue(), "25");
    EXPECT_TRUE(WaitFor([this] { return win->Standard().m_rows[1].value->GetLabel() == L"24.00Ω"; }))
        << win->Standard().m_rows[1].value->GetLabel();
}

} // namespace
