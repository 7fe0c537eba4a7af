// Texts of the numeric pages' message boxes.
#pragma once

inline constexpr wchar_t kMessageCaption[] = L"Ohmira";
inline constexpr wchar_t kMsgMissingInput[] = L"请输入计算所需的参数";
inline constexpr wchar_t kMsgWrongResistance[] = L"请输入正确的电阻";
inline constexpr wchar_t kMsgTotalTooLarge[] = L"R总不能大于R1或R2";
inline constexpr wchar_t kMsgVoutBelowRef[] = L"输出电压必须大于Ref";
inline constexpr wchar_t kMsgCannotCompute[] = L"这组数据无法计算!";
