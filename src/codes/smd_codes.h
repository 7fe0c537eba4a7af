// Reading the codes printed on SMD resistors.
#pragma once

#include <wx/string.h>

#include <optional>

enum class SmdRow { Precision, Normal };

// Whether a typed key code may reach a code field holding text; the shape of
// the code at the text's length decides. Enter and Backspace always pass, and
// so does Tab, which the toolkit turns into moving the focus.
bool AcceptSmdKey(SmdRow row, int keyCode, const wxString& text);

// Reading of an EIA-96 code such as «01A»; empty while the code is
// incomplete, its index is not 01 to 96, or it ends without a multiplier.
wxString SmdPrecisionReading(const wxString& code);

// Ordinary code «472» (the last digit is the power of ten) in ohms; codes of
// fewer than three characters are worth 0.
float SmdNormalCodeValue(const wxString& code);

// Reading of an ordinary code or an R code such as «4R7»; nothing for a text
// longer than four characters.
std::optional<wxString> SmdNormalReading(const wxString& code);
