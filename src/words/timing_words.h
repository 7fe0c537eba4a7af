// The words of the RC circuit and 555 timer pages: their fields read into a
// goal and the parts' ranges, the engine's solutions written as the table's
// rows, each row's parts with their markings, the figures its picture is
// drawn from and what a screen reader says of it; or why the input is
// refused. Texts, then the numbers, then the search, then the words.
#pragma once

#include "capacitor_pairs.h"
#include "part_source.h"
#include "result_rows.h"
#include "standard_words.h"
#include "timing_search.h"

#include <wx/string.h>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

enum class RcMode { TimeConstant, Cutoff };
enum class TimerMode { Monostable, Astable };

// How many solutions a search lists.
inline constexpr std::size_t kTimingRows = 8;

// The tables' columns, a resistor in its cell by its digits alone («180KΩ»),
// in full in the row's text («180.00KΩ»). The parts do not sort; the value, the duty, the
// error (by its size) and the range (by its end farthest from the goal) do.
inline constexpr std::array<ResultColumn, 5> kTimeConstantColumns = {{
    {L"R", false}, {L"C", false}, {L"时间常数", true}, {L"误差", true}, {L"范围", true},
}};
inline constexpr std::array<ResultColumn, 5> kCutoffColumns = {{
    {L"R", false}, {L"C", false}, {L"频率", true}, {L"误差", true}, {L"范围", true},
}};
inline constexpr std::array<ResultColumn, 5> kPulseColumns = {{
    {L"R", false}, {L"C", false}, {L"脉宽", true}, {L"误差", true}, {L"范围", true},
}};
inline constexpr std::array<ResultColumn, 7> kAstableColumns = {{
    {L"R1", false}, {L"R2", false}, {L"C", false}, {L"频率", true}, {L"占空比", true}, {L"误差", true},
    {L"范围", true},
}};

// What the goal fields start with.
inline constexpr wchar_t kDefaultTimeConstant[] = L"1ms";
inline constexpr wchar_t kDefaultCutoff[] = L"1kHz";
inline constexpr wchar_t kDefaultPulse[] = L"1s";
inline constexpr wchar_t kDefaultAstableHertz[] = L"1kHz";
inline constexpr wchar_t kDefaultDuty[] = L"60";
// The ranges' fields: the engine's default ranges, 1 kΩ to 1 MΩ and 100 pF
// to 1000 μF, as the fields write them.
inline constexpr wchar_t kDefaultLeastOhms[] = L"1k";
inline constexpr wchar_t kDefaultMostOhms[] = L"1M";
inline constexpr wchar_t kDefaultLeastCapacitance[] = L"100p";
inline constexpr wchar_t kDefaultMostCapacitance[] = L"1000u";

// The tolerances «电容精度» offers after the series' own, per cent (the
// resistors' are kPartTolerances).
inline constexpr std::array<double, 5> kCapacitorTolerances = {1, 2, 5, 10, 20};

// A row whose error is above this, in per cent, has the ranges widened.
inline constexpr double kReachPercent = 10;

extern const wxString kMsgTimeNotAValue;
extern const wxString kMsgTimeRange;
extern const wxString kMsgFrequencyNotAValue;
extern const wxString kMsgFrequencyRange;
extern const wxString kMsgDutyNotAValue;
extern const wxString kMsgDutyWithoutDiode;
extern const wxString kMsgDutyWithDiode;
extern const wxString kMsgResistorRangeNotAValue;
extern const wxString kMsgResistorRangeOutside;
extern const wxString kMsgResistorRangeBackwards;
extern const wxString kMsgCapacitorRangeNotAValue;
extern const wxString kMsgCapacitorRangeOutside;
extern const wxString kMsgCapacitorRangeBackwards;
extern const wxString kMsgTimerBelowLeastOhms;
extern const wxString kMsgNoResistorInRange;
extern const wxString kMsgNoCapacitorInRange;
extern const wxString kMsgPartsToleranceOutOfRange;

// What the parts' controls say.
struct TimingPartsTexts
{
    PartSource resistors;
    std::optional<double> resistorPercent; // none: the parts' own
    wxString leastOhms = kDefaultLeastOhms;
    wxString mostOhms = kDefaultMostOhms;
    CapacitorSeries capacitors = CapacitorSeries::E6;
    std::optional<double> capacitorPercent; // none: the series' own
    wxString leastCapacitance = kDefaultLeastCapacitance;
    wxString mostCapacitance = kDefaultMostCapacitance;
};

// What the picture shows for a row.
enum class TimingPlot
{
    Charging, // the capacitor charging through R: 1 − e^(−t/τ), τ at 63.2 %
    Response, // the low-pass response in dB over a logarithmic frequency axis
    Pulse,    // the monostable's output: one pulse of t after the trigger
    Square,   // the astable's output: t_high, t_low, two periods
};

struct TimingFigures
{
    TimingPlot plot = TimingPlot::Charging;
    // Charging: τ in seconds; Response: the cutoff in hertz; each with its
    // range on the bench, drawn as a shaded band.
    double value = 0;
    ValueRange range;
    // Pulse and Square: the output's high and low times, in seconds (the
    // pulse's low time is 0).
    double highSeconds = 0;
    double lowSeconds = 0;
    // Drawn beside the marks: «τ 1.000ms», «fc 1.000kHz», «高 693.1μs».
    wxString valueLabel;
    wxString lowLabel;
    // What a screen reader says of the picture, with its numbers.
    wxString description;
};

// Under the table, for a row.
struct TimingPart
{
    wxString name;      // «R», «R1», «R2»
    MemberAnswer marks; // value, bands and code
};

struct TimingDetails
{
    std::vector<TimingPart> resistors;
    wxString capacitor; // «100nF (104)»
    wxString times;     // the 555's: «高电平 693.1μs，低电平 346.6μs»; empty for the RC
    TimingFigures figures;
    double handOverOhms = 0; // R, or the astable's R1
};

struct TimingAnswer
{
    wxString message; // not empty: refused, nothing else is set
    // Above the table: the tolerances the ranges are figured at, and when
    // no row comes within kReachPercent, which range to widen.
    wxString note;
    bool unreached = false;
    std::vector<ResultRow> rows;
    std::vector<TimingDetails> details; // one for each row
};

// The RC page: a time constant or a cutoff.
TimingAnswer AnswerRc(RcMode mode, const wxString& goalText, const TimingPartsTexts& parts);
// The 555 page: a pulse, or a frequency and duty in per cent («60», «60%»).
TimingAnswer AnswerTimer(TimerMode mode, bool diode, const wxString& goalText, const wxString& dutyText,
                         const TimingPartsTexts& parts);

// What a screen reader says of the picture before a search.
wxString EmptyPictureDescription(TimingPlot plot);
