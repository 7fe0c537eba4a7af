// The Windows number reader (number_text_windows.cpp) is portable C++, so it
// is checked here, on the build machine, against the C library's own strtod
// in the "C" locale: the same value, bit for bit, for tricky texts and for
// many random ones.
#include "number_text_c_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <random>
#include <string>

namespace {

double CLibrary(const char* text)
{
    // The static makes the locale on the first call and keeps it for the life of the process.
    // Passing it to strtod_l keeps the expected value independent of the current locale.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text, nullptr, classic);
}

bool SameValue(double a, double b)
{
    // NaNs match on sign alone, so "nan" and "-nan" differ, while the payload a text like
    // "NaN(123)" may set is ignored.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
    return std::memcmp(&a, &b, sizeof a) == 0; // tells 0 from -0
}

void ExpectSame(const std::string& text)
{
    const double expected = CLibrary(text.c_str());
    const double read = ReadCLocaleDouble(text.c_str());
    EXPECT_TRUE(SameValue(read, expected))
        << "«" << text << "»: strtod gives " << expected << " (" << std::hexfloat << expected
        << "), the Windows reader " << read;
}

TEST(WindowsNumberReader, ReadsTrickyTextsLikeStrtod)
{
    // Several entries sit on rounding edges: 2.4e-324 is under half the smallest subnormal (about
    // 4.94e-324) and gives 0, while 2.5e-324 is over half and rounds up to it. 9007199254740993 is
    // 2^53 + 1, a tie that goes to the even 9007199254740992.
    for (const char* text : {
             "", " ", ".", "-", "+", "+-1", "-+1", "--1", "12abc", "abc", "2e5", "1.5e", "1e+", "1e-5x",
             "1.23", "  7", "\t\n\v\f\r3", "-5", "+3", "1,5", ".5", "-.5", "e5", ".e1", "0e", "00000.000001e6",
             "1e999", "-1e999", "1e309", "1e-400", "-1e-400", "4.9e-324", "2.4e-324", "2.5e-324", "5e-324",
             "0.1e-320", "1.7976931348623157e308", "1.7976931348623159e308", "0e99999", "-0", "-0.0e5",
             "123456789012345678901234567890e-400", "0.0000000000000000000000000000000001e340",
             "1.000000000000000000000000000000001", "9007199254740993", "0.30000000000000004441",
             "nan", "-nan", "NaN(123)", "nan(", "inf", "-Infinity", "infin", "INFINITY", "in", "na",
             "0x1p3", "0x", "0x.", "0x.8", "-0X1.8P-2", "0x1p99999", "0x1p-99999", "0x0p99999", "0xg",
             "0x1.fffffffffffff8p1023", "0x1.fffffffffffffp1023", "0x1p-1074", "0x1p-1075", "0x1.8p-1074",
         })
        ExpectSame(text);
}

TEST(WindowsNumberReader, ReadsRandomTextsLikeStrtod)
{
    // A fixed seed repeats the same texts on every run, so a failure can be reproduced.
    std::mt19937 random(20261216);
    const char alphabet[] = "0123456789.eE+-xXpPabcfinINAN \t";
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        // Lengths run from 0 to 11, and the - 1 below keeps the alphabet's terminating NUL from
        // being picked.
        for (int n = random() % 12; n > 0; --n)
            text += alphabet[random() % (sizeof alphabet - 1)];
        ExpectSame(text);
        // Stops at the first mismatch instead of printing up to 200000 of them.
        if (HasFailure())
            return;
    }
}

TEST(WindowsNumberReader, ReadsPrintedDoublesBackExactly)
{
    std::mt19937_64 random(42);
    for (int i = 0; i < 100000; ++i) {
        // Random bit patterns, unlike evenly spread values, reach all exponents, including
        // subnormals, infinities and NaNs.
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        char text[64];
        // Odd rounds print 17 significant digits, enough to identify any finite double; even
        // rounds print exact hexadecimal. Either form takes about 24 characters at most.
        std::snprintf(text, sizeof text, i % 2 ? "%.17g" : "%a", value);
        ExpectSame(text);
        if (HasFailure())
            return;
    }
}

} // namespace
