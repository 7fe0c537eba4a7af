// Parts lists: files written from the fuzzer's bytes out of known values
// (plain lists and tables, every notation, separator, encoding and line
// end) must read back as exactly those values; any other bytes must give a
// list that keeps the promises or a refusal with its reason.
#include "fuzz_input.h"
#include "parts_list.h"
#include "standard_values.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

const ESeries kSeries[] = {ESeries::E6, ESeries::E12, ESeries::E24, ESeries::E48, ESeries::E96, ESeries::E192};

// significand × 10^exponent as plain decimals: «4.7», «0.047», «4700».
std::string Decimal(int significand, int exponent)
{
    const std::string digits = std::to_string(significand);
    const int point = int(digits.size()) + exponent;
    std::string s;
    if (point <= 0)
        s = "0." + std::string(std::size_t(-point), '0') + digits;
    else if (point >= int(digits.size()))
        s = digits + std::string(std::size_t(point - int(digits.size())), '0');
    else
        s = digits.substr(0, std::size_t(point)) + "." + digits.substr(std::size_t(point));
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    return s;
}

// One of the ways people write the value.
std::string Written(const StandardValue& v, int style)
{
    const double ohms = v.Ohms();
    int power = 0;
    const char* letter = "R";
    if (ohms >= 1e9)
        power = 9, letter = "G";
    else if (ohms >= 1e6)
        power = 6, letter = "M";
    else if (ohms >= 1e3)
        power = 3, letter = "k";
    const std::string scaled = Decimal(v.significand, v.exponent - power);
    switch (style % 6) {
    case 0: return Decimal(v.significand, v.exponent);
    case 1: { // the letter as the decimal point: 4k7, 47k, R47
        std::string s = scaled;
        const std::size_t dot = s.find('.');
        if (dot == std::string::npos)
            return s + letter;
        s.replace(dot, 1, letter);
        return s.front() == '0' && power == 0 ? s.substr(1) : s;
    }
    case 2: return power ? scaled + letter : scaled;
    case 3: return power ? scaled + " " + letter + "Ω" : scaled + " Ω";
    case 4: return Decimal(v.significand, v.exponent) + " ohm";
    default: return power ? scaled + (power == 3 ? "千" : power == 6 ? "兆" : "G") : scaled + "欧";
    }
}

std::string Encode(const std::string& utf8, int encoding)
{
    if (encoding % 4 == 1)
        return "\xEF\xBB\xBF" + utf8;
    if (encoding % 4 < 2)
        return utf8;
    const bool big = encoding % 4 == 3;
    const wxString text = wxString::FromUTF8(utf8);
    std::string bytes = big ? "\xFE\xFF" : "\xFF\xFE";
    for (wxUniChar c : text) {
        const unsigned u = unsigned(c.GetValue());
        const unsigned units[2] = {u >= 0x10000 ? 0xD800 + ((u - 0x10000) >> 10) : u, 0xDC00 + ((u - 0x10000) & 0x3FF)};
        for (int k = 0; k < (u >= 0x10000 ? 2 : 1); ++k) {
            bytes += char(big ? units[k] >> 8 : units[k] & 0xFF);
            bytes += char(big ? units[k] & 0xFF : units[k] >> 8);
        }
    }
    return bytes;
}

void CheckPromises(const PartsListReading& r, const wxString& what)
{
    if (!r.list) {
        FUZZ_CHECK(!r.message.empty(), what);
        return;
    }
    FUZZ_CHECK(r.message.empty(), what);
    const std::vector<OwnedPart>& parts = r.list->parts;
    FUZZ_CHECK(!parts.empty() && parts.size() <= kMaxPartsValues, what);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        FUZZ_CHECK(parts[i].ohms >= kMinStandardOhms && parts[i].ohms <= kMaxStandardOhms, what);
        FUZZ_CHECK(parts[i].tolerance > 0 && parts[i].tolerance <= 100, what);
        FUZZ_CHECK(i == 0 || parts[i - 1].ohms < parts[i].ohms, what);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const int mode = in.Byte() % 3;
    if (mode == 0) { // any bytes
        const std::string bytes(reinterpret_cast<const char*>(data), size);
        CheckPromises(ReadPartsList(bytes), "raw bytes");
        return 0;
    }

    // A file written from known values.
    const bool table = mode == 2;
    const int encoding = in.Byte(), lineEnd = in.Byte() % 2;
    const std::string eol = lineEnd ? "\r\n" : "\n";
    const std::size_t count = 1 + in.Byte() % 40;
    std::set<double> expected;
    std::size_t junk = 0;
    std::string text;
    if (table) {
        const char* valueNames[] = {"Value", "value", "\"Value\"", "Resistance", "阻值", "值"};
        const char delimiter = ",;\t"[in.Byte() % 3];
        text += std::string("Reference") + delimiter + valueNames[in.Byte() % 6] + delimiter + "Qty" + eol;
        for (std::size_t i = 0; i < count; ++i) {
            const ESeries series = kSeries[in.Byte() % 6];
            const auto& members = SeriesMembers(series);
            const StandardValue v{members[in.Byte() % members.size()], -3 + int(in.Byte() % 10)};
            const int kind = in.Byte() % 5;
            if (kind == 0) { // a part that is no resistor
                const char* others[] = {"100n", "1N4148", "DNP", "LED", "10uF"};
                text += std::string("X") + std::to_string(i) + delimiter + others[in.Byte() % 5] + delimiter + "1" + eol;
                ++junk;
            } else if (kind == 1) { // none on the board
                text += "R" + std::to_string(i) + delimiter + Written(v, in.Byte()) + delimiter + "0" + eol;
            } else {
                text += "\"R" + std::to_string(i) + ",R" + std::to_string(i + 100) + "\"" + delimiter + "\"" +
                        Written(v, in.Byte()) + "\"" + delimiter + "2" + eol;
                expected.insert(v.Ohms());
            }
        }
    } else {
        const char* separators[] = {"\n", ", ", ";", "\t", " ", " # a comment\n", "\n\n"};
        for (std::size_t i = 0; i < count; ++i) {
            const ESeries series = kSeries[in.Byte() % 6];
            const auto& members = SeriesMembers(series);
            const StandardValue v{members[in.Byte() % members.size()], -3 + int(in.Byte() % 10)};
            if (v.Ohms() > kMaxStandardOhms)
                continue;
            text += Written(v, in.Byte());
            std::string separator = separators[in.Byte() % 7];
            if (lineEnd && separator.find('\n') != std::string::npos)
                separator.replace(separator.find('\n'), 1, "\r\n");
            text += separator;
            expected.insert(v.Ohms());
        }
    }
    const wxString what = wxString::FromUTF8(text);
    const PartsListReading r = ReadPartsList(Encode(text, encoding));
    if (expected.empty()) {
        FUZZ_CHECK(!r.list, what);
        return 0;
    }
    CheckPromises(r, what);
    FUZZ_CHECK(r.list.has_value(), what + " refused: " + r.message);
    const std::vector<double> values = PartValues(*r.list);
    FUZZ_CHECK(values == std::vector<double>(expected.begin(), expected.end()), what);
    FUZZ_CHECK(r.list->table == table, what);
    FUZZ_CHECK(r.list->skippedRows == junk, what);
    return 0;
}
