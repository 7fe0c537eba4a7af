#include "parts_list.h"

#include "parts_messages.h"
#include "value_text.h"

#include <algorithm>
#include <map>

namespace {

// ---------------------------------------------------------------------------
// Bytes to text

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// UTF-16 from `from` on, as UTF-8; nothing for an odd length or a lone
// surrogate.
std::optional<std::string> Utf16ToUtf8(const std::string& bytes, std::size_t from, bool bigEndian)
{
    if ((bytes.size() - from) % 2 != 0)
        return std::nullopt;
    const auto unit = [&](std::size_t i) {
        const auto a = (unsigned char)bytes[i], b = (unsigned char)bytes[i + 1];
        return char32_t(bigEndian ? (a << 8 | b) : (b << 8 | a));
    };
    std::string out;
    for (std::size_t i = from; i < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00) {
            if (i + 3 >= bytes.size())
                return std::nullopt;
            const char32_t low = unit(i + 2);
            if (low < 0xDC00 || low >= 0xE000)
                return std::nullopt;
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        } else if (c >= 0xDC00 && c < 0xE000) {
            return std::nullopt;
        }
        AppendUtf8(out, c);
    }
    return out;
}

// UTF-16 without a byte-order mark shows as a zero byte in every other
// place of ASCII text: which ones, or none.
std::optional<bool> Utf16WithoutMark(const std::string& bytes)
{
    const std::size_t n = std::min<std::size_t>(bytes.size(), 200) & ~std::size_t(1);
    if (n < 2)
        return std::nullopt;
    std::size_t evenZeros = 0, oddZeros = 0;
    for (std::size_t i = 0; i < n; i += 2) {
        evenZeros += bytes[i] == 0;
        oddZeros += bytes[i + 1] == 0;
    }
    if (oddZeros * 2 > n / 2 && evenZeros == 0)
        return false; // little endian: "4\0k\0"
    if (evenZeros * 2 > n / 2 && oddZeros == 0)
        return true;
    return std::nullopt;
}

enum class Decoded { Text, Binary, Unknown };

Decoded Decode(const std::string& bytes, wxString& text)
{
    std::optional<std::string> utf8;
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE')
        utf8 = Utf16ToUtf8(bytes, 2, false);
    else if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF')
        utf8 = Utf16ToUtf8(bytes, 2, true);
    else if (const auto bigEndian = Utf16WithoutMark(bytes))
        utf8 = Utf16ToUtf8(bytes, 0, *bigEndian);
    else
        utf8 = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? bytes.substr(3) : bytes;
    if (!utf8)
        return Decoded::Unknown;
    // Control characters other than white space mean a binary file.
    for (unsigned char c : *utf8)
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') || c == 0x7F)
            return Decoded::Binary;
    text = wxString::FromUTF8(utf8->data(), utf8->size());
    if (text.empty() && !utf8->empty())
        return Decoded::Unknown;
    return Decoded::Text;
}

// ---------------------------------------------------------------------------
// Lines and cells

std::vector<wxString> Lines(const wxString& text)
{
    std::vector<wxString> lines;
    wxString line;
    for (wxUniChar c : text) {
        if (c == L'\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != L'\r') {
            line += c;
        }
    }
    lines.push_back(line);
    return lines;
}

bool IsBlank(wxUniChar c)
{
    return c == L' ' || c == L'\t' || c == L'\v' || c == L'\f' || c == L'\u00A0' || c == L'\u3000';
}

wxString Trimmed(const wxString& s)
{
    std::size_t from = 0, to = s.length();
    while (from < to && IsBlank(s[from]))
        ++from;
    while (to > from && IsBlank(s[to - 1]))
        --to;
    return s.Mid(from, to - from);
}

wxString WithoutComment(const wxString& line)
{
    return line.BeforeFirst(L'#');
}

// The cells of a table row, split at delimiter, with "quoted" cells ("" is
// a quote inside one).
std::vector<wxString> Cells(const wxString& line, wxUniChar delimiter)
{
    std::vector<wxString> cells;
    wxString cell;
    bool quoted = false;
    for (std::size_t i = 0; i < line.length(); ++i) {
        const wxUniChar c = line[i];
        if (quoted) {
            if (c == L'"' && i + 1 < line.length() && line[i + 1] == L'"') {
                cell += L'"';
                ++i;
            } else if (c == L'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == L'"') {
            quoted = true;
        } else if (c == delimiter) {
            cells.push_back(Trimmed(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells.push_back(Trimmed(cell));
    return cells;
}

// The delimiter a header row uses: of comma, semicolon and tab, the one it
// holds most often outside quotes (a comma when it holds none).
wxUniChar Delimiter(const wxString& header)
{
    std::map<wxUniChar, int> counts;
    bool quoted = false;
    for (wxUniChar c : header) {
        if (c == L'"')
            quoted = !quoted;
        else if (!quoted && (c == L',' || c == L';' || c == L'\t'))
            ++counts[c];
    }
    wxUniChar best = L',';
    int most = 0;
    for (const auto& [c, n] : counts)
        if (n > most)
            best = c, most = n;
    return best;
}

int Column(const std::vector<wxString>& header, std::initializer_list<const wchar_t*> names)
{
    for (std::size_t i = 0; i < header.size(); ++i)
        for (const wchar_t* name : names)
            if (header[i].IsSameAs(name, false))
                return int(i);
    return -1;
}

// A tolerance cell: «1%», «±0.1 %», «5»; nothing when it is none.
std::optional<double> Tolerance(wxString cell)
{
    cell = Trimmed(cell);
    cell.StartsWith(L"±", &cell);
    cell.StartsWith(L"+/-", &cell);
    cell = Trimmed(cell);
    cell.EndsWith(L"%", &cell);
    cell = Trimmed(cell);
    double value = 0;
    if (cell.empty() || !cell.ToCDouble(&value) || !(value > 0 && value <= 100))
        return std::nullopt;
    return value;
}

class Collected
{
public:
    void Add(double ohms, double tolerance)
    {
        auto [it, added] = tolerances_.emplace(ohms, tolerance);
        if (!added)
            it->second = std::min(it->second, tolerance);
    }
    std::size_t Count() const { return tolerances_.size(); }
    std::vector<OwnedPart> Parts() const
    {
        std::vector<OwnedPart> parts;
        for (const auto& [ohms, tolerance] : tolerances_)
            parts.push_back({ohms, tolerance});
        return parts;
    }

private:
    std::map<double, double> tolerances_;
};

PartsListReading Refused(const wxString& message)
{
    return {std::nullopt, message};
}

// The values of a plain list's line: pieces between commas, semicolons and
// tabs, each blank-separated words, of which up to three that read together
// as one value («4.7 kΩ», «1 M ohm») are one.
std::optional<wxString> ReadPlainLine(const wxString& line, std::size_t number, Collected& values)
{
    wxString piece;
    std::vector<wxString> words;
    const auto flushWord = [&] {
        if (!piece.empty())
            words.push_back(piece);
        piece.clear();
    };
    for (wxUniChar c : WithoutComment(line)) {
        if (c == L',' || c == L';' || IsBlank(c))
            flushWord();
        else
            piece += c;
    }
    flushWord();
    for (std::size_t i = 0; i < words.size();) {
        std::size_t taken = 0;
        ValueTextReading reading;
        for (std::size_t n = std::min<std::size_t>(3, words.size() - i); n > 0 && taken == 0; --n) {
            wxString text = words[i];
            for (std::size_t k = 1; k < n; ++k)
                text += L" " + words[i + k];
            reading = ReadResistanceText(text);
            if (reading.error == ValueTextError::None)
                taken = n;
        }
        if (taken == 0) {
            reading = ReadResistanceText(words[i]);
            const wchar_t* format =
                reading.error == ValueTextError::OutOfRange ? kMsgPartsLineRange : kMsgPartsLineUnknown;
            return wxString::Format(format, number, words[i]);
        }
        values.Add(reading.value, kDefaultPartTolerance);
        i += taken;
    }
    return std::nullopt;
}

} // namespace

PartsListReading ReadPartsList(const std::string& bytes)
{
    if (bytes.size() > kMaxPartsFileBytes)
        return Refused(kMsgPartsTooLarge);
    wxString text;
    switch (Decode(bytes, text)) {
    case Decoded::Binary: return Refused(kMsgPartsBinary);
    case Decoded::Unknown: return Refused(kMsgPartsEncoding);
    case Decoded::Text: break;
    }

    const std::vector<wxString> lines = Lines(text);
    PartsList list;
    Collected values;
    // The first line with something on it decides whether this is a table.
    std::size_t first = 0;
    while (first < lines.size() && Trimmed(WithoutComment(lines[first])).empty())
        ++first;
    std::vector<wxString> header;
    wxUniChar delimiter = L',';
    int valueColumn = -1;
    if (first < lines.size()) {
        delimiter = Delimiter(lines[first]);
        header = Cells(lines[first], delimiter);
        valueColumn = Column(header, {L"Value", L"Resistance", L"阻值", L"值"});
    }

    if (valueColumn >= 0) {
        list.table = true;
        const int qtyColumn = Column(header, {L"Qty", L"Quantity", L"数量"});
        const int toleranceColumn = Column(header, {L"Tolerance", L"精度"});
        for (std::size_t i = first + 1; i < lines.size(); ++i) {
            if (Trimmed(lines[i]).empty() || Trimmed(lines[i]).StartsWith(L"#"))
                continue;
            const std::vector<wxString> cells = Cells(lines[i], delimiter);
            const auto cell = [&](int column) { return column >= 0 && std::size_t(column) < cells.size()
                                                           ? cells[std::size_t(column)] : wxString(); };
            long qty = 1;
            if (qtyColumn >= 0 && cell(qtyColumn).ToLong(&qty) && qty == 0)
                continue;
            const ValueTextReading reading = ReadResistanceText(cell(valueColumn));
            if (reading.error != ValueTextError::None) {
                ++list.skippedRows;
                continue;
            }
            values.Add(reading.value, Tolerance(cell(toleranceColumn)).value_or(kDefaultPartTolerance));
            if (values.Count() > kMaxPartsValues)
                return Refused(kMsgPartsTooMany);
        }
    } else {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (const auto refusal = ReadPlainLine(lines[i], i + 1, values))
                return Refused(*refusal);
            if (values.Count() > kMaxPartsValues)
                return Refused(kMsgPartsTooMany);
        }
    }
    if (values.Count() == 0)
        return Refused(kMsgPartsEmpty);
    list.parts = values.Parts();
    return {list, wxString()};
}

std::vector<double> PartValues(const PartsList& list)
{
    std::vector<double> values;
    values.reserve(list.parts.size());
    for (const OwnedPart& p : list.parts)
        values.push_back(p.ohms);
    return values;
}
