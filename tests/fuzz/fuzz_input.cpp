#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Characters that have tripped up number readers and code decoders.
const wchar_t kNotable[] = {
    L'总', L'Ω', L'读', L'数', L':', L'：', L'．', L'，', L'－', L'＋', L'e', L'E',
    L'１', L'２', L'９', L'０', L'٣', L'۵', L'०', L'\u00A0', L'\u2007', L'\u2009', L'\u3000',
    L'\u0301', L'\u0308', L'\u20DD', L'\u200B', L'\u200D', L'\uFEFF', L'\u2212', L'\u00B1',
    L'\u00B7', L'\u2024', L'\u066B', L'\u221E', L'\uFFFD', L'\U0001F600', L'\U0001F4A9',
    L'\U0001F1E8', L'\U0001F1F3', L'\U0010FFFF', L'\u0085', L'\u2028', L'\u00AD', L'ｅ', L'Ｒ',
};

} // namespace

uint32_t FuzzInput::U32()
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | Byte();
    return v;
}

wxString FuzzInput::Text(size_t maxChars)
{
    wxString text;
    const size_t count = maxChars == 0 ? 0 : Byte() % (maxChars + 1);
    for (size_t i = 0; i < count && !AtEnd(); ++i) {
        const uint8_t b = Byte();
        if (b < 0x80) {
            text += wxUniChar(b);
        } else if (b < 0xF0) {
            text += wxUniChar(kNotable[(b - 0x80) % (sizeof kNotable / sizeof kNotable[0])]);
        } else {
            uint32_t cp = ((uint32_t(Byte()) << 16) | (uint32_t(Byte()) << 8) | Byte()) % 0x110000;
            if (cp >= 0xD800 && cp <= 0xDFFF)
                cp += 0x800; // a text control never holds a lone surrogate
            text += wxUniChar(cp);
        }
    }
    return text;
}

wxString FuzzInput::RawText()
{
    const char* start = reinterpret_cast<const char*>(m_data + m_pos);
    const size_t length = Remaining();
    m_pos = m_size;
    const std::string bytes(start, length);
    if (IsValidUtf8(bytes))
        return wxString::FromUTF8(bytes.data(), bytes.size());
    return wxString::From8BitData(bytes.data(), bytes.size());
}

bool IsValidUtf8(const std::string& bytes)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        size_t len;
        uint32_t cp;
        if (c < 0x80) { ++i; continue; }
        if (c >= 0xC2 && c <= 0xDF) { len = 2; cp = c & 0x1F; }
        else if (c >= 0xE0 && c <= 0xEF) { len = 3; cp = c & 0x0F; }
        else if (c >= 0xF0 && c <= 0xF4) { len = 4; cp = c & 0x07; }
        else return false;
        if (i + len > n)
            return false;
        for (size_t k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

void FuzzFail(const char* what, const wxString& detail)
{
    std::fprintf(stderr, "\nPROPERTY FAILED: %s\n  %s\n", what, detail.utf8_str().data());
    std::fflush(stderr);
    std::abort();
}
