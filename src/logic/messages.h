// Texts of the numeric pages' message boxes.
#pragma once

inline constexpr wchar_t kMessageCaption[] = L"Ohmira";
inline constexpr wchar_t kMsgMissingInput[] = L"请输入计算所需的参数";
inline constexpr wchar_t kMsgWrongResistance[] = L"请输入正确的电阻";
inline constexpr wchar_t kMsgTotalTooLarge[] = L"R总不能大于R1或R2";
inline constexpr wchar_t kMsgVoutBelowRef[] = L"输出电压必须大于Ref";
inline constexpr wchar_t kMsgCannotCompute[] = L"这组数据无法计算!";

// Texts of the standard value page's message boxes.
inline constexpr wchar_t kMsgTargetMissing[] = L"请输入目标阻值";
inline constexpr wchar_t kMsgNotAResistance[] = L"无法识别的阻值，请按4700、4.7k、4k7或R47的写法输入";
inline constexpr wchar_t kMsgResistanceRange[] = L"阻值须在0.1Ω到1GΩ之间";
inline constexpr wchar_t kMsgNotAVoltage[] = L"无法识别的电压，请按12、3.3或3V3的写法输入";
inline constexpr wchar_t kMsgVoltageRange[] = L"电压须大于0且不超过100kV";
inline constexpr wchar_t kMsgUaNotBelowU[] = L"Ua必须小于U总";
inline constexpr wchar_t kMsgNoCombination[] = L"在此系列中找不到合适的组合";
