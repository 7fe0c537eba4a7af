// Reading a parts list: each format a user's file comes in, and each
// refusal.
#include "parts_list.h"
#include "parts_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Utf16(const std::u16string& text, bool bigEndian, bool mark)
{
    std::string bytes;
    const auto put = [&](char16_t c) {
        const char high = char(c >> 8), low = char(c & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    };
    if (mark)
        put(u'\uFEFF');
    for (char16_t c : text)
        put(c);
    return bytes;
}

struct FileCase
{
    const char* what;
    std::string bytes;
    std::vector<double> ohms;
    std::vector<double> tolerances; // empty: all the default
    bool table;
    std::size_t skipped;
};

TEST(PartsList, ReadsEachFormat)
{
    const FileCase cases[] = {
        {"plain, every separator and notation",
         "10\n4k7\n# a comment line\n\n2M2   # after a value\nR47, 33.2k; 4.7 kΩ\t100 ohm\n1 M ohm 1G\n",
         {0.47, 10, 100, 4700, 33200, 1e6, 2.2e6, 1e9}, {}, false, 0},
        {"UTF-8 with a byte-order mark, CRLF", "\xEF\xBB\xBF" "10k\r\n1k\r\n", {1000, 10000}, {}, false, 0},
        {"UTF-16 LE with a mark", Utf16(u"4k7\r\n1M\r\n", false, true), {4700, 1e6}, {}, false, 0},
        {"UTF-16 BE with a mark", Utf16(u"4k7\r\n1M\r\n", true, true), {4700, 1e6}, {}, false, 0},
        {"UTF-16 LE without a mark", Utf16(u"220\r\n330\r\n", false, false), {220, 330}, {}, false, 0},
        {"a bill of materials, quoted, grouped references, DNP and quantity 0",
         "\"Reference\",\"Value\",\"Footprint\",\"Qty\",\"DNP\"\n"
         "\"R1,R2\",\"10k\",\"Resistor_SMD:R_0603\",\"2\",\"\"\n"
         "\"R3\",\"4.7k\",\"\",\"1\",\"\"\n"
         "\"C1\",\"100n\",\"\",\"1\",\"\"\n"
         "\"D1\",\"1N4148\",\"\",\"1\",\"\"\n"
         "\"R4\",\"DNP\",\"\",\"0\",\"DNP\"\n"
         "\"R5\",\"22k\",\"\",\"0\",\"\"\n",
         {4700, 10000}, {}, true, 2},
        {"Chinese headers, semicolons, tolerances; a repeat keeps the tightest",
         "位号;阻值;数量;精度\nR1;1k;5;1%\nR2;1k;3;±0.1 %\nR3;2k2;4;2\nR4;3k3;0;1%\n",
         {1000, 2200}, {0.1, 2}, true, 0},
        {"tabs, a header in another case", "VALUE\tTOLERANCE\n10k\t1%\n\n12k\tnone\n", {10000, 12000}, {1, 5}, true, 0},
        {"a single column headed Resistance", "Resistance\n47\n47R\n", {47}, {}, true, 0},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PartsListReading r = ReadPartsList(c.bytes);
        ASSERT_TRUE(r.list.has_value()) << r.message.utf8_string();
        EXPECT_TRUE(r.message.empty());
        EXPECT_EQ(PartValues(*r.list), c.ohms);
        for (std::size_t i = 0; i < r.list->parts.size(); ++i)
            EXPECT_EQ(r.list->parts[i].tolerance, c.tolerances.empty() ? kDefaultPartTolerance : c.tolerances[i]) << i;
        EXPECT_EQ(r.list->table, c.table);
        EXPECT_EQ(r.list->skippedRows, c.skipped);
    }
}

std::string ManyValues(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(1000 + i) + "\n";
    return text;
}

TEST(PartsList, RefusesWithTheReasonAndReadsNothing)
{
    const struct
    {
        const char* what;
        std::string bytes;
        wxString message;
    } cases[] = {
        {"a line that is no value", "10k\n\n1N4148\n", wxString::Format(kMsgPartsLineUnknown, std::size_t(3), "1N4148")},
        {"a word among values", "10k 4k7 DNP\n", wxString::Format(kMsgPartsLineUnknown, std::size_t(1), "DNP")},
        {"a value out of range", "10k\n0.01\n", wxString::Format(kMsgPartsLineRange, std::size_t(2), "0.01")},
        {"nothing", "", kMsgPartsEmpty},
        {"comments only", "# my parts\n\n   \n", kMsgPartsEmpty},
        {"a table with no resistance", "Value\n100n\n1N4148\n", kMsgPartsEmpty},
        {"a binary file", std::string("\x7F" "ELF\x02\x01\x01\x00\x00", 9), kMsgPartsBinary},
        {"a zero byte", std::string("10k\n\x00\n1k", 8), kMsgPartsBinary},
        {"GBK, no UTF-8", "\xD7\xE8\xD6\xB5\n10k\n", kMsgPartsEncoding},
        {"a lone surrogate in UTF-16", Utf16(u"10k\n", false, true) + std::string("\x00\xD8", 2), kMsgPartsEncoding},
        {"more than a megabyte", std::string(kMaxPartsFileBytes + 1, '1'), kMsgPartsTooLarge},
        {"more than 10000 values", ManyValues(int(kMaxPartsValues) + 1), kMsgPartsTooMany},
    };
    for (const auto& c : cases) {
        const PartsListReading r = ReadPartsList(c.bytes);
        EXPECT_FALSE(r.list.has_value()) << c.what;
        EXPECT_EQ(r.message.utf8_string(), c.message.utf8_string()) << c.what;
    }
    // The most a list may hold is read.
    EXPECT_TRUE(ReadPartsList(ManyValues(int(kMaxPartsValues))).list.has_value());
}

} // namespace
