// Capacitor markings, read and written: EIA codes («104», «109», «47»),
// letters as the decimal point («4n7», «2u2», «p68», «1R5»), plain decimals
// below 1 in µF («.047»), a tolerance letter after the value and an EIA
// voltage code before it («2A104J»).
#pragma once

#include <wx/string.h>

#include <optional>

struct CapacitorMarking
{
    double picofarads = 0;
    wxString tolerance; // «±5%», «±0.25pF», «+80/-20%»; empty when not marked
    double volts = 0;   // 0 when not marked
};

struct CapacitorReading
{
    std::optional<CapacitorMarking> marking; // empty: not a marking
    wxString message;                        // why not
};

// The whole text is judged (blanks around it are ignored): anything that is
// not a marking («1N4148», «1044», «10KK») is refused, never read as a
// different value; so is a value outside 0.01 pF to 10 F.
CapacitorReading ReadCapacitorMarking(const wxString& text);

// «100000pF = 100nF = 0.1μF，±5%，100V»: the value in all three units, then
// what is marked of tolerance and voltage.
wxString CapacitorReadingText(const CapacitorMarking& marking);

// The value in the three units: «4700pF = 4.7nF = 0.0047μF».
wxString CapacitanceText(double picofarads);

struct CapacitorWriting
{
    wxString message;   // not empty: the value is refused
    double picofarads = 0;
    wxString code;      // three digits; «—» when two significant digits cannot hold it
    // The nearest member of E6 and of E12, in picofarads, each when the
    // value is none of its members (within the resistors' range of values).
    std::optional<double> nearestE6, nearestE12;
};

// A value with its unit letter («100n», «0.1u», «4.7nF», «4700p», «1μ»), or a
// plain number of picofarads («4700»): its EIA code, for values from 1 pF
// (109) to 99 μF (996), as capacitor makers print them.
CapacitorWriting WriteCapacitorCode(const wxString& value);

// The three-digit code of a value of two significant digits in 0.1 pF to
// 99 μF; none for any other.
std::optional<wxString> CapacitorCode(double picofarads);
