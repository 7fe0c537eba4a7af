// The resistance and voltage readers of the standard value page, the
// quantity readers of the Ohm's law page, and the time, frequency and
// capacitance readers of the RC and 555 pages, on any text, judged by a second reader written another way: a regular expression
// over the text's UTF-8 decides whether it is a value, and strtod reads the
// plain decimal the text is rewritten into («4k7» → «4700», «R47» →
// «0.47»). Both must agree on accepting, on the kind of refusal, and on the
// value to the last bit (each rounds the exact decimal once); an accepted
// value is finite and in range, and blanks around the text change nothing.
#include "fuzz_input.h"
#include "standard_values.h"
#include "value_text.h"

#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

struct Rules
{
    const char* name;
    ValueTextReading (*read)(const wxString&);
    std::regex grammar;        // group 1 is the number with its letter
    const char* letters[4];    // multiplier letters (UTF-8) and ...
    int exponents[4];          // ... their powers of ten
    double low, high;
    // Added to every letter's power of ten and to a number without one: a
    // capacitance is read in picofarads, a plain number being farads.
    int offset = 0;
};

const std::string kBlank = "(?:[ \\t\\n\\v\\f\\r]|\xC2\xA0|\xE3\x80\x80)";

std::regex Grammar(const std::string& letter, const std::string& unit)
{
    const std::string d = "[0-9]";
    const std::string number = "(" + d + "+" + letter + d + "*"                             // 4k7, 47R
                             + "|" + letter + d + "+"                                          // R47
                             + "|" + d + "+(?:\\." + d + "*)?(?:" + kBlank + "*" + letter + ")?"  // 4.7 k
                             + "|\\." + d + "+(?:" + kBlank + "*" + letter + ")?)";            // .5k
    const std::string tail = unit.empty() ? "" : "(?:" + kBlank + "*" + unit + ")?";
    return std::regex(kBlank + "*" + number + tail + kBlank + "*");
}

const Rules& Resistance()
{
    static const Rules rules{
        "resistance",
        ReadResistanceText,
        Grammar("(?:[RrkKMGg]|千|兆)", "(?:Ω|\xE2\x84\xA6|[oO][hH][mM]|欧姆|欧)"),
        {"千", "兆", nullptr, nullptr},
        {3, 6, 0, 0},
        kMinStandardOhms,
        kMaxStandardOhms,
    };
    return rules;
}

const Rules& Voltage()
{
    static const Rules rules{"voltage", ReadVoltageText, Grammar("[Vv]", ""), {nullptr}, {0}, 1e-6, 1e5};
    return rules;
}

// Ohm's law's volts, amperes and watts: the prefixes n, u (μ, µ), m, k, K,
// M, G, the volts' V also as the point, then the unit's letter.
const std::string kPrefix = "[numkKMG]|\xCE\xBC|\xC2\xB5";

const Rules& QuantityRules(int which)
{
    static const Rules rules[] = {
        {"volts", [](const wxString& t) { return ReadQuantityText(t, Quantity::Volts); },
         Grammar("(?:" + kPrefix + "|[Vv])", "[Vv]"), {"\xCE\xBC", "\xC2\xB5", nullptr}, {-6, -6, 0}, 1e-8, 1e9},
        {"amperes", [](const wxString& t) { return ReadQuantityText(t, Quantity::Amperes); },
         Grammar("(?:" + kPrefix + ")", "[Aa]"), {"\xCE\xBC", "\xC2\xB5", nullptr}, {-6, -6, 0}, 1e-8, 1e9},
        {"watts", [](const wxString& t) { return ReadQuantityText(t, Quantity::Watts); },
         Grammar("(?:" + kPrefix + ")", "[Ww]"), {"\xCE\xBC", "\xC2\xB5", nullptr}, {-6, -6, 0}, 1e-8, 1e9},
    };
    return rules[which];
}

// The RC and 555 pages' times and frequencies: Ohm's law's prefixes and
// pico; capacitances pico to milli.
const Rules& TimingRules(int which)
{
    static const Rules rules[] = {
        {"seconds", [](const wxString& t) { return ReadQuantityText(t, Quantity::Seconds); },
         Grammar("(?:p|" + kPrefix + ")", "(?:s|秒)"), {"\xCE\xBC", "\xC2\xB5", nullptr}, {-6, -6, 0},
         kLeastSeconds, kMostSeconds},
        {"hertz", [](const wxString& t) { return ReadQuantityText(t, Quantity::Hertz); },
         Grammar("(?:p|" + kPrefix + ")", "(?:[Hh][Zz]|赫兹|赫)"), {"\xCE\xBC", "\xC2\xB5", nullptr}, {-6, -6, 0},
         kLeastHertz, kMostHertz},
        {"capacitance", ReadCapacitanceText, Grammar("(?:[pnum]|\xCE\xBC|\xC2\xB5)", "(?:[Ff]|法拉|法)"),
         {"\xCE\xBC", "\xC2\xB5", nullptr}, {-6, -6, 0}, kLeastPicofarads, kMostPicofarads, 12},
    };
    return rules[which];
}

int AsciiLetterExponent(char c)
{
    switch (c) {
    case 'p': return -12;
    case 'k': case 'K': return 3;
    case 'M': return 6;
    case 'G': case 'g': return 9;
    case 'n': return -9;
    case 'u': return -6;
    case 'm': return -3; // only where the grammar takes it
    default: return 0; // R, r, V, v
    }
}

struct Expected
{
    ValueTextError error = ValueTextError::NotAValue;
    double value = 0;
    std::string plain; // the decimal strtod read
};

Expected Judge(const std::string& utf8, const Rules& rules)
{
    Expected e;
    std::smatch match;
    if (!std::regex_match(utf8, match, rules.grammar))
        return e;

    // The number's digits, how many stand before its point, and the letter.
    const std::string number = match[1].str();
    std::string digits;
    long before = -1;
    int shift = 0;
    for (std::size_t i = 0; i < number.size();) {
        const char c = number[i];
        if (c >= '0' && c <= '9') {
            digits += c;
            ++i;
            continue;
        }
        if (c == '.' || (c >= 'A' && c <= 'z')) {
            if (before < 0)
                before = long(digits.size());
            if (c != '.')
                shift = AsciiLetterExponent(c);
            ++i;
            continue;
        }
        bool known = false;
        for (int k = 0; k < 4 && rules.letters[k]; ++k) {
            const std::string letter = rules.letters[k];
            if (number.compare(i, letter.size(), letter) == 0) {
                if (before < 0)
                    before = long(digits.size());
                shift = rules.exponents[k];
                i += letter.size();
                known = true;
                break;
            }
        }
        if (!known)
            ++i; // a blank before the letter
    }
    if (before < 0)
        before = long(digits.size());

    // Rewritten with the point moved by the letter: 4k7 is 4700.
    const long point = before + shift + rules.offset;
    if (point <= 0)
        e.plain = "0." + std::string(std::size_t(-point), '0') + digits;
    else if (point >= long(digits.size()))
        e.plain = digits + std::string(std::size_t(point - long(digits.size())), '0');
    else
        e.plain = digits.substr(0, std::size_t(point)) + "." + digits.substr(std::size_t(point));

    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        e.error = ValueTextError::OutOfRange; // zero
        return e;
    }
    const std::size_t significant = digits.find_last_not_of('0') - first + 1;
    if (significant > 15)
        return e;
    e.value = std::strtod(e.plain.c_str(), nullptr);
    e.error = e.value < rules.low || e.value > rules.high ? ValueTextError::OutOfRange : ValueTextError::None;
    // A digit below 10^-22 of the unit is refused: the readers round once.
    const long last = point - long(digits.find_last_not_of('0')) - 1;
    if (e.error == ValueTextError::None && last < -22)
        e.error = ValueTextError::NotAValue;
    return e;
}

const char* Name(ValueTextError error)
{
    switch (error) {
    case ValueTextError::None: return "accepted";
    case ValueTextError::NotAValue: return "NotAValue";
    case ValueTextError::OutOfRange: return "OutOfRange";
    }
    return "?";
}

void Check(const wxString& text, const Rules& rules)
{
    const auto read = rules.read;
    const ValueTextReading got = read(text);
    const std::string utf8 = text.utf8_string();
    const Expected want = Judge(utf8, rules);
    const wxString what = wxString::Format(L"%s «%s»: read %s %.17g, expected %s %.17g (from «%s»)", rules.name, text,
                                           Name(got.error), got.value, Name(want.error), want.value, want.plain.c_str());

    FUZZ_CHECK(got.error == want.error, what);
    if (got.error == ValueTextError::None) {
        FUZZ_CHECK(got.value == want.value, what);
        FUZZ_CHECK(std::isfinite(got.value) && got.value >= rules.low && got.value <= rules.high, what);
    }

    const ValueTextReading padded = read(L" \u3000" + text + L"\t\u00A0");
    FUZZ_CHECK(padded.error == got.error && (got.error != ValueTextError::None || padded.value == got.value),
               what + wxString::Format(L", with blanks around it %s %.17g", Name(padded.error), padded.value));
}

// Characters of value texts and their look-alikes, so that short inputs
// reach every rule of the grammar.
const char* const kAlphabet[] = {
    "0", "1", "2", "4", "7", "9", ".", "R", "r", "k", "K", "M", "m", "G", "g", "V", "v",
    "千", "兆", "欧", "姆", "Ω", "\xE2\x84\xA6", "o", "h", "O", "H", "m", " ", "\xE3\x80\x80",
    "\xC2\xA0", "\t", "e", "E", "-", "+", ",", "．", "１", "\xE2\x80\x89", "\xE2\x80\x8B", "N", "0", "5",
    "n", "u", "\xCE\xBC", "\xC2\xB5", "A", "a", "W", "w", "p", "s", "S", "z", "Z", "F", "f", "秒", "赫", "兹",
    "法", "拉",
};

wxString AlphabetText(FuzzInput& in)
{
    std::string utf8;
    const size_t count = in.Byte() % 33;
    for (size_t i = 0; i < count && !in.AtEnd(); ++i)
        utf8 += kAlphabet[in.Byte() % (sizeof kAlphabet / sizeof kAlphabet[0])];
    return wxString::FromUTF8(utf8);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t mode = in.Byte();
    const int kind = mode % 8;
    const Rules& rules = kind == 0 ? Resistance() : kind == 1 ? Voltage()
                       : kind < 5  ? QuantityRules(kind - 2) : TimingRules(kind - 5);
    wxString text;
    switch ((mode / 8) % 3) {
    case 0: text = in.Text(24); break;
    case 1: text = in.RawText(); break;
    default: text = AlphabetText(in); break;
    }
    // The regular expression recurses per character.
    if (text.length() > 200)
        text.Truncate(200);
    Check(text, rules);
    return 0;
}
