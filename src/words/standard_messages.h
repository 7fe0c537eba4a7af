// Texts of the standard value page's message boxes (their caption is the
// calculator pages', kMessageCaption).
#pragma once

inline constexpr wchar_t kMsgTargetMissing[] = L"请输入目标阻值";
inline constexpr wchar_t kMsgNotAResistance[] = L"无法识别的阻值，请按4700、4.7k、4k7或R47的写法输入";
inline constexpr wchar_t kMsgResistanceRange[] = L"阻值须在0.1Ω到1GΩ之间";
inline constexpr wchar_t kMsgNotAVoltage[] = L"无法识别的电压，请按12、3.3或3V3的写法输入";
inline constexpr wchar_t kMsgVoltageRange[] = L"电压须大于0且不超过100kV";
inline constexpr wchar_t kMsgUaNotBelowU[] = L"Ua必须小于U总";
inline constexpr wchar_t kMsgNoCombination[] = L"在此系列中找不到合适的组合";
inline constexpr wchar_t kMsgAdjustRange[] = L"调整端电流须为0到1000之间的数（μA）";
inline constexpr wchar_t kMsgRequiredRange[] = L"要求精度须为大于0、不超过50的百分数";
inline constexpr wchar_t kMsgAdjustTooLarge[] = L"调整端电流超过R1电流的2%，输出主要由它决定；按保证精度选配时请减小R1约";
