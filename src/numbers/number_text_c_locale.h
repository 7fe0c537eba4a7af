// The locale-free core of StrToDouble, one implementation per platform
// (number_text_posix.cpp, number_text_windows.cpp); the build picks one.
#pragma once

// The value that atof gives for text in the "C" locale, whatever locale the
// process runs in: leading white space is skipped, the longest numeric prefix
// (decimal or hexadecimal, "inf", "infinity", "nan") is read, and text
// without one gives 0. text must not be null.
double ReadCLocaleDouble(const char* text);
